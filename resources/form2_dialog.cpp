// Dialog template "ID_Form2": the mode editor and its 28 controls, in dialog
// units of the template's font (8 pt "MS Sans Serif"). The controls reach
// beyond the window's first size; the rest shows when it is enlarged.
#include <iterator>

#include "resources/form2_resources.h"
#include "resources/main_window_resources.h"
#include "ui/window.h"

namespace pirol {

namespace {

using C = ControlClass;
using A = TextAlignment;

// id, class, name, text, font, visible, tab stop, disabled, auto-size,
// alignment, x, y, w, h, context menu
const DialogItem kRows[] = {
    {102, C::TextBox, "txt_anzBahnen", "", "", true, true, false, false, A::Center, 75, 25, 20, 15, ""},
    {103, C::TextBox, "txt_anzRunden", "", "", true, true, false, false, A::Center, 75, 45, 20, 15, ""},
    {104, C::TextBox, "txt_anzAussetzer", "", "", true, true, false, false, A::Center, 75, 65, 20, 16, ""},
    {105, C::CommandButton, "cb_Eingaben_Modus", "ok", "", true, true, false, false, A::Left, 135, 35, 90, 25, ""},
    {106, C::TextBox, "txt_Runde", "", "", true, true, false, false, A::Center, 50, 105, 20, 16, ""},
    {107, C::TextBox, "txt_bahn", "1", "", true, true, false, false, A::Center, 50, 150, 21, 15, ""},
    {108, C::TextBox, "txt_ansch", "", "", true, true, false, false, A::Center, 51, 170, 20, 15, ""},
    {109, C::TextBox, "txt_gegner", "", "", true, true, false, false, A::Center, 111, 170, 20, 15, ""},
    {110, C::CommandButton, "cb_Bahn", "ok Bahn", "", true, true, false, false, A::Left, 145, 170, 66, 15, ""},
    {111, C::TextBox, "txt_aussetzer1", "", "", true, true, false, false, A::Left, 50, 202, 20, 16, ""},
    {112, C::TextBox, "txt_aussetzer2", "", "", true, true, false, false, A::Left, 155, 202, 20, 16, ""},
    {113, C::TextBox, "txt_aussetzer3", "", "", true, true, false, false, A::Left, 155, 220, 20, 16, ""},
    {114, C::CommandButton, "cb_Modus", "ok Runde", "", true, true, false, false, A::Left, 5, 225, 80, 20, ""},
    {115, C::CommandButton, "cb_speichern", "Speichern", "", true, true, false, false, A::Left, 5, 270, 80, 21, ""},
    {116, C::Label, "lbl_bahn1", "Bahn:", "", true, false, false, true, A::Left, 10, 157, 19, 8, ""},
    {117, C::Label, "label_1", "Spielrunde:", "", true, false, false, true, A::Left, 5, 113, 36, 8, ""},
    {119, C::RichTextBox, "rtb_5_einf", "", "10.Arial", true, false, false, false, A::Left, 320, 20, 45, 221, ""},
    {120, C::Label, "lbl_ansch1", "Anschießer:", "", true, false, false, true, A::Left, 10, 177, 37, 8, ""},
    {121, C::Label, "lbl_gegner1", "Gegner:", "", true, false, false, true, A::Left, 81, 177, 26, 8, ""},
    {122, C::Label, "lbl_aussetzer1", "Aussetzer", "", true, false, false, true, A::Left, 5, 210, 31, 8, ""},
    {123, C::GroupBox, "groupb_2", "", "", true, false, false, false, A::Left, 5, 135, 215, 62, ""},
    {124, C::Frame, "frame_1", "", "", true, false, false, false, A::Left, 0, 15, 285, 80, ""},
    {125, C::Label, "lblAnzBahnen", "Anzahl Bahnen", "", true, false, false, false, A::Left, 11, 30, 54, 10, ""},
    {126, C::Label, "lblAnzRunden", "Anzahl Runden", "", true, false, false, false, A::Left, 11, 50, 54, 10, ""},
    {127, C::Label, "lbl_AnzAussetzer", "Anzahl Aussetzer", "", true, false, false, false, A::Left, 11, 70, 54, 11, ""},
    {128, C::Label, "lbl_aussetzer2", "Aussetzer", "", true, false, false, true, A::Left, 110, 210, 31, 8, ""},
    {129, C::Frame, "frame_2", "", "", true, false, false, false, A::Left, 0, 100, 240, 155, ""},
    {130, C::Label, "lbl_aussetzer3", "Aussetzer", "", true, false, false, true, A::Left, 110, 228, 31, 8, ""},
};

// Builds the template. The rows reach well past its size: cb_speichern at y 270 with height 21
// ends at 291 against a height of 155, and rtb_5_einf at x 320 with width 45 ends at 365 against a
// width of 299.
DialogTemplate MakeTemplate() {
  DialogTemplate t;
  // RegisterForm2Resources looks the template up with FindDialogTemplate(kForm2Dialog), so the
  // name and that constant must stay equal.
  t.name = std::string(kForm2Dialog);
  t.caption = "Modus eingeben";
  // Centred over the main window when it opens, so no position is kept.
  t.w = 299;
  t.h = 155;
  // Unlike the main window's template, this one is not maximised, so it opens at the 299 by 155
  // size, and its sizing border lets the user reach the lower controls.
  t.maximised = false;
  t.sizingBorder = true;
  t.font = "8.MS Sans Serif";
  t.items.assign(std::begin(kRows), std::end(kRows));
  return t;
}

}  // namespace

// Built once, on the first call, and kept until program end. RegisterForm2Resources passes this
// static's address, which therefore stays valid.
const DialogTemplate& Form2DialogTemplate() {
  static const DialogTemplate t = MakeTemplate();
  return t;
}

// Registers the template only when no template of that name is found, so repeated calls add it
// once. The icon provider, by contrast, is set on every call, each time to IconResource.
void RegisterForm2Resources() {
  if (!FindDialogTemplate(kForm2Dialog)) RegisterDialogTemplate(&Form2DialogTemplate());
  SetIconProvider(&IconResource);
}

}  // namespace pirol
