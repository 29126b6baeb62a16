/*
 * Tests how ReadModeTemplate turns a template's lines into each round's lane pairings and byes,
 * how it parses single lines and keeps oversized counts inside the arrays, and how
 * LoadModeTemplate fills a buffer from the mode folder. The templates are built in memory by
 * PatternTemplate with one block per round: a block number, then for each lane its number and two
 * team numbers, then one line per bye. With a return round, the second half of the rounds repeats
 * the blocks, and the sides are swapped when swapStarter is 1. Entries past the played lanes and
 * rounds keep their old values, and blocks missing from the template give 0.
 */
#include "tournament/schedule.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/drive_c.h"
#include "tournament/mode_table.h"
#include "ui/core/text.h"

namespace pirol {
namespace {

// Filled in beforehand, so any entry the reader must not write still reads 77 afterwards.
constexpr int kUntouched = 77;

// Team numbers of a synthetic template, all within 0 to n and varied enough
// that a read from the wrong line or half shows.
int PatternTeam(int block, int lane, int side, int n) { return (block * 7 + lane * 3 + side * 5) % (n + 1); }
// For example, block 0, bye 1 with 12 teams gives (0 + 1 + 4) % 13 = 5.
int PatternBye(int block, int i, int n) { return (block * 3 + 1 + i * 4) % (n + 1); }

// Lines as the mode editor writes them.
LineBuffer PatternTemplate(int blocks, int lanes, int byes, int n) {
  // Each block takes 1 + 3 * lanes + byes lines. With 2 lanes and 1 bye that is: block number,
  // lane 1, team, team, lane 2, team, team, bye.
  LineBuffer b;
  for (int k = 0; k < blocks; ++k) {
    b.AppendText(Format("%d\n", k + 1));
    for (int l = 0; l < lanes; ++l)
      b.AppendText(Format("%d\n%d\n%d\n", l + 1, PatternTeam(k, l, 0, n), PatternTeam(k, l, 1, n)));
    for (int i = 0; i < byes; ++i) b.AppendText(Format("%d\n", PatternBye(k, i, n)));
  }
  return b;
}

TournamentData Untouched() {
  TournamentData d;
  for (auto& lane : d.teamA) lane.fill(kUntouched);
  for (auto& lane : d.teamB) lane.fill(kUntouched);
  d.bye1.fill(kUntouched);
  d.bye2.fill(kUntouched);
  return d;
}

struct PassCase {
  const ModeRow* row;
  int returnRound;
  int swapStarter;
  int blocks;  // round blocks the template holds
};

// Covers every row with both return settings and three swap values, plus, for 4, 7 and 14 teams,
// templates with no blocks, with too few and with two too many.
std::vector<PassCase> PassCases() {
  std::vector<PassCase> cases;
  for (const ModeRow& row : ModeTable)
    for (int ret : {0, 1})
      for (int swap : {0, 1, 2})  // 2: any value but 1 leaves the first shooters
        cases.push_back({&row, ret, swap, row.roundsSingle});
  // Missing, short and long templates.
  for (int n : {4, 7, 14}) {
    for (int ret : {0, 1}) {
      // Bye choice 2 has a row for all three counts: 14 is even and takes the choice as a key,
      // while 4 and 7 ignore it.
      const ModeRow* row = FindModeRow(n, ret, 2);
      for (int blocks : {0, 3, row->roundsSingle + 2}) cases.push_back({row, ret, 1, blocks});
    }
  }
  return cases;
}

TEST(ReadModeTemplate, FillsBothHalvesFromTheRoundBlocks) {
  for (const PassCase& c : PassCases()) {
    const ModeRow& row = *c.row;
    const int n = row.teamCount;
    SCOPED_TRACE(std::string(row.templateName) + " return " + std::to_string(c.returnRound) + " swap " +
                 std::to_string(c.swapStarter) + " blocks " + std::to_string(c.blocks));
    TournamentData d = Untouched();
    d.teamCount = n;
    // A row whose choice is ignored matches any value, so 0 reaches it as well.
    d.byeChoice = row.byeChoice == kByeChoiceIgnored ? 0 : row.byeChoice;
    d.returnRound = c.returnRound;
    d.swapStarter = c.swapStarter;
    // This sets laneCount, roundCount and byesPerRound, which the read below depends on.
    ASSERT_EQ(SelectModeTemplate(d), row.templateName);
    ReadModeTemplate(d, PatternTemplate(c.blocks, row.laneCount, row.byesPerRound, n));

    // In the return half, round r reuses block r - half; with 14 rounds, half is 7, so round index
    // 9 reads block 2.
    const int half = d.roundCount / 2;
    for (int r = 0; r < kMaxRounds; ++r) {
      const bool played = r < d.roundCount;
      const bool inReturn = c.returnRound == 1 && r >= half;
      const int k = inReturn ? r - half : r;
      // A block that the template lacks stores 0 (no team) rather than keeping the old value.
      const bool present = k < c.blocks;
      const bool swapped = inReturn && c.swapStarter == 1;
      for (int l = 0; l < kMaxLanes; ++l) {
        int a = kUntouched, b = kUntouched;
        // Lanes past laneCount and rounds past roundCount keep 77.
        if (played && l < row.laneCount) {
          a = present ? PatternTeam(k, l, swapped ? 1 : 0, n) : 0;
          b = present ? PatternTeam(k, l, swapped ? 0 : 1, n) : 0;
        }
        ASSERT_EQ(d.teamA[l][r], a) << "lane " << l << " round " << r;
        ASSERT_EQ(d.teamB[l][r], b) << "lane " << l << " round " << r;
      }
      int bye1 = kUntouched, bye2 = kUntouched;
      if (played) {
        // bye1 is read with one or two byes and bye2 only with two; otherwise a played round
        // stores 0.
        bye1 = present && row.byesPerRound >= 1 ? PatternBye(k, 0, n) : 0;
        bye2 = present && row.byesPerRound == 2 ? PatternBye(k, 1, n) : 0;
      }
      ASSERT_EQ(d.bye1[r], bye1) << "round " << r;
      ASSERT_EQ(d.bye2[r], bye2) << "round " << r;
    }
  }
}

struct LineCase {
  const char* text;
  int teamCount;
  int expected;
};

// Leading blanks and a plus sign are skipped and trailing text is ignored ("3x" gives 3). Empty
// text, non-numbers and values below 1 or above teamCount give 0. Values above 30 give 0 even with
// 40 teams, and so does a number too large to hold.
const LineCase kLineCases[] = {
    {" 12", 12, 12}, {"12", 12, 12}, {"3x", 5, 3}, {"", 5, 0},   {"0", 5, 0},
    {"+4", 5, 4},    {"\t5", 5, 5},  {"abc", 5, 0}, {"-1", 5, 0}, {"13", 12, 0},
    {"31", 30, 0},   {"30", 40, 30}, {"31", 40, 0}, {"99999999999", 15, 0},
};

// Values outside 1 to teamCount (or beyond the team slots) name no team.
TEST(ReadModeTemplate, ReadsEachLineByTheIntegerRuleAndStoresStrayNumbersAsNoTeam) {
  // Lines in order: block 1, lane 1, the tested text for both sides, lane 2 with teams 4 and 5,
  // the tested text as bye1, and 1 as bye2.
  for (const LineCase& c : kLineCases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\" with " + std::to_string(c.teamCount) + " teams");
    LineBuffer b;
    for (const char* line : {"1", "1", c.text, c.text, "2", "4", "5", c.text, "1"})
      b.AppendText(std::string(line) + "\n");
    TournamentData d = Untouched();
    d.teamCount = c.teamCount;
    d.laneCount = 2;
    d.roundCount = 1;
    d.byesPerRound = 2;
    ReadModeTemplate(d, b);
    EXPECT_EQ(d.teamA[0][0], c.expected);
    EXPECT_EQ(d.teamB[0][0], c.expected);
    // The fixed values after each tested line show that every line is taken by its position,
    // whatever the text on the line before.
    EXPECT_EQ(d.teamA[1][0], 4);
    EXPECT_EQ(d.teamB[1][0], 5);
    EXPECT_EQ(d.bye1[0], c.expected);
    EXPECT_EQ(d.bye2[0], 1);
  }
}

// A file edited by hand may claim more teams, lanes and rounds than the
// arrays hold; nothing may land outside them or name a slot that does not exist.
TEST(ReadModeTemplate, CountsBeyondTheArraysStayInside) {
  TournamentData d;
  d.teamCount = 99;
  d.laneCount = 40;
  d.roundCount = 61;
  d.byesPerRound = 2;
  d.returnRound = 1;
  d.swapStarter = 1;
  LineBuffer b;
  // Values 0 to 30, repeating; 30 blocks of 123 lines each need 3690 lines, so there are lines for
  // every round that fits.
  for (int i = 0; i < 10000; ++i) b.AppendText(Format("%d\n", i % 31));
  ReadModeTemplate(d, b);
  for (int r = 0; r < kMaxRounds; ++r) {
    for (int l = 0; l < kMaxLanes; ++l) {
      EXPECT_TRUE(d.teamA[l][r] >= 0 && d.teamA[l][r] <= kMaxTeams);
      EXPECT_TRUE(d.teamB[l][r] >= 0 && d.teamB[l][r] <= kMaxTeams);
    }
    EXPECT_TRUE(d.bye1[r] >= 0 && d.bye1[r] <= kMaxTeams);
  }
  // Round 31 (the first of the return half) is beyond the arrays; round 1
  // still starts at line 0 and the lanes past 15 keep their lines.
  const int block = 1 + 3 * 40 + 2;
  EXPECT_EQ(d.teamA[0][0], 2);
  EXPECT_EQ(d.bye1[0], (1 + 3 * 40) % 31);
  EXPECT_EQ(d.teamA[0][1], (block + 2) % 31);
  EXPECT_EQ(d.teamA[0][29], (29 * block + 2) % 31);
}

// Creates the Pirol_07/Modi folders below root_ before each test, after the fixture's own SetUp
// has run.
class LoadModeTemplateTest : public DriveCFixture {
 protected:
  void SetUp() override {
    DriveCFixture::SetUp();
    std::filesystem::create_directories(root_ / "Pirol_07" / "Modi");
  }
};

TEST_F(LoadModeTemplateTest, ReadsTheSavedTemplateOrNothing) {
  const ModeRow& row = *FindModeRow(12, 1, 2);
  LineBuffer saved = PatternTemplate(row.roundsSingle, row.laneCount, row.byesPerRound, row.teamCount);
  // The file holds only the single-round blocks; reading with a return round fills the second half
  // from them again.
  ASSERT_TRUE(saved.SaveToFile(std::string("C:\\Pirol_07\\Modi\\") + row.templateName));

  struct Case {
    int byeChoice;  // 1: no row, so no name
    const char* name;
    bool loads;
  } const cases[] = {
      {2, nullptr, true},  // nullptr: the name SelectModeTemplate gives
      {1, nullptr, false},
      {2, "Zwölf Mannschaften ohne Aussetzer.rtf", false},  // not installed
      {2, "..\\Modi\\Zwölf Mannschaften zwei Aussetzer.rtf", false},
  };
  for (const Case& c : cases) {
    TournamentData d = Untouched();
    d.teamCount = 12;
    d.returnRound = 1;
    d.swapStarter = 1;
    d.byeChoice = c.byeChoice;
    // With choice 1, 12 teams have no row, so the selected name is empty and the load must fail.
    const std::string selected = SelectModeTemplate(d);
    const std::string name = c.name != nullptr ? c.name : selected;
    SCOPED_TRACE("\"" + name + "\"");
    // Set by hand, because a failed lookup leaves the counts alone; this way every case reads the
    // same shape.
    d.laneCount = row.laneCount;
    d.roundCount = row.roundsWithReturn;
    d.byesPerRound = row.byesPerRound;
    LineBuffer buffer;
    // Leftover lines: after a successful load the pattern is read from its first block, so the
    // load replaces these lines rather than adding to them; after a failed load every team must
    // read as 0.
    buffer.AppendText("left over\n7\n");
    EXPECT_EQ(LoadModeTemplate(buffer, name), c.loads);
    ReadModeTemplate(d, buffer);
    const int h = row.roundsSingle;
    for (int r = 0; r < row.roundsWithReturn; ++r) {
      // Rounds from h on reuse block r - h with the sides swapped, since swapStarter is 1.
      const int k = r % h;
      for (int l = 0; l < row.laneCount; ++l) {
        EXPECT_EQ(d.teamA[l][r], c.loads ? PatternTeam(k, l, r < h ? 0 : 1, 12) : 0);
        EXPECT_EQ(d.teamB[l][r], c.loads ? PatternTeam(k, l, r < h ? 1 : 0, 12) : 0);
      }
      // This row has two byes per round, so bye2 carries the template's second bye line.
      EXPECT_EQ(d.bye2[r], c.loads ? PatternBye(k, 1, 12) : 0);
    }
  }
}

}  // namespace
}  // namespace pirol
