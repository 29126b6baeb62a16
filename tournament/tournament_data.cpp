/*
 * Two reset steps over the tournament arrays. One clears byes, sums and the points per team and
 * round; the other clears the schedule and lane results. Neither touches the header, mode or
 * teams.
 */
#include "tournament/tournament_data.h"

namespace pirol {

void ResetResults(TournamentData& d) {
  d.bye1.fill(0);
  d.bye2.fill(0);
  d.gpSum.fill(0);
  d.plusSum.fill(0.0);
  d.minusSum.fill(0.0);
  for (auto& row : d.gamePoints) row.fill(0);
  for (auto& row : d.plusPoints) row.fill(0.0);
  for (auto& row : d.minusPoints) row.fill(0.0);
}

void ClearScheduleAndLaneResults(TournamentData& d) {
  for (auto& row : d.teamA) row.fill(0);
  for (auto& row : d.teamB) row.fill(0);
  for (auto& row : d.laneResultA) row.fill(0);
  for (auto& row : d.laneResultB) row.fill(0);
  for (auto& row : d.resultTextA) row.fill(std::string());
  for (auto& row : d.resultTextB) row.fill(std::string());
}

}  // namespace pirol
