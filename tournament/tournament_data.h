// Everything the program knows about the one open tournament. Plain data:
// the main window holds one copy, the results form another.
#pragma once

#include <array>
#include <string>

namespace pirol {

inline constexpr int kMaxTeams = 30;
inline constexpr int kMaxRounds = 30;
inline constexpr int kMaxLanes = 15;

template <typename T>
using PerTeam = std::array<T, kMaxTeams>;
template <typename T>
using PerRound = std::array<T, kMaxRounds>;
// Indexed lane first, then round.
template <typename T>
using PerLaneRound = std::array<std::array<T, kMaxRounds>, kMaxLanes>;
// Indexed team slot first, then round.
template <typename T>
using PerTeamRound = std::array<std::array<T, kMaxRounds>, kMaxTeams>;

struct TournamentData {
  // Header. The main window keeps the name in its global text instead.
  std::string tournamentName;
  std::string tournamentDate;
  std::string competitionManager;
  std::string referee;
  std::string organisingClub;

  // Mode.
  int teamCount = 0;
  int laneCount = 0;
  int byeChoice = 0;  // 0 no bye, 2 two byes per round, 1 no choice made
  int roundCount = 0;
  int returnRound = 0;
  int swapStarter = 0;
  int byesPerRound = 0;

  // Schedule: 1-based team numbers, 0 for no team.
  PerLaneRound<int> teamA{};
  PerLaneRound<int> teamB{};
  PerRound<int> bye1{};
  PerRound<int> bye2{};

  // Results per lane.
  PerLaneRound<int> laneResultA{};
  PerLaneRound<int> laneResultB{};
  PerLaneRound<std::string> resultTextA{};
  PerLaneRound<std::string> resultTextB{};

  // Points per team and round.
  PerTeamRound<int> gamePoints{};
  PerTeamRound<double> plusPoints{};
  PerTeamRound<double> minusPoints{};

  // Teams.
  PerTeam<std::string> startNumberText{};
  PerTeam<int> startNumber{};
  PerTeam<std::string> clubName{};
  PerTeam<std::string> member1{};
  PerTeam<std::string> member2{};
  PerTeam<std::string> member3{};
  PerTeam<std::string> member4{};
  PerTeam<std::string> member5{};

  // Standings.
  PerTeam<int> gpSum{};
  PerTeam<double> plusSum{};
  PerTeam<double> minusSum{};
  PerTeam<double> teiler{};
  int lastRound = 0;  // the results form calls it currentRound

  // Ranked copies.
  PerTeam<int> sortStart{};
  PerTeam<std::string> sortStartText{};
  PerTeam<std::string> sortName{};
  PerTeam<int> sortGp{};
  PerTeam<double> sortPlus{};
  PerTeam<double> sortMinus{};
  PerTeam<double> sortTeiler{};
  PerTeam<std::string> sortMember1{};
  PerTeam<std::string> sortMember2{};
  PerTeam<std::string> sortMember3{};
  PerTeam<std::string> sortMember4{};
  PerTeam<std::string> sortMember5{};

  // Options of the final result.
  int printMembers = 0;
  int membersCount = 0;
  int promotionLine = 0;
  int promotionCount = 0;
  int relegationLine = 0;
  int relegationCount = 0;
  int outputTarget = 0;  // 1 printer, 2 clipboard for a word processor, 3 editor

  // Counts clamped to the arrays, for loops over what a (possibly
  // hand-edited) file claims.
  int Teams() const { return Clamp(teamCount, kMaxTeams); }
  int Lanes() const { return Clamp(laneCount, kMaxLanes); }
  int Rounds() const { return Clamp(roundCount, kMaxRounds); }

  static int Clamp(int n, int bound) { return n < 0 ? 0 : (n > bound ? bound : n); }
};

// The main window's copy starts with no bye choice made.
inline TournamentData MainWindowData() {
  TournamentData d;
  d.byeChoice = 1;
  return d;
}

// First step of every opening of the results form: clears byes, sums and the
// points per team and round; leaves header, mode, schedule, lane results and teams.
void ResetResults(TournamentData& d);

// Empties the schedule (teamA, teamB) and the lane results with their texts
// of every lane and round, so that a tournament whose template or rounds
// file covers fewer of them shows none of an earlier one's.
void ClearScheduleAndLaneResults(TournamentData& d);

}  // namespace pirol
