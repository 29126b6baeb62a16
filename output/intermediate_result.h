// The intermediate result: the standings after a round, that round's lane
// results and byes, and the special-event note, on one page.
#pragma once

#include <string>

#include "tournament/tournament_data.h"
#include "ui/core/canvas.h"

namespace pirol {

// Draws the job "Zwischenergebnis" for the 0-based round from the ranked
// standings the caller left in d; stores each printed row's start-number
// text into sortStartText. The note is the form's special-event note.
void PrintIntermediateResult(WCanvas& canvas, TournamentData& d, int round, const std::string& note);

}  // namespace pirol
