// The main window's round list of the intermediate result under a right
// click: its context menu opens over the list as it stands, no round is
// picked, ranked or offered for print. Alt with a letter that is no menu
// title types nothing into the header boxes; the menu titles' letters open
// their menus. Keys and clicks go through the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <filesystem>
#include <string>

#include "mainwindow/application.h"
#include "mainwindow/form1.h"
#include "resources/main_window_resources.h"
#include "support/drive_c.h"
#include "support/offscreen_qt.h"
#include "support/popup.h"
#include "tournament/data_files.h"
#include "ui/core/line_buffer.h"
#include "ui/testing/scripted_services.h"

namespace pirol {
namespace {

namespace fs = std::filesystem;

constexpr char kName[] = "Wintercup";

class MainWindowClicksAndKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureOffscreenApplication();
    ASSERT_TRUE(driveC_.Make());
    for (const char* dir : {"Pirol_07/Turniere/Mannschaften", "Pirol_07/Turniere/Runden"})
      fs::create_directories(driveC_.Root() / dir);
    RegisterMainWindowResources();
    form_ = Form1::CreateMainForm();
    ASSERT_NE(form_, nullptr);
    form_->data = MainWindowData();
    tournamentName.clear();
    form_->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_->Widget()));
  }
  void TearDown() override {
    if (QMenu* open = testing::OpenPopup()) open->close();
    if (MainWindowObject().IsValid()) MainWindowObject().Destroy();
    Form1::ClearMainForm();
    tournamentName.clear();
    driveC_.Remove();
  }

  // An open tournament of four teams, one round played.
  void OpenTournament() {
    tournamentName = kName;
    form_->data.teamCount = 4;
    form_->data.returnRound = 0;
    TournamentData t;
    t.teamCount = 4;
    t.laneCount = 2;
    t.roundCount = 3;
    for (int s = 0; s < 4; ++s) {
      t.startNumberText[s] = std::to_string(s + 1);
      t.clubName[s] = "Verein " + std::to_string(s + 1);
      t.gamePoints[s][0] = s % 2 ? 2 : 0;
    }
    LineBuffer teams, rounds;
    WriteTeamsText(t, teams);
    ASSERT_TRUE(SaveTeamsFile(teams, kName));
    WriteRoundsText(t, rounds);
    ASSERT_TRUE(SaveRoundsFile(rounds, kName));
  }

  TempDriveC driveC_;
  testing::GTestScriptedServices services_;
  Form1* form_ = nullptr;
};

TEST_F(MainWindowClicksAndKeys, RightClickOnTheRoundListPicksNoRound) {
  OpenTournament();
  EXPECT_FALSE(form_->menu_Zwischenergebnisse_drucken_Click(nullptr, nullptr));
  auto* list = qobject_cast<QListWidget*>(form_->listbox_haupt->Widget());
  ASSERT_NE(list, nullptr);
  ASSERT_GE(list->count(), 2);
  ASSERT_EQ(list->item(1)->text().toStdString(), "Runde 2");

  // No print question may come: the scripted box fails on any.
  WPopupMenu* popup = RightClick(list->viewport(), list->visualItemRect(list->item(1)).center());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetResourceName(), "ID_Form1_popup_Zwisch");
  QTest::keyClick(testing::OpenPopup(), Qt::Key_Escape);
  EXPECT_EQ(testing::OpenPopup(), nullptr);
  EXPECT_TRUE(form_->listbox_haupt->GetVisible());
  EXPECT_EQ(form_->listbox_haupt->GetSelectedIndex(), -1);
  EXPECT_FALSE(form_->grid_hauptfenster->GetVisible());
  EXPECT_EQ(services_.printDialog.DialogsShown(), 0);
}

TEST_F(MainWindowClicksAndKeys, AltWithALetterLeavesTheHeaderBoxes) {
  for (WTextBox* box : {form_->textb_ausrichter, form_->textb_datum, form_->textb_schiri}) {
    auto* edit = qobject_cast<QLineEdit*>(box->Widget());
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_9);
    for (Qt::Key key : {Qt::Key_O, Qt::Key_K, Qt::Key_X})
      QTest::keyClick(form_->Widget()->windowHandle(), key, Qt::AltModifier);
    EXPECT_EQ(box->GetText(), "9") << box->GetName();
  }
  // The menu titles' letters open their menus.
  QTest::keyClick(form_->Widget()->windowHandle(), Qt::Key_D, Qt::AltModifier);
  QMenu* file = testing::OpenPopup();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->title().toStdString(), "&Datei");
  file->close();
  EXPECT_EQ(form_->textb_schiri->GetText(), "9");
}

}  // namespace
}  // namespace pirol
