// The final result as fixed-column plain text, and its way to a word
// processor through the clipboard.
#pragma once

#include <string>

#include "tournament/tournament_data.h"

namespace pirol {

inline constexpr char kResultTextHeader[] =
    "Rang  Vereinsname         Spielpunkte  Pluspunkte  Minuspunkte  Teiler \n";
inline constexpr char kViaWordCaption[] = "Ausgabe über Word";
inline constexpr char kViaWordText[] = "Öffnen Sie jetzt Ihre Worddatei und fügen das Ergebnis ein";

// The whole text of the final result from the ranked standings and the
// options in d, ending with the form's special-event note.
std::string FinalResultText(const TournamentData& d, const std::string& note);

// The line of the 0-based ranked row, line feed included.
std::string ResultTextTeamLine(const TournamentData& d, int row);

// Puts the whole text on the clipboard, however long, and tells the user to
// paste it; the box is shown whatever became of the copy. The form selects
// the whole text in its text box.
void OutputViaWord(const std::string& resultText);

}  // namespace pirol
