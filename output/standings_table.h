// The standings table that the intermediate and the final result print: the
// column heads and one row per rank, at the columns each printout gives.
#pragma once

#include <optional>

#include "tournament/tournament_data.h"
#include "ui/core/canvas.h"

namespace pirol {

// Where a column's head and its values stand, x in printer dots.
struct StandingsColumn {
  int headX = 0;
  int valueX = 0;
};

struct StandingsColumns {
  StandingsColumn rank;
  std::optional<StandingsColumn> startNumber;  // the final result has none
  StandingsColumn name, gamePoints, plus, minus, teiler;
};

// "Rang", ["Startnummer",] "Vereinsname", ... "Teiler" at height y, in the
// canvas's current font and alignment.
void PrintStandingsHeads(WCanvas& c, const StandingsColumns& columns, int y);

// The row of rank i + 1 (0 <= i < kMaxTeams) from the sorted standings; the
// start number is sortStartText[i]. A long name is cut before the game points' head.
void PrintStandingsRow(WCanvas& c, const TournamentData& d, int i, const StandingsColumns& columns, int y);

}  // namespace pirol
