/*
 * Checks how a tournament's results become standings. SumResults adds each team's game, plus and
 * minus points up to lastRound, takes off the number after the last " abz_" in the club name, and
 * sets the teiler to plus over minus. RankTeams then fills the sort arrays by game points and
 * teiler, and StandingsGridTexts and TotalsGridTexts turn the data into grid texts. Every test
 * builds its data with Tournament and calls SumResults before ranking or formatting, because those
 * steps read the sums.
 */
#include "tournament/standings.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ui/core/text.h"

namespace pirol {
namespace {

// One team's single-round result. The marker is appended to the club name, so it is how these
// tests give a team a deduction such as " abz_3".
struct Team {
  int gp;
  double plus, minus;
  std::string marker = "";
};

// One round holding each team's points; slot t is club "V<t+1>".
TournamentData Tournament(const std::vector<Team>& teams) {
  TournamentData d;
  d.teamCount = static_cast<int>(teams.size());
  // With one round and lastRound 0, SumResults counts only round 0, so each team's sums equal the
  // values given here.
  d.roundCount = 1;
  d.lastRound = 0;
  for (std::size_t t = 0; t < teams.size(); ++t) {
    d.startNumber[t] = static_cast<int>(t) + 1;
    // "%2d" pads to two characters, so slot 0 gets " 1", the form the grid rows show.
    d.startNumberText[t] = Format("%2d", static_cast<int>(t) + 1);
    d.clubName[t] = "V" + std::to_string(t + 1) + teams[t].marker;
    d.member1[t] = "Spielführer " + std::to_string(t + 1);
    d.member2[t] = "M2 " + std::to_string(t + 1);
    d.member3[t] = "M3 " + std::to_string(t + 1);
    d.member4[t] = "M4 " + std::to_string(t + 1);
    d.member5[t] = "M5 " + std::to_string(t + 1);
    d.gamePoints[t][0] = teams[t].gp;
    d.plusPoints[t][0] = teams[t].plus;
    d.minusPoints[t][0] = teams[t].minus;
  }
  return d;
}

// startNumbersByRank lists the expected start numbers from the top rank down, and start number s
// lives in slot s - 1.
struct RankCase {
  const char* name;
  std::vector<Team> teams;
  std::vector<int> startNumbersByRank;
};

// gtest names the printed parameter by its case name instead of dumping its bytes.
void PrintTo(const RankCase& c, std::ostream* os) { *os << c.name; }

class RankTeamsTest : public ::testing::TestWithParam<RankCase> {};

TEST_P(RankTeamsTest, OrdersByGamePointsThenTeiler) {
  const RankCase& c = GetParam();
  TournamentData d = Tournament(c.teams);
  SumResults(d);
  RankTeams(d);
  for (std::size_t row = 0; row < c.startNumbersByRank.size(); ++row) {
    const int start = c.startNumbersByRank[row];
    const std::size_t slot = static_cast<std::size_t>(start - 1);
    SCOPED_TRACE("rank " + std::to_string(row + 1));
    EXPECT_EQ(d.sortStart[row], start);
    // Every column moved with its row.
    EXPECT_EQ(d.sortName[row], d.clubName[slot]);
    EXPECT_EQ(d.sortGp[row], d.gpSum[slot]);
    // There is only one round, so the plus sum must equal the input plus value.
    EXPECT_EQ(d.sortPlus[row], c.teams[slot].plus);
    EXPECT_EQ(d.sortMinus[row], c.teams[slot].minus);
    EXPECT_EQ(d.sortTeiler[row], d.teiler[slot]);
    EXPECT_EQ(d.sortMember1[row], d.member1[slot]);
    EXPECT_EQ(d.sortMember2[row], d.member2[slot]);
    EXPECT_EQ(d.sortMember3[row], d.member3[slot]);
    EXPECT_EQ(d.sortMember4[row], d.member4[slot]);
    EXPECT_EQ(d.sortMember5[row], d.member5[slot]);
  }
}

// In Example team 1 leads with 6, and teams 2 and 3 tie at 4. Team 3's teiler 15/10 = 1.5 beats
// 9/10 = 0.9, so the order is 1, 3, 2, 4. In NegativeBelowZero slots 2 and 3 end at 1 - 3 = -2 and
// are ordered by teiler, 4 before 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, RankTeamsTest,
    ::testing::Values(
        RankCase{"Example", {{6, 12, 10}, {4, 9, 10}, {4, 15, 10}, {2, 20, 10}}, {1, 3, 2, 4}},
        RankCase{"EqualKeepSlotOrder", {{4, 10, 10}, {6, 5, 10}, {4, 10, 10}, {4, 20, 20}}, {2, 1, 3, 4}},
        RankCase{"LowerGamePointsFirstInSlots", {{2, 1, 2}, {4, 3, 3}, {4, 3, 3}}, {2, 3, 1}},
        RankCase{"LastRunByTeiler", {{6, 1, 1}, {2, 5, 10}, {2, 8, 10}}, {1, 3, 2}},
        RankCase{"ThreeZerosByTeiler", {{4, 1, 1}, {0, 5, 10}, {0, 20, 10}, {0, 10, 10}}, {1, 3, 4, 2}},
        RankCase{"NothingConcededIsTeilerZero", {{2, 10, 0}, {2, 3, 5}}, {2, 1}},
        RankCase{"StockPointsAreNoKey", {{2, 2, 1}, {2, 40, 20}, {2, 4, 2}}, {1, 2, 3}},
        // Below 0 after a deduction: own runs under the teams at 0.
        RankCase{"NegativeBelowZero",
                 {{0, 10, 10}, {1, 30, 10, " abz_3"}, {1, 40, 10, " abz_3"}, {0, 5, 10}},
                 {1, 4, 3, 2}},
        RankCase{"OneTeam", {{3, 1, 2}}, {1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SortRunByTeiler, RunOutsideTheTableChangesNothing) {
  TournamentData d = Tournament({{2, 1, 10}, {2, 9, 1}, {2, 5, 1}});
  SumResults(d);
  // The sort arrays start in slot order, start numbers 1, 2, 3, and only SortRunByTeiler moves
  // rows. The teilers are 0.1, 9 and 5.
  CopyToSortArrays(d);
  const auto before = d.sortStart;
  SortRunByTeiler(d, 3, 2);   // past the last row
  SortRunByTeiler(d, 1, 3);   // starts before row 0
  SortRunByTeiler(d, 2, 1);   // a run of one
  EXPECT_EQ(d.sortStart, before);
  // Only this call reorders: rows 0 and 1 swap because 9 beats 0.1, while row 2 keeps teiler 5
  // below them, so the run is exactly those two rows.
  SortRunByTeiler(d, 1, 2);   // rows 0 and 1 only
  EXPECT_EQ(d.sortStart[0], 2);
  EXPECT_EQ(d.sortStart[1], 1);
  EXPECT_EQ(d.sortStart[2], 3);
}

struct SumCase {
  const char* marker;
  int expectedGp;
};

TEST(SumResults, TakesOffTheLastDeduction) {
  // The game points 5 lose the digits after the last " abz_". " abz_12" gives 5 - 12 = -7, and "
  // abz_3x" reads 3 and gives 2.
  const SumCase cases[] = {
      {"", 5},           {" abz_2", 3},   {" abz_12", -7}, {" abz_ 3", 5},  // blank: no deduction
      {" abz_", 5},      {" n_a", 5},     {" abz_1 abz_4", 1},              // only the last counts
      {" abz_3x", 2},
  };
  for (const SumCase& c : cases) {
    TournamentData d = Tournament({{5, 7, 3, c.marker}});
    SumResults(d);
    EXPECT_EQ(d.gpSum[0], c.expectedGp) << '"' << c.marker << '"';
  }
}

// The same data serves every case, so the expected values require SumResults to overwrite its
// sums, not add to them. For lastRound 2 team 1 gets 2 * 3 = 6 game points, 3 + 6 + 9 = 18 plus, 3
// minus and teiler 6. Team 2's deduction applies even when no round counts, and its teiler stays 0
// because it concedes nothing.
TEST(SumResults, CountsRoundsUpToTheLastRound) {
  TournamentData d;
  d.teamCount = 2;
  d.roundCount = 4;
  for (int r = 0; r < 4; ++r) {
    d.gamePoints[0][r] = 2;
    d.plusPoints[0][r] = 3.0 * (r + 1);
    d.minusPoints[0][r] = 1.0;
  }
  d.clubName[1] = "Zwei abz_2";
  const struct {
    int lastRound;
    int gp;
    double plus, minus, teiler;
    int gpDeducted;
  } cases[] = {
      {-1, 0, 0, 0, 0, -2}, {0, 2, 3, 1, 3, -2}, {2, 6, 18, 3, 6, -2}, {3, 8, 30, 4, 7.5, -2},
      {1000, 8, 30, 4, 7.5, -2},  // beyond the arrays stops at the last round there is
  };
  for (const auto& c : cases) {
    d.lastRound = c.lastRound;
    SumResults(d);
    SCOPED_TRACE(c.lastRound);
    EXPECT_EQ(d.gpSum[0], c.gp);
    EXPECT_EQ(d.plusSum[0], c.plus);
    EXPECT_EQ(d.minusSum[0], c.minus);
    EXPECT_EQ(d.teiler[0], c.teiler);
    EXPECT_EQ(d.gpSum[1], c.gpDeducted);
    EXPECT_EQ(d.teiler[1], 0.0);
  }
}

TEST(TeilerOf, ZeroWhenNothingConceded) {
  EXPECT_EQ(TeilerOf(10, 0.0), 0.0);
  // A negative zero also counts as nothing conceded, and 0 over 0 gives 0, not NaN.
  EXPECT_EQ(TeilerOf(10, -0.0), 0.0);
  EXPECT_EQ(TeilerOf(0, 0), 0.0);
  EXPECT_EQ(TeilerOf(3, 2), 1.5);
}

TEST(StandingsGridTexts, FormatsEveryColumn) {
  // The deduction takes team 2 from 4 to 3, which puts it ahead of team 1 with 2. Its teiler 24/12
  // shows as "2.0000" and team 1's 2/3 as "0.6667". Team 3 concedes nothing, so it shows "0.0000".
  TournamentData d = Tournament({{2, 2, 3}, {4, 24, 12}, {0, 7, 0}});
  d.clubName[1] = "EC Hörmanns abz_1";
  SumResults(d);
  RankTeams(d);
  const std::vector<GridRowTexts> rows = StandingsGridTexts(d);
  const std::vector<GridRowTexts> expected = {
      {" 1", " 2", "EC Hörmanns abz_1", " 3", "24", "12", "2.0000"},
      {" 2", " 1", "V1", " 2", " 2", " 3", "0.6667"},
      {" 3", " 3", "V3", " 0", " 7", " 0", "0.0000"},
  };
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(d.sortStartText[0], " 2");
  EXPECT_EQ(d.sortStartText[2], " 3");
  EXPECT_EQ(kStandingsColumnTitles[3], "Spielpunkte");
}

TEST(TotalsGridTexts, TeamRowsInSlotOrderThenEmptyRowThenTotals) {
  std::vector<Team> teams;
  // Team t has t game points, 2.7 plus and 1.25 * t minus, so the game point total is 0 + 1 + ...
  // + 7 = 28.
  for (int t = 0; t < 8; ++t) teams.push_back({t, 2.7, 1.25 * t});
  TournamentData d = Tournament(teams);
  d.startNumberText[3] = "04";  // shown as stored
  SumResults(d);
  // The expected 0.72 in row 3 and in d.teiler[3] shows that TotalsGridTexts computes the teiler
  // again and writes it back into d.
  d.teiler.fill(-1.0);  // recomputed, not taken over
  const TotalsView view = TotalsGridTexts(d);
  // Eight team rows, one empty row and the totals row.
  ASSERT_EQ(view.rows.size(), 10u);
  // Single values are rounded, 2.7 to " 3" and 3.75 to " 4", while the totals row truncates.
  EXPECT_EQ(view.rows[3], (GridRowTexts{"", "04", "V4", " 3", " 3", " 4", "0.7200"}));
  EXPECT_EQ(view.rows[0], (GridRowTexts{"", " 1", "V1", " 0", " 3", " 0", "0.0000"}));
  EXPECT_EQ(view.rows[8], GridRowTexts{});
  EXPECT_EQ(view.gpTotal, 28);
  // Cut after each addition: 2.7 eight times gives 16, not 21; the minus
  // sums 0, 1.25, ..., 8.75 give 32, not 35.
  EXPECT_EQ(view.rows[9], (GridRowTexts{"", "", "", "28", " 16", " 32", ""}));
  EXPECT_DOUBLE_EQ(d.teiler[3], 2.7 / 3.75);
  EXPECT_EQ(d.teiler[0], 0.0);
}

TEST(TotalsGridTexts, HugeValuesFromAFileStayDefined) {
  // Two times 2e9 exceeds the int range, and the game point total is clamped to its maximum,
  // 2147483647.
  TournamentData d = Tournament({{2000000000, 1e300, 1e300}, {2000000000, 1e300, 1e300}});
  SumResults(d);
  const TotalsView view = TotalsGridTexts(d);
  EXPECT_EQ(view.gpTotal, 2147483647);
  EXPECT_EQ(view.rows.size(), 4u);
}

}  // namespace
}  // namespace pirol
