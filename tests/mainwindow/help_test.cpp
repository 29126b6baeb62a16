// The main window's help: every context menu's "Direkthilfe" chosen through
// the real popup, "&Hilfe" chosen in the menu bar, the paths of the help file
// and what the viewer then shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTextBrowser>
#include <string>
#include <vector>

#include "mainwindow/application.h"
#include "mainwindow/form1.h"
#include "resources/main_window_resources.h"
#include "support/drive_c.h"
#include "support/offscreen_qt.h"
#include "support/menu_driving.h"
#include "support/popup.h"
#include "tournament/install_tree.h"
#include "ui/core/layout_units.h"
#include "ui/help_viewer.h"
#include "ui/testing/scripted_services.h"

namespace pirol {
namespace {

// Records every request and lets the real viewer show it as well.
class RecordAndShow : public HelpService {
 public:
  explicit RecordAndShow(HelpViewer& viewer) : viewer_(viewer) {}
  void ShowContents(const std::string& file) override {
    recorded.ShowContents(file);
    viewer_.ShowContents(file);
  }
  void ShowContext(const std::string& file, int id) override { ShowContextOf(file, id, ""); }
  void ShowContextOf(const std::string& file, int id, const std::string& control) override {
    recorded.ShowContextOf(file, id, control);
    viewer_.ShowContext(file, id);
  }
  RecordingHelp recorded;

 private:
  HelpViewer& viewer_;
};

enum class HelpPath { Fixed, StartupDrive };

struct Row {
  const char* menu;
  std::vector<std::string> controls;  // given the id and asked for help, in this order
  int id;
  HelpPath path;
  std::vector<std::string> attachedTo;  // where a right click opens the menu; "" the form
};

// The context-help table of the main window with the controls each menu is attached to.
const std::vector<Row>& Rows() {
  using P = HelpPath;
  static const std::vector<Row> rows = {
      {"ID_Form1_popup_speichern", {"cb_ok_neuesTurnier"}, 25, P::Fixed, {"cb_ok_neuesTurnier"}},
      {"ID_Form1_popup_Eingaben", {"textb_ausrichter"}, 20, P::Fixed, {"textb_ausrichter"}},
      {"ID_Form1_popup_Modus",
       {"textb_anzMannsch", "checkb_V_R_j", "checkb_V_R_n", "checkb_dr_j", "checkb_dr_n", "checkb_auss_n",
        "checkb_auss_z"},
       8, P::Fixed, {"", "checkb_auss_z"}},
      {"ID_Form1_popup_Ausdruck_1", {"checkbox_mannen_ja", "checkbox_mannen_nein", "textb_anzahl_mannen"}, 27,
       P::StartupDrive, {"checkbox_mannen_ja", "checkbox_mannen_nein", "textb_anzahl_mannen"}},
      {"ID_Form1_popup_Ausdruck_2", {"cb_drucken"}, 33, P::StartupDrive, {"cb_drucken"}},
      {"ID_Form1_popup_Zwisch", {"listbox_haupt", "grid_hauptfenster"}, 26, P::StartupDrive,
       {"grid_hauptfenster", "listbox_haupt"}},
      {"ID_Form1_popup_turniern", {"textb_turniername"}, 21, P::StartupDrive, {"textb_turniername"}},
      {"ID_Form1_popup_datum", {"textb_datum"}, 22, P::StartupDrive, {"textb_datum"}},
      {"ID_Form1_popup_wettk", {"textb_wettkampfleiter"}, 23, P::StartupDrive, {"textb_wettkampfleiter"}},
      {"ID_Form1_popup_schiri", {"textb_schiri"}, 24, P::StartupDrive, {"textb_schiri"}},
      {"ID_Form1_popup_aufsteiger",
       {"checkbox_aufsteiger_ja", "checkbox_aufsteiger_nein", "textb_anzahl_aufsteiger"}, 28, P::StartupDrive,
       {"checkbox_aufsteiger_ja", "checkbox_aufsteiger_nein", "textb_anzahl_aufsteiger"}},
      {"ID_Form1_popup_absteiger",
       {"checkbox_absteiger_ja", "checkbox_absteiger_nein", "textb_anzahl_absteiger"}, 29, P::StartupDrive,
       {"checkbox_absteiger_ja", "checkbox_absteiger_nein", "textb_anzahl_absteiger"}},
      {"ID_Form1_popup_button_ausdr", {"cb_ok_Ausdruck"}, 30, P::StartupDrive, {"cb_ok_Ausdruck"}},
      {"ID_Form1_popup_druck_ohne", {"optb_ohne"}, 31, P::StartupDrive, {"optb_ohne"}},
      {"ID_Form1_popup_druck_word", {"optb_word"}, 32, P::StartupDrive, {"optb_word"}},
      {"ID_Form1_popup_Besonderheiten", {"cb_ok_Bes", "cb_abbr_Bes"}, 59, P::Fixed, {"cb_abbr_Bes", "cb_ok_Bes"}},
      {"ID_Form1_popup_Nichtantreten",
       {"cb_n_a_ok", "textb_n_a", "checkb_n_a_einzeln", "checkb_n_a_alles", "checkb_n_a_neu", "label_n_a_allg",
        "label_n_a_alles", "label_n_a_einzeln", "label_n_a_neu"},
       55, P::Fixed,
       {"label_n_a_allg", "label_n_a_alles", "label_n_a_einzeln", "checkb_n_a_neu", "checkb_n_a_alles",
        "checkb_n_a_einzeln", "cb_n_a_ok", "textb_n_a"}},
      {"ID_Form1_popup_Disquali", {"textb_disk", "label_disk"}, 56, P::Fixed, {"label_disk", "textb_disk"}},
      {"ID_Form1_popup_Abbruch", {"textb_abbruch", "label_abbruch"}, 61, P::Fixed,
       {"label_abbruch", "textb_abbruch"}},
      {"ID_Form1_popup_Abzug", {"textb_abzMannsch", "label_abzug", "textb_abzPkte", "label_abzPkte"}, 60,
       P::Fixed, {"label_abzug", "label_abzPkte", "textb_abzMannsch", "textb_abzPkte"}},
  };
  return rows;
}

constexpr int kDirekthilfe = 10000;

class MainWindowHelp : public DriveCFixture {
 protected:
  void SetUp() override {
    DriveCFixture::SetUp();
    EnsureOffscreenApplication();
    RegisterMainWindowResources();
    SetHelpService(&tee_);
    // The main window object outlives its window: a test that moved the
    // start-up drive must not hand that drive to the next one.
    MainWindowObject().driveRoot = "C:\\";
    form_ = Form1::CreateMainForm();
    ASSERT_NE(form_, nullptr);
    // Large enough for the panels at the right, as the maximised window on a screen is.
    form_->Widget()->showNormal();
    form_->Widget()->resize(1600, 1000);
    form_->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_->Widget()));
  }
  void TearDown() override {
    if (MainWindowObject().IsValid()) MainWindowObject().Destroy();
    Form1::ClearMainForm();
    viewer_.Close();
    SetHelpService(&services_.help);
    DriveCFixture::TearDown();
  }

  void InstallDocument() {
    ASSERT_TRUE(InstallTree(std::string(PIROL_SOURCE_DIR) + "/installation/Pirol_07").Ok());
  }

  WControl* Named(const std::string& name) const {
    for (const auto& [id, c] : form_->Controls())
      if (c->GetName() == name) return c;
    return nullptr;
  }

  // The widget a right click goes to: a control (shown, as its panel would
  // be, until the next target) or the form's free area.
  QWidget* Target(const std::string& control, QPoint& at) {
    if (shown_) shown_->SetVisible(false);
    shown_ = nullptr;
    if (control.empty()) {
      at = QPoint(DialogUnitsToPixelsX(500), DialogUnitsToPixelsY(50));
      return form_->ClientArea();
    }
    WControl* c = Named(control);
    if (!c) return nullptr;
    if (!c->Widget()->isVisible()) {
      c->SetVisible(true);
      shown_ = c;
    }
    at = QPoint(2, 2);
    return c->Widget();
  }
  WControl* shown_ = nullptr;

  int VisibleViewerWindows() const {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "helpViewer" && w->isVisible()) ++n;
    return n;
  }

  static bool MessageBoxShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QMessageBox*>(w) && w->isVisible()) return true;
    return false;
  }

  testing::GTestScriptedServices services_;
  HelpViewer viewer_;
  RecordAndShow tee_{viewer_};
  Form1* form_ = nullptr;
};

TEST_F(MainWindowHelp, NoControlHasAContextIdBeforeItsDirekthilfe) {
  for (const Row& row : Rows())
    for (const std::string& name : row.controls) {
      ASSERT_NE(Named(name), nullptr) << name;
      EXPECT_EQ(Named(name)->GetContextHelpId(), 0) << name;
    }
}

// This machine has only drive C:, so the program always starts from C: and
// both paths name the same file. The other roots are set by hand to show
// which rows follow the start-up drive: D:\ as a drive from A: to I:, "" as
// a drive beyond I:, whose path is relative (and lies on C: here).
TEST_F(MainWindowHelp, DirekthilfeThroughThePopupAsksForEachControlsTopic) {
  InstallDocument();
  struct Drive {
    const char* root;
    const char* startupPath;
    bool onThisMachine;
  };
  const Drive drives[] = {
      {"C:\\", "C:\\Pirol_07\\Hilfe_4.hlp", true},
      {"D:\\", "D:\\Pirol_07\\Hilfe_4.hlp", false},
      {"", "Pirol_07\\Hilfe_4.hlp", true},
  };
  ASSERT_EQ(form_->driveRoot, "C:\\");
  for (const Drive& drive : drives) {
    form_->driveRoot = drive.root;
    for (const Row& row : Rows()) {
      const bool fixed = row.path == HelpPath::Fixed;
      const std::string file = fixed ? "C:\\Pirol_07\\Hilfe_4.hlp" : drive.startupPath;
      for (const std::string& at : row.attachedTo) {
        SCOPED_TRACE(std::string(row.menu) + " on '" + at + "', drive root '" + drive.root + "'");
        QPoint point;
        QWidget* target = Target(at, point);
        ASSERT_NE(target, nullptr);
        tee_.recorded.Clear();
        WPopupMenu* popup = RightClick(target, point);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->GetResourceName(), row.menu);
        ASSERT_NE(popup->FindItem(kDirekthilfe), nullptr);
        EXPECT_EQ(popup->FindItem(kDirekthilfe)->GetText(), "Direkthilfe");
        EXPECT_TRUE(tee_.recorded.Requests().empty());  // opening the menu asks nothing

        ASSERT_TRUE(ClickPopupItem(popup, kDirekthilfe));
        EXPECT_FALSE(popup->IsShown());
        std::vector<std::string> asked;
        for (const RecordingHelp::Request& r : tee_.recorded.Requests()) {
          EXPECT_EQ(r.helpFile, file);
          EXPECT_EQ(r.contextId, row.id);
          asked.push_back(r.control);
        }
        EXPECT_EQ(asked, row.controls);
        for (const std::string& name : row.controls) EXPECT_EQ(Named(name)->GetContextHelpId(), row.id) << name;

        // One window, on the topic; a file on a drive this machine lacks is reported in it.
        EXPECT_EQ(VisibleViewerWindows(), 1);
        EXPECT_EQ(viewer_.CurrentPage(), "topic-" + std::to_string(row.id));
        EXPECT_EQ(viewer_.CurrentPageFound(), fixed || drive.onThisMachine);
        EXPECT_FALSE(MessageBoxShown());
      }
    }
  }
}

TEST_F(MainWindowHelp, HilfeInTheMenuBarShowsTheContentsOfTheFixedFile) {
  InstallDocument();
  form_->driveRoot = "D:\\";  // the contents never follow the start-up drive
  QMenuBar* bar = form_->menu_1->Bar();
  ASSERT_NE(bar, nullptr);
  WMenuObject* item = form_->menu_1->FindItem(1023);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetText(), "&Hilfe");
  testing::ChooseByMouse(bar, "&?", "&Hilfe");
  QApplication::processEvents();

  ASSERT_EQ(tee_.recorded.Requests().size(), 1u);
  EXPECT_EQ(tee_.recorded.Requests()[0].helpFile, "C:\\Pirol_07\\Hilfe_4.hlp");
  EXPECT_EQ(tee_.recorded.Requests()[0].contextId, -1);
  EXPECT_EQ(WHelp::GetHelpFile(), "C:\\Pirol_07\\Hilfe_4.hlp");
  EXPECT_EQ(viewer_.CurrentPage(), "contents");
  EXPECT_TRUE(viewer_.CurrentPageFound());
  EXPECT_EQ(VisibleViewerWindows(), 1);
}

TEST_F(MainWindowHelp, MissingDocumentIsReportedInTheViewerAndInNoBox) {
  // No installation: there is no help document at all.
  EXPECT_FALSE(form_->menu_Hilfe_Click(nullptr, nullptr));
  EXPECT_EQ(VisibleViewerWindows(), 1);
  EXPECT_FALSE(viewer_.CurrentPageFound());
  EXPECT_NE(viewer_.Browser()->toPlainText().toStdString().find("C:\\Pirol_07\\Hilfe_4.hlp"), std::string::npos);
  EXPECT_FALSE(form_->popup_Disquali_Help(nullptr, nullptr));
  EXPECT_EQ(VisibleViewerWindows(), 1);
  EXPECT_EQ(viewer_.CurrentPage(), "topic-56");
  EXPECT_NE(viewer_.Browser()->toPlainText().toStdString().find("nicht gefunden"), std::string::npos);
  EXPECT_FALSE(MessageBoxShown());
  EXPECT_TRUE(services_.messageBox.Shown().empty());
}

TEST_F(MainWindowHelp, TheTwoFurtherBindingsDoNothing) {
  EXPECT_FALSE(form_->popup_Ausdruck_1->FireEvent(InitPopupMenuEvent));
  EXPECT_FALSE(form_->popup_Zwisch->FireEvent(SelectEvent));
  EXPECT_TRUE(tee_.recorded.Requests().empty());
  EXPECT_EQ(VisibleViewerWindows(), 0);
}

}  // namespace
}  // namespace pirol
