// The main window's help: "&Hilfe" shows the contents of the help document,
// each context menu's "Direkthilfe" the topic of its group of controls.
#include "mainwindow/form1.h"
#include "ui/form_helpers.h"

namespace pirol {

namespace {

// The help menu and the header's, mode's and special events' groups use the
// installation's own path; the groups of the result panels use the drive the
// program was started from.
const char kFixedHelpFile[] = "C:\\Pirol_07\\Hilfe_4.hlp";

}  // namespace

bool Form1::menu_Hilfe_Click(WObject*, WEventData*) {
  // The fixed path is set on each click before the contents are shown.
  WHelp::SetHelpFile(kFixedHelpFile);
  WHelp::ShowContents();
  return false;
}

bool Form1::popup_speichern_Help(WObject*, WEventData*) {
  // Each handler passes a help file, the controls of its group and a topic number. Here that is
  // the header's save button with topic 25.
  AskForContextHelp(kFixedHelpFile, {cb_ok_neuesTurnier}, 25);
  return false;
}

bool Form1::popup_Eingaben_Help(WObject*, WEventData*) {
  // Only the organising-club box is named for the header entries' topic 20.
  AskForContextHelp(kFixedHelpFile, {textb_ausrichter}, 20);
  return false;
}

bool Form1::popup_Modus_Help(WObject*, WEventData*) {
  // The mode group covers the team-count box and all six mode checkboxes under topic 8.
  AskForContextHelp(kFixedHelpFile,
                    {textb_anzMannsch, checkb_V_R_j, checkb_V_R_n, checkb_dr_j, checkb_dr_n, checkb_auss_n,
                     checkb_auss_z},
                    8);
  return false;
}

bool Form1::popup_Ausdruck_1_Help(WObject*, WEventData*) {
  // driveRoot is prefixed with no separator added. For example, a driveRoot of "E:\" gives
  // "E:\Pirol_07\Hilfe_4.hlp".
  AskForContextHelp(driveRoot + "Pirol_07\\Hilfe_4.hlp",
                    {checkbox_mannen_ja, checkbox_mannen_nein, textb_anzahl_mannen}, 27);
  return false;
}

bool Form1::popup_Ausdruck_2_Help(WObject*, WEventData*) {
  AskForContextHelp(driveRoot + "Pirol_07\\Hilfe_4.hlp", {cb_drucken}, 33);
  return false;
}

bool Form1::popup_Zwisch_Help(WObject*, WEventData*) {
  // The list box and the grid share topic 26.
  AskForContextHelp(driveRoot + "Pirol_07\\Hilfe_4.hlp", {listbox_haupt, grid_hauptfenster}, 26);
  return false;
}

bool Form1::popup_turniern_Help(WObject*, WEventData*) {
  AskForContextHelp(driveRoot + "Pirol_07\\Hilfe_4.hlp", {textb_turniername}, 21);
  return false;
}

bool Form1::popup_datum_Help(WObject*, WEventData*) {
  AskForContextHelp(driveRoot + "Pirol_07\\Hilfe_4.hlp", {textb_datum}, 22);
  return false;
}

bool Form1::popup_wettk_Help(WObject*, WEventData*) {
  AskForContextHelp(driveRoot + "Pirol_07\\Hilfe_4.hlp", {textb_wettkampfleiter}, 23);
  return false;
}

bool Form1::popup_schiri_Help(WObject*, WEventData*) {
  AskForContextHelp(driveRoot + "Pirol_07\\Hilfe_4.hlp", {textb_schiri}, 24);
  return false;
}

bool Form1::popup_aufsteiger_Help(WObject*, WEventData*) {
  AskForContextHelp(driveRoot + "Pirol_07\\Hilfe_4.hlp",
                    {checkbox_aufsteiger_ja, checkbox_aufsteiger_nein, textb_anzahl_aufsteiger}, 28);
  return false;
}

bool Form1::popup_absteiger_Help(WObject*, WEventData*) {
  AskForContextHelp(driveRoot + "Pirol_07\\Hilfe_4.hlp",
                    {checkbox_absteiger_ja, checkbox_absteiger_nein, textb_anzahl_absteiger}, 29);
  return false;
}

bool Form1::popup_button_ausdr_Help(WObject*, WEventData*) {
  AskForContextHelp(driveRoot + "Pirol_07\\Hilfe_4.hlp", {cb_ok_Ausdruck}, 30);
  return false;
}

bool Form1::popup_druck_ohne_Help(WObject*, WEventData*) {
  AskForContextHelp(driveRoot + "Pirol_07\\Hilfe_4.hlp", {optb_ohne}, 31);
  return false;
}

bool Form1::popup_druck_word_Help(WObject*, WEventData*) {
  AskForContextHelp(driveRoot + "Pirol_07\\Hilfe_4.hlp", {optb_word}, 32);
  return false;
}

bool Form1::popup_Besonderheiten_Help(WObject*, WEventData*) {
  // The special-events groups, from here to the end, use the fixed path again, as the header and
  // mode groups do.
  AskForContextHelp(kFixedHelpFile, {cb_ok_Bes, cb_abbr_Bes}, 59);
  return false;
}

bool Form1::popup_Nichtantreten_Help(WObject*, WEventData*) {
  // All nine controls of the non-appearance group, both boxes and labels, share topic 55.
  AskForContextHelp(kFixedHelpFile,
                    {cb_n_a_ok, textb_n_a, checkb_n_a_einzeln, checkb_n_a_alles, checkb_n_a_neu, label_n_a_allg,
                     label_n_a_alles, label_n_a_einzeln, label_n_a_neu},
                    55);
  return false;
}

bool Form1::popup_Disquali_Help(WObject*, WEventData*) {
  AskForContextHelp(kFixedHelpFile, {textb_disk, label_disk}, 56);
  return false;
}

bool Form1::popup_Abbruch_Help(WObject*, WEventData*) {
  AskForContextHelp(kFixedHelpFile, {textb_abbruch, label_abbruch}, 61);
  return false;
}

bool Form1::popup_Abzug_Help(WObject*, WEventData*) {
  // The deduction group names its team box, its points box and both labels under topic 60.
  AskForContextHelp(kFixedHelpFile, {textb_abzMannsch, label_abzug, textb_abzPkte, label_abzPkte}, 60);
  return false;
}

}  // namespace pirol
