// Both card jobs send exactly the sheets that carry a card: no empty sheet
// after a full last page, for the sizes of the real modes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "layout_data.h"
#include "output/score_cards.h"
#include "output/turn_cards.h"
#include "recording_canvas.h"
#include "tournament/mode_table.h"

namespace pirol {
namespace {

using testing::LayoutData;
using testing::RecordingCanvas;

enum class Half { kAll, kFirst, kReturn };

struct PageCase {
  const char* name;
  int teams, byeChoice, returnRound;
  Half half;
  int scorePages, turnPages;  // the sheets a card lands on
};

void PrintJob(const char* job, WCanvas& c, const TournamentData& d, Half h) {
  const bool score = std::string(job) == "score";
  switch (h) {
    case Half::kAll: score ? PrintScoreCards(c, d) : PrintTurnCards(c, d); break;
    case Half::kFirst: score ? PrintScoreCardsFirstHalf(c, d) : PrintTurnCardsFirstHalf(c, d); break;
    case Half::kReturn: score ? PrintScoreCardsSecondHalf(c, d) : PrintTurnCardsSecondHalf(c, d); break;
  }
}

// The pages on which a card's first text ("Bahn: " or "Nr: ") stands.
std::set<int> PagesWithACard(const RecordingCanvas& c) {
  std::set<int> pages;
  for (const auto& t : c.texts)
    if ((t.x == 200 && t.text == "Bahn: ") || (t.x == 100 && t.text == "Nr: ")) pages.insert(t.page);
  return pages;
}

std::set<int> PagesWithAnything(const RecordingCanvas& c) {
  std::set<int> pages;
  for (const auto& t : c.texts) pages.insert(t.page);
  for (const auto& l : c.lines) pages.insert(l.page);
  return pages;
}

class CardPages : public ::testing::TestWithParam<PageCase> {};

TEST_P(CardPages, EverySheetOfAJobCarriesACard) {
  const PageCase& k = GetParam();
  const ModeRow* row = FindModeRow(k.teams, k.returnRound, k.byeChoice);
  ASSERT_NE(row, nullptr);
  const int rounds = k.returnRound ? row->roundsWithReturn : row->roundsSingle;
  TournamentData d = LayoutData(k.teams, row->laneCount, rounds, row->byesPerRound);
  d.returnRound = k.returnRound;

  for (const char* job : {"score", "turn"}) {
    SCOPED_TRACE(job);
    RecordingCanvas c;
    PrintJob(job, c, d, k.half);
    const int expected = std::string(job) == "score" ? k.scorePages : k.turnPages;
    EXPECT_EQ(c.pages, expected);
    EXPECT_EQ(c.CountCalls("StartPage"), expected);
    const std::set<int> carded = PagesWithACard(c);
    EXPECT_EQ(int(carded.size()), c.pages);
    EXPECT_EQ(PagesWithAnything(c), carded);
    ASSERT_FALSE(carded.empty());
    EXPECT_EQ(*carded.rbegin(), c.pages);
  }
}

// Score cards: lanes × rounds, four to a page. Turn cards: one per team,
// 6900 / H to a page, H = 500 + (rows + 1) × 150.
INSTANTIATE_TEST_SUITE_P(
    Modes, CardPages,
    ::testing::Values(
        // 4 teams: 2 lanes, 3 rounds (6 with return).
        PageCase{"FourTeams", 4, 0, 0, Half::kAll, 2, 1},
        PageCase{"FourTeamsWithReturn", 4, 0, 1, Half::kAll, 3, 1},
        PageCase{"FourTeamsFirstHalf", 4, 0, 1, Half::kFirst, 2, 1},
        PageCase{"FourTeamsReturnHalf", 4, 0, 1, Half::kReturn, 2, 1},
        // 8 teams: 4 lanes, 7 rounds (14), or with two byes 9 (18).
        PageCase{"EightTeams", 8, 0, 0, Half::kAll, 7, 2},
        PageCase{"EightTeamsWithReturn", 8, 0, 1, Half::kAll, 14, 4},
        PageCase{"EightTeamsFirstHalf", 8, 0, 1, Half::kFirst, 7, 2},
        PageCase{"EightTeamsReturnHalf", 8, 0, 1, Half::kReturn, 7, 2},
        PageCase{"EightTeamsTwoByes", 8, 2, 0, Half::kAll, 9, 3},
        PageCase{"EightTeamsTwoByesWithReturn", 8, 2, 1, Half::kAll, 18, 4},
        PageCase{"EightTeamsTwoByesFirstHalf", 8, 2, 1, Half::kFirst, 9, 3},
        PageCase{"EightTeamsTwoByesReturnHalf", 8, 2, 1, Half::kReturn, 9, 3},
        // 15 teams: 7 lanes, 15 rounds (30).
        PageCase{"FifteenTeams", 15, 0, 0, Half::kAll, 27, 8},
        PageCase{"FifteenTeamsWithReturn", 15, 0, 1, Half::kAll, 53, 15},
        PageCase{"FifteenTeamsFirstHalf", 15, 0, 1, Half::kFirst, 27, 8},
        PageCase{"FifteenTeamsReturnHalf", 15, 0, 1, Half::kReturn, 27, 8}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pirol
