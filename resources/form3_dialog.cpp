// Dialog template "ID_Form3": the results form and its 85 controls, in
// dialog units of the template's font (8 pt "MS Sans Serif"), with its
// context menus and tooltips.
#include <iterator>

#include "resources/form3_resources.h"

namespace pirol {

namespace {

using C = ControlClass;
using A = TextAlignment;

// id, class, name, text, font, visible, tab stop, disabled, auto-size,
// alignment, x, y, w, h, context menu, border
const DialogItem kRows[] = {
    {106, C::Label, "lblAussetzer3", "", "", true, false, false, false, A::Left, 103, 405, 96, 15, "", true},
    {108, C::TextBox, "text_ergebnis_AnschBahn1", "", "10.Arial", true, true, false, false, A::Center, 202, 42, 20, 15, "ID_Form3_popup_erg_anschiesser"},
    {110, C::TextBox, "text_ergebnis_GegnerBahn1", "", "10.Arial", true, true, false, false, A::Center, 227, 42, 20, 15, "ID_Form3_popup_erg_gegner"},
    {111, C::TextBox, "text_ergebnis_AnschBahn2", "", "10.Arial", true, true, false, false, A::Center, 202, 67, 20, 15, "ID_Form3_popup_erg_anschiesser"},
    {112, C::TextBox, "text_ergebnis_GegnerBahn2", "", "10.Arial", true, true, false, false, A::Center, 227, 67, 20, 15, "ID_Form3_popup_erg_gegner"},
    {113, C::TextBox, "text_ergebnis_AnschBahn3", "", "10.Arial", true, true, false, false, A::Center, 202, 92, 20, 15, "ID_Form3_popup_erg_anschiesser"},
    {114, C::TextBox, "text_ergebnis_GegnerBahn3", "", "10.Arial", true, true, false, false, A::Center, 227, 92, 20, 15, "ID_Form3_popup_erg_gegner"},
    {115, C::TextBox, "text_ergebnis_AnschBahn4", "", "10.Arial", true, true, false, false, A::Center, 202, 117, 20, 15, "ID_Form3_popup_erg_anschiesser"},
    {116, C::TextBox, "text_ergebnis_GegnerBahn4", "", "10.Arial", true, true, false, false, A::Center, 227, 117, 20, 15, "ID_Form3_popup_erg_gegner"},
    {117, C::TextBox, "text_ergebnis_AnschBahn5", "", "10.Arial", true, true, false, false, A::Center, 202, 142, 20, 15, "ID_Form3_popup_erg_anschiesser"},
    {118, C::TextBox, "text_ergebnis_GegnerBahn5", "", "10.Arial", true, true, false, false, A::Center, 227, 142, 20, 15, "ID_Form3_popup_erg_gegner"},
    {119, C::TextBox, "text_ergebnis_AnschBahn6", "", "10.Arial", true, true, false, false, A::Center, 202, 167, 20, 15, "ID_Form3_popup_erg_anschiesser"},
    {120, C::TextBox, "text_ergebnis_GegnerBahn6", "", "10.Arial", true, true, false, false, A::Center, 227, 167, 20, 15, "ID_Form3_popup_erg_gegner"},
    {121, C::TextBox, "text_ergebnis_AnschBahn7", "", "10.Arial", true, true, false, false, A::Center, 202, 192, 20, 15, "ID_Form3_popup_erg_anschiesser"},
    {122, C::TextBox, "text_ergebnis_GegnerBahn7", "", "10.Arial", true, true, false, false, A::Center, 227, 192, 20, 15, "ID_Form3_popup_erg_gegner"},
    {123, C::TextBox, "text_ergebnis_AnschBahn8", "", "10.Arial", true, true, false, false, A::Center, 202, 217, 20, 15, "ID_Form3_popup_erg_anschiesser"},
    {124, C::TextBox, "text_ergebnis_GegnerBahn8", "", "10.Arial", true, true, false, false, A::Center, 227, 217, 20, 15, "ID_Form3_popup_erg_gegner"},
    {125, C::TextBox, "text_ergebnis_AnschBahn9", "", "10.Arial", true, true, false, false, A::Center, 202, 237, 20, 15, "ID_Form3_popup_erg_anschiesser"},
    {126, C::TextBox, "text_ergebnis_GegnerBahn9", "", "10.Arial", true, true, false, false, A::Center, 227, 237, 20, 15, "ID_Form3_popup_erg_gegner"},
    {127, C::TextBox, "text_ergebnis_AnschBahn10", "", "10.Arial", true, true, false, false, A::Center, 202, 262, 20, 15, "ID_Form3_popup_erg_anschiesser"},
    {128, C::TextBox, "text_ergebnis_GegnerBahn10", "", "10.Arial", true, true, false, false, A::Center, 227, 262, 20, 15, "ID_Form3_popup_erg_gegner"},
    {129, C::Label, "label_Runde", "", "14.Arial.Bold", true, false, false, false, A::Left, 3, 12, 105, 21, "", true},
    {130, C::Label, "label_AnschiesserBahn1", "", "", true, false, false, false, A::Left, 2, 42, 95, 15, "", true},
    {131, C::Label, "label_GegnerBahn1", "", "", true, false, false, false, A::Left, 103, 42, 95, 15, "", true},
    {132, C::Label, "label_AnschiesserBahn2", "", "", true, false, false, false, A::Left, 2, 67, 95, 15, "", true},
    {133, C::Label, "label_GegnerBahn2", "", "", true, false, false, false, A::Left, 103, 67, 95, 15, "", true},
    {134, C::Label, "lbl_Aussetzer", "Aussetzer", "8.Arial", true, false, false, false, A::Left, 2, 377, 96, 8, ""},
    {135, C::Label, "label_Aussetzer1", "", "", true, false, false, false, A::Left, 2, 387, 95, 16, "", true},
    {136, C::ListBox, "listbox_Runde", "", "8.Arial", true, false, false, false, A::Left, 290, 375, 66, 50, "ID_Form3_popup_list_erg"},
    {137, C::Label, "label_AnschiesserBahn3", "", "", true, false, false, false, A::Left, 2, 92, 95, 15, "", true},
    {138, C::RichTextBox, "richtext_ergebnisse", "", "1.Arial", false, false, false, false, A::Left, 200, 375, 95, 25, ""},
    {139, C::Label, "label_GegnerBahn3", "", "", true, false, false, false, A::Left, 103, 92, 95, 15, "", true},
    {140, C::Label, "label_AnschiesserBahn4", "", "", true, false, false, false, A::Left, 2, 117, 95, 15, "", true},
    {141, C::Label, "label_GegnerBahn4", "", "", true, false, false, false, A::Left, 103, 117, 95, 15, "", true},
    {142, C::CommandButton, "cb_ok_Ergebnisse", "OK", "8.Arial", true, false, false, false, A::Left, 380, 375, 120, 25, "ID_Form3_popup_ok_Ergebnisse"},
    {143, C::Label, "label_AnschiesserBahn5", "", "", true, false, false, false, A::Left, 2, 142, 95, 15, "", true},
    {144, C::Label, "label_GegnerBahn5", "", "", true, false, false, false, A::Left, 103, 142, 95, 15, "", true},
    {145, C::Label, "label_AnschiesserBahn6", "", "", true, false, false, false, A::Left, 2, 167, 95, 15, "", true},
    {146, C::Label, "label_GegnerBahn6", "", "", true, false, false, false, A::Left, 103, 167, 95, 15, "", true},
    {147, C::Label, "label_AnschiesserBahn7", "", "", true, false, false, false, A::Left, 2, 192, 95, 15, "", true},
    {148, C::Label, "label_GegnerBahn7", "", "", true, false, false, false, A::Left, 103, 192, 95, 15, "", true},
    {149, C::Label, "label_AnschiesserBahn8", "", "", true, false, false, false, A::Left, 2, 217, 95, 15, "", true},
    {150, C::Label, "label_GegnerBahn8", "", "", true, false, false, false, A::Left, 103, 217, 95, 15, "", true},
    {151, C::Label, "label_AnschiesserBahn9", "", "", true, false, false, false, A::Left, 2, 237, 95, 15, "", true},
    {152, C::Label, "label_GegnerBahn9", "", "", true, false, false, false, A::Left, 103, 237, 95, 15, "", true},
    {153, C::Label, "label_AnschiesserBahn10", "", "", true, false, false, false, A::Left, 2, 262, 95, 15, "", true},
    {154, C::Label, "label_GegnerBahn10", "", "", true, false, false, false, A::Left, 103, 262, 95, 15, "", true},
    {155, C::Label, "lbl_Aussetzer2", "", "", true, false, false, false, A::Left, 103, 387, 96, 15, "", true},
    {156, C::TextBox, "text_ergebnis_AnschBahn11", "", "10.Arial", true, false, false, false, A::Center, 202, 285, 20, 15, "ID_Form3_popup_erg_anschiesser"},
    {157, C::TextBox, "text_ergebnis_GegnerBahn11", "", "10.Arial", true, false, false, false, A::Center, 227, 285, 20, 15, "ID_Form3_popup_erg_gegner"},
    {158, C::Label, "label_1", "", "", true, false, false, false, A::Left, 2, 285, 95, 15, "", true},
    {159, C::Label, "label_2", "", "", true, false, false, false, A::Left, 103, 285, 95, 15, "", true},
    {160, C::TextBox, "text_ergebnis_AnschBahn12", "", "10.Arial", true, false, false, false, A::Center, 202, 310, 20, 15, "ID_Form3_popup_erg_anschiesser"},
    {161, C::TextBox, "text_ergebnis_GegnerBahn12", "", "10.Arial", true, false, false, false, A::Center, 227, 310, 20, 15, "ID_Form3_popup_erg_gegner"},
    {162, C::Label, "label_3", "", "", true, false, false, false, A::Left, 2, 310, 95, 15, "", true},
    {163, C::Label, "label_4", "", "", true, false, false, false, A::Left, 103, 310, 95, 15, "", true},
    {164, C::TextBox, "text_ergebnis_AnschBahn13", "", "10.Arial", true, false, false, false, A::Center, 202, 330, 20, 15, "ID_Form3_popup_erg_anschiesser"},
    {165, C::TextBox, "text_ergebnis_GegnerBahn13", "", "10.Arial", true, false, false, false, A::Center, 227, 330, 20, 15, "ID_Form3_popup_erg_gegner"},
    {166, C::Label, "label_5", "", "", true, false, false, false, A::Left, 2, 330, 95, 15, "", true},
    {167, C::Label, "label_6", "", "", true, false, false, false, A::Left, 103, 330, 95, 15, "", true},
    {168, C::TextBox, "text_ergebnis_AnschBahn14", "", "10.Arial", true, false, false, false, A::Center, 202, 355, 20, 15, "ID_Form3_popup_erg_anschiesser"},
    {169, C::TextBox, "text_ergebnis_GegnerBahn14", "", "10.Arial", true, false, false, false, A::Center, 227, 355, 20, 15, "ID_Form3_popup_erg_gegner"},
    {170, C::Label, "label_7", "", "", true, false, false, false, A::Left, 2, 355, 95, 15, "", true},
    {171, C::Label, "label_8", "", "", true, false, false, false, A::Left, 103, 355, 95, 15, "", true},
    {172, C::Label, "label_drucken", "Drucken:", "12.Arial", false, false, false, true, A::Left, 272, 313, 60, 10, ""},
    {173, C::Label, "label_ohneBearbeitung", "Drucken ohne weitere Bearbeitung", "", false, false, false, true, A::Left, 287, 324, 130, 8, ""},
    {174, C::Label, "label_wordBearbeitung", "Drucken nach Bearbeitung mit Word", "", false, false, false, true, A::Left, 287, 337, 130, 8, ""},
    {175, C::Label, "label_editorBearbeitung", "Drucken nach Bearbeitung über Editor", "", false, false, false, true, A::Left, 287, 353, 130, 8, ""},
    {176, C::OptionButton, "optb_ohne", "", "", false, false, false, true, A::Left, 272, 322, 10, 10, ""},
    {177, C::OptionButton, "optb_word", "", "", false, false, false, true, A::Left, 272, 337, 10, 10, ""},
    {178, C::OptionButton, "optb_editor", "", "", false, false, false, true, A::Left, 272, 353, 10, 10, ""},
    {179, C::CommandButton, "cb_drucken", "ok", "", false, false, false, false, A::Left, 420, 340, 85, 21, ""},
    {180, C::Label, "label_anzahl_mannen", "Bis zu welchem Rang Ausdruck der Mannschaftsmitglieder?", "", false, false, false, true, A::Left, 270, 240, 190, 8, ""},
    {181, C::TextBox, "textb_anzahl_mannen", "", "", false, false, false, false, A::Left, 465, 240, 16, 10, ""},
    {182, C::Label, "label_anzahl_aufsteiger", "Wieviel Aufsteiger?", "", false, false, false, true, A::Left, 270, 255, 190, 8, ""},
    {183, C::TextBox, "textb_anzahl_aufsteiger", "", "", false, false, false, false, A::Left, 465, 255, 16, 11, ""},
    {184, C::Label, "label_anzahl_absteiger", "Wieviel Absteiger?", "", false, false, false, true, A::Left, 270, 270, 190, 8, ""},
    {185, C::TextBox, "textb_anzahl_absteiger", "", "", false, false, false, false, A::Left, 465, 270, 16, 11, ""},
    {186, C::CommandButton, "cb_ok_Ausdruck", "ok", "", false, false, false, false, A::Left, 270, 290, 86, 13, ""},
    {187, C::RichTextBox, "richtext_endergebnis", "", "10.Courier New", false, false, false, false, A::Left, 250, 15, 420, 195, ""},
    {188, C::Grid, "grid_Ergebnisse", "", "", true, false, false, false, A::Left, 250, 0, 425, 370, ""},
    {189, C::Frame, "frame_1", "", "", true, false, false, false, A::Left, 650, 395, 20, 16, ""},
    {190, C::Frame, "frame_ausdruck", "", "", false, false, false, false, A::Left, 265, 225, 226, 85, ""},
    {191, C::CommandButton, "cb_abbrechen_Erg", "Abbrechen", "", true, true, false, false, A::Left, 505, 375, 106, 25, "ID_Form3_popup_erbebn_abbr"},
    {193, C::Frame, "frame_drucken", "", "", false, false, false, false, A::Left, 265, 310, 256, 60, ""},
};

// Builds the template from kRows, which lay out 14 lane lines. Lane n has an anschiesser box at x
// 202 and a gegner box at x 227, with two name labels at x 2 and 103 on the same y. Lanes 1 to 10
// use labels named label_AnschiesserBahn n and label_GegnerBahn n. Lanes 11 to 14, at y 285, 310,
// 330 and 355, use label_1 to label_8 in pairs, and their boxes have no tab stop. The y steps vary
// between 20 and 25, so a new lane needs its own y.
DialogTemplate MakeTemplate() {
  DialogTemplate t;
  t.name = std::string(kForm3Dialog);
  // The caption begins with a space, kept as written.
  t.caption = " Ergebnisse";
  // The rows reach past this size. The grid at x 250 with width 425 ends at 675, and frame_1 at
  // 650 plus 20 ends at 670, both beyond the width 615. listbox_Runde at y 375 with height 50 ends
  // at 425, beyond the height 402.
  t.x = 63;
  t.y = 23;
  t.w = 615;
  t.h = 402;
  // Opens maximised with a sizing border, as the main window's template does.
  t.maximised = true;
  t.sizingBorder = true;
  t.font = "8.MS Sans Serif";
  // Copies the rows in table order. Rows written with 16 values all set the border column to true,
  // and every one of them is a label. Rows written with 15 values leave border at DialogItem's
  // default.
  t.items.assign(std::begin(kRows), std::end(kRows));
  return t;
}

// Each suffix, prefixed with 'ID_Form3_popup_', must equal the rows' context-menu column character
// for character, including 'erbebn_abbr' as written on cb_abbrechen_Erg.
constexpr const char* kPopupSuffixes[] = {"erg_anschiesser", "erg_gegner", "list_erg", "ok_Ergebnisse",
                                          "erbebn_abbr"};

// Builds one resource per suffix, in table order. Each holds one submenu named by the suffix, with
// a single 'Direkthilfe' item whose id is kForm3HelpItemId, so all five menus send the same id.
std::vector<MenuResource> MakePopups() {
  std::vector<MenuResource> menus;
  for (const char* suffix : kPopupSuffixes) {
    MenuItemResource item;
    item.id = kForm3HelpItemId;
    item.text = "Direkthilfe";
    // A context menu is the first submenu of its resource.
    MenuItemResource sub;
    sub.text = suffix;
    sub.children = {item};
    MenuResource m;
    // Gives the menu the exact name the rows refer to, e.g. 'ID_Form3_popup_erg_gegner' on all 14
    // gegner boxes.
    m.name = std::string("ID_Form3_popup_") + suffix;
    m.items = {sub};
    menus.push_back(std::move(m));
  }
  return menus;
}

// Makes 31 tips. The first 28 are two per lane for lanes 1 to 14, in lane order and anschiesser
// first; the last three are for the list, the OK button and the cancel button. The loop bound 14
// matches the highest lane number in kRows. Names are built as a prefix plus std::to_string(lane),
// so lane 10 gives 'text_ergebnis_AnschBahn10', matching row 127.
std::vector<Form3Tooltip> MakeTooltips() {
  std::vector<Form3Tooltip> tips;
  for (int lane = 1; lane <= 14; ++lane) {
    tips.push_back({"text_ergebnis_AnschBahn" + std::to_string(lane),
                    "Hier bitte das Ergebnis des Anschiessers eingeben"});
    tips.push_back({"text_ergebnis_GegnerBahn" + std::to_string(lane),
                    "Hier bitte das Ergebnis des Gegners eingeben"});
  }
  tips.push_back({"listbox_Runde", "Wählen Sie bitte die entsprechende Runde aus."});
  tips.push_back({"cb_ok_Ergebnisse",
                  "Durch Anklicken bestätigen Sie die Eingaben für die Runde und speichern diese."});
  tips.push_back({"cb_abbrechen_Erg", "Durch Anklicken verlassen Sie die Eingabe-Maske ohne Speichern."});
  return tips;
}

}  // namespace

// Built once, on the first call. The static lives until program end, so the address
// RegisterForm3Resources passes stays valid.
const DialogTemplate& Form3DialogTemplate() {
  static const DialogTemplate t = MakeTemplate();
  return t;
}

// Built once. The vector is const and never resized, so the addresses of its elements stay valid
// until program end.
const std::vector<MenuResource>& Form3PopupMenus() {
  static const std::vector<MenuResource> menus = MakePopups();
  return menus;
}

// Built once, on the first call; every later call returns the same 31 entries in the same order.
const std::vector<Form3Tooltip>& Form3Tooltips() {
  static const std::vector<Form3Tooltip> tips = MakeTooltips();
  return tips;
}

// Registers the template, and each context menu, only when nothing of that name is found, so
// calling it again adds nothing twice. Unlike RegisterForm2Resources, it sets no icon provider.
void RegisterForm3Resources() {
  if (!FindDialogTemplate(kForm3Dialog)) RegisterDialogTemplate(&Form3DialogTemplate());
  // Each menu is registered by the address of its element in the static vector, whose elements
  // never move.
  for (const MenuResource& m : Form3PopupMenus())
    if (!FindMenuResource(m.name)) RegisterMenuResource(&m);
}

}  // namespace pirol
