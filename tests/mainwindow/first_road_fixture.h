// The main window opened on a private drive C: with the installed data tree,
// the scripted dialogs, and helpers to drive it through the window layer
// and to read the files it writes.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "entry/form4.h"
#include "mainwindow/application.h"
#include "mainwindow/form1.h"
#include "resources/main_window_resources.h"
#include "support/drive_c.h"
#include "support/offscreen_qt.h"
#include "tournament/data_files.h"
#include "tournament/install_tree.h"
#include "ui/application.h"
#include "ui/core/line_buffer.h"
#include "ui/testing/scripted_services.h"

namespace pirol::testing {

inline std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Key by key; characters beyond ASCII arrive as key events carrying their
// text, as a German keyboard sends them.
inline void Type(WWindow* box, const std::string& text) {
  QWidget* w = box->Widget();
  for (QChar ch : QString::fromStdString(text)) {
    if (ch.unicode() < 128) QTest::keyClick(w, static_cast<char>(ch.unicode()));
    else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
}

inline void Click(WWindow* control) { QTest::mouseClick(control->Widget(), Qt::LeftButton); }

// Selects all, deletes it and types the text, as a user replaces a box's text.
inline void Retype(WWindow* box, const std::string& text) {
  QTest::keyClick(box->Widget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box->Widget(), Qt::Key_Delete);
  Type(box, text);
}

// The lines of a data file, none when there is no file.
inline std::vector<std::string> FileLines(const std::string& windowsPath) {
  const std::string text = FileText(windowsPath);
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// A check box or an option button is hit on its indicator.
inline void Tick(WButton* box) {
  QWidget* w = box->Widget();
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->height() / 2, w->height() / 2));
}

// The header boxes in the order of the panel.
struct Header {
  std::string club, name, date, manager, referee;
};

// Menu items by command id.
constexpr int kNew = 1001, kOpen = 1002, kSave = 1004, kEnd = 1006, kTeams = 1016, kInfo = 1024;

class FirstRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureOffscreenApplication();
    RegisterMainWindowResources();
    ASSERT_TRUE(driveC_.Make());
    drive_ = driveC_.Root();
    if (installTree_) {
      ASSERT_TRUE(InstallTree(PIROL_SOURCE_DIR "/installation/Pirol_07").Ok());
    }

    ResetMainWindowState();
    form = Form1::CreateMainForm();
    ASSERT_NE(form, nullptr);
    form->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
  }

  void TearDown() override {
    if (MainWindowObject().IsValid()) MainWindowObject().Destroy();
    Form1::ClearMainForm();
    // A quit asked for outside a loop would end the next loop at once.
    if (TheApplication().QuitPending()) TheApplication().RunMessageLoop();
    QApplication::processEvents();
    ResetMainWindowState();
    driveC_.Remove();
  }

  // The main window object lives for the whole program: each test starts it
  // as the program starts. Its latches outlive its window on purpose, so
  // every member of the window's own state is set back here.
  static void ResetMainWindowState() {
    Form1& f = MainWindowObject();
    tournamentName.clear();
    teamCountText.clear();
    f.data = MainWindowData();
    f.openedFromFile = f.teamCountEdits = f.teamCountEntered = f.nameEditGuard = 0;
    f.returnYesTicked = f.returnNoTicked = f.byesNoneTicked = f.byesTwoTicked = 0;
    f.swapYesTicked = f.swapNoTicked = 0;
    f.membersYesTicked = f.membersNoTicked = 0;
    f.promotionYesTicked = f.promotionNoTicked = 0;
    f.relegationYesTicked = f.relegationNoTicked = 0;
    f.specialEventMode = f.notAppearedChoice = 0;
    f.abortRoundText.clear();
    f.tournamentAborted = 0;
    f.scoreCardHalf = f.turnCardHalf = 0;
    f.scoreCardsSeparate = f.turnCardsSeparate = 0;
    f.driveNumber = 3;
    f.driveRoot = "C:\\";
    f.teamCountGuard = 0;
    f.ownTournamentFile.clear();
  }

  // ---- driving the window through the layer ----

  bool Menu(int commandId) {
    WMenuObject* item = form->menu_1->FindItem(commandId);
    EXPECT_NE(item, nullptr) << commandId;
    return item && item->Choose();
  }

  void TypeHeader(const Header& h) {
    form->textb_ausrichter->SetText(h.club);
    form->textb_turniername->SetText(h.name);
    form->textb_datum->SetText(h.date);
    form->textb_wettkampfleiter->SetText(h.manager);
    form->textb_schiri->SetText(h.referee);
  }
  Header Boxes() const {
    return {form->textb_ausrichter->GetText(), form->textb_turniername->GetText(), form->textb_datum->GetText(),
            form->textb_wettkampfleiter->GetText(), form->textb_schiri->GetText()};
  }

  // The name of the control that has the focus, in either form.
  std::string Focused() const {
    QWidget* w = QApplication::focusWidget();
    if (!w && form->Widget()) w = form->Widget()->focusWidget();
    return w ? w->objectName().toStdString() : std::string();
  }

  // The six mode boxes: ticks, then latches, in the order ja/nein of the
  // return round, ja/nein of the swap, null/zwei of the byes.
  std::vector<int> Ticks() const {
    return {form->checkb_V_R_j->GetCheck(), form->checkb_V_R_n->GetCheck(), form->checkb_dr_j->GetCheck(),
            form->checkb_dr_n->GetCheck(),  form->checkb_auss_n->GetCheck(), form->checkb_auss_z->GetCheck()};
  }
  std::vector<int> Latches() const {
    return {form->returnYesTicked, form->returnNoTicked, form->swapYesTicked,
            form->swapNoTicked,    form->byesNoneTicked, form->byesTwoTicked};
  }
  // Whether every control of the swap / byes question is shown.
  bool SwapShown() const { return AllShown({form->label_drehen, form->label_dr_n, form->label_dr_j, form->checkb_dr_n, form->checkb_dr_j, form->rahmen_rueck}, true); }
  bool SwapHidden() const { return AllShown({form->label_drehen, form->label_dr_n, form->label_dr_j, form->checkb_dr_n, form->checkb_dr_j, form->rahmen_rueck}, false); }
  bool ByesShown() const { return AllShown({form->label_auss, form->label_auss_n, form->label_auss_z, form->checkb_auss_n, form->checkb_auss_z, form->rahmen_auss}, true); }
  bool ByesHidden() const { return AllShown({form->label_auss, form->label_auss_n, form->label_auss_z, form->checkb_auss_n, form->checkb_auss_z, form->rahmen_auss}, false); }
  static bool AllShown(std::initializer_list<WWindow*> group, bool visible) {
    for (WWindow* w : group)
      if (w->GetVisible() != visible) return false;
    return true;
  }

  // ---- files ----

  bool Exists(const std::string& relative) const { return std::filesystem::exists(drive_ / relative); }
  // Every file below Pirol_07 that the program may write: the tournament
  // folder, its two subfolders and "zwischen".
  std::vector<std::string> WrittenFiles() const {
    std::vector<std::string> names;
    for (const char* dir : {"Pirol_07/Turniere", "Pirol_07/Turniere/Mannschaften", "Pirol_07/Turniere/Runden"}) {
      std::error_code ec;
      for (const auto& e : std::filesystem::directory_iterator(drive_ / dir, ec))
        if (e.is_regular_file() && e.path().filename() != ".keep") names.push_back(e.path().filename().string());
    }
    if (Exists("Pirol_07/zwischen")) names.push_back("zwischen");
    std::sort(names.begin(), names.end());
    return names;
  }

  ScriptedMessageBox& MessageBox() { return services_.messageBox; }
  ScriptedFileDialog& FileDialog() { return services_.fileDialog; }
  ScriptedPrintDialog& PrintDialog() { return services_.printDialog; }
  MemoryClipboard& Clipboard() { return services_.clipboard; }

  // Set before SetUp runs to start without the data tree.
  bool installTree_ = true;
  std::filesystem::path drive_;
  Form1* form = nullptr;

 private:
  TempDriveC driveC_;
  GTestScriptedServices services_;
};

}  // namespace pirol::testing
