// Handlers whose work comes with the commands, panels, printouts and forms
// they lead to. Until then each reports its event as not handled.
#include "mainwindow/form1.h"

#include "editors/form2.h"
#include "editors/form5.h"

namespace pirol {

// The editors' items are inactive; an open editor stays as it is.
bool Form1::menu_Modus_entwickeln_Click(WObject*, WEventData*) {
  if (form2) form2->CreateWindowFromResource(this);
  return false;
}
bool Form1::menu_Vorlage_entwickeln_Click(WObject*, WEventData*) {
  if (form5) form5->CreateWindowFromResource(this);
  return false;
}

}  // namespace pirol
