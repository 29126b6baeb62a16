// The results form's tests: a private drive C: with the data folders and the
// mode templates, the scripted services, a recorder of failed writes, and
// the files the main window and the teams form would have written.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "entry/form3.h"
#include "resources/form3_resources.h"
#include "support/drive_c.h"
#include "support/offscreen_qt.h"
#include "tournament/data_files.h"
#include "ui/core/file_io.h"
#include "ui/testing/scripted_services.h"

namespace pirol::testing {

// Splits only on '\n' and keeps any '\r'. A final newline adds no empty entry, so "a\n\nb\n" gives
// {"a", "", "b"}, and empty text gives an empty vector.
inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

class Form3Test : public ::testing::Test {
 protected:
  // The order matters: the application must exist before any widget, the drive before its folders,
  // and the services and write-failure recorder before the form is built. A failed ASSERT here
  // ends the test before its body runs.
  void SetUp() override {
    EnsureOffscreenApplication();
    ASSERT_TRUE(driveC_.Make());
    drive_ = driveC_.Root();
    std::filesystem::create_directories(drive_ / "Pirol_07/Turniere/Mannschaften");
    std::filesystem::create_directories(drive_ / "Pirol_07/Turniere/Runden");
    std::filesystem::copy(std::filesystem::path(PIROL_SOURCE_DIR) / "installation/Pirol_07/Modi",
                          drive_ / "Pirol_07/Modi");
    services_ = std::make_unique<GTestScriptedServices>();
    // The handler captures this, so the old handler is kept and put back in TearDown before the
    // fixture is destroyed.
    oldWriteFailure_ = SetWriteFailureHandler([this](const std::string& path) { failedWrites.push_back(path); });
    RegisterForm3Resources();
    form = std::make_unique<Form3>();
  }

  void TearDown() override {
    // The form goes first, while the services and the recording handler it may still call are in
    // place. Processing events then runs deferred deletions before the drive is removed.
    form.reset();
    services_.reset();
    SetWriteFailureHandler(oldWriteFailure_);
    QApplication::processEvents();
    driveC_.Remove();
  }

  // "zwischen" as the main window writes it.
  static void WriteScratch(const std::string& name, int teams, int returnRound = 0, int swap = 0,
                           int byeChoice = 1) {
    // Only the name, team count, bye choice, return round and swap vary; the date, club and
    // officials are fixed texts.
    TournamentData d;
    d.teamCount = teams;
    d.byeChoice = byeChoice;
    d.returnRound = returnRound;
    d.swapStarter = swap;
    d.tournamentDate = "12.01.2008";
    d.organisingClub = "EC Ausrichter";
    d.competitionManager = "Wettkampf Leiter";
    d.referee = "Schieds Richter";
    LineBuffer buf;
    WriteTournamentHeader(d, name, buf);
    ASSERT_TRUE(buf.SaveToFile(kScratchHeaderPath));
  }
  // Club names "Verein 1" ... unless given; members "M<team>.<k>".
  static void WriteTeams(const std::string& name, const std::vector<std::string>& clubs) {
    // Each team takes seven lines: its number, its club and five members. For two clubs that is 14
    // lines: "1", "Verein 1", "M1.1" … "M1.5", "2", ….
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < clubs.size(); ++i) {
      lines.push_back(std::to_string(i + 1));
      lines.push_back(clubs[i]);
      for (int k = 1; k <= 5; ++k) lines.push_back("M" + std::to_string(i + 1) + "." + std::to_string(k));
    }
    LineBuffer buf;
    buf.SetText(Joined(lines));
    ASSERT_TRUE(buf.SaveToFile(TeamsFilePath(name)));
  }
  // Clubs(0) is empty, so WriteTeams then saves a file with no teams.
  static std::vector<std::string> Clubs(int n) {
    std::vector<std::string> clubs;
    for (int i = 1; i <= n; ++i) clubs.push_back("Verein " + std::to_string(i));
    return clubs;
  }
  static void WriteRoundsLines(const std::string& name, const std::vector<std::string>& lines) {
    LineBuffer buf;
    buf.SetText(Joined(lines));
    ASSERT_TRUE(buf.SaveToFile(RoundsFilePath(name)));
  }
  static std::vector<std::string> RoundsLines(const std::string& name) {
    return SplitLines(FileText(RoundsFilePath(name)));
  }
  bool RoundsFileExists(const std::string& name) const {
    // Checks the host path under drive_ directly, with the file named "Runden_<name>.rtf".
    return std::filesystem::exists(drive_ / "Pirol_07/Turniere/Runden" / ("Runden_" + name + ".rtf"));
  }

  void Open(WWindow* parent = nullptr) {
    // processEvents lets queued showing and focus events run before the test inspects the form.
    ASSERT_TRUE(form->CreateWindowFromResource(parent));
    QApplication::processEvents();
  }

  // The name of the control that has, or gets when the form is active, the focus.
  std::string Focused() const {
    QWidget* w = form->Widget() ? form->Widget()->focusWidget() : nullptr;
    return w ? w->objectName().toStdString() : std::string();
  }

  // The lane is 1-based and must lie within LaneRows; the index is not checked.
  WTextBox* BoxA(int lane) const { return form->LaneRows()[static_cast<std::size_t>(lane - 1)].boxA; }
  WTextBox* BoxB(int lane) const { return form->LaneRows()[static_cast<std::size_t>(lane - 1)].boxB; }

  // Replaces the box's text by typing, as a user does.
  static void Type(WTextBox* box, const std::string& text) {
    // Selecting all and deleting first clears the old text. The new text then arrives as key
    // presses, so the box's key handling sees it as typed.
    auto* edit = qobject_cast<QLineEdit*>(box->Widget());
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, QString::fromStdString(text));
  }
  static void Click(WWindow* button) {
    ASSERT_NE(button->Widget(), nullptr);
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
  }
  // The index is 0-based and must be below count(). Scrolling first keeps the item's visual
  // rectangle inside the viewport, so the click at its centre lands on it.
  void ChooseRound(int index) {
    auto* list = qobject_cast<QListWidget*>(form->listbox_Runde->Widget());
    ASSERT_NE(list, nullptr);
    ASSERT_LT(index, list->count());
    list->scrollToItem(list->item(index));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(index)).center());
  }
  // The four texts of lanes 1 to n: first shooter, opponent, their boxes.
  std::vector<std::string> Lane(int lane) const {
    // Returns the labels before the boxes: first shooter, opponent, box A, box B.
    const Form3::LaneRow row = form->LaneRows()[static_cast<std::size_t>(lane - 1)];
    return {row.labelA->GetText(), row.labelB->GetText(), row.boxA->GetText(), row.boxB->GetText()};
  }

  ScriptedMessageBox& MessageBox() { return services_->messageBox; }
  ScriptedPrintDialog& Printer() { return services_->printDialog; }
  MemoryClipboard& Clipboard() { return services_->clipboard; }
  RecordingHelp& Help() { return services_->help; }

  std::filesystem::path drive_;
  std::unique_ptr<Form3> form;
  // Paths that the write-failure handler received, in order; tests expect it to stay empty.
  std::vector<std::string> failedWrites;

 private:
  TempDriveC driveC_;
  std::unique_ptr<GTestScriptedServices> services_;
  WriteFailureHandler oldWriteFailure_;
};

}  // namespace pirol::testing
