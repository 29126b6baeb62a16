// Handlers whose work comes with the commands, panels, printouts and forms
// they lead to. Until then each reports its event as not handled.
#include "mainwindow/form1.h"

namespace pirol {

// Open the mode editor (its item is inactive).
bool Form1::menu_Modus_entwickeln_Click(WObject*, WEventData*) { return false; }
// Open the template editor (its item is inactive).
bool Form1::menu_Vorlage_entwickeln_Click(WObject*, WEventData*) { return false; }

}  // namespace pirol
