// The numbered warnings of the main window, and the box that names a file
// that could not be written.
#include <string>
#include <utility>

#include "mainwindow/form1.h"
#include "tournament/data_files.h"
#include "ui/core/dialogs.h"
#include "ui/core/text.h"

namespace pirol {

namespace {

// One entry of the warning table; code is the number callers pass to ShowMessage, and the codes
// need not be consecutive.
struct NumberedMessage {
  int code;
  const char* caption;
  const char* text;  // null: built when shown
};

// Searched from the front, so if a code ever appeared twice only its first entry would be shown.
constexpr NumberedMessage kMessages[] = {
    {1, "Fehler Vor- Rückrunde", "Bestimmen Sie eindeutig, ob mit Vor- und Rückrunde gespielt werden soll"},
    {2, "Fehler Vor- Rückrunde",
     "Sie haben keine Angaben gemacht, ob sie mit Vor- oder Rückrunde spielen wollen"},
    {3, "Fehler Aussetzer", "Bestimmen Sie eindeutig, ob mit einem oder zwei Aussetzern gespielt werden soll"},
    {4, "Fehler Aussetzer",
     "Sie haben keine Angaben gemacht, ob sie mit keinem oder zwei Aussetzer spielen wollen"},
    // The caption of the return-round warnings, although it is about the teams.
    {8, "Fehler Vor- Rückrunde", "Sie haben über die Anzahl der Mannschaften keine Angaben gemacht"},
    {16, "Fehler Drehen", "Bestimmen Sie eindeutig, ob für die Rückrunde der Anschießer gedreht werden soll"},
    {18, "Fehler Anzahl Mannschaften", nullptr},
    {19, "Fehler Nichtangetretene Mannschaft",
     "Geben Sie eindeutig an, was Sie wegen des Nichtantretens einer Mannschaft unternehmen wollen"},
    {20, "Fehler Nichtangetretene Mannschaft",
     "Bestimmen Sie, wie Sie wegen des Nichtantretens einer Mannschaft vorgehen wollen"},
    {21, "Hinweis Nichtangetretene Mannschaft",
     "Geben Sie nun ein neues Turnier über 'Datei'- 'neu' ein, beachten Sie dass Sie alle Angaben noch "
     "einmal\n  machen müssen "},
    {22, "Hinweis Turnierabbruch",
     "Die Berechnungen für den Turnierabbruch wurden durchgeführt.\n Sie können jetzt die Endergebnisse "
     "ausgeben."},
    {23, "Info Turnierabbruch",
     "Es wurde ein Turnierabbruch eingegeben, Sie können keine weiteren Ergebniseingaben machen"},
    {24, "Info Turnierabbruch",
     "Sie führen ein Turnier ohne Aussetzer durch, deswegen können Sie das Zwischenergebnis als\n"
     "Endergebnis verwenden. Zur Ausgabe gehen Sie im Menü auf 'Ausgeben' - 'Siegerliste ausgeben'"},
};

// The most teams the mode table has a schedule for.
constexpr int kTeamLimit = 15;

}  // namespace

// Finds the entry with the given code and shows its caption and text as a warning; a code not in
// the table shows nothing and returns quietly.
void Form1::ShowMessage(int code) {
  for (const NumberedMessage& m : kMessages) {
    if (m.code != code) continue;
    // Only an entry with a null text, here code 18, gets its text composed: kTeamLimit is
    // formatted with "%2d", so the message states the limit of 15 teams and follows the constant
    // if it changes.
    const std::string text = m.text ? std::string(m.text)
                                    : "Sie können Auswertungen nur bis zu" + Format("%2d", kTeamLimit) +
                                          " Mannschaften machen";
    WMessageBox::Warn(m.caption, text);
    // Stops after the first matching entry.
    return;
  }
}

// Turns the reason a tournament name cannot become part of the tournament's file names into the
// text shown to the user.
std::string UnusableNameText(FileNameFault fault) {
  switch (fault) {
    case FileNameFault::kCharacter:
      return "Der Turniername ist Teil der Dateinamen des Turniers und darf die Zeichen \\ / : * ? \" < > | "
             "und Steuerzeichen nicht enthalten.\nBitte ändern Sie den Turniernamen.";
    case FileNameFault::kReserved:
      return "CON, PRN, AUX, NUL, COM1 bis COM9 und LPT1 bis LPT9 sind Namen von Geräten und können auch mit "
             "einem Punkt und einer Endung dahinter kein Turnier benennen.\nBitte wählen Sie einen anderen "
             "Turniernamen.";
    // The limit comes from MaxTournamentNameBytes and is counted in bytes, which is why the text
    // warns that umlauts and ß count twice.
    case FileNameFault::kTooLong:
      return Format("Der Turniername ist zu lang für die Dateinamen des Turniers: erlaubt sind höchstens %zu "
                    "Zeichen, Umlaute und ß zählen doppelt.\nBitte kürzen Sie den Turniernamen.",
                    MaxTournamentNameBytes());
    // Any other fault value gets a general request to change the name.
    default:
      return "Aus diesem Turniernamen lässt sich kein Dateiname bilden.\nBitte ändern Sie den Turniernamen.";
  }
}

// While the object lives, a failed write shows a warning naming the path; the handler that
// SetWriteFailureHandler returns is kept as the previous one.
WriteFailureBox::WriteFailureBox()
    : previous_(SetWriteFailureHandler([](const std::string& path) {
        WMessageBox::Warn("Speichern", "Die Datei " + path + " konnte nicht geschrieben werden.");
      })) {}

// Puts the previous handler back, so nested boxes restore each other's handlers correctly when
// they end in the reverse order of their creation.
WriteFailureBox::~WriteFailureBox() { SetWriteFailureHandler(std::move(previous_)); }

}  // namespace pirol
