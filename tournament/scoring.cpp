#include "tournament/scoring.h"

namespace pirol {

namespace {

void ScoreSide(TournamentData& d, int teamNumber, int round, int own, int other, bool walkover) {
  if (teamNumber < 1 || teamNumber > d.Teams()) return;
  const auto t = static_cast<std::size_t>(teamNumber - 1);
  const auto r = static_cast<std::size_t>(round);
  d.plusPoints[t][r] = walkover ? 0.0 : own;
  d.minusPoints[t][r] = walkover ? 0.0 : other;
  d.gamePoints[t][r] = own > other ? 2 : (own == other ? 1 : 0);
}

}  // namespace

void ScoreRound(TournamentData& d) {
  const int r = d.lastRound;
  if (r < 0 || r >= kMaxRounds) return;
  const auto ri = static_cast<std::size_t>(r);
  for (int l = 0; l < d.Lanes(); ++l) {
    const auto li = static_cast<std::size_t>(l);
    const int a = d.laneResultA[li][ri];
    const int b = d.laneResultB[li][ri];
    const bool walkover = a == kWalkover || b == kWalkover;
    // First shooter before opponent: a schedule naming one team on both
    // sides ends with the opponent's values, as later lanes win over earlier ones.
    ScoreSide(d, d.teamA[li][ri], r, a, b, walkover);
    ScoreSide(d, d.teamB[li][ri], r, b, a, walkover);
  }
}

}  // namespace pirol
