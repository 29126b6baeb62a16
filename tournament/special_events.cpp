/*
 * Applies disqualifications and aborts to the per-team points of each round. Disqualified teams
 * are recognised by a marker on their club name and collected into a per-slot flag array. The
 * scoring of each affected game consults that array. Disqualify adds the new team to the flags
 * itself, so its games score correctly before its name carries the marker. Clearing writes game
 * and stock points 0 over a range of rounds for one slot.
 */
#include "tournament/special_events.h"

#include <vector>

#include "tournament/markers.h"

namespace pirol {

namespace {

bool IsTeamNumber(const TournamentData& d, int n) { return n >= 1 && n <= d.Teams(); }

void SetRound(TournamentData& d, int teamNumber, std::size_t r, int gamePoints) {
  const auto t = static_cast<std::size_t>(teamNumber - 1);
  d.gamePoints[t][r] = gamePoints;
  d.plusPoints[t][r] = 0.0;
  d.minusPoints[t][r] = 0.0;
}

// The game on lane l of round r when one of its teams or both are out: an
// out team gets nothing, its opponent 2 game points unless it is out too;
// stock points count 0:0 for both. A game with no team out is left alone.
void ScoreGameWithDisqualified(TournamentData& d, std::size_t l, std::size_t r, const PerTeam<bool>& out) {
  const int a = d.teamA[l][r];
  const int b = d.teamB[l][r];
  // Numbers outside 1 to teamCount are never out and never scored, so on a lane with one empty
  // side only the real team changes.
  const bool aOut = IsTeamNumber(d, a) && out[static_cast<std::size_t>(a - 1)];
  const bool bOut = IsTeamNumber(d, b) && out[static_cast<std::size_t>(b - 1)];
  if (!aOut && !bOut) return;
  if (IsTeamNumber(d, a)) SetRound(d, a, r, aOut ? 0 : 2);
  if (IsTeamNumber(d, b)) SetRound(d, b, r, bOut ? 0 : 2);
}

}  // namespace

PerTeam<bool> DisqualifiedTeams(const TournamentData& d) {
  PerTeam<bool> out{};
  for (int t = 0; t < d.Teams(); ++t)
    out[static_cast<std::size_t>(t)] = IsMarkedDisqualified(d.clubName[static_cast<std::size_t>(t)]);
  return out;
}

void Disqualify(TournamentData& d, int e) {
  if (!IsTeamNumber(d, e)) return;
  PerTeam<bool> out = DisqualifiedTeams(d);
  out[static_cast<std::size_t>(e - 1)] = true;
  // Only games involving e are rescored. Games between other teams, even already disqualified
  // ones, stay as they are.
  for (std::size_t r = 0; r < static_cast<std::size_t>(d.Rounds()); ++r)
    for (std::size_t l = 0; l < static_cast<std::size_t>(d.Lanes()); ++l)
      if (d.teamA[l][r] == e || d.teamB[l][r] == e) ScoreGameWithDisqualified(d, l, r, out);
}

void DisqualifyInRound(TournamentData& d, int round, const PerTeam<bool>& disqualified) {
  if (round < 0 || round >= d.Rounds()) return;
  const auto r = static_cast<std::size_t>(round);
  for (std::size_t l = 0; l < static_cast<std::size_t>(d.Lanes()); ++l) ScoreGameWithDisqualified(d, l, r, disqualified);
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
  // Indexed by team number, so entry 0 stays unused.
  std::vector<int> sitOutCount(static_cast<std::size_t>(n) + 1, 0);
  for (int r = m < 0 ? 0 : m; r < d.Rounds(); ++r) {
    const auto ri = static_cast<std::size_t>(r);
    for (int team = 1; team <= n; ++team) {
      // bye2 counts only with two byes per round; with one, whatever it holds is ignored.
      const bool sitsOut = team == d.bye1[ri] || (byes == 2 && team == d.bye2[ri]);
      if (sitsOut) {
        // With lastPlayedRound 5, m is also the 0-based index of the first cancelled round. A team
        // sitting out there is cleared from index 4, the last played round, and every other team
        // from index 5.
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
