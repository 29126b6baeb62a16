// Handlers whose work comes with the commands, panels, printouts and forms
// they lead to. Until then each reports its event as not handled.
#include "mainwindow/form1.h"

namespace pirol {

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
