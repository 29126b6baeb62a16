// The results form on a mode template or a teams file it could not read
// (missing, cut short, no RTF): it says so at its opening, naming the file,
// and "OK" stores no round from the lanes and names it lacks, so that the
// stored results stay as they are.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "form3_test_support.h"
#include "support/damaged_files.h"
#include "tournament/mode_table.h"
#include "tournament/schedule.h"

namespace pirol::testing {
namespace {

using Answer = MessageAnswer;

constexpr char kName[] = "Winter";
constexpr int kTeams = 7;
constexpr int kLastRound = 6;

constexpr char kOpenedTeams[] = "Angezeigt werden die Mannschaften, soweit sie gelesen werden konnten.";
constexpr char kOpenedSchedule[] =
    "Angezeigt wird der Spielplan, soweit er gelesen werden konnte. 'OK' speichert mit ihm keine Runde.";
constexpr char kScheduleIncomplete[] = "Der Spielplan ist unvollständig; es wurde nichts gespeichert.";
constexpr char kTeamsNotKnown[] = "Die Runde wurde nicht gespeichert.";

enum class File { kTemplate, kTeams };
enum class Harm { kMissing, kCut, kNoRtf };

struct Case {
  const char* name;
  File file;
  Harm harm;
  int round;  // the round confirmed, 0-based
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Form3UnreadFiles : public Form3Test, public ::testing::WithParamInterface<Case> {
 protected:
  std::string TemplateName() const {
    TournamentData d;
    d.teamCount = kTeams;
    d.byeChoice = 1;
    return SelectModeTemplate(d);
  }
  std::string WindowsPath(File f) const {
    return f == File::kTemplate ? ModeTemplatePath(TemplateName()) : TeamsFilePath(kName);
  }
  std::filesystem::path Host(File f) const { return HostPath(WindowsPath(f)); }

  // Seven teams, every round played and stored.
  void StorePlayed() {
    WriteScratch(kName, kTeams);
    WriteTeams(kName, Clubs(kTeams));
    TournamentData d;
    d.teamCount = kTeams;
    d.byeChoice = 1;
    LineBuffer buf;
    ASSERT_TRUE(LoadModeTemplate(buf, SelectModeTemplate(d)));
    ReadModeTemplate(d, buf);
    for (int r = 0; r < d.roundCount; ++r)
      for (int l = 0; l < d.laneCount; ++l) {
        d.laneResultA[l][r] = 3 + (r + l) % 5;
        d.laneResultB[l][r] = 2 + (2 * r + l) % 7;
      }
    WriteRoundsText(d, buf);
    ASSERT_TRUE(buf.SaveToFile(RoundsFilePath(kName)));
  }
  void HarmFile(File f, Harm h) {
    const std::filesystem::path file = Host(f);
    switch (h) {
      case Harm::kMissing:
        std::filesystem::remove(file);
        break;
      case Harm::kCut:
        DamageFile(file, Damage::kCut);
        break;
      case Harm::kNoRtf:
        DamageFile(file, Damage::kNoRtf);
        break;
    }
  }
  std::string Unreadable(File f, const std::string& consequence) const {
    return UnreadableFileText(WindowsPath(f), consequence);
  }
  // The lanes (1-based) of the shown round that show no team on a side.
  std::vector<int> LanesWithoutNames() const {
    std::vector<int> lanes;
    for (int lane = 1; lane <= 3; ++lane)
      if (Lane(lane)[0].empty() || Lane(lane)[1].empty()) lanes.push_back(lane);
    return lanes;
  }
  void OpenOnHarmedFile(const Case& c) {
    StorePlayed();
    HarmFile(c.file, c.harm);
    MessageBox().Expect("Ergebnisse",
                        c.file == File::kTemplate ? Unreadable(c.file, kOpenedSchedule) : Unreadable(c.file, kOpenedTeams));
    Open();
    ASSERT_EQ(MessageBox().Pending(), 0u);
    if (c.round != 0) ChooseRound(c.round);
    ASSERT_EQ(MessageBox().Pending(), 0u);
    // The lanes the form could not read show nothing a user could enter.
    ASSERT_FALSE(LanesWithoutNames().empty());
  }
};

// While the file cannot be read, "OK" says so and stores nothing; the form
// stays open with the round.
TEST_P(Form3UnreadFiles, OkStoresNothingWhileTheFileCannotBeRead) {
  const Case c = GetParam();
  OpenOnHarmedFile(c);
  const std::string before = Snapshot(HostPath(RoundsFilePath(kName)));
  MessageBox().Expect("Ergebnisse", c.file == File::kTemplate ? Unreadable(c.file, kScheduleIncomplete)
                                                              : Unreadable(c.file, kTeamsNotKnown));
  Click(form->cb_ok_Ergebnisse);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(Snapshot(HostPath(RoundsFilePath(kName))), before);
  EXPECT_TRUE(failedWrites.empty());
  EXPECT_TRUE(form->IsValid());
}

// Teams read again whole before "OK": the lanes shown without names are
// shown again with their names and stored results, and nothing is stored
// until a second "OK" stores what the boxes now show.
// The form reads its template at the opening only; the teams it reads again.
class Form3TeamsReadAgain : public Form3UnreadFiles {};

TEST_P(Form3TeamsReadAgain, ShowTheLanesAgainBeforeAnythingIsStored) {
  const Case c = GetParam();
  OpenOnHarmedFile(c);
  const std::vector<int> lanes = LanesWithoutNames();
  const std::vector<std::string> stored = RoundsLines(kName);
  const std::string before = Snapshot(HostPath(RoundsFilePath(kName)));
  RemoveDamaged(Host(File::kTeams));
  WriteTeams(kName, Clubs(kTeams));
  std::string numbers;
  for (int lane : lanes) numbers += (numbers.empty() ? "" : ", ") + std::to_string(lane);
  MessageBox().Expect("Ergebnisse", "Die Namen der Mannschaften auf Bahn " + numbers +
                                        " wurden inzwischen geändert.\nDie Runde wurde nicht gespeichert. Bitte "
                                        "prüfen Sie die Ergebnisse und bestätigen Sie erneut mit OK.");
  Click(form->cb_ok_Ergebnisse);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(Snapshot(HostPath(RoundsFilePath(kName))), before);
  ASSERT_TRUE(form->IsValid());
  EXPECT_TRUE(LanesWithoutNames().empty());
  for (int lane : lanes) {
    const std::size_t k = static_cast<std::size_t>(27 * c.round + 2 * (lane - 1));
    EXPECT_EQ(Lane(lane)[2], stored[k]) << lane;
    EXPECT_EQ(Lane(lane)[3], stored[k + 1]) << lane;
  }

  MessageBox()
      .Expect("Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken", Answer::No)
      .Expect("Nächste Runde", "Wollen Sie die nächste Runde eingeben", Answer::No);
  Click(form->cb_ok_Ergebnisse);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  const std::vector<std::string> after = RoundsLines(kName);
  ASSERT_EQ(after.size(), stored.size());
  for (int lane = 1; lane <= 3; ++lane) {
    const std::size_t k = static_cast<std::size_t>(27 * c.round + 2 * (lane - 1));
    EXPECT_EQ(after[k], stored[k]) << lane;
    EXPECT_EQ(after[k + 1], stored[k + 1]) << lane;
  }
}

const Case kTeamsCases[] = {
    {"TeamsMissing", File::kTeams, Harm::kMissing, 0},
    {"TeamsCutShort", File::kTeams, Harm::kCut, 0},
    {"TeamsNoRtf", File::kTeams, Harm::kNoRtf, 0},
};
const Case kTemplateCases[] = {
    {"TemplateMissing", File::kTemplate, Harm::kMissing, kLastRound},
    {"TemplateCutShort", File::kTemplate, Harm::kCut, kLastRound},
    {"TemplateNoRtf", File::kTemplate, Harm::kNoRtf, kLastRound},
};
std::string CaseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Templates, Form3UnreadFiles, ::testing::ValuesIn(kTemplateCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Teams, Form3UnreadFiles, ::testing::ValuesIn(kTeamsCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Teams, Form3TeamsReadAgain, ::testing::ValuesIn(kTeamsCases), CaseName);

}  // namespace
}  // namespace pirol::testing
