// The final result: the winners list over all rounds, with the optional
// member names and separator lines, the note and the officials; one page, or
// two when the closing block does not fit below the table (the note goes
// with it when it does not fit either).
#pragma once

#include <string>

#include "tournament/tournament_data.h"
#include "ui/core/canvas.h"

namespace pirol {

// Draws the job "Endergebnis" from the ranked standings and the options in d.
void PrintFinalResult(WCanvas& canvas, const TournamentData& d, const std::string& note);

// Row tests shared with the result text, for the 0-based row of n rows.
// Counts come from boxes unchecked, so the arithmetic must not overflow.
bool MemberLineAfter(const TournamentData& d, int row);
bool PromotionLineAfter(const TournamentData& d, int row);
bool RelegationLineAfter(const TournamentData& d, int row, int rows);

// The five member names of a ranked row joined by single blanks.
std::string MemberLine(const TournamentData& d, int row);

}  // namespace pirol
