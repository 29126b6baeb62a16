// Dialog template "ID_Form1": the main window and its 93 controls, in
// dialog units of the template's font (8 pt "MS Sans Serif").
#include "resources/main_window_resources.h"

#include <iterator>

namespace pirol {

namespace {

using C = ControlClass;
using A = TextAlignment;

// id, class, name, text, font, visible, tab stop, disabled, auto-size,
// alignment, x, y, w, h, context menu
const DialogItem kRows[] = {
      {122, C::Label, "label_1", "Neues Turnier", "16.Arial.Bold", true, false, false, true, A::Left, 60, 270, 97, 17, ""},
      {124, C::TextBox, "textb_ausrichter", "", "10.Arial", true, true, false, false, A::Right, 190, 45, 120, 15, "ID_Form1_popup_Eingaben"},
      {125, C::Label, "label_2", "Ausrichtender Verein", "10.Arial", true, false, false, true, A::Left, 60, 50, 81, 10, ""},
      {126, C::TextBox, "textb_turniername", "", "10.Arial", true, true, false, false, A::Right, 190, 65, 120, 15, "ID_Form1_popup_turniern"},
      {127, C::Label, "label_5", "Turniername", "10.Arial", true, false, false, true, A::Left, 60, 70, 47, 10, ""},
      {128, C::TextBox, "textb_datum", "", "10.Arial", true, true, false, false, A::Right, 190, 85, 120, 16, "ID_Form1_popup_datum"},
      {129, C::Label, "label_4", "Datum", "10.Arial", true, false, false, true, A::Left, 60, 90, 25, 10, ""},
      {130, C::TextBox, "textb_wettkampfleiter", "", "10.Arial", true, true, false, false, A::Right, 190, 105, 120, 15, "ID_Form1_popup_wettk"},
      {131, C::Label, "label_6", "Wettkampfleiter", "10.Arial", true, false, false, true, A::Left, 60, 110, 61, 10, ""},
      {132, C::TextBox, "textb_schiri", "", "10.Arial", true, true, false, false, A::Right, 190, 130, 120, 15, "ID_Form1_popup_schiri"},
      {133, C::Label, "label_3", "Schiedsrichter", "10.Arial", true, false, false, true, A::Left, 60, 135, 55, 10, ""},
      {134, C::CommandButton, "cb_ok_neuesTurnier", "Speichern", "12.Arial.Bold", true, true, false, false, A::Left, 255, 265, 62, 28, "ID_Form1_popup_speichern"},
      {135, C::RichTextBox, "Richtextbox_Haupt_Modus", "", "2.MS Sans Serif", false, true, false, false, A::Left, 615, 25, 50, 312, ""},
      {139, C::RichTextBox, "Richtextbox_turnier", "", "8.Arial", false, false, false, false, A::Left, 285, 25, 350, 238, ""},
      {141, C::CommandButton, "cb_speichern_Turnier", "Turnier Speichern", "12.Arial.Bold", false, true, true, false, A::Left, 20, 345, 97, 29, ""},
      {146, C::Grid, "grid_hauptfenster", "", "", false, true, false, false, A::Left, 245, 10, 410, 254, "ID_Form1_popup_Zwisch"},
      {147, C::RichTextBox, "richtext_endergebnis", "", "10.Courier New", false, false, false, false, A::Left, 245, 10, 420, 250, ""},
      {148, C::Frame, "frame_ausdruck", "", "", false, false, false, false, A::Left, 155, 315, 230, 85, ""},
      {149, C::Label, "label_ausdruck", "Ausdruck:", "12.Arial", false, false, false, true, A::Left, 165, 315, 46, 11, ""},
      {150, C::Label, "label_Mannen", "Manschaftsmitglieder mitausdrucken?", "", false, false, false, true, A::Left, 164, 330, 118, 8, ""},
      {151, C::Label, "label_mannen_ja", "ja", "", false, false, false, true, A::Left, 285, 330, 6, 8, ""},
      {152, C::CheckBox, "checkbox_mannen_ja", "", "", false, true, false, false, A::Left, 299, 330, 16, 10, "ID_Form1_popup_Ausdruck_1"},
      {153, C::Label, "label_mannen_nein", "nein", "", false, false, false, true, A::Left, 320, 330, 13, 8, ""},
      {154, C::CheckBox, "checkbox_mannen_nein", "", "", false, true, false, false, A::Left, 340, 330, 16, 10, "ID_Form1_popup_Ausdruck_1"},
      {155, C::Label, "label_anzahl_mannen", "Bis zu welchem Rang?", "", false, false, false, true, A::Left, 164, 339, 72, 8, ""},
      {156, C::TextBox, "textb_anzahl_mannen", "", "", false, false, false, false, A::Center, 245, 339, 16, 11, "ID_Form1_popup_Ausdruck_1"},
      {157, C::Label, "label_linie_aufsteiger", "Trennlinie Aufsteiger?", "", false, false, false, true, A::Left, 164, 350, 68, 8, ""},
      {158, C::Label, "label_aufsteiger_ja", "ja", "", false, false, false, true, A::Left, 285, 350, 6, 8, ""},
      {159, C::CheckBox, "checkbox_aufsteiger_ja", "", "", false, true, false, false, A::Left, 299, 350, 16, 10, "ID_Form1_popup_aufsteiger"},
      {160, C::Label, "label_aufsteiger_nein", "nein", "", false, false, false, true, A::Left, 319, 350, 14, 8, ""},
      {161, C::CheckBox, "checkbox_aufsteiger_nein", "", "", false, true, false, false, A::Left, 339, 350, 16, 10, "ID_Form1_popup_aufsteiger"},
      {162, C::Label, "label_anzahl_aufsteiger", "Wieviel Aufsteiger?", "", false, false, false, true, A::Left, 164, 360, 61, 8, ""},
      {163, C::TextBox, "textb_anzahl_aufsteiger", "", "", false, false, false, false, A::Center, 245, 360, 16, 10, "ID_Form1_popup_aufsteiger"},
      {164, C::Label, "label_linie_absteiger", "Trennlinie Absteiger?", "", false, false, false, true, A::Left, 164, 372, 66, 8, ""},
      {165, C::Label, "label_absteiger_ja", "ja", "", false, false, false, true, A::Left, 289, 372, 6, 8, ""},
      {166, C::CheckBox, "checkbox_absteiger_ja", "", "", false, true, false, false, A::Left, 299, 372, 16, 9, "ID_Form1_popup_absteiger"},
      {167, C::Label, "label_absteiger_nein", "nein", "", false, false, false, true, A::Left, 318, 372, 13, 8, ""},
      {168, C::CheckBox, "checkbox_absteiger_nein", "", "", false, true, false, false, A::Left, 338, 372, 16, 9, "ID_Form1_popup_absteiger"},
      {169, C::Label, "label_anzahl_absteiger", "Wieviel Absteiger?", "", false, false, false, true, A::Left, 164, 385, 59, 8, ""},
      {170, C::TextBox, "textb_anzahl_absteiger", "", "", false, false, false, false, A::Center, 244, 385, 15, 10, "ID_Form1_popup_absteiger"},
      {171, C::CommandButton, "cb_ok_Ausdruck", "ok", "", false, true, false, false, A::Left, 285, 385, 86, 15, "ID_Form1_popup_button_ausdr"},
      {172, C::Frame, "frame_drucken", "", "", false, false, false, false, A::Left, 420, 285, 165, 100, ""},
      {173, C::Label, "label_drucken", "Drucken:", "12.Arial", false, false, false, true, A::Left, 430, 290, 41, 11, ""},
      {174, C::Label, "label_ohneBearbeitung", "Drucken ohne weitere Bearbeitung", "", false, false, false, true, A::Left, 445, 302, 110, 8, ""},
      {175, C::Label, "label_wordBearbeitung", "Drucken nach Bearbeitung mit Word", "", false, false, false, true, A::Left, 445, 315, 116, 8, ""},
      {176, C::Label, "label_editorBearbeitung", "Drucken nach Bearbeitung über Editor", "", false, false, true, true, A::Left, 445, 330, 122, 8, ""},
      {177, C::OptionButton, "optb_ohne", "", "", false, false, false, true, A::Left, 430, 300, 13, 12, "ID_Form1_popup_druck_ohne"},
      {178, C::OptionButton, "optb_word", "", "", false, false, false, true, A::Left, 430, 315, 13, 12, "ID_Form1_popup_druck_word"},
      {179, C::OptionButton, "optb_editor", "", "", false, false, true, true, A::Left, 430, 330, 13, 12, ""},
      {180, C::CommandButton, "cb_drucken", "ok", "", false, true, false, false, A::Left, 455, 345, 85, 21, "ID_Form1_popup_Ausdruck_2"},
      {181, C::ListBox, "listbox_haupt", "", "", false, false, false, false, A::Left, 30, 0, 75, 30, "ID_Form1_popup_Zwisch"},
      {182, C::Label, "label_7", "Bitte geben Sie die Anzahl der teilnehmenden Mannschaften an:", "10.Arial", true, false, false, true, A::Left, 60, 165, 247, 10, ""},
      {183, C::TextBox, "textb_anzMannsch", "", "", true, false, false, false, A::Center, 315, 165, 20, 15, ""},
      {184, C::Label, "label_8", "Soll mit Vor-und Rückrunde gespielt werden ?", "10.Arial", true, false, false, true, A::Left, 60, 210, 176, 10, ""},
      {185, C::Label, "label_9", "nein", "10.Arial", true, false, false, true, A::Left, 360, 205, 16, 10, ""},
      {186, C::Label, "label_10", "ja", "10.Arial", true, false, false, true, A::Left, 325, 206, 7, 10, ""},
      {187, C::GroupBox, "groupb_2", "", "", true, false, false, false, A::Left, 315, 200, 80, 19, ""},
      {188, C::Label, "label_drehen", "Soll bei der Rückrunde die andere Mannschaft anschießen?", "10.Arial", true, false, false, true, A::Left, 60, 230, 230, 10, ""},
      {189, C::Label, "label_dr_n", "nein", "10.Arial", true, false, false, true, A::Left, 360, 231, 16, 10, ""},
      {190, C::Label, "label_dr_j", "ja", "10.Arial", true, false, false, true, A::Left, 325, 231, 7, 10, ""},
      {191, C::GroupBox, "rahmen_rueck", "", "", true, false, false, false, A::Left, 315, 225, 80, 21, ""},
      {192, C::Label, "label_auss", "Soll mit null oder mit zwei Aussetzer gespielt werden ?", "10.Arial", true, false, false, true, A::Left, 60, 185, 211, 10, ""},
      {193, C::GroupBox, "rahmen_auss", "", "", true, false, false, false, A::Left, 315, 180, 80, 21, ""},
      {194, C::Label, "label_auss_n", "null", "10.Arial", true, false, false, true, A::Left, 320, 185, 13, 10, ""},
      {195, C::Label, "label_auss_z", "zwei", "10.MS Sans Serif", true, false, false, true, A::Left, 355, 185, 18, 10, ""},
      {196, C::CheckBox, "checkb_auss_n", "", "", true, true, false, false, A::Left, 340, 185, 10, 10, ""},
      {197, C::CheckBox, "checkb_V_R_j", "", "", true, true, false, false, A::Left, 340, 206, 10, 11, ""},
      {198, C::CheckBox, "checkb_auss_z", "", "", true, true, false, false, A::Left, 380, 185, 10, 10, ""},
      {199, C::CheckBox, "checkb_V_R_n", "", "", true, true, false, false, A::Left, 380, 205, 10, 11, ""},
      {200, C::CheckBox, "checkb_dr_j", "", "", true, true, false, false, A::Left, 340, 231, 10, 10, ""},
      {201, C::CheckBox, "checkb_dr_n", "", "", true, true, false, false, A::Left, 380, 231, 10, 10, ""},
      {202, C::Label, "label_n_a_allg", "Für den Fall, dass eine Mannschaft nicht rechtzeitig angetreten ist, haben Sie nachfolgende Möglichkeiten:", "", false, false, false, true, A::Left, 425, 30, 172, 16, "ID_Form1_popup_Nichtantreten"},
      {203, C::Label, "label_n_a_neu", "Sie können ein neues Turnier anlegen und die Manschaften neu eingeben. ", "", false, false, false, true, A::Left, 425, 50, 136, 16, ""},
      {204, C::Label, "label_n_a_alles", "Bitte hier klicken um die Mannschaft als nicht angetreten zu kennzeichnen. Die Spiele dieser Mannschaft werden alle mit 0:100 gekennzeichnet. Gewertet wird mit 2 Spielpunkten für den Gegner bei 0:0 Stockpunkten. Sollten mehrere Mannschaften nicht angetreten sein, wiederholen Sie diese Prozedur.", "", false, false, false, true, A::Left, 425, 75, 164, 56, "ID_Form1_popup_Nichtantreten"},
      {205, C::Label, "label_n_a_einzeln", "Solange nicht feststeht, ob die Mannschaft nicht doch noch antritt, oder auch bei vorzeitigem Ausscheiden einer Mannschaft kennzeichnen Sie dies in dem Sie in der Ergebnisliste 0:100 für den Gegner der Mannschaft eingegeben. Treten beide Mannschaften nicht an geben Sie 100:100 ein.", "", false, false, false, true, A::Left, 425, 140, 135, 64, "ID_Form1_popup_Nichtantreten"},
      {206, C::CheckBox, "checkb_n_a_neu", "", "", false, true, false, false, A::Left, 405, 50, 16, 15, "ID_Form1_popup_Nichtantreten"},
      {207, C::CheckBox, "checkb_n_a_alles", "", "", false, true, false, false, A::Left, 405, 74, 16, 16, "ID_Form1_popup_Nichtantreten"},
      {208, C::CheckBox, "checkb_n_a_einzeln", "", "", false, true, false, false, A::Left, 405, 140, 16, 14, "ID_Form1_popup_Nichtantreten"},
      {209, C::CommandButton, "cb_n_a_ok", "ok", "", false, true, false, false, A::Left, 470, 205, 60, 20, "ID_Form1_popup_Nichtantreten"},
      {210, C::GroupBox, "rahmen_n_a", "", "", false, false, false, false, A::Left, 400, 15, 205, 215, ""},
      {211, C::Label, "label_n_a", "Geben Sie hier die Startnummer der Mannschaft ein, die nicht angetreten ist.", "", false, false, false, true, A::Left, 425, 235, 126, 16, ""},
      {212, C::TextBox, "textb_n_a", "", "", false, false, false, false, A::Center, 495, 260, 20, 16, "ID_Form1_popup_Nichtantreten"},
      {213, C::Label, "label_disk", "Geben Sie bitte die Startnummer der Mannschaft ein, die disqualifiziert werden soll. Die Spiele dieser Mannschaft werden mit 0:2 Spielpunkten und 0:0 Stockpunkten gewertet. In der Ergebniseingabe wird die Mannschaft mit einem angehängten 'd_q' und das Ergebnis mit 0:100 gekennzeichnet.", "", false, false, false, false, A::Left, 395, 20, 186, 50, "ID_Form1_popup_Disquali"},
      {214, C::TextBox, "textb_disk", "", "", false, false, false, false, A::Center, 470, 80, 16, 15, "ID_Form1_popup_Disquali"},
      {215, C::Label, "label_abbruch", "Bitte Nummer der Runde ein, die noch vollständig durchgeführt werden konnte:", "", false, false, false, true, A::Left, 420, 40, 102, 24, "ID_Form1_popup_Abbruch"},
      {216, C::TextBox, "textb_abbruch", "", "", false, false, false, false, A::Center, 470, 70, 20, 16, "ID_Form1_popup_Abbruch"},
      {217, C::CommandButton, "cb_abbr_Bes", "Abbrechen", "", false, true, false, true, A::Left, 515, 270, 43, 12, "ID_Form1_popup_Besonderheiten"},
      {218, C::CommandButton, "cb_ok_Bes", "ok", "", false, true, false, true, A::Left, 465, 270, 16, 12, "ID_Form1_popup_Besonderheiten"},
      {219, C::Label, "label_abzug", "Geben Sie die Startnummer der Mannschaft und die Anzahl der abzuziehenden Punkte ein:", "", false, false, false, false, A::Left, 425, 20, 120, 30, "ID_Form1_popup_Abzug"},
      {220, C::Label, "label_abzMannsch", "Startnummer:", "", false, false, false, true, A::Left, 405, 82, 42, 8, ""},
      {221, C::Label, "label_abzPkte", "abzuziehende Punkte:", "", false, false, false, true, A::Left, 485, 82, 71, 8, "ID_Form1_popup_Abzug"},
      {222, C::TextBox, "textb_abzMannsch", "", "", false, false, false, false, A::Center, 450, 74, 16, 15, "ID_Form1_popup_Abzug"},
      {223, C::TextBox, "textb_abzPkte", "", "", false, false, false, false, A::Center, 560, 74, 16, 15, "ID_Form1_popup_Abzug"},

};

// Builds the template from the header values set here and every row of kRows. The header size
// bounds the layout: frame_ausdruck at y 315 with height 85 and cb_ok_Ausdruck at y 385 with
// height 15 both end exactly at 400, the height. The two rich-text boxes that reach furthest right
// end at 665 (615 plus 50, and 245 plus 420), just inside the width 667. A row moved past those
// edges would lie beyond the template's size.
DialogTemplate MakeTemplate() {
  DialogTemplate t;
  // The template's name comes from the constant, as kForm2Dialog and kForm3Dialog do for the
  // templates that FindDialogTemplate looks up, so it has to stay kForm1Dialog. The rows'
  // context-menu column uses the same stem. Each non-empty entry there, such as
  // 'ID_Form1_popup_Eingaben' on textb_ausrichter, is one of the names MakePopups in
  // form1_menus.cpp builds from 'ID_Form1_popup_' and a suffix, and it must keep matching that
  // name character for character.
  t.name = std::string(kForm1Dialog);
  // The caption is only the title text; the name above, not this caption, is what identifies the
  // template.
  t.caption = "Neu";
  // Position and size are in the dialog units of the font set below, the same units as the row
  // coordinates. Changing that font therefore changes the scale of the window and of every control
  // together.
  t.x = 11;
  // The offset of 11 and 38 is kept in the template, whereas the mode editor's template sets no
  // position at all.
  t.y = 38;
  t.w = 667;
  t.h = 400;
  // The window is asked to open maximised and to be resizable. The 667 by 400 size remains the
  // frame the fixed row coordinates were laid out in, and nothing in this file moves a row when
  // the window grows.
  t.maximised = true;
  t.sizingBorder = true;
  // Uses the same points-dot-face form as the rows' font column, where some rows add a third part,
  // as in '16.Arial.Bold' on the heading label.
  t.font = "8.MS Sans Serif";
  // Copies all 93 rows in table order, so the items keep kRows' ascending ids, which have gaps
  // (123, 136 to 138, 140, 142 to 145). Only ids 122 to 134 and 182 to 201, the tournament details
  // and setup questions, start visible; every other row starts hidden. Hidden groups share space:
  // grid_hauptfenster and richtext_endergebnis both start at 245,10, and the panels from id 202 on
  // overlap around x 400 to 600. Showing two such groups at once would put them on top of each
  // other.
  t.items.assign(std::begin(kRows), std::end(kRows));
  return t;
}

}  // namespace

// MakeTemplate runs once, on the first call; C++ initialises a function-local static exactly once
// even if the first calls come from several threads. The reference points at that static, which
// lives until the program ends, so callers may store it or take its address.
const DialogTemplate& Form1DialogTemplate() {
  static const DialogTemplate t = MakeTemplate();
  return t;
}

// Returns 32 name and text pairs, built once like the template. Each name must equal a row's name
// column character for character, e.g. 'textb_ausrichter' for id 124, because the pairing is by
// name and nothing here checks it. The other 61 rows have no tip. Many rows that do have one, such
// as the print options and the special-case panels, start hidden.
const std::vector<ControlTooltip>& Form1Tooltips() {
  // Limits given in some texts, such as 'Nicht länger als 20 Zeichen!' on four different boxes,
  // are only words shown to the user; this table does not enforce them.
  static const std::vector<ControlTooltip> tips = {
    {"textb_ausrichter", "Geben Sie hier den Namen des ausrichtenden Vereins, bzw. Verbands ein. Nicht länger als 20 Zeichen!"},
    {"textb_turniername", "Geben Sie hier die Bezeichnung des Turniers unter dem gespeichert werden soll ein. Nicht länger als 20 Zeichen!"},
    {"textb_datum", "Geben Sie hier den Tag ein an dem das Turnier stattfindet."},
    {"textb_wettkampfleiter", "Hier können Sie den Namen des Wettkampfleiters eingeben. Nicht länger als 20 Zeichen!"},
    {"textb_schiri", "Hier können Sie den Namen des Schiedsrichters eingegen. Nicht länger als 20 Zeichen!"},
    {"cb_ok_neuesTurnier", "Hier klicken um die Angaben für das Turnier zu speichern. Beachten Sie bitte, dass zumindest der Turniername angegeben sein muss!"},
    {"grid_hauptfenster", "Zwischenergebnis"},
    {"checkbox_mannen_ja", "Hier klicken, wenn die Namen der Mannschaftsmitglieder ausgedruckt werden sollen."},
    {"checkbox_mannen_nein", "Hier klicken, wenn die Namen der Mannschaftsmitglieder nicht ausgedruckt werden sollen."},
    {"textb_anzahl_mannen", "Geben Sie hier an bei wieviel Mannschaften vom Erstplalzierten an gerechnet die Namen der Spieler ausgegeben werden sollen."},
    {"checkbox_aufsteiger_ja", "Hier klicken, wenn eine Trennlinie zur Kennzeichnung der Aufsteiger etc. gezogen werden soll."},
    {"checkbox_aufsteiger_nein", "Hier klicken, wenn keine Trennlinie zur Kennzeichnung der Aufsteiger etc. gezogen werden soll."},
    {"textb_anzahl_aufsteiger", "Geben Sie an nach wieviel Mannschaften vom Erstplazierten an gerechnet die Trennlinie gezogen werden soll."},
    {"checkbox_absteiger_ja", "Hier klicken, wenn eine Trennlinie zur Kennzeichnung der Absteiger  gezogen werden soll."},
    {"checkbox_absteiger_nein", "Hier klicken, wenn keine Trennlinie zur Kennzeichnung der Absteiger  gezogen werden soll."},
    {"textb_anzahl_absteiger", "Geben Sie an vor welcher Mannschafte vom Letzen an gerechnet die Trennlinie gezogen werden soll."},
    {"cb_ok_Ausdruck", "Bestätigen Sie mit anklicken des Buttons die Angaben für die Ausgabe des Endergebnisses."},
    {"optb_ohne", "Klicken Sie hier, wenn Sie die Ausgabe auf Drucker ohne weitere Bearbeitung anstoßen wollen."},
    {"optb_word", "Klicken Sie hier, wenn Sie das Ergebnis erst in ein von Ihnen erstelltes Word-Document einfügen wollen."},
    {"cb_drucken", "Bestätigen Sie durch Anklicken, Ihren Wunsch zum Ausdruck."},
    {"listbox_haupt", "Wählen Sie hier die Runde aus."},
    {"checkb_n_a_neu", "Anklicken, wenn Mannschaften neu eingegeben werden sollen."},
    {"checkb_n_a_alles", "Anklicken, wenn eine Mannschaft sicher nicht antreten wird."},
    {"checkb_n_a_einzeln", "Anklicken, wenn nicht feststeht ob fehlende Mannschaft nicht doch noch kommt."},
    {"cb_n_a_ok", "Bestätigen Sie durch Aklicken die Auswahl."},
    {"textb_n_a", "Geben Sie hier die Startnummer der Mannschaft ein, die nicht angetreten ist."},
    {"textb_disk", "Geben Sie hier die Startnummer der Mannschaft ein, die disqualifiziert werden soll."},
    {"textb_abbruch", "Geben Sie hier die Runde ein, die noch vollständig durchgeführt werden konnte."},
    {"cb_abbr_Bes", "Sie können durch Anklicken dieses Buttons den Vorgang abbrechen."},
    {"cb_ok_Bes", "Bestätigen Sie die Eingabe mit Anklicken des Ok-Buttons"},
    {"textb_abzMannsch", "Geben Sie hier die Startnummer der Mannschaft ein, die einen Punktabzug erhalten soll."},
    {"textb_abzPkte", "Geben Sie hier ein, wieviel Punkte abgezogen werden sollen."},
  };
  // The vector is const and static, so its order and contents never change after the first call,
  // and the reference stays valid until program end.
  return tips;
}

}  // namespace pirol
