#include "tournament/scoring.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pirol {
namespace {

struct LaneCase {
  int a, b;                     // lane result of first shooter : opponent
  int gpA, gpB;                 // expected game points
  double plusA, minusA;         // expected stock points of the first shooter
  double plusB, minusB;         // and of the opponent
};

void PrintTo(const LaneCase& c, std::ostream* os) { *os << c.a << ':' << c.b; }

// Round 2 (index 1), lane 3 (index 2): team 4 shoots first against team 2.
class ScoreRoundTest : public ::testing::TestWithParam<LaneCase> {
 protected:
  void SetUp() override {
    d.teamCount = 6;
    d.laneCount = 3;
    d.roundCount = 5;
    d.lastRound = kRound;
    d.teamA[2][kRound] = 4;
    d.teamB[2][kRound] = 2;
  }
  static constexpr int kRound = 1;
  TournamentData d;
};

TEST_P(ScoreRoundTest, GivesGameAndStockPoints) {
  const LaneCase& c = GetParam();
  d.laneResultA[2][kRound] = c.a;
  d.laneResultB[2][kRound] = c.b;
  ScoreRound(d);
  EXPECT_EQ(d.gamePoints[3][kRound], c.gpA);
  EXPECT_EQ(d.plusPoints[3][kRound], c.plusA);
  EXPECT_EQ(d.minusPoints[3][kRound], c.minusA);
  EXPECT_EQ(d.gamePoints[1][kRound], c.gpB);
  EXPECT_EQ(d.plusPoints[1][kRound], c.plusB);
  EXPECT_EQ(d.minusPoints[1][kRound], c.minusB);
  EXPECT_EQ(d.gamePoints[3][kRound] + d.gamePoints[1][kRound], 2);
  // Scoring again with the same entries changes nothing.
  const auto gp = d.gamePoints;
  const auto plus = d.plusPoints;
  ScoreRound(d);
  EXPECT_EQ(d.gamePoints, gp);
  EXPECT_EQ(d.plusPoints, plus);
}

INSTANTIATE_TEST_SUITE_P(LaneResults, ScoreRoundTest,
                         ::testing::Values(LaneCase{5, 3, 2, 0, 5, 3, 3, 5},       //
                                           LaneCase{4, 4, 1, 1, 4, 4, 4, 4},       //
                                           LaneCase{0, 100, 0, 2, 0, 0, 0, 0},     // first shooter absent
                                           LaneCase{100, 0, 2, 0, 0, 0, 0, 0},     //
                                           LaneCase{100, 100, 1, 1, 0, 0, 0, 0},   // both absent
                                           LaneCase{0, 0, 1, 1, 0, 0, 0, 0},       // nothing entered
                                           LaneCase{100, 7, 2, 0, 0, 0, 0, 0},     // 100 against a score
                                           LaneCase{120, 100, 2, 0, 0, 0, 0, 0},   //
                                           LaneCase{99, 101, 0, 2, 99, 101, 101, 99},  // near 100 is a score
                                           LaneCase{-3, 2, 0, 2, -3, 2, 2, -3}));  // no range test

TEST(ScoreRound, LeavesTeamsThatDoNotPlayAndSlotsOutsideTheTeams) {
  TournamentData d;
  d.teamCount = 5;
  d.laneCount = 3;
  d.roundCount = 5;
  d.lastRound = 2;
  // Lane 0: 1 v 2; lane 1: 6 (beyond teamCount) v 4; lane 2 empty; 3 and 5 sit out.
  d.teamA[0][2] = 1, d.teamB[0][2] = 2;
  d.teamA[1][2] = 6, d.teamB[1][2] = 4;
  d.laneResultA[0][2] = 9, d.laneResultB[0][2] = 2;
  d.laneResultA[2][2] = 8, d.laneResultB[2][2] = 1;  // nobody on this lane
  // Stored values of the sitting-out team and of slots past the teams.
  for (int t : {2, 4, 5, 29}) {
    d.gamePoints[t][2] = 7;
    d.plusPoints[t][2] = 11.0;
    d.minusPoints[t][2] = 12.0;
  }
  ScoreRound(d);
  EXPECT_EQ(d.gamePoints[0][2], 2);
  EXPECT_EQ(d.gamePoints[1][2], 0);
  EXPECT_EQ(d.gamePoints[3][2], 1);  // 0:0 on lane 1, only its own side counted
  for (int t : {2, 4, 5, 29}) {
    EXPECT_EQ(d.gamePoints[t][2], 7) << t;
    EXPECT_EQ(d.plusPoints[t][2], 11.0) << t;
    EXPECT_EQ(d.minusPoints[t][2], 12.0) << t;
  }
  // Other rounds are untouched.
  EXPECT_EQ(d.gamePoints[0][1], 0);
  EXPECT_EQ(d.gamePoints[0][3], 0);
}

TEST(ScoreRound, LaterLaneDecidesForATeamNamedTwice) {
  TournamentData d;
  d.teamCount = 4;
  d.laneCount = 2;
  d.lastRound = 0;
  d.teamA[0][0] = 1, d.teamB[0][0] = 2, d.laneResultA[0][0] = 9, d.laneResultB[0][0] = 1;
  d.teamA[1][0] = 3, d.teamB[1][0] = 1, d.laneResultA[1][0] = 6, d.laneResultB[1][0] = 4;
  ScoreRound(d);
  EXPECT_EQ(d.gamePoints[0][0], 0);
  EXPECT_EQ(d.plusPoints[0][0], 4.0);
  EXPECT_EQ(d.minusPoints[0][0], 6.0);
}

TEST(ScoreRound, RoundOutsideTheArraysScoresNothing) {
  for (int round : {-1, kMaxRounds, 1000}) {
    TournamentData d;
    d.teamCount = 2;
    d.laneCount = 1;
    d.lastRound = round;
    d.teamA[0][0] = 1, d.teamB[0][0] = 2;
    ScoreRound(d);
    EXPECT_EQ(d.gamePoints[0][0], 0) << round;
    EXPECT_EQ(d.gamePoints[1][0], 0) << round;
  }
}

}  // namespace
}  // namespace pirol
