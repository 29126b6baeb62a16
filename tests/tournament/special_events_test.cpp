#include "tournament/special_events.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace pirol {
namespace {

// Every team holds game and stock points in every round, so that any clearing shows.
TournamentData Played(int teams, int rounds, int lanes) {
  TournamentData d;
  d.teamCount = teams;
  d.roundCount = rounds;
  d.laneCount = lanes;
  for (int t = 0; t < teams; ++t)
    for (int r = 0; r < rounds; ++r) {
      d.gamePoints[t][r] = 1;
      d.plusPoints[t][r] = 10.0 + r;
      d.minusPoints[t][r] = 5.0 + t;
    }
  return d;
}

bool Cleared(const TournamentData& d, int slot, int round) {
  return d.gamePoints[slot][round] == 0 && d.plusPoints[slot][round] == 0.0 &&
         d.minusPoints[slot][round] == 0.0;
}

TEST(Disqualify, EveryGameOfTheTeamCountsZeroToTwo) {
  TournamentData d = Played(6, 5, 3);
  // Round 1: team 4 first against team 2, 5:3; round 3: team 1 first against team 4; team 4 sits out round 2.
  d.teamA[0][0] = 4, d.teamB[0][0] = 2, d.laneResultA[0][0] = 5, d.laneResultB[0][0] = 3;
  d.teamA[1][0] = 1, d.teamB[1][0] = 3;
  d.teamA[2][2] = 1, d.teamB[2][2] = 4;
  d.teamA[0][4] = 4, d.teamB[0][4] = 0;  // an empty side gives nobody points
  Disqualify(d, 4);
  EXPECT_TRUE(Cleared(d, 3, 0));
  EXPECT_EQ(d.gamePoints[1][0], 2);
  EXPECT_EQ(d.plusPoints[1][0], 0.0);
  EXPECT_EQ(d.minusPoints[1][0], 0.0);
  EXPECT_EQ(d.laneResultA[0][0], 5);
  EXPECT_EQ(d.laneResultB[0][0], 3);
  EXPECT_TRUE(Cleared(d, 3, 2));
  EXPECT_EQ(d.gamePoints[0][2], 2);
  EXPECT_EQ(d.plusPoints[0][2], 0.0);
  EXPECT_TRUE(Cleared(d, 3, 4));
  // Untouched: team 4 where it is not scheduled, the game 1 v 3, the others' rounds.
  EXPECT_EQ(d.gamePoints[3][1], 1);
  EXPECT_EQ(d.gamePoints[0][0], 1);
  EXPECT_EQ(d.gamePoints[2][0], 1);
  EXPECT_EQ(d.gamePoints[1][2], 1);
  EXPECT_EQ(d.gamePoints[5][4], 1);
}

TEST(Disqualify, NumberOutsideTheTeamsChangesNothing) {
  for (int e : {0, -1, 7, 30, 31}) {
    TournamentData d = Played(6, 3, 3);
    // Empty lanes (team 0) and a schedule entry beyond the teams.
    d.teamA[0][0] = 1, d.teamB[0][0] = 7;
    d.teamA[1][1] = 31, d.teamB[1][1] = 2;
    const TournamentData before = d;
    Disqualify(d, e);
    EXPECT_EQ(d.gamePoints, before.gamePoints) << e;
    EXPECT_EQ(d.plusPoints, before.plusPoints) << e;
    EXPECT_EQ(d.minusPoints, before.minusPoints) << e;
  }
}

// Two disqualified teams meet in round 1 (lane 1: 2 v 5); in round 2 each
// plays an undisqualified team. Marking and disqualifying them in either
// order stores the same: their game 0:0 game points and 0:0 stock points,
// every other game of theirs 0:2.
TEST(Disqualify, TwoDisqualifiedTeamsGetNothingFromTheirGameInEitherOrder) {
  auto tournament = [] {
    TournamentData d = Played(6, 2, 3);
    d.clubName = {"V1", "V2", "V3", "V4", "V5", "V6"};
    d.teamA[0][0] = 2, d.teamB[0][0] = 5;
    d.teamA[1][0] = 1, d.teamB[1][0] = 3;
    d.teamA[0][1] = 5, d.teamB[0][1] = 1;
    d.teamA[1][1] = 6, d.teamB[1][1] = 2;
    return d;
  };
  for (const std::pair<int, int>& order : {std::pair{2, 5}, std::pair{5, 2}}) {
    SCOPED_TRACE(order.first);
    TournamentData d = tournament();
    for (int e : {order.first, order.second}) {
      d.clubName[static_cast<std::size_t>(e - 1)] += " d_q";
      Disqualify(d, e);
    }
    EXPECT_TRUE(Cleared(d, 1, 0));
    EXPECT_TRUE(Cleared(d, 4, 0));
    EXPECT_TRUE(Cleared(d, 4, 1));
    EXPECT_TRUE(Cleared(d, 1, 1));
    EXPECT_EQ(d.gamePoints[0][1], 2);  // team 1 against 5
    EXPECT_EQ(d.gamePoints[5][1], 2);  // team 6 against 2
    EXPECT_EQ(d.gamePoints[0][0], 1);  // 1 v 3: no disqualified team
    EXPECT_EQ(d.plusPoints[2][0], 10.0);
  }
}

// One round only, with the disqualified teams given by slot; a table over
// the pair of a lane: neither, the first shooter, the opponent, both out.
TEST(DisqualifyInRound, ScoresTheRoundsGamesWithDisqualifiedTeamsAndNoOther) {
  struct Case {
    bool aOut, bOut;
    int gpA, gpB;
    bool changed;  // stock points of the game 0:0
  };
  for (const Case& c : {Case{false, false, 1, 1, false}, Case{true, false, 0, 2, true}, Case{false, true, 2, 0, true},
                       Case{true, true, 0, 0, true}}) {
    SCOPED_TRACE(::testing::Message() << c.aOut << c.bOut);
    TournamentData d = Played(4, 3, 2);
    for (int r = 0; r < 3; ++r) d.teamA[0][r] = 1, d.teamB[0][r] = 2, d.teamA[1][r] = 3, d.teamB[1][r] = 4;
    const TournamentData before = d;
    PerTeam<bool> out{};
    out[0] = c.aOut;
    out[1] = c.bOut;
    DisqualifyInRound(d, 1, out);
    EXPECT_EQ(d.gamePoints[0][1], c.gpA);
    EXPECT_EQ(d.gamePoints[1][1], c.gpB);
    EXPECT_EQ(d.plusPoints[0][1] == 0.0 && d.minusPoints[1][1] == 0.0, c.changed);
    for (int r : {0, 2}) {
      EXPECT_EQ(d.gamePoints[0][r], before.gamePoints[0][r]);
      EXPECT_EQ(d.plusPoints[1][r], before.plusPoints[1][r]);
    }
    EXPECT_EQ(d.gamePoints[2][1], 1);  // the other lane
  }
}

TEST(ClearResultsFrom, ClearsFromTheRoundToTheEnd) {
  const struct {
    int slot, round;
    bool roundBefore;
    int firstCleared;  // -1: nothing
  } cases[] = {
      {2, 3, false, 3}, {2, 3, true, 2}, {2, 0, true, 0}, {2, -5, false, 0},
      {2, 6, false, -1}, {-1, 0, false, -1}, {6, 0, false, -1}, {2, -2147483647 - 1, true, 0},
  };
  for (const auto& c : cases) {
    TournamentData d = Played(6, 6, 3);
    if (c.roundBefore)
      ClearResultsFromRoundBefore(d, c.slot, c.round);
    else
      ClearResultsFrom(d, c.slot, c.round);
    for (int t = 0; t < 6; ++t)
      for (int r = 0; r < 6; ++r)
        EXPECT_EQ(Cleared(d, t, r), c.firstCleared >= 0 && t == c.slot && r >= c.firstCleared)
            << c.slot << ' ' << c.round << ' ' << t << ' ' << r;
  }
}

struct AbortCase {
  const char* name;
  int teams, rounds, byesPerRound;
  std::vector<std::pair<int, int>> byes;  // bye1, bye2 per round
  int lastPlayedRound;                    // m, counted from 1
  std::vector<int> firstCleared;          // per team, 0-based; rounds: nothing
};

void PrintTo(const AbortCase& c, std::ostream* os) { *os << c.name; }

class AbortTest : public ::testing::TestWithParam<AbortCase> {};

TEST_P(AbortTest, ClearsTheCancelledRounds) {
  const AbortCase& c = GetParam();
  TournamentData d = Played(c.teams, c.rounds, 3);
  for (std::size_t r = 0; r < c.byes.size(); ++r) {
    d.bye1[r] = c.byes[r].first;
    d.bye2[r] = c.byes[r].second;
  }
  d.laneResultA[0][c.rounds - 1] = 9;
  ClearCancelledRounds(d, c.lastPlayedRound, c.byesPerRound);
  for (int t = 0; t < c.teams; ++t)
    for (int r = 0; r < c.rounds; ++r)
      EXPECT_EQ(Cleared(d, t, r), r >= c.firstCleared[t]) << "team " << t + 1 << " round " << r + 1;
  EXPECT_EQ(d.laneResultA[0][c.rounds - 1], 9);
}

// 7 teams, team r + 1 sits out round r + 1.
const std::vector<std::pair<int, int>> kSevenByes = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}};
// 6 teams with two byes and return round (14 rounds); team 1 sits out in rounds 12 and 13.
const std::vector<std::pair<int, int>> kTwoByes = {{1, 2}, {3, 4}, {5, 6}, {1, 3}, {2, 5}, {4, 6}, {6, 1},
                                                   {1, 2}, {3, 4}, {5, 6}, {2, 6}, {1, 4}, {3, 1}, {5, 2}};

INSTANTIATE_TEST_SUITE_P(
    Cases, AbortTest,
    ::testing::Values(
        // The three teams sitting out rounds 5 to 7 also lose round 4.
        AbortCase{"SevenTeamsAfterRound4", 7, 7, 1, kSevenByes, 4, {4, 4, 4, 4, 3, 3, 3}},
        // Rounds 12 to 14 cancelled; team 1 sits out in two of them and loses rounds 10 on.
        AbortCase{"TwoByesTeamOutTwice", 6, 14, 2, kTwoByes, 11, {9, 10, 10, 10, 10, 11}},
        AbortCase{"NothingCancelled", 7, 7, 1, kSevenByes, 7, {7, 7, 7, 7, 7, 7, 7}},
        AbortCase{"BeyondTheRounds", 7, 7, 1, kSevenByes, 40, {7, 7, 7, 7, 7, 7, 7}},
        AbortCase{"AfterRound1OneBye", 7, 7, 1, kSevenByes, 1, {1, 0, 0, 0, 0, 0, 0}},
        AbortCase{"RoundZeroClearsAll", 7, 7, 1, kSevenByes, 0, {0, 0, 0, 0, 0, 0, 0}},
        AbortCase{"NegativeClearsAll", 7, 7, 2, kSevenByes, -3, {0, 0, 0, 0, 0, 0, 0}},
        // m = 1 with two byes: team 1 sits out twice, its range is cut at round 1.
        AbortCase{"TwoByesAfterRound1", 6, 14, 2, kTwoByes, 1, {0, 0, 0, 0, 0, 0}},
        AbortCase{"TwoByesAfterRound2", 6, 14, 2, kTwoByes, 2, {0, 0, 0, 0, 0, 0}},
        // One bye per round but nobody listed: all lose the same rounds.
        AbortCase{"OneByeNoneListed", 4, 6, 1, {}, 3, {3, 3, 3, 3}},
        AbortCase{"NoByes", 6, 5, 0, {}, 2, {5, 5, 5, 5, 5, 5}},
        AbortCase{"UnknownCount", 6, 5, 3, {}, 2, {5, 5, 5, 5, 5, 5}},
        // bye2 only counts with two byes.
        AbortCase{"OneByeIgnoresBye2", 5, 5, 1, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}}, 3, {3, 3, 3, 2, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pirol
