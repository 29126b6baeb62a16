// Handlers whose work comes with the commands, panels, printouts and forms
// they lead to. Until then each reports its event as not handled.
#include "mainwindow/form1.h"

namespace pirol {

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

}  // namespace pirol
