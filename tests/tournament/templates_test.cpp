// The installed schedule templates, read the way the forms read them, must be
// fair tournaments for every mode, with and without return round.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tournament/mode_table.h"
#include "tournament/schedule.h"
#include "ui/core/line_buffer.h"
#include "ui/core/text.h"

namespace pirol {
namespace {

namespace fs = std::filesystem;

// Only the folder listing reads this path directly. The other tests load templates after SetUp has
// pointed PIROL_DRIVE_C at the temporary copy.
const fs::path kInstalledModi = fs::path(PIROL_SOURCE_DIR) / "installation" / "Pirol_07" / "Modi";

class InstalledTemplates : public ::testing::Test {
 protected:
  // Runs once for the suite. mkdtemp replaces the XXXXXX in place, which is why it gets the
  // string's writable buffer, and the copy repeats the source layout Pirol_07/Modi under the new
  // root.
  static void SetUpTestSuite() {
    std::string tmpl = (fs::temp_directory_path() / "pirol-templates-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    fs::create_directories(root_ / "Pirol_07");
    fs::copy(kInstalledModi, root_ / "Pirol_07" / "Modi", fs::copy_options::recursive);
  }
  static void TearDownTestSuite() { fs::remove_all(root_); }
  // The variable is overwritten for each test and removed in TearDown, so other suites never see
  // the copy's path.
  void SetUp() override { setenv("PIROL_DRIVE_C", root_.c_str(), 1); }
  void TearDown() override { unsetenv("PIROL_DRIVE_C"); }

  // The data as the forms have it after choosing and reading the schedule.
  static TournamentData Read(const ModeRow& row, int returnRound, int swapStarter, LineBuffer& buffer) {
    TournamentData d;
    d.teamCount = row.teamCount;
    // A row marked with kByeChoiceIgnored is selected with byeChoice 1.
    d.byeChoice = row.byeChoice == kByeChoiceIgnored ? 1 : row.byeChoice;
    d.returnRound = returnRound;
    d.swapStarter = swapStarter;
    const std::string name = SelectModeTemplate(d);
    EXPECT_EQ(name, row.templateName);
    EXPECT_TRUE(LoadModeTemplate(buffer, name)) << name;
    ReadModeTemplate(d, buffer);
    return d;
  }

  static inline fs::path root_;
};

TEST_F(InstalledTemplates, FolderHoldsExactlyTheTableNames) {
  std::set<std::string> expected, found;
  // Sets ignore order and duplicates, and the .keep file is left out of the folder side.
  for (const ModeRow& row : ModeTable) expected.insert(row.templateName);
  for (const auto& entry : fs::directory_iterator(kInstalledModi))
    if (entry.path().filename() != ".keep") found.insert(entry.path().filename().string());
  EXPECT_EQ(found, expected);
}

TEST_F(InstalledTemplates, LayoutIsOneBlockPerRoundOfOnePass) {
  for (const ModeRow& row : ModeTable) {
    SCOPED_TRACE(row.templateName);
    LineBuffer buffer;
    Read(row, 0, 0, buffer);
    // Each round takes one header line, three lines per lane and one line per bye. With 7 lanes
    // and 2 byes that is 1 + 21 + 2 = 24 lines, the block size the largest test uses.
    const int block = 1 + 3 * row.laneCount + row.byesPerRound;
    // Exactly the blocks of one pass: a last value, then nothing (at most the
    // empty text after the last break).
    const int lines = row.roundsSingle * block;
    EXPECT_NE(buffer.GetLine(lines - 1), "");
    EXPECT_EQ(buffer.GetLine(lines), "");
    EXPECT_LE(buffer.LineCount(), lines + 1);
    for (int r = 0; r < row.roundsSingle; ++r) {
      EXPECT_EQ(TextToInt(buffer.GetLine(r * block)), r + 1);
      for (int l = 0; l < row.laneCount; ++l)
        EXPECT_EQ(TextToInt(buffer.GetLine(r * block + 1 + 3 * l)), l + 1);
    }
  }
}

// Holds references to row and d, so it is only built as a temporary inside the test that owns
// both. first is 0 for the first pass and roundsSingle for the return pass.
struct PassCheck {
  const ModeRow& row;
  const TournamentData& d;
  int first;  // first round of the pass

  void Run() const {
    const int n = row.teamCount;
    const int lanes = row.laneCount;
    // Arrays have n + 1 entries so that team numbers 1 to n index them directly. meets uses only
    // [smaller][larger].
    std::vector<std::vector<int>> meets(n + 1, std::vector<int>(n + 1, 0));
    std::vector<std::vector<int>> onLane(n + 1, std::vector<int>(lanes, 0));
    std::vector<int> byes(n + 1, 0), shootsFirst(n + 1, 0), opponent(n + 1, 0), games(n + 1, 0);
    for (int r = first; r < first + row.roundsSingle; ++r) {
      SCOPED_TRACE("round " + std::to_string(r + 1));
      std::vector<int> seen(n + 1, 0);
      int emptyLanes = 0;
      for (int l = 0; l < lanes; ++l) {
        const int a = d.teamA[l][r], b = d.teamB[l][r];
        if (a == 0 && b == 0) {
          ++emptyLanes;
          continue;
        }
        // Stopping Run here keeps a bad team number from indexing past the arrays below.
        ASSERT_TRUE(a >= 1 && a <= n && b >= 1 && b <= n && a != b) << a << ":" << b;
        ++seen[a], ++seen[b];
        ++meets[std::min(a, b)][std::max(a, b)];
        ++shootsFirst[a], ++opponent[b];
        ++onLane[a][l], ++onLane[b][l];
        ++games[a], ++games[b];
      }
      // With two byes per round one lane stays empty; otherwise every lane is used.
      EXPECT_EQ(emptyLanes, row.byesPerRound == 2 ? 1 : 0);
      const int sitting[2] = {d.bye1[r], d.bye2[r]};
      for (int i = 0; i < 2; ++i) {
        if (i < row.byesPerRound) {
          ASSERT_TRUE(sitting[i] >= 1 && sitting[i] <= n) << sitting[i];
          ++seen[sitting[i]];
          ++byes[sitting[i]];
        } else {
          EXPECT_EQ(sitting[i], 0);
        }
      }
      // Each team plays or sits out exactly once per round.
      for (int t = 1; t <= n; ++t) EXPECT_EQ(seen[t], 1) << "team " << t;
    }

    std::vector<int> threeByes;
    for (int t = 1; t <= n; ++t) {
      SCOPED_TRACE("team " + std::to_string(t));
      if (row.byesPerRound == 2) {
        // With two byes a round, each team sits out two or three times, and the two teams that sit
        // three times are the only pair that never meet.
        EXPECT_TRUE(byes[t] == 2 || byes[t] == 3) << byes[t];
        if (byes[t] == 3) threeByes.push_back(t);
      } else {
        EXPECT_EQ(byes[t], row.byesPerRound);
      }
      EXPECT_LE(std::abs(shootsFirst[t] - opponent[t]), 1);
      // even is games over lanes rounded up. For 12 games on 7 lanes it is 2, so no lane may carry
      // a team more than 3 times.
      const int even = (games[t] + lanes - 1) / lanes;
      for (int l = 0; l < lanes; ++l) EXPECT_LE(onLane[t][l], even + 1) << "lane " << l + 1;
    }
    if (row.byesPerRound == 2) {
      // Guards the threeByes[0] and [1] reads below. Those run only for two-bye rows, and since
      // teams are pushed in rising order they match s < t.
      ASSERT_EQ(threeByes.size(), 2u);
    }
    for (int s = 1; s <= n; ++s) {
      for (int t = s + 1; t <= n; ++t) {
        const bool unmetPair = row.byesPerRound == 2 && s == threeByes[0] && t == threeByes[1];
        EXPECT_EQ(meets[s][t], unmetPair ? 0 : 1) << s << " vs " << t;
      }
    }
  }
};

TEST_F(InstalledTemplates, EveryModeIsAFairTournament) {
  for (const ModeRow& row : ModeTable) {
    for (int returnRound : {0, 1}) {
      for (int swap : {0, 1}) {
        SCOPED_TRACE(std::string(row.templateName) + " return " + std::to_string(returnRound) +
                     " swap " + std::to_string(swap));
        LineBuffer buffer;
        const TournamentData d = Read(row, returnRound, swap, buffer);
        ASSERT_EQ(d.roundCount, returnRound == 1 ? row.roundsWithReturn : row.roundsSingle);
        PassCheck{row, d, 0}.Run();
        // A team waits at most one round at a time, also into the return half.
        for (int r = 1; r < d.roundCount; ++r) {
          for (int t : {d.bye1[r], d.bye2[r]})
            EXPECT_FALSE(t != 0 && (t == d.bye1[r - 1] || t == d.bye2[r - 1]))
                << "team " << t << " sits out in rounds " << r << " and " << r + 1;
        }
        if (returnRound == 0) continue;
        PassCheck{row, d, row.roundsSingle}.Run();
        // The return pass repeats the first round by round, with sides exchanged when swap is 1
        // and the same byes.
        for (int k = 0; k < row.roundsSingle; ++k) {
          const int r = row.roundsSingle + k;
          for (int l = 0; l < row.laneCount; ++l) {
            EXPECT_EQ(d.teamA[l][r], swap == 1 ? d.teamB[l][k] : d.teamA[l][k]);
            EXPECT_EQ(d.teamB[l][r], swap == 1 ? d.teamA[l][k] : d.teamB[l][k]);
          }
          EXPECT_EQ(d.bye1[r], d.bye1[k]);
          EXPECT_EQ(d.bye2[r], d.bye2[k]);
        }
      }
    }
  }
}

TEST_F(InstalledTemplates, LargestScheduleRepeatsRoundOneSwappedInRoundSixteen) {
  const ModeRow* row = FindModeRow(14, 1, 2);
  ASSERT_NE(row, nullptr);
  LineBuffer buffer;
  const TournamentData d = Read(*row, 1, 1, buffer);
  EXPECT_EQ(d.roundCount, 30);
  EXPECT_EQ(d.laneCount, 7);
  // The file holds 15 blocks of 24 lines, so the second half of the 30 rounds comes from reading,
  // not from the file.
  EXPECT_NE(buffer.GetLine(15 * 24 - 1), "");
  EXPECT_EQ(buffer.GetLine(15 * 24), "");
  EXPECT_LE(buffer.LineCount(), 15 * 24 + 1);
  for (int l = 0; l < 7; ++l) {
    EXPECT_EQ(d.teamA[l][15], d.teamB[l][0]);
    EXPECT_EQ(d.teamB[l][15], d.teamA[l][0]);
  }
  // A nonzero bye keeps the equality below from passing on empty slots.
  EXPECT_NE(d.bye1[15], 0);
  EXPECT_EQ(d.bye1[15], d.bye1[0]);
  EXPECT_EQ(d.bye2[15], d.bye2[0]);
}

}  // namespace
}  // namespace pirol
