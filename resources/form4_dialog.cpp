// Dialog template "ID_Form4": the teams form and its 21 controls, in dialog
// units of the template's font (8 pt "MS Sans Serif").
#include "resources/form4_resources.h"

#include <iterator>

namespace pirol {

namespace {

using C = ControlClass;
using A = TextAlignment;

// id, class, name, text, font, visible, tab stop, disabled, auto-size,
// alignment, x, y, w, h, context menu
const DialogItem kRows[] = {
    {109, C::Label, "label_1", "Startnummer:", "", true, false, false, true, A::Left, 17, 13, 44, 10, ""},
    {110, C::TextBox, "textb_startnummer", "", "", true, true, false, false, A::Left, 90, 10, 30, 15, "ID_Form4_popup_startnummer"},
    {111, C::Label, "label_2", "Vereinsname:", "", true, false, false, true, A::Left, 17, 33, 43, 8, ""},
    {112, C::TextBox, "textb_vereinsname", "", "", true, true, false, false, A::Left, 90, 30, 120, 16, "ID_Form4_popup_vereinsname"},
    {113, C::TextBox, "textb_spielfuehrer", "", "", true, true, false, false, A::Left, 90, 50, 120, 15, "ID_Form4_popup_spielfuehrer"},
    {114, C::Label, "label_3", "Spielführer", "", true, false, false, true, A::Left, 17, 53, 34, 8, ""},
    {115, C::TextBox, "textb_spieler2", "", "", true, true, false, false, A::Left, 90, 70, 120, 16, "ID_Form4_popup_spieler"},
    {116, C::Label, "label_8", "2. Spieler", "", true, false, false, true, A::Left, 17, 73, 30, 8, ""},
    {117, C::TextBox, "textb_spieler3", "", "", true, true, false, false, A::Left, 90, 90, 120, 15, "ID_Form4_popup_spieler"},
    {118, C::Label, "label_7", "3. Spieler", "", true, false, false, true, A::Left, 17, 93, 30, 8, ""},
    {119, C::TextBox, "textb_spieler4", "", "", true, true, false, false, A::Left, 90, 110, 120, 16, "ID_Form4_popup_spieler"},
    {120, C::Label, "label_6", "4. Spieler", "", true, false, false, true, A::Left, 17, 113, 30, 8, ""},
    {121, C::TextBox, "textb_spieler5", "", "", true, true, false, false, A::Left, 90, 130, 120, 15, "ID_Form4_popup_spieler"},
    {122, C::Label, "label_5", "5. Spieler", "", true, false, false, true, A::Left, 17, 133, 30, 8, ""},
    {123, C::CommandButton, "cb_okMannschaften", "ok", "", true, true, false, false, A::Left, 260, 70, 106, 25, "ID_Form4_popup_ok_mannsch"},
    {124, C::Grid, "grid_mannsch", "", "8.Arial", true, true, false, false, A::Left, 5, 160, 558, 255, ""},
    {125, C::RichTextBox, "Ritchtextfeld_Turnier", "", "", false, false, false, false, A::Left, 390, 10, 85, 245, ""},
    {126, C::CommandButton, "cb_Mannschaften_speichern", "Mannschaften Speichern", "", true, true, false, false, A::Left, 260, 105, 106, 25, "ID_Form4_popup_ok_mannsch_sp"},
    {127, C::RichTextBox, "Richtextbox_turnierdaten", "", "6.MS Sans Serif", false, false, false, false, A::Left, 385, 25, 100, 260, ""},
    {128, C::ListBox, "listenfeld_mannsch", "", "8.Arial", true, false, false, false, A::Left, 260, 25, 104, 30, "ID_Form4_popup_list_mannsch"},
    {129, C::CommandButton, "cb_abbrechen", "Abbrechen", "", true, true, false, false, A::Left, 260, 135, 105, 21, "ID_Form4_popup_mannsch_abbr"},
};

// Builds the teams form's template from the fixed fields below plus a copy of every row of kRows.
// It runs only once, from Form4DialogTemplate.
DialogTemplate MakeTemplate() {
  DialogTemplate t;
  t.name = std::string(kForm4Dialog);
  t.caption = "Mannschaften eingeben";
  // The form is centred over its parent when it opens, so no position is kept.
  t.x = 0;
  t.y = 0;
  // Width and height are in dialog units of the 8 pt template font. 575 x 423 encloses the grid,
  // which ends at x 563 (5 + 558) and y 415 (160 + 255).
  t.w = 575;
  t.h = 423;
  t.maximised = false;
  // The window opens at normal size, not maximised, and its border lets the user resize it.
  t.sizingBorder = true;
  t.font = "8.MS Sans Serif";
  // The rows are copied in table order, so the template's items keep the order of kRows, with ids
  // running 109 to 129 in steps of one.
  t.items.assign(std::begin(kRows), std::end(kRows));
  return t;
}

}  // namespace

// Built on the first call and kept for the program's life. RegisterForm4Resources hands its
// address to the look-ups, so the object must not move or die. A function-local static gives that,
// and C++ makes its first initialisation thread-safe.
const DialogTemplate& Form4DialogTemplate() {
  static const DialogTemplate t = MakeTemplate();
  return t;
}

// Each entry names a control of kRows by its name field. The labels, the grid and both rich text
// boxes get no tooltip, and the four player boxes share one text.
const std::vector<Form4Tooltip>& Form4Tooltips() {
  // Static and defined before the vector, so it exists when the four player entries copy it into
  // their own strings.
  static const std::string player =
      "Hier können Sie den Namen eines weiteren Spielers eingeben. Höchstens 20 Zeichen!";
  static const std::vector<Form4Tooltip> tips = {
      {"textb_startnummer", "Wenn nicht vorgelegt, hier bitte Startnummer eingeben."},
      {"textb_vereinsname", "Hier bitte den Namen des Vereins etc. eingeben. Höchstens 20 Zeichen!"},
      {"textb_spielfuehrer", "HIer könnnen Sie den Namen des Spielführers eingeben. Höchstens 20 Zeichen!"},
      {"textb_spieler2", player},
      {"textb_spieler3", player},
      {"textb_spieler4", player},
      {"textb_spieler5", player},
      {"cb_okMannschaften", "Hiermit bestätigen Sie die Eingabe für die Mannschaft"},
      {"cb_Mannschaften_speichern", "Mit anklicken speichern Sie die Eingaben für die Mannschaften"},
      {"listenfeld_mannsch", "Bitte die gewünschte Mannschaft auswählen"},
      {"cb_abbrechen", "Durch Anklicken können Sie die Eingabe Mannschaften ohne Speichern verlassen"},
  };
  // Every call returns the same vector, so callers may keep the reference.
  return tips;
}

}  // namespace pirol
