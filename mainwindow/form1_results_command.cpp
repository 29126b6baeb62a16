// "Ergebnisse eingeben und ändern": the header is saved and the results
// form opened on it.
#include "entry/form3.h"
#include "mainwindow/application.h"
#include "mainwindow/form1.h"
#include "tournament/data_files.h"

namespace pirol {

bool Form1::menu_Ergebnisse_eingeben_und_aendern_Click(WObject*, WEventData*) {
  if (tournamentAborted == 1) {
    ShowMessage(23);
    return false;
  }
  if (NameCheck()) return true;
  // The form reads everything from the files; the boxes are not read here.
  WriteTournamentHeader();
  // Without its own "zwischen" the form would read another tournament's.
  if (!SaveTournamentFile()) return true;
  if (!form3) return false;
  if (form3->IsValid()) TellFormAlreadyOpen("Ergebnisse", *form3);
  else form3->CreateWindowFromResource(this);
  return false;
}

}  // namespace pirol
