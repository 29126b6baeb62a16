/*
 * Tests the mode lookup, which works from three answers: the team count, the return round and the
 * bye choice. SelectModeTemplate must either return the matching row's template name and copy its
 * lane, round and bye counts into the data, or return an empty name and leave every field alone.
 * FindModeRow is swept over a grid of answers to pin down which combinations have a row at all.
 * The table's names must be distinct file names ending in .rtf.
 */
#include "tournament/mode_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ui/core/paths.h"

namespace pirol {
namespace {

// Sentinels unlike any count the listed rows give (at most 7 lanes, 30 rounds and 2 byes), so a
// count that was never written still reads 91, 92 or 93.
constexpr int kKeptLanes = 91, kKeptRounds = 92, kKeptByes = 93;

// One set of answers, with the expected template name and counts; for an empty name the expected
// counts are the sentinels.
struct Lookup {
  int teams, returnRound, byeChoice;
  const char* name;  // "" for no row
  int lanes, rounds, byes;
};

// Names spelled byte by byte, so that the source's encoding cannot hide a slip.
const Lookup kLookups[] = {
    {14, 1, 2, "Vierzehn Mannschaften zwei Aussetzer.rtf", 7, 30, 2},
    {14, 0, 0, "Vierzehn Mannschaften ohne Aussetzer.rtf", 7, 13, 0},
    {4, 0, 1, "Vier Mannschaften.rtf", 2, 3, 0},
    {4, 1, 2, "Vier Mannschaften.rtf", 2, 6, 0},
    {5, 1, 0, "Fuenf Mannschaften.rtf", 2, 10, 1},
    {6, 0, 0, "Sechs Mannschaften ohne Aussetzer.rtf", 3, 5, 0},
    {6, 1, 2, "Sechs Mannschaften zwei Aussetzer.rtf", 3, 14, 2},
    {7, 0, 2, "Sieben Mannschaften.rtf", 3, 7, 1},
    {7, 1, 1, "Sieben Mannschaften.rtf", 3, 14, 1},
    {8, 1, 2, "Acht Mannschaften zwei Aussetzer.rtf", 4, 18, 2},
    {12, 0, 0, "Zw\xC3\xB6lf Mannschaften ohne Aussetzer.rtf", 6, 11, 0},
    {12, 1, 2, "Zw\xC3\xB6lf Mannschaften zwei Aussetzer.rtf", 6, 26, 2},
    {13, 0, 7, "Dreizehn Mannschaften.rtf", 6, 13, 1},
    {15, 1, 0, "F\xC3\xBCnfzehn Mannschaften.rtf", 7, 30, 1},
    // No row: the counts stay as they were.
    {6, 0, 1, "", kKeptLanes, kKeptRounds, kKeptByes},   // bye question never answered
    {10, 1, 3, "", kKeptLanes, kKeptRounds, kKeptByes},
    {14, 0, -1, "", kKeptLanes, kKeptRounds, kKeptByes},
    {6, 2, 0, "", kKeptLanes, kKeptRounds, kKeptByes},   // return round neither 0 nor 1
    {5, -1, 0, "", kKeptLanes, kKeptRounds, kKeptByes},
    {3, 0, 0, "", kKeptLanes, kKeptRounds, kKeptByes},
    {16, 0, 0, "", kKeptLanes, kKeptRounds, kKeptByes},
    {0, 0, 0, "", kKeptLanes, kKeptRounds, kKeptByes},
};

TEST(SelectModeTemplate, GivesNameAndCountsOrKeepsTheCounts) {
  for (const Lookup& c : kLookups) {
    SCOPED_TRACE(std::to_string(c.teams) + " teams, return " + std::to_string(c.returnRound) +
                 ", bye choice " + std::to_string(c.byeChoice));
    TournamentData d;
    d.teamCount = c.teams;
    d.returnRound = c.returnRound;
    d.byeChoice = c.byeChoice;
    // Fields outside the lookup get marked values, so a stray write to them shows in the checks
    // below.
    d.swapStarter = 1;
    d.laneCount = kKeptLanes;
    d.roundCount = kKeptRounds;
    d.byesPerRound = kKeptByes;
    d.teamA[0][0] = 5;
    EXPECT_EQ(SelectModeTemplate(d), c.name);
    EXPECT_EQ(d.laneCount, c.lanes);
    EXPECT_EQ(d.roundCount, c.rounds);
    EXPECT_EQ(d.byesPerRound, c.byes);
    // The keys and everything else stay as they were.
    EXPECT_EQ(d.teamCount, c.teams);
    EXPECT_EQ(d.returnRound, c.returnRound);
    EXPECT_EQ(d.byeChoice, c.byeChoice);
    EXPECT_EQ(d.swapStarter, 1);
    EXPECT_EQ(d.teamA[0][0], 5);
  }
}

TEST(ModeTable, ARowMatchesExactlyTheAnswersThatDefineAMode) {
  for (int n = -1; n <= 20; ++n) {
    for (int ret = -1; ret <= 2; ++ret) {
      for (int bye = -2; bye <= 4; ++bye) {
        // Only even team counts from 6 to 14 take the bye choice as a key, and then only choice 0
        // or 2 has a row: 8 teams match with choice 2 but not with choice 1. Other counts match
        // whatever the choice, which is why 7 teams find a row with choice 1 and with choice 2.
        const bool choiceIsKey = n % 2 == 0 && n >= 6 && n <= 14;
        const bool expected = n >= 4 && n <= 15 && (ret == 0 || ret == 1) &&
                              (!choiceIsKey || bye == 0 || bye == 2);
        const ModeRow* row = FindModeRow(n, ret, bye);
        ASSERT_EQ(row != nullptr, expected) << n << " teams, return " << ret << ", bye " << bye;
        if (row == nullptr) continue;
        EXPECT_EQ(row->teamCount, n);
        // Odd counts sit one team out per round. Even counts sit two out only where the choice is
        // a key and it is 2, so 6 teams with choice 2 give 2 byes, while 4 teams give 0.
        EXPECT_EQ(row->byesPerRound, n % 2 != 0 ? 1 : (choiceIsKey && bye == 2 ? 2 : 0));
      }
    }
  }
}

TEST(ModeTable, NamesAreDistinctFileNamesOfTheModeFolder) {
  std::set<std::string> names;
  for (const ModeRow& row : ModeTable) {
    const std::string name = row.templateName;
    EXPECT_TRUE(IsValidFileName(name)) << name;
    // The last four characters must be the extension.
    EXPECT_EQ(name.substr(name.size() - 4), ".rtf") << name;
    names.insert(name);
  }
  // Equal sizes mean no two rows share a name.
  EXPECT_EQ(names.size(), ModeTable.size());
}

}  // namespace
}  // namespace pirol
