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

}  // namespace pirol
