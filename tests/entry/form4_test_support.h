// The teams form's tests: a private drive C: with the data folders, the
// scripted services, a recorder of failed writes and the files the main
// window would have written before it opens the form.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QWidget>

#include "entry/form4.h"
#include "resources/form4_resources.h"
#include "support/drive_c.h"
#include "support/offscreen_qt.h"
#include "tournament/data_files.h"
#include "ui/application.h"
#include "ui/core/file_io.h"
#include "ui/testing/scripted_services.h"

namespace pirol::testing {

// The seven lines of one team slot.
struct Team {
  std::string start, club, captain, p2, p3, p4, p5;
  std::vector<std::string> Lines() const { return {start, club, captain, p2, p3, p4, p5}; }
};

inline std::vector<std::string> TeamLines(const std::vector<Team>& teams) {
  std::vector<std::string> lines;
  for (const Team& t : teams)
    for (const std::string& l : t.Lines()) lines.push_back(l);
  return lines;
}

class Form4Test : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureOffscreenApplication();
    ASSERT_TRUE(driveC_.Make());
    drive_ = driveC_.Root();
    std::filesystem::create_directories(drive_ / "Pirol_07/Turniere/Mannschaften");
    services_ = std::make_unique<GTestScriptedServices>();
    oldWriteFailure_ = SetWriteFailureHandler([this](const std::string& path) { failedWrites.push_back(path); });
    RegisterForm4Resources();
    form = std::make_unique<Form4>();
  }

  void TearDown() override {
    form.reset();
    services_.reset();
    SetWriteFailureHandler(oldWriteFailure_);
    QApplication::processEvents();
    driveC_.Remove();
  }

  // "zwischen" as the main window writes it for a tournament of teamCount teams.
  static void WriteScratch(int teamCount, const std::string& name) {
    TournamentData d;
    d.teamCount = teamCount;
    d.laneCount = teamCount / 2;
    d.tournamentDate = "12.01.2008";
    LineBuffer buf;
    WriteTournamentHeader(d, name, buf);
    ASSERT_TRUE(buf.SaveToFile(kScratchHeaderPath));
  }
  // "zwischen" with exactly these lines, for files no program of ours wrote.
  static void WriteScratchLines(const std::vector<std::string>& lines) {
    LineBuffer buf;
    buf.SetText(Joined(lines));
    ASSERT_TRUE(buf.SaveToFile(kScratchHeaderPath));
  }
  static void WriteTeamsFile(const std::string& name, const std::vector<std::string>& lines) {
    LineBuffer buf;
    buf.SetText(Joined(lines));
    ASSERT_TRUE(buf.SaveToFile(TeamsFilePath(name)));
  }
  // The plain text of the teams file, "" when there is none.
  static std::string TeamsFileText(const std::string& name) { return FileText(TeamsFilePath(name)); }
  bool TeamsFileExists(const std::string& name) const {
    return std::filesystem::exists(drive_ / "Pirol_07/Turniere/Mannschaften" / ("Mannschaften_" + name + ".rtf"));
  }

  // The files in the teams folder, sorted.
  std::vector<std::string> TeamsFolderEntries() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(drive_ / "Pirol_07/Turniere/Mannschaften", ec))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  void Open(WWindow* parent = nullptr) { ASSERT_TRUE(form->CreateWindowFromResource(parent)); }

  // The name of the control that has, or gets when the form is active, the focus.
  std::string Focused() const {
    QWidget* w = form->Widget() ? form->Widget()->focusWidget() : nullptr;
    return w ? w->objectName().toStdString() : std::string();
  }

  // Types one team into the seven boxes through the layer (each change raises
  // its events as typing does) and presses "ok".
  void Enter(const Team& t) {
    form->textb_startnummer->SetText(t.start);
    form->textb_vereinsname->SetText(t.club);
    form->textb_spielfuehrer->SetText(t.captain);
    form->textb_spieler2->SetText(t.p2);
    form->textb_spieler3->SetText(t.p3);
    form->textb_spieler4->SetText(t.p4);
    form->textb_spieler5->SetText(t.p5);
    form->cb_okMannschaften->Click();
  }

  std::vector<std::string> Boxes() const {
    return {form->textb_startnummer->GetText(), form->textb_vereinsname->GetText(),
            form->textb_spielfuehrer->GetText(), form->textb_spieler2->GetText(),
            form->textb_spieler3->GetText(),   form->textb_spieler4->GetText(),
            form->textb_spieler5->GetText()};
  }
  std::vector<std::string> ListItems() const {
    std::vector<std::string> items;
    for (int i = 0; i < form->listenfeld_mannsch->GetCount(); ++i) items.push_back(form->listenfeld_mannsch->GetString(i));
    return items;
  }
  std::vector<std::string> GridRow(int row) const {
    std::vector<std::string> cells;
    for (int c = 0; c < 7; ++c) cells.push_back(form->grid_mannsch->GetCellText(row, c));
    return cells;
  }

  ScriptedMessageBox& MessageBox() { return services_->messageBox; }
  RecordingHelp& Help() { return services_->help; }

  std::filesystem::path drive_;
  std::unique_ptr<Form4> form;
  std::vector<std::string> failedWrites;

 private:
  TempDriveC driveC_;
  std::unique_ptr<GTestScriptedServices> services_;
  WriteFailureHandler oldWriteFailure_;
};

// A parent window for the form, as the main window is one.
inline const DialogTemplate& ParentTemplate() {
  static const DialogTemplate t = [] {
    DialogTemplate d;
    d.name = "TEST_Form4_parent";
    d.caption = "Hauptfenster";
    d.w = 300;
    d.h = 200;
    return d;
  }();
  return t;
}

}  // namespace pirol::testing
