// Sums per team, the Teiler, the ranking into the sort arrays and the cell
// texts of the two standings views.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tournament/tournament_data.h"

namespace pirol {

// gpSum, plusSum, minusSum and teiler of every team slot over rounds 0 to
// d.lastRound inclusive (none when it is below 0), less a deduction marked
// on the club name.
void SumResults(TournamentData& d);

// plus / minus, and 0 when nothing was conceded.
double TeilerOf(double plus, double minus);

// Ranking, in this order; RankTeams runs all three steps.
void CopyToSortArrays(TournamentData& d);
// Stable, descending by game points.
void SortByGamePoints(TournamentData& d);
// Orders every run of equal game points by Teiler. Teams below 0 game points
// form their own runs like any other value.
void SortTieRunsByTeiler(TournamentData& d);
// Stable, descending by Teiler, over the rows lastRow - length + 1 .. lastRow.
void SortRunByTeiler(TournamentData& d, int lastRow, int length);
void RankTeams(TournamentData& d);

inline constexpr int kStandingsColumns = 7;
inline constexpr std::array<std::string_view, kStandingsColumns> kStandingsColumnTitles = {
    "Rang", "Startnummer", "Vereinsname", "Spielpunkte", "Pluspunkte", "Minuspunkte", "Teiler"};

using GridRowTexts = std::array<std::string, kStandingsColumns>;

// One row per rank from the sort arrays; also stores the start-number texts
// in sortStartText.
std::vector<GridRowTexts> StandingsGridTexts(TournamentData& d);

struct TotalsView {
  // Team rows in slot order, then an empty row, then the totals row. The
  // rank column stays empty: beside rows in slot order a rank would mislead.
  std::vector<GridRowTexts> rows;
  int gpTotal = 0;
};

// The sums in team-slot order with the totals row n + 1; recomputes and
// stores the Teiler of every slot.
TotalsView TotalsGridTexts(TournamentData& d);

}  // namespace pirol
