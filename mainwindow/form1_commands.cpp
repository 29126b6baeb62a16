// Handlers whose work comes with the commands, panels, printouts and forms
// they lead to. Until then each reports its event as not handled.
#include "mainwindow/form1.h"

namespace pirol {

// Offer to save, then reset the window for a new tournament.
bool Form1::menu_Neues_Turnier_Click(WObject*, WEventData*) { return false; }
// Reset, open dialog, read the header, load teams and schedule.
bool Form1::menu_Turnier_Oeffnen_Click(WObject*, WEventData*) { return false; }
// Refuse without a name, otherwise write and save the tournament file.
bool Form1::menu_Speichern_Click(WObject*, WEventData*) { return false; }
// Offer to save, empty the round list, close the main window.
bool Form1::menu_Beenden_Click(WObject*, WEventData*) { return false; }
// Name check, show the final-result options.
bool Form1::menu_Siegerliste_ausgeben_Click(WObject*, WEventData*) { return false; }
// Name and abort checks, save, open the results form.
bool Form1::menu_Ergebnisse_eingeben_und_aendern_Click(WObject*, WEventData*) { return false; }
// Take the header, save, open the teams form.
bool Form1::menu_Mannschaften_eingeben_und_aendern_Click(WObject*, WEventData*) { return false; }
// Show the not-appeared panel.
bool Form1::menu_Nichtantreten_einer_Mannschaft_Click(WObject*, WEventData*) { return false; }
// Show the disqualification panel.
bool Form1::menu_Disqualifikation_Click(WObject*, WEventData*) { return false; }
// Show the abort panel.
bool Form1::menu_Turnierabbruch_Click(WObject*, WEventData*) { return false; }
// Show the deduction panel.
bool Form1::menu_Nachtraeglicher_Punkteabzug_Click(WObject*, WEventData*) { return false; }
// Set the help file and show its contents.
bool Form1::menu_Hilfe_Click(WObject*, WEventData*) { return false; }
// The information box "Herstellerinformation".
bool Form1::menu_Info_Click(WObject*, WEventData*) { return false; }
// Open the mode editor (its item is inactive).
bool Form1::menu_Modus_entwickeln_Click(WObject*, WEventData*) { return false; }
// Open the template editor (its item is inactive).
bool Form1::menu_Vorlage_entwickeln_Click(WObject*, WEventData*) { return false; }
// Context help of its controls.
bool Form1::popup_speichern_Help(WObject*, WEventData*) { return false; }
// Context help of its controls.
bool Form1::popup_Eingaben_Help(WObject*, WEventData*) { return false; }
// Context help of its controls.
bool Form1::popup_Modus_Help(WObject*, WEventData*) { return false; }
// Context help of its controls.
bool Form1::popup_Ausdruck_1_Help(WObject*, WEventData*) { return false; }
// Context help of its controls.
bool Form1::popup_Ausdruck_2_Help(WObject*, WEventData*) { return false; }
// Context help of its controls.
bool Form1::popup_Zwisch_Help(WObject*, WEventData*) { return false; }
// Context help of its controls.
bool Form1::popup_turniern_Help(WObject*, WEventData*) { return false; }
// Context help of its controls.
bool Form1::popup_datum_Help(WObject*, WEventData*) { return false; }
// Context help of its controls.
bool Form1::popup_wettk_Help(WObject*, WEventData*) { return false; }
// Context help of its controls.
bool Form1::popup_schiri_Help(WObject*, WEventData*) { return false; }
// Context help of its controls.
bool Form1::popup_aufsteiger_Help(WObject*, WEventData*) { return false; }
// Context help of its controls.
bool Form1::popup_absteiger_Help(WObject*, WEventData*) { return false; }
// Context help of its controls.
bool Form1::popup_button_ausdr_Help(WObject*, WEventData*) { return false; }
// Context help of its controls.
bool Form1::popup_druck_ohne_Help(WObject*, WEventData*) { return false; }
// Context help of its controls.
bool Form1::popup_druck_word_Help(WObject*, WEventData*) { return false; }
// Context help of its controls.
bool Form1::popup_Besonderheiten_Help(WObject*, WEventData*) { return false; }
// Context help of its controls.
bool Form1::popup_Nichtantreten_Help(WObject*, WEventData*) { return false; }
// Context help of its controls.
bool Form1::popup_Disquali_Help(WObject*, WEventData*) { return false; }
// Context help of its controls.
bool Form1::popup_Abbruch_Help(WObject*, WEventData*) { return false; }
// Context help of its controls.
bool Form1::popup_Abzug_Help(WObject*, WEventData*) { return false; }
// Length warning.
bool Form1::textb_ausrichter_Change(WObject*, WEventData*) { return false; }
// Length warning and the guard of an open tournament's name.
bool Form1::textb_turniername_Change(WObject*, WEventData*) { return false; }
// Length warning.
bool Form1::textb_wettkampfleiter_Change(WObject*, WEventData*) { return false; }
// Length warning.
bool Form1::textb_schiri_Change(WObject*, WEventData*) { return false; }
// Check and save the header, offer the teams form.
bool Form1::cb_ok_neuesTurnier_Click(WObject*, WEventData*) { return false; }
// Final-result option: members printed.
bool Form1::checkbox_mannen_ja_Click(WObject*, WEventData*) { return false; }
// Final-result option: members not printed.
bool Form1::checkbox_mannen_nein_Click(WObject*, WEventData*) { return false; }
// Final-result option: promotion line.
bool Form1::checkbox_aufsteiger_ja_Click(WObject*, WEventData*) { return false; }
// Final-result option: no promotion line.
bool Form1::checkbox_aufsteiger_nein_Click(WObject*, WEventData*) { return false; }
// Final-result option: relegation line.
bool Form1::checkbox_absteiger_ja_Click(WObject*, WEventData*) { return false; }
// Final-result option: no relegation line.
bool Form1::checkbox_absteiger_nein_Click(WObject*, WEventData*) { return false; }
// Standings over all rounds, the result text, the output choice.
bool Form1::cb_ok_Ausdruck_Click(WObject*, WEventData*) { return false; }
// Output choice: printer.
bool Form1::optb_ohne_Click(WObject*, WEventData*) { return false; }
// Output choice: clipboard for a word processor.
bool Form1::optb_word_Click(WObject*, WEventData*) { return false; }
// Output choice: editor (disabled).
bool Form1::optb_editor_Click(WObject*, WEventData*) { return false; }
// Run the chosen output.
bool Form1::cb_drucken_Click(WObject*, WEventData*) { return false; }
// The team count, its refusal and warning.
bool Form1::textb_anzMannsch_Change(WObject*, WEventData*) { return false; }
// Byes question: none.
bool Form1::checkb_auss_n_Click(WObject*, WEventData*) { return false; }
// Return round: yes.
bool Form1::checkb_V_R_j_Click(WObject*, WEventData*) { return false; }
// Byes question: two.
bool Form1::checkb_auss_z_Click(WObject*, WEventData*) { return false; }
// Return round: no.
bool Form1::checkb_V_R_n_Click(WObject*, WEventData*) { return false; }
// Swap question: yes.
bool Form1::checkb_dr_j_Click(WObject*, WEventData*) { return false; }
// Swap question: no.
bool Form1::checkb_dr_n_Click(WObject*, WEventData*) { return false; }
// Not appeared: enter the teams anew.
bool Form1::checkb_n_a_neu_Click(WObject*, WEventData*) { return false; }
// Not appeared: mark every game.
bool Form1::checkb_n_a_alles_Click(WObject*, WEventData*) { return false; }
// Not appeared: enter single results.
bool Form1::checkb_n_a_einzeln_Click(WObject*, WEventData*) { return false; }
// Apply the not-appeared choice.
bool Form1::cb_n_a_ok_Click(WObject*, WEventData*) { return false; }
// Start number of the team that did not appear.
bool Form1::textb_n_a_Change(WObject*, WEventData*) { return false; }
// Start number of the disqualified team.
bool Form1::textb_disk_Change(WObject*, WEventData*) { return false; }
// Last complete round of an abort.
bool Form1::textb_abbruch_Change(WObject*, WEventData*) { return false; }
// Cancel the special-event panel.
bool Form1::cb_abbr_Bes_Click(WObject*, WEventData*) { return false; }
// Apply the special event.
bool Form1::cb_ok_Bes_Click(WObject*, WEventData*) { return false; }

}  // namespace pirol
