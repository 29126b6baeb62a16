// The main window ended and its menus used through Qt's own menu bar,
// popups and tool buttons, as a user does: "&Beenden" destroys the window
// while the popup that chose it is still inside its key or click event.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "mainwindow/application.h"
#include "mainwindow/form1.h"
#include "resources/main_window_resources.h"
#include "support/menu_driving.h"
#include "support/offscreen_qt.h"
#include "ui/standard_images.h"
#include "ui/testing/scripted_services.h"

namespace pirol::testing {
namespace {

class MenusThroughPopups : public ::testing::Test {
 public:
  void SetUp() override {
    setenv("PIROL_DRIVE_C", dir_.path().toUtf8().constData(), 1);
    EnsureOffscreenApplication();
    RegisterMainWindowResources();
    Open();
  }
  void TearDown() override {
    if (QMenu* m = OpenPopup()) m->close();
    if (MainWindowObject().IsValid()) MainWindowObject().Destroy();
    Form1::ClearMainForm();
    DrainPendingQuit();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    unsetenv("PIROL_DRIVE_C");
  }
  void Open() {
    form_ = Form1::CreateMainForm();
    ASSERT_NE(form_, nullptr);
    form_->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_->Widget()));
    form_->textb_ausrichter->SetFocus();
  }
  // A quit asked for outside the loop would end the next loop at once.
  static void DrainPendingQuit() {
    if (TheApplication().QuitPending()) TheApplication().RunMessageLoop();
  }
  QMenuBar* Bar() const { return form_->menu_1->Bar(); }
  QToolBar* Toolbar() const { return form_->toolb_1->Bar(); }

  QTemporaryDir dir_;
  GTestScriptedServices services_;
  Form1* form_ = nullptr;
};

struct EndCase {
  const char* road;
  std::function<void(MenusThroughPopups&)> end;
};

TEST_F(MenusThroughPopups, EndingFromAnOpenMenuTheToolbarOrTheCloseBoxIsSafe) {
  const EndCase cases[] = {
      {"Alt+D, B", [](MenusThroughPopups&) { ChooseByKeys(Qt::Key_D, Qt::Key_B); }},
      {"menu by mouse", [](MenusThroughPopups& t) { ChooseByMouse(t.Bar(), "&Datei", "&Beenden"); }},
      {"toolbar button", [](MenusThroughPopups& t) { ClickToolbarButton(t.Toolbar(), 3); }},
      {"close box", [](MenusThroughPopups& t) { t.form_->Widget()->close(); }},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.road);
    if (!form_->IsValid()) Open();
    QPointer<QWidget> window = form_->Widget();
    QPointer<QMenuBar> bar = Bar();
    QPointer<QMenu> context = form_->popup_Modus->Menu();
    c.end(*this);
    EXPECT_FALSE(form_->IsValid());
    EXPECT_EQ(mainForm, form_);  // the object stays; the run ends
    EXPECT_TRUE(TheApplication().QuitPending());
    EXPECT_EQ(form_->menu_1, nullptr);
    EXPECT_EQ(OpenPopup(), nullptr);
    // Hidden at once; deleted once control is back in the event loop, not
    // inside the key or click that chose the command (that aborted the
    // program with a corrupted heap).
    EXPECT_TRUE(window.isNull() || window->isHidden());
    EXPECT_TRUE(bar.isNull() || bar->isHidden());
    DrainPendingQuit();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(bar.isNull());
    EXPECT_TRUE(context.isNull());
    // The window can be made again, and its menu works.
    Open();
    ChooseByKeys(Qt::Key_D, Qt::Key_N);
    EXPECT_EQ(form_->GetText(), "Neues Turnier");
  }
}

TEST_F(MenusThroughPopups, ContextMenuItemChosenThroughItsPopup) {
  WMenuObject* help = form_->popup_datum->FindItem(kDirekthilfeId);
  ASSERT_NE(help, nullptr);
  int clicks = 0;
  struct Counter : WObject {
    int* n;
    bool On(WObject*, WEventData*) { ++*n; return false; }
  } counter;
  counter.n = &clicks;
  help->AddEventHandler(ClickEvent, &counter, WHandler(&Counter::On));
  ChooseFromContextMenu(form_->textb_datum->Widget(), QPoint(3, 3), "Direkthilfe");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(OpenPopup(), nullptr);
  EXPECT_TRUE(form_->IsValid());
  help->RemoveEventHandler(ClickEvent, &counter, WHandler(&Counter::On));
}

TEST_F(MenusThroughPopups, EndButtonShowsScissors) {
  QAction* end = Toolbar()->actions().at(3);
  ASSERT_EQ(end->toolTip().toStdString(), "Beenden");
  const QImage shown = end->icon().pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(shown, ScissorsImage(24).convertToFormat(QImage::Format_ARGB32));
  // The two handle rings: solid round their edge, open in their middle.
  for (int x : {7, 17}) {
    EXPECT_LT(qAlpha(shown.pixel(x, 18)), 60) << x;
    EXPECT_GT(qAlpha(shown.pixel(x - 3, 18)), 200) << x;
    EXPECT_GT(qAlpha(shown.pixel(x + 3, 18)), 200) << x;
  }
  // The crossed blades reach up to the top, pointed and apart.
  EXPECT_GT(qAlpha(shown.pixel(12, 11)), 200);
  EXPECT_GT(qAlpha(shown.pixel(8, 3)), 60);
  EXPECT_GT(qAlpha(shown.pixel(16, 3)), 60);
  EXPECT_LT(qAlpha(shown.pixel(12, 2)), 60);
}

}  // namespace
}  // namespace pirol::testing
