// The teams form's "Direkthilfe" chosen through the real popup of every box
// and button that has one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form4_test_support.h"
#include "support/popup.h"

namespace pirol::testing {
namespace {

using Form4PopupHelp = Form4Test;

// Each case finds a control by its name, right-clicks it, checks the popup's resource name and the
// help item's text, and clicks that item. Then every request must name the help file and the
// case's topic, and the controls that asked must match in order. The player popup is shared:
// right-clicking the second or the fifth player's box both make all four player boxes ask, each
// with 37.
TEST_F(Form4PopupHelp, EveryControlsMenuAsksForItsGroupsTopic) {
  struct Case {
    const char* control;  // right-clicked
    const char* menu;
    const char* item;
    std::vector<std::string> asked;  // controls that ask, in order
    int id;
  };
  const Case cases[] = {
      {"textb_startnummer", "ID_Form4_popup_startnummer", "Direkthilfe", {"textb_startnummer"}, 34},
      {"textb_vereinsname", "ID_Form4_popup_vereinsname", "Direkthilfe", {"textb_vereinsname"}, 35},
      {"textb_spielfuehrer", "ID_Form4_popup_spielfuehrer", "Direkthilfe", {"textb_spielfuehrer"}, 36},
      {"textb_spieler2", "ID_Form4_popup_spieler", "Direkhilfe",
       {"textb_spieler2", "textb_spieler3", "textb_spieler4", "textb_spieler5"}, 37},
      {"textb_spieler5", "ID_Form4_popup_spieler", "Direkhilfe",
       {"textb_spieler2", "textb_spieler3", "textb_spieler4", "textb_spieler5"}, 37},
      {"listenfeld_mannsch", "ID_Form4_popup_list_mannsch", "Direkthilfe", {"listenfeld_mannsch"}, 38},
      {"cb_okMannschaften", "ID_Form4_popup_ok_mannsch", "Direkthilfe", {"cb_okMannschaften"}, 39},
      {"cb_Mannschaften_speichern", "ID_Form4_popup_ok_mannsch_sp", "Direkthilfe",
       {"cb_Mannschaften_speichern"}, 40},
      {"cb_abbrechen", "ID_Form4_popup_mannsch_abbr", "Direkthilfe", {"cb_abbrechen"}, 41},
  };
  WriteScratch(3, "Rechtsklick");
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    Help().Clear();
    WControl* control = nullptr;
    // A linear search over every control; when a name occurs more than once the last match wins,
    // and a name not found leaves null, which the ASSERT stops.
    for (const auto& [id, ctl] : form->Controls())
      if (ctl->GetName() == c.control) control = ctl;
    ASSERT_NE(control, nullptr);
    // RightClick returns the popup it showed, or null when the widget has none.
    WPopupMenu* popup = RightClick(control->Widget());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetResourceName(), c.menu);
    ASSERT_NE(popup->FindItem(kForm4HelpItemId), nullptr);
    EXPECT_EQ(popup->FindItem(kForm4HelpItemId)->GetText(), c.item);
    ASSERT_TRUE(ClickPopupItem(popup, kForm4HelpItemId));
    std::vector<std::string> asked;
    for (const RecordingHelp::Request& r : Help().Requests()) {
      EXPECT_EQ(r.helpFile, "C:\\Pirol_07\\Hilfe_4.hlp");
      EXPECT_EQ(r.contextId, c.id);
      asked.push_back(r.control);
    }
    EXPECT_EQ(asked, c.asked);
    // The right-clicked control also carries the topic id itself as its context help id.
    EXPECT_EQ(control->GetContextHelpId(), c.id);
  }
}

}  // namespace
}  // namespace pirol::testing
