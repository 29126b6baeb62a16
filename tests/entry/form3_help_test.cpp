// The results form's "Direkthilfe" chosen through the real popup, the path of
// its help file, and the one viewer window that fourteen requests leave.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "form3_test_support.h"
#include "support/popup.h"
#include "tournament/install_tree.h"
#include "ui/help_viewer.h"

namespace pirol::testing {
namespace {

// Seven clubs stored under the name "Hilfe"; each test starts with the results form already open.
class Form3PopupHelp : public Form3Test {
 protected:
  void SetUp() override {
    Form3Test::SetUp();
    WriteScratch("Hilfe", 7);
    WriteTeams("Hilfe", Clubs(7));
    Open();
  }
  WPopupMenu* RightClickOn(WWindow* control) { return RightClick(control->Widget()); }
  // Names the fourteen first-shooter boxes in lane order, because that menu's help item asks once
  // for each box, whichever box was right-clicked.
  static std::vector<std::string> FirstShooterBoxes() {
    std::vector<std::string> names;
    for (int lane = 1; lane <= 14; ++lane) names.push_back("text_ergebnis_AnschBahn" + std::to_string(lane));
    return names;
  }
};

TEST_F(Form3PopupHelp, EveryControlsMenuAsksForItsTopic) {
  struct Case {
    WWindow* control;  // right-clicked
    const char* menu;
    std::vector<std::string> asked;  // in order
    int id;
  };
  // Each case pairs a control with its menu resource, the control names its help requests must
  // carry, and the context id. The lane-5 opponent box still leads to lane 1's opponent box.
  const Case cases[] = {
      {BoxA(1), "ID_Form3_popup_erg_anschiesser", FirstShooterBoxes(), 42},
      {BoxA(14), "ID_Form3_popup_erg_anschiesser", FirstShooterBoxes(), 42},
      {BoxB(5), "ID_Form3_popup_erg_gegner", {"text_ergebnis_GegnerBahn1"}, 43},
      {form->listbox_Runde, "ID_Form3_popup_list_erg", {"listbox_Runde"}, 44},
      {form->cb_ok_Ergebnisse, "ID_Form3_popup_ok_Ergebnisse", {"cb_ok_Ergebnisse"}, 45},
      {form->cb_abbrechen_Erg, "ID_Form3_popup_erbebn_abbr", {"cb_abbrechen_Erg"}, 46},
  };
  // This machine has only drive C:; D:\ and a drive beyond I: ("") are set
  // by hand to show that the path follows the start-up drive.
  struct Drive {
    const char* root;
    const char* file;
  };
  const Drive drives[] = {{"C:\\", "C:\\Pirol_07\\Hilfe_4.hlp"},
                          {"D:\\", "D:\\Pirol_07\\Hilfe_4.hlp"},
                          {"", "Pirol_07\\Hilfe_4.hlp"}};
  // Each drive case overwrites driveRoot. An empty root gives the help file path without a drive.
  ASSERT_EQ(form->driveRoot, "C:\\");
  for (const Drive& drive : drives) {
    form->driveRoot = drive.root;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.menu) + ", drive root '" + drive.root + "'");
      // Clears the recorded requests so that each case checks only what its own click produced.
      Help().Clear();
      WPopupMenu* popup = RightClickOn(c.control);
      ASSERT_NE(popup, nullptr);
      EXPECT_EQ(popup->GetResourceName(), c.menu);
      ASSERT_NE(popup->FindItem(kForm3HelpItemId), nullptr);
      EXPECT_EQ(popup->FindItem(kForm3HelpItemId)->GetText(), "Direkthilfe");
      ASSERT_TRUE(ClickPopupItem(popup, kForm3HelpItemId));
      std::vector<std::string> asked;
      // Every request must carry this drive's help file and this case's id. The control names are
      // collected for the order check below.
      for (const RecordingHelp::Request& r : Help().Requests()) {
        EXPECT_EQ(r.helpFile, drive.file);
        EXPECT_EQ(r.contextId, c.id);
        asked.push_back(r.control);
      }
      EXPECT_EQ(asked, c.asked);
    }
  }
  // Only lane 1's opponent box carries the opponents' id.
  EXPECT_EQ(BoxB(1)->GetContextHelpId(), 43);
  // Opponent boxes past lane 1 carry id 0, yet the case for box 5 above still reached topic 43
  // through its menu.
  EXPECT_EQ(BoxB(5)->GetContextHelpId(), 0);
  EXPECT_EQ(BoxA(9)->GetContextHelpId(), 42);
}

TEST_F(Form3PopupHelp, FourteenRequestsShowTheTopicInOneWindow) {
  // Installs the help pages from the source tree so that the real viewer can find topic-42.
  ASSERT_TRUE(InstallTree(std::string(PIROL_SOURCE_DIR) + "/installation/Pirol_07").Ok());
  HelpViewer viewer;
  // Swaps in the real viewer and keeps the recording service, which is restored at the end.
  HelpService* scripted = SetHelpService(&viewer);
  WPopupMenu* popup = RightClickOn(BoxA(3));
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(ClickPopupItem(popup, kForm3HelpItemId));
  // Counts visible top-level viewer windows; all fourteen first-shooter requests must end up in
  // one.
  int windows = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "helpViewer" && w->isVisible()) ++windows;
  EXPECT_EQ(windows, 1);
  EXPECT_EQ(viewer.CurrentPage(), "topic-42");
  EXPECT_TRUE(viewer.CurrentPageFound());
  ASSERT_NE(viewer.BackButton(), nullptr);
  EXPECT_FALSE(viewer.BackButton()->isEnabled());  // one page, not fourteen
  viewer.Close();
  SetHelpService(scripted);
}

}  // namespace
}  // namespace pirol::testing
