#include "tournament/special_events.h"

#include <vector>

namespace pirol {

namespace {

bool IsTeamNumber(const TournamentData& d, int n) { return n >= 1 && n <= d.Teams(); }

void SetRound(TournamentData& d, int teamNumber, std::size_t r, int gamePoints) {
  const auto t = static_cast<std::size_t>(teamNumber - 1);
  d.gamePoints[t][r] = gamePoints;
  d.plusPoints[t][r] = 0.0;
  d.minusPoints[t][r] = 0.0;
}

}  // namespace

void Disqualify(TournamentData& d, int e) {
  if (!IsTeamNumber(d, e)) return;
  for (std::size_t r = 0; r < static_cast<std::size_t>(d.Rounds()); ++r) {
    for (std::size_t l = 0; l < static_cast<std::size_t>(d.Lanes()); ++l) {
      const int a = d.teamA[l][r];
      const int b = d.teamB[l][r];
      if (a == e) {
        SetRound(d, e, r, 0);
        if (IsTeamNumber(d, b)) SetRound(d, b, r, 2);
      }
      if (b == e) {
        SetRound(d, e, r, 0);
        if (IsTeamNumber(d, a)) SetRound(d, a, r, 2);
      }
    }
  }
}

void ClearResultsFrom(TournamentData& d, int slot, int round) {
  if (slot < 0 || slot >= d.Teams()) return;
  for (int r = round < 0 ? 0 : round; r < d.Rounds(); ++r) SetRound(d, slot + 1, static_cast<std::size_t>(r), 0);
}

void ClearResultsFromRoundBefore(TournamentData& d, int slot, int round) {
  ClearResultsFrom(d, slot, round > 0 ? round - 1 : 0);
}

void ClearCancelledRounds(TournamentData& d, int m, int byes) {
  if (byes != 1 && byes != 2) return;
  // Every range before the first round starts at the first round.
  if (m < 0) m = 0;
  const int n = d.Teams();
  std::vector<int> sitOutCount(static_cast<std::size_t>(n) + 1, 0);
  for (int r = m < 0 ? 0 : m; r < d.Rounds(); ++r) {
    const auto ri = static_cast<std::size_t>(r);
    for (int team = 1; team <= n; ++team) {
      const bool sitsOut = team == d.bye1[ri] || (byes == 2 && team == d.bye2[ri]);
      if (sitsOut) {
        ClearResultsFromRoundBefore(d, team - 1, m);
        ++sitOutCount[static_cast<std::size_t>(team)];
      } else {
        ClearResultsFrom(d, team - 1, m);
      }
    }
  }
  if (byes != 2) return;
  for (int team = 1; team <= n; ++team)
    if (sitOutCount[static_cast<std::size_t>(team)] >= 2) ClearResultsFrom(d, team - 1, m - 2);
}

}  // namespace pirol
