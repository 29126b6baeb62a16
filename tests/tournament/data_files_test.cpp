/*
 * Checks how tournament data moves between a record, a line buffer and the RTF data files below a
 * temporary drive C. Each test fills a TournamentData, turns it into lines with a Write function,
 * and stores them with a Save function, which empties the buffer whether it succeeds or fails. The
 * test then reads the file back with FileLines, a Load function or a Parse/Read function into a
 * fresh record and compares. DataFilesTest installs a write-failure handler that collects every
 * reported Windows path in reports_, so a test can check which saves failed and in what order.
 * Name judging, damaged-file loads, header, teams and rounds layouts, and the results reset each
 * have their own section.
 */
#include "tournament/data_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "support/damaged_files.h"
#include "support/drive_c.h"
#include "ui/core/file_io.h"
#include "ui/core/paths.h"
#include "ui/core/text.h"

namespace pirol {
namespace {

namespace fs = std::filesystem;

// Each line gets its own break, as Joined does. The buffer therefore also counts an empty line
// after the last break: two teams' 14 lines give a LineCount of 15 further down.
LineBuffer BufferOf(const std::vector<std::string>& lines) {
  LineBuffer buf;
  buf.SetText(Joined(lines));
  return buf;
}

// The lines of a saved data file, as the program reads it back.
std::vector<std::string> FileLines(const std::string& windowsPath) {
  // Goes through the program's own loader, so RTF escapes and paragraph marks are decoded just as
  // the program decodes them. The comparisons are therefore made on text lines, not on bytes.
  LineBuffer buf;
  buf.LoadFromFile(windowsPath);
  std::vector<std::string> lines;
  for (int i = 0; i < buf.LineCount(); ++i) lines.push_back(buf.GetLine(i));
  // Only the one empty line the buffer counts after the final break is dropped. A value line that
  // is itself empty stays: one team with empty members reads back as seven lines, the last three
  // "".
  if (!lines.empty() && lines.back().empty()) lines.pop_back();  // after the last break
  return lines;
}

// Builds names by byte length. "ä" is two UTF-8 bytes, so Repeat("ä", 114) is 228 bytes, the limit
// tested below, and Repeat("ä", 115) is 230 bytes, two over it.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The raw bytes of the RTF file, as opposed to the decoded lines of FileLines. Tests use it to
// compare two files byte for byte and to cut a file at a chosen byte.
std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file below dir, relative, sorted.
std::vector<std::string> FilesBelow(const fs::path& dir) {
  // The iterator without an error_code throws when dir is missing. The fixture's root always
  // exists, so the tests here never hit that.
  std::vector<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (!e.is_directory()) files.push_back(fs::relative(e.path(), dir).string());
  std::sort(files.begin(), files.end());
  return files;
}

// Adds the data folders of an installation to the fresh drive C. It also records write failures
// instead of letting them reach the user.
class DataFilesTest : public DriveCFixture {
 protected:
  void SetUp() override {
    DriveCFixture::SetUp();
    MakeDataTree();
    // SetWriteFailureHandler hands back the handler it replaces. That old handler is kept so it
    // can be put back later.
    previous_ = SetWriteFailureHandler([this](const std::string& path) { reports_.push_back(path); });
  }
  void TearDown() override {
    // Restored before the base TearDown and before the fixture dies. Otherwise the installed
    // lambda would still point at this fixture's reports_ after it is gone.
    SetWriteFailureHandler(previous_);
    DriveCFixture::TearDown();
  }

  // Windows paths of the failed saves, in the order they were reported.
  std::vector<std::string> reports_;
  WriteFailureHandler previous_;
};

// ---------------------------------------------------------------- paths

TEST(DataFilePaths, WindowsPathsOfTheFiles) {
  struct Case {
    std::string actual;
    const char* expected;
  };
  const Case cases[] = {
      {TournamentFilePath("Herbst"), "C:\\Pirol_07\\Turniere\\Herbst.rtf"},
      {kScratchHeaderPath, "C:\\Pirol_07\\zwischen"},
      {TeamsFileName("Herbst"), "Mannschaften_Herbst.rtf"},
      {TeamsFilePath("Herbst"), "C:\\Pirol_07\\Turniere\\Mannschaften\\Mannschaften_Herbst.rtf"},
      {RoundsFileName("Herbst"), "Runden_Herbst.rtf"},
      {RoundsFilePath("Herbst"), "C:\\Pirol_07\\Turniere\\Runden\\Runden_Herbst.rtf"},
      {ModeTemplatePath("Vier Mannschaften.rtf"), "C:\\Pirol_07\\Modi\\Vier Mannschaften.rtf"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// A name that makes no file name is never written, not even "zwischen", is
// reported by the path the program would have used, and reads as empty.
TEST_F(DataFilesTest, UnusableNamesNeverReachTheDisk) {
  // The teams file's name with its temporary sibling must fit a folder entry.
  const std::string names[] = {"", "a\\b", "..\\..\\x", "../../x", "a/b", "C:x", "CON", "nul.txt", "a\tb",
                               std::string(MaxTournamentNameBytes() + 1, 'x'), Repeat("ä", 115),
                               std::string(300, 'x')};
  // The names include empty, path separators of both kinds, climbing "..", a drive prefix,
  // reserved device names with and without an extension, a tab, and names one byte over the limit
  // or longer.
  for (const std::string& name : names) {
    SCOPED_TRACE("\"" + name + "\"");
    // Cleared per name, so the check on the next reports covers just this name's three saves.
    reports_.clear();
    TournamentData d = MainWindowData();
    d.teamCount = 4;
    d.laneCount = 2;
    d.roundCount = 3;
    LineBuffer buf;
    WriteTournamentHeader(d, name, buf);
    // A refused save still empties the buffer, exactly like one that reached the disk.
    EXPECT_FALSE(SaveTournamentFile(buf, name));
    EXPECT_EQ(buf.Text(), "");
    WriteTeamsText(d, buf);
    EXPECT_FALSE(SaveTeamsFile(buf, name));
    EXPECT_EQ(buf.Text(), "");
    WriteRoundsText(d, buf);
    EXPECT_FALSE(SaveRoundsFile(buf, name));
    EXPECT_EQ(buf.Text(), "");
    // One report per refused file, each named by the path the program would have built from the
    // bad name.
    EXPECT_EQ(reports_, (std::vector<std::string>{TournamentFilePath(name), TeamsFilePath(name), RoundsFilePath(name)}));
    // Nothing at all below the root, so the scratch header "zwischen" was not written either.
    EXPECT_TRUE(FilesBelow(root_).empty());

    // The buffer is filled first, so that the following check shows a refused load empties it
    // rather than leaving earlier text.
    buf.SetText("Rest\n");
    EXPECT_FALSE(LoadTeamsFile(buf, name));
    EXPECT_EQ(buf.Text(), "");
    buf.SetText("Rest\n");
    EXPECT_FALSE(LoadRoundsFile(buf, name));
    EXPECT_EQ(buf.Text(), "");
  }
}

// The whole file names are judged, not the bare name: each of these makes
// three file names this machine can write, the longest ones included.
TEST_F(DataFilesTest, NamesWhoseFilesCanBeWrittenAreTaken) {
  // Each name is accepted because of the full file names it yields. For ".", the files are "..rtf"
  // and "Mannschaften_..rtf", both ordinary names. "CONSOLE" and "CON x" are not the reserved
  // device name itself.
  const std::string names[] = {"Herbst ", "Cup.", "..", ".", " führend", "CONSOLE", "CON x",
                               std::string(MaxTournamentNameBytes(), 'x'), Repeat("ä", 114)};
  for (const std::string& name : names) {
    SCOPED_TRACE("\"" + name + "\"");
    EXPECT_EQ(JudgeTournamentName(name), FileNameFault::kNone);
    TournamentData d = MainWindowData();
    d.teamCount = 4;
    d.laneCount = 2;
    d.roundCount = 3;
    d.clubName[0] = name;
    LineBuffer buf;
    WriteTournamentHeader(d, name, buf);
    EXPECT_TRUE(SaveTournamentFile(buf, name));
    WriteTeamsText(d, buf);
    EXPECT_TRUE(SaveTeamsFile(buf, name));
    WriteRoundsText(d, buf);
    EXPECT_TRUE(SaveRoundsFile(buf, name));
    EXPECT_EQ(FileLines(TournamentFilePath(name)).at(5), name);
    ASSERT_TRUE(LoadTeamsFile(buf, name));
    EXPECT_EQ(buf.GetLine(1), name);
    EXPECT_TRUE(LoadRoundsFile(buf, name));
    EXPECT_TRUE(reports_.empty());
  }
  // 228 bytes is the longest accepted name. The next test shows 229 bytes fails as too long.
  EXPECT_EQ(MaxTournamentNameBytes(), 228u);
}

TEST(TournamentNames, FaultOfTheFirstFileNameThatFails) {
  struct Case {
    std::string name;
    FileNameFault fault;
  };
  const Case cases[] = {
      {"", FileNameFault::kEmpty},
      {"Wer?", FileNameFault::kCharacter},
      {"A/B", FileNameFault::kCharacter},
      {"Zeile\nZwei", FileNameFault::kCharacter},
      {"PRN", FileNameFault::kReserved},
      {"com1.Finale", FileNameFault::kReserved},
      {"LPT9 ", FileNameFault::kReserved},
      {std::string(229, 'x'), FileNameFault::kTooLong},
      {std::string(238, 'x'), FileNameFault::kTooLong},  // once taken, although its teams file could not be written
      {std::string(229, 'x') + "?", FileNameFault::kCharacter},
  };
  // The last case is too long as well as holding "?", yet it reports kCharacter. A bad character
  // therefore takes precedence over length.
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.name + "\"");
    EXPECT_EQ(JudgeTournamentName(c.name), c.fault);
    // Every fault, whatever kind, makes the name unusable.
    EXPECT_FALSE(IsUsableTournamentName(c.name));
  }
}

// The tree of a file whose name would lead elsewhere is never read either.
TEST_F(DataFilesTest, UnusableNamesAreNotRead) {
  // "Runden_a\..\..\Runden_x.rtf" below the rounds folder would be the
  // tournament folder's "Runden_x.rtf".
  fs::create_directories(root_ / "Pirol_07/Turniere/Runden/Runden_a");
  // These folders make the two-step climb in the names below resolve on the host.
  // "Mannschaften_a\..\.." leads back to the tournament folder.
  fs::create_directories(root_ / "Pirol_07/Turniere/Mannschaften/Mannschaften_a");
  LineBuffer buf;
  // A file with known text is placed where each climb would land. A load that followed the path
  // would bring "geheim" into the buffer.
  buf.AppendText("geheim\n");
  ASSERT_TRUE(buf.SaveToFile("C:\\Pirol_07\\Turniere\\Runden_x.rtf"));
  ASSERT_TRUE(buf.SaveToFile("C:\\Pirol_07\\Turniere\\Mannschaften_x.rtf"));
  // Backslash and slash are both tried, since the host resolves only the slash form on its own.
  for (const char* name : {"a\\..\\..\\Runden_x", "a/../../Runden_x"}) {
    EXPECT_FALSE(LoadRoundsFile(buf, name));
    EXPECT_EQ(buf.GetLine(0), "");
  }
  for (const char* name : {"a\\..\\..\\Mannschaften_x", "a/../../Mannschaften_x"}) {
    EXPECT_FALSE(LoadTeamsFile(buf, name));
    EXPECT_EQ(buf.GetLine(0), "");
  }
}

// What a command that writes back what it read must know of a load.
TEST_F(DataFilesTest, ALoadTellsAWholeFileFromAMissingAndADamagedOne) {
  const fs::path file = HostPath(RoundsFilePath("Herbst"));
  // The reset recreates the rounds folder, which a later step deletes. It removes whatever a
  // damage left, including a folder in the file's place, and writes a whole file with a long third
  // line.
  const auto reset = [&] {
    fs::create_directories(root_ / "Pirol_07/Turniere/Runden");
    testing::RemoveDamaged(file);
    LineBuffer buf = BufferOf({" 5", " 3", Repeat("x", 400)});
    ASSERT_TRUE(SaveRoundsFile(buf, "Herbst"));
  };
  LineBuffer buf;
  reset();
  // The load reports kWhole, and the lines come back in order.
  EXPECT_EQ(LoadRoundsFileJudged(buf, "Herbst"), FileRead::kWhole);
  EXPECT_EQ(buf.GetLine(1), " 3");
  fs::remove(file);
  // A missing file and a missing rounds folder both count as kMissing, not as damage.
  EXPECT_EQ(LoadRoundsFileJudged(buf, "Herbst"), FileRead::kMissing);
  fs::remove_all(root_ / "Pirol_07/Turniere/Runden");
  EXPECT_EQ(LoadRoundsFileJudged(buf, "Herbst"), FileRead::kMissing);
  // A name that makes no file name has no file, whatever its path would find.
  fs::create_directories(root_ / "Pirol_07/Turniere/Runden/Runden_a/b.rtf");
  // Name "a/b" would reach the folder made just above. For a usable name, a folder in the file's
  // place is damage. Here the name has no file at all, so the result is kMissing.
  EXPECT_EQ(LoadRoundsFileJudged(buf, "a/b"), FileRead::kMissing);
  for (const testing::DamageCase& c : testing::DamageCases()) {
    SCOPED_TRACE(c.what);
    reset();
    // DamageFile returns false when the process can still read the file, as the superuser can
    // without read permission. The case is then skipped instead of expecting kDamaged.
    if (!testing::DamageFile(file, c.damage)) continue;
    EXPECT_EQ(LoadRoundsFileJudged(buf, "Herbst"), FileRead::kDamaged);
  }
}

// A damaged file's lines count as read up to the last paragraph mark the
// load found, the one right before the cut too.
TEST_F(DataFilesTest, LinesReadToTheirEndOfACutFile) {
  const fs::path file = HostPath(TeamsFilePath("Herbst"));
  LineBuffer out = BufferOf({"1", "Verein 1", "Anna", "Berta"});
  ASSERT_TRUE(SaveTeamsFile(out, "Herbst"));
  const std::string bytes = Bytes(file);
  const std::size_t anna = bytes.find("Anna");
  ASSERT_NE(anna, std::string::npos);
  // The paragraph mark "\par" is four bytes, followed by a two-byte line end. So mark + 4 is just
  // after the mark, and mark + 6 is just after its line end.
  const std::size_t mark = anna + 4;  // its paragraph mark and line end follow
  struct Case {
    const char* what;
    std::size_t size;
    int lines;
  };
  // A line counts as read only once its full "\par" is in the file. A cut at mark + 3 leaves "\pa"
  // and still gives 2 lines. A cut at mark + 4 gives 3.
  const Case cases[] = {
      {"inside the third line", anna + 2, 2},
      {"right before its mark", mark, 2},
      {"inside its mark", mark + 3, 2},
      {"right after its mark", mark + 4, 3},
      {"after the mark's line end", mark + 6, 3},
      {"one byte into the fourth line", mark + 7, 3},
      // The text ends with a break, so the document with an empty last line.
      {"right after the empty last line's mark", bytes.size() - 1, 5},
  };
  LineBuffer in;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The file is replaced by its first c.size bytes, and every case starts again from the same
    // whole file.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes.substr(0, c.size);
    const FileRead read = LoadTeamsFileJudged(in, "Herbst");
    ASSERT_EQ(read, FileRead::kDamaged);
    // LinesReadToTheirEnd counts the lines from the top whose paragraph mark the damaged load
    // found.
    EXPECT_EQ(LinesReadToTheirEnd(in, read), c.lines);
    // Whatever was read of the line the cut went through is no line read whole.
    EXPECT_EQ(in.GetLine(2), c.size <= mark ? std::string("Anna").substr(0, c.size - anna) : "Anna");
  }
  // Read whole, or not there: every line counts, so that nothing is held back.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  FileRead read = LoadTeamsFileJudged(in, "Herbst");
  // For a whole or a missing file the count is int's maximum. A caller that limits what it writes
  // back by this count then keeps every line.
  EXPECT_EQ(LinesReadToTheirEnd(in, read), std::numeric_limits<int>::max());
  fs::remove(file);
  read = LoadTeamsFileJudged(in, "Herbst");
  EXPECT_EQ(LinesReadToTheirEnd(in, read), std::numeric_limits<int>::max());
  // Text put in by hand ended with no mark a file gave.
  in.SetText("a\nb");
  // With a damaged read, only "a" ends in a break. "b" has none, so 1 line counts, not 2.
  EXPECT_EQ(LinesReadToTheirEnd(in, FileRead::kDamaged), 1);
}

TEST_F(DataFilesTest, FailedSaveInMissingFolderIsReported) {
  // The whole tournament folder is removed, so both the header and the teams save have nowhere to
  // go.
  fs::remove_all(root_ / "Pirol_07/Turniere");
  TournamentData d;
  d.teamCount = 4;
  LineBuffer buf;
  WriteTournamentHeader(d, "Herbst", buf);
  EXPECT_FALSE(SaveTournamentFile(buf, "Herbst"));
  WriteTeamsText(d, buf);
  EXPECT_FALSE(SaveTeamsFile(buf, "Herbst"));
  // Each failed save reports its own path, in the order the saves were made.
  EXPECT_EQ(reports_, (std::vector<std::string>{TournamentFilePath("Herbst"), TeamsFilePath("Herbst")}));
  // The two header files are one step: "zwischen" is not written either.
  EXPECT_EQ(FilesBelow(root_), std::vector<std::string>{});
}

// The savers of several files: one report naming the file that failed, no
// file changed, both buffers emptied; the header saver that replaces a stored
// tournament removes its teams and rounds with the same step.
TEST_F(DataFilesTest, SeveralFilesAreSavedAsOneStep) {
  fs::create_directories(root_ / "Pirol_07");
  // Writes directly through LineBuffer, bypassing the data-file savers and their reports. The
  // ASSERT inside the lambda returns only from the lambda.
  auto save = [](const std::string& path, const std::string& text) {
    LineBuffer buf;
    buf.SetText(text);
    ASSERT_TRUE(buf.SaveToFile(path));
  };
  // Each of the two files is made the failing one in turn. This shows no order of writing can
  // leave a half-done pair.
  for (const bool teamsFails : {true, false}) {
    SCOPED_TRACE(teamsFails ? "teams read-only" : "rounds read-only");
    save(TeamsFilePath("Herbst"), "alt\n");
    save(RoundsFilePath("Herbst"), " 0\n");
    const std::string failing = teamsFails ? TeamsFilePath("Herbst") : RoundsFilePath("Herbst");
    // Mode 0444 takes write permission away from this one file only.
    ASSERT_EQ(::chmod(HostPath(failing).c_str(), 0444), 0);
    LineBuffer rounds, teams;
    rounds.SetText(" 2\n");
    teams.SetText("neu\n");
    reports_.clear();
    // Only one report, naming the file that could not be written. Neither file changes, and both
    // buffers are emptied, the one that could have been written too.
    EXPECT_FALSE(SaveRoundsAndTeamsFiles(rounds, teams, "Herbst"));
    EXPECT_EQ(reports_, std::vector<std::string>{failing});
    EXPECT_EQ(FileText(TeamsFilePath("Herbst")), "alt\n");
    EXPECT_EQ(FileText(RoundsFilePath("Herbst")), " 0\n");
    EXPECT_TRUE(rounds.Text().empty() && teams.Text().empty());
    // Write permission comes back, so the same pair must now save and replace both files.
    ASSERT_EQ(::chmod(HostPath(failing).c_str(), 0644), 0);
    rounds.SetText(" 2\n");
    teams.SetText("neu\n");
    EXPECT_TRUE(SaveRoundsAndTeamsFiles(rounds, teams, "Herbst"));
    EXPECT_EQ(FileText(TeamsFilePath("Herbst")), "neu\n");
    EXPECT_EQ(FileText(RoundsFilePath("Herbst")), " 2\n");
  }
  LineBuffer header;
  header.SetText(" 7\n");
  reports_.clear();
  // kRemove makes the header save also delete the stored teams and rounds files of that name.
  EXPECT_TRUE(SaveTournamentFile(header, "Herbst", StoredTeamsAndRounds::kRemove));
  EXPECT_TRUE(reports_.empty());
  // Only the header and the scratch copy remain. The teams and rounds files from the loop above
  // are gone.
  EXPECT_EQ(FilesBelow(root_), (std::vector<std::string>{"Pirol_07/Turniere/Herbst.rtf", "Pirol_07/zwischen"}));
}

// ---------------------------------------------------------------- header

struct HeaderWriteCase {
  int teamCount, laneCount, byeChoice, returnRound, swapStarter;
  const char* name;
  std::vector<std::string> lines;
};

TEST_F(DataFilesTest, TournamentFileHoldsTenLinesAndZwischenTheSame) {
  const HeaderWriteCase cases[] = {
      {8, 4, 1, 0, 0, "Herbst",
       {" 8", " 4", " 1", " 0", " 0", "Herbst", "12.10.2024", "Jörg Maß", "Ute \\Öz {x}", "EC Grün-Weiß"}},
      {15, 7, 0, 1, 1, "Große Runde",
       {"15", " 7", " 0", " 1", " 1", "Große Runde", "12.10.2024", "Jörg Maß", "Ute \\Öz {x}", "EC Grün-Weiß"}},
      {12, 6, 2, 1, 0, "Cup {24}",
       {"12", " 6", " 2", " 1", " 0", "Cup {24}", "12.10.2024", "Jörg Maß", "Ute \\Öz {x}", "EC Grün-Weiß"}},
  };
  for (const HeaderWriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    TournamentData d = MainWindowData();
    d.teamCount = c.teamCount;
    d.laneCount = c.laneCount;
    d.byeChoice = c.byeChoice;
    d.returnRound = c.returnRound;
    d.swapStarter = c.swapStarter;
    // Set to another value to show the header takes its name from the argument.
    d.tournamentName = "not this one";  // the main window passes its global name
    d.tournamentDate = "12.10.2024";
    d.competitionManager = "Jörg Maß";
    d.referee = "Ute \\Öz {x}";
    d.organisingClub = "EC Grün-Weiß";

    // The buffer held the teams of 15 teams before.
    TournamentData teams;
    // Fifteen teams of seven lines are 105 lines, plus the empty line after the last break: 106. A
    // header that only overwrote its first ten lines would leave the rest behind.
    teams.teamCount = 15;
    for (int t = 0; t < 15; ++t) teams.clubName[t] = "Verein " + std::to_string(t);
    LineBuffer buf;
    WriteTeamsText(teams, buf);
    ASSERT_EQ(buf.LineCount(), 106);

    WriteTournamentHeader(d, c.name, buf);
    // The buffer holds exactly the ten header lines and nothing of the earlier 106.
    EXPECT_EQ(buf.Text(), Joined(c.lines));
    EXPECT_TRUE(SaveTournamentFile(buf, c.name));
    // As with every saver, a successful save leaves the buffer empty.
    EXPECT_EQ(buf.Text(), "");
    EXPECT_EQ(FileLines(TournamentFilePath(c.name)), c.lines);
    // "zwischen" is a byte-identical copy of the tournament file, written by the same save.
    EXPECT_EQ(Bytes(HostPath(TournamentFilePath(c.name))), Bytes(HostPath(kScratchHeaderPath)));
    EXPECT_TRUE(reports_.empty());
  }
}

struct HeaderReadCase {
  const char* what;
  std::vector<std::string> lines;
  TournamentHeader expected;
};

// The five texts default to "", which is what a file too short to hold those lines reads as.
TournamentHeader Header(std::string teamCountText, int teams, int lanes, int bye, int ret, int swap,
                        std::string name = "", std::string date = "", std::string manager = "",
                        std::string referee = "", std::string club = "") {
  return {std::move(teamCountText), teams, lanes, bye, ret, swap, std::move(name),
          std::move(date), std::move(manager), std::move(referee), std::move(club)};
}

// The reading rules, as the expected values show. teamCountText keeps the raw line, and "10 Teams"
// counts as 10. Swap is 1 only for the exact text " 1": "1", " 1 " and "  1" all give 0. Return
// round is 1 for any nonzero number, " 2" and "-1" alike, and 0 for "ja". Bye " 2" stays 2.
// Missing lines give 0 and "". Text fields keep their leading and trailing blanks.
const HeaderReadCase kHeaderReads[] = {
    {"complete", {" 8", " 4", " 1", " 0", " 1", "Herbst", "1.1.", "WL", "SR", "EC"},
     Header(" 8", 8, 4, 1, 0, 1, "Herbst", "1.1.", "WL", "SR", "EC")},
    {"swap without blank", {" 8", " 4", " 0", " 1", "1"}, Header(" 8", 8, 4, 0, 1, 0)},
    {"swap with trailing blank", {" 8", " 4", " 0", " 1", " 1 "}, Header(" 8", 8, 4, 0, 1, 0)},
    {"swap with two blanks", {" 8", " 4", " 0", " 1", "  1"}, Header(" 8", 8, 4, 0, 1, 0)},
    {"return round 2", {" 8", " 4", " 2", " 2", " 0"}, Header(" 8", 8, 4, 2, 1, 0)},
    {"return round -1", {"9", "4", "0", "-1", "0"}, Header("9", 9, 4, 0, 1, 0)},
    {"return round text", {"9", "4", "0", "ja", "0"}, Header("9", 9, 4, 0, 0, 0)},
    {"count with word", {"10 Teams", " 5"}, Header("10 Teams", 10, 5, 0, 0, 0)},
    {"three lines only", {" 6", " 3", " 2"}, Header(" 6", 6, 3, 2, 0, 0)},
    {"empty file", {}, Header("", 0, 0, 0, 0, 0)},
    {"leading blanks kept", {" 4", " 2", " 1", " 0", " 0", " Name", "  ", "", "", " x "},
     Header(" 4", 4, 2, 1, 0, 0, " Name", "  ", "", "", " x ")},
};

// Compared field by field, so a failure names the field instead of the whole struct.
void ExpectHeader(const TournamentHeader& a, const TournamentHeader& e) {
  EXPECT_EQ(a.teamCountText, e.teamCountText);
  EXPECT_EQ(a.teamCount, e.teamCount);
  EXPECT_EQ(a.laneCount, e.laneCount);
  EXPECT_EQ(a.byeChoice, e.byeChoice);
  EXPECT_EQ(a.returnRound, e.returnRound);
  EXPECT_EQ(a.swapStarter, e.swapStarter);
  EXPECT_EQ(a.tournamentName, e.tournamentName);
  EXPECT_EQ(a.tournamentDate, e.tournamentDate);
  EXPECT_EQ(a.competitionManager, e.competitionManager);
  EXPECT_EQ(a.referee, e.referee);
  EXPECT_EQ(a.organisingClub, e.organisingClub);
}

TEST(HeaderRead, LinesByTheReadRules) {
  for (const HeaderReadCase& c : kHeaderReads) {
    SCOPED_TRACE(c.what);
    ExpectHeader(ParseTournamentHeader(BufferOf(c.lines)), c.expected);
  }
}

// The results form's reading takes the record's values from every line but
// the name and keeps no text of line 0.
TEST(HeaderRead, ResultsFormReadingLeavesTheName) {
  for (const HeaderReadCase& c : kHeaderReads) {
    SCOPED_TRACE(c.what);
    TournamentData d;
    // Name, swap and return round are preset. The name must survive the read. Swap and return
    // round must be overwritten, with 0 where the case reads 0.
    d.tournamentName = "unverändert";
    d.swapStarter = 1;
    d.returnRound = 1;
    ReadTournamentHeader(d, BufferOf(c.lines));
    const TournamentHeader& e = c.expected;
    EXPECT_EQ(d.tournamentName, "unverändert");
    EXPECT_EQ(d.teamCount, e.teamCount);
    EXPECT_EQ(d.laneCount, e.laneCount);
    EXPECT_EQ(d.byeChoice, e.byeChoice);
    EXPECT_EQ(d.returnRound, e.returnRound);
    EXPECT_EQ(d.swapStarter, e.swapStarter);
    EXPECT_EQ(d.tournamentDate, e.tournamentDate);
    EXPECT_EQ(d.competitionManager, e.competitionManager);
    EXPECT_EQ(d.referee, e.referee);
    EXPECT_EQ(d.organisingClub, e.organisingClub);
  }
}

TEST_F(DataFilesTest, HeaderRoundTripAndMissingScratchFile) {
  TournamentData d = MainWindowData();
  d.teamCount = 11;
  d.laneCount = 5;
  // Both set to 1. Their reading back as 1 shows the writer produces the exact " 1" the swap rule
  // accepts.
  d.returnRound = 1;
  d.swapStarter = 1;
  d.tournamentDate = "So, 3. März";
  LineBuffer buf;
  WriteTournamentHeader(d, "Frühjahr", buf);
  ASSERT_TRUE(SaveTournamentFile(buf, "Frühjahr"));

  // The scratch file comes from the save above, which writes it alongside the tournament file.
  ASSERT_TRUE(LoadScratchFile(buf));
  ExpectHeader(ParseTournamentHeader(buf), Header("11", 11, 5, 1, 1, 1, "Frühjahr", "So, 3. März"));
  EXPECT_EQ(buf.GetLine(12), "");
  EXPECT_EQ(TextToInt(buf.GetLine(12)), 0);

  fs::remove(root_ / "Pirol_07/zwischen");
  // Without "zwischen" the load fails, and the buffer parses as an empty header.
  EXPECT_FALSE(LoadScratchFile(buf));
  ExpectHeader(ParseTournamentHeader(buf), Header("", 0, 0, 0, 0, 0));
}

// ---------------------------------------------------------------- teams

TournamentData Teams(int count, const std::string& tag) {
  // Builds a record with recognisable values in each team slot. The tag marks which record a value
  // came from.
  TournamentData d;
  d.teamCount = count;
  // The bound keeps a count above kMaxTeams, as in the hand-edited cases, from writing past the
  // slot arrays.
  for (int t = 0; t < count && t < kMaxTeams; ++t) {
    // Start number texts are unpadded, so the file's first line for team t is t + 1 with no
    // leading blank.
    d.startNumberText[t] = Format("%d", t + 1);
    d.clubName[t] = tag + " Verein Nr. " + std::to_string(t + 1);
    d.member1[t] = "Spielführer " + std::to_string(t);
    d.member2[t] = "Zweiter " + std::to_string(t);
    d.member3[t] = "Dritter " + std::to_string(t);
    d.member4[t] = "Vierter " + std::to_string(t);
    d.member5[t] = "Fünfter " + std::to_string(t);
  }
  return d;
}

TEST_F(DataFilesTest, EightTeamsMakeFiftySixLines) {
  TournamentData d = Teams(8, "EC");
  LineBuffer buf;
  WriteTeamsText(d, buf);
  ASSERT_TRUE(SaveTeamsFile(buf, "Herbst"));
  EXPECT_EQ(buf.Text(), "");
  const std::vector<std::string> lines = FileLines(TeamsFilePath("Herbst"));
  // Eight teams times seven lines give 56 lines.
  ASSERT_EQ(lines.size(), 56u);
  for (int t = 0; t < 8; ++t) {
    // Each team's block is seven lines: start number, club, then the five members.
    EXPECT_EQ(lines[7 * t], std::to_string(t + 1));
    EXPECT_EQ(lines[7 * t + 1], d.clubName[t]);
    EXPECT_EQ(lines[7 * t + 6], d.member5[t]);
  }
}

struct TeamsReadCase {
  const char* what;
  int written;   // teams in the file; -1: no file
  int readWith;  // teamCount of the reader
};

// The file for 10 read with 8 takes its first 8 teams. The file for 8 read with 10 fills slots 8
// and 9 with empty values. A negative count covers no slot. The hand-edited count 45 covers every
// slot.
const TeamsReadCase kTeamsReads[] = {
    {"same count", 8, 8},
    {"file for 10 read with 8", 10, 8},
    {"file for 8 read with 10", 8, 10},
    {"no file", -1, 6},
    {"hand-edited count above the slots", 30, 45},
    {"negative count", 8, -3},
};

// Slots below the reader's count hold the file's lines (empty where the file
// ends); slots from the count on keep what they held.
TEST_F(DataFilesTest, ReadTeamsCoversExactlyItsSlots) {
  for (const TeamsReadCase& c : kTeamsReads) {
    SCOPED_TRACE(c.what);
    // The previous case's file is removed, so the "no file" case really finds none.
    fs::remove(HostPath(TeamsFilePath("T")));
    const TournamentData written = Teams(c.written < 0 ? 0 : c.written, "W");
    if (c.written >= 0) {
      LineBuffer out;
      WriteTeamsText(written, out);
      ASSERT_TRUE(SaveTeamsFile(out, "T"));
    }
    // Every slot is preset with "Alt" values, which show which slots ReadTeams touched.
    TournamentData d = Teams(kMaxTeams, "Alt");
    d.teamCount = c.readWith;
    LineBuffer buf;
    // The load succeeds exactly when a file was written for this case.
    EXPECT_EQ(LoadTeamsFile(buf, "T"), c.written >= 0);
    ReadTeams(d, buf);
    const TournamentData old = Teams(kMaxTeams, "Alt");
    for (int t = 0; t < kMaxTeams; ++t) {
      SCOPED_TRACE(t);
      // A slot is covered when it lies below the reader's count, and in the file when below the
      // written count.
      const bool covered = t < c.readWith;
      const bool inFile = t < c.written;
      const TournamentData& src = covered ? written : old;
      if (covered && !inFile) {
        EXPECT_EQ(d.startNumberText[t], "");
        EXPECT_EQ(d.startNumber[t], 0);
        EXPECT_EQ(d.clubName[t], "");
        EXPECT_EQ(d.member1[t], "");
        EXPECT_EQ(d.member5[t], "");
      } else {
        EXPECT_EQ(d.startNumberText[t], src.startNumberText[t]);
        EXPECT_EQ(d.clubName[t], src.clubName[t]);
        EXPECT_EQ(d.member1[t], src.member1[t]);
        EXPECT_EQ(d.member2[t], src.member2[t]);
        EXPECT_EQ(d.member3[t], src.member3[t]);
        EXPECT_EQ(d.member4[t], src.member4[t]);
        EXPECT_EQ(d.member5[t], src.member5[t]);
        if (covered) {
          // Covered slots also get startNumber, converted from the start number text, which is t +
          // 1 here.
          EXPECT_EQ(d.startNumber[t], t + 1);
        }
      }
    }
  }
}

// Values the teams form can produce come back unchanged and in place.
TEST_F(DataFilesTest, TeamValuesSurviveWriteAndRead) {
  TournamentData d;
  d.teamCount = 4;
  // " 3", "" and "12a" are texts the form can hold. They come back as written, not reformatted.
  d.startNumberText = {" 3", "", "12a", "4"};
  d.clubName = {"ESV Höß n_a", "", "Verein {A} \\B", "EC Ober-Ägypten abz_2 d_q"};
  d.member1 = {std::string(100, 'x') + "ä", "", " Führend", "Ëmil"};
  d.member5 = {"", "", "Letzter ", "ß"};
  LineBuffer buf;
  WriteTeamsText(d, buf);
  ASSERT_TRUE(SaveTeamsFile(buf, "Werte"));
  TournamentData back;
  back.teamCount = 4;
  // The load result is not checked here. A failure would show in the compared values.
  LoadTeamsFile(buf, "Werte");
  ReadTeams(back, buf);
  for (int t = 0; t < 4; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(back.startNumberText[t], d.startNumberText[t]);  // not formatted again
    EXPECT_EQ(back.startNumber[t], TextToInt(d.startNumberText[t]));
    EXPECT_EQ(back.clubName[t], d.clubName[t]);
    EXPECT_EQ(back.member1[t], d.member1[t]);
    // member2 was never set, so it must come back empty in every slot.
    EXPECT_EQ(back.member2[t], "");
    EXPECT_EQ(back.member5[t], d.member5[t]);
  }
}

// A line break in a value would move every later line; it is stored as a blank.
// Every control character but the tab becomes a blank: a line break would
// shift the later lines, and other readers drop the rest or end a line there.
TEST(TeamsText, ControlCharactersInValuesBecomeBlanks) {
  struct Case {
    std::string value;
    std::string line;
  };
  // Each control character becomes exactly one blank. U+0085 and U+009F are two UTF-8 bytes each,
  // yet give one blank each. A byte that is not a character becomes one blank too, and the tab is
  // kept.
  const Case cases[] = {
      {"Zwei\nZeilen\r", "Zwei Zeilen "},
      {"EC\x01" "Eis\x1F", "EC Eis "},
      {"a\x0B\x0C\x1B""b", "a   b"},
      {std::string("Nul\0l", 5), "Nul l"},
      {"Entf\x7F", "Entf "},
      {"C1\u0085\u009F", "C1  "},
      {"Tab\tbleibt", "Tab\tbleibt"},
      {"Müller \u0080ß", "Müller  ß"},  // U+0080 is a control; ü and ß are not
      {"Grün\x81", "Grün "},             // a byte that is no character of code page 1252
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TournamentData d;
    d.teamCount = 2;
    d.clubName[0] = c.value;
    d.clubName[1] = "B";
    LineBuffer buf;
    WriteTeamsText(d, buf);
    // Two teams give 14 lines plus the empty line after the break. A break kept inside a value
    // would have added a line.
    EXPECT_EQ(buf.LineCount(), 15);
    EXPECT_EQ(buf.GetLine(1), c.line);
    EXPECT_EQ(buf.GetLine(8), "B");
  }
}

// The saved file holds no control character at all, and reads back line for line.
TEST_F(DataFilesTest, SavedFilesHoldNoControlCharacters) {
  TournamentData d = MainWindowData();
  d.teamCount = 1;
  d.clubName[0] = "EC\x01" "Eis\x1F";
  d.member1[0] = "Jörg\x7F\u0085";
  LineBuffer buf;
  WriteTeamsText(d, buf);
  ASSERT_TRUE(SaveTeamsFile(buf, "Kontrolle"));
  const std::string bytes = Bytes(HostPath(TeamsFilePath("Kontrolle")));
  // No escaped byte starting with 0 or 1, that is, no control character hidden as an RTF escape.
  EXPECT_EQ(bytes.find("\\'0"), std::string::npos);
  EXPECT_EQ(bytes.find("\\'1"), std::string::npos);
  // Below 0x20 only CR and LF appear, and DEL (0x7F) never does.
  for (unsigned char c : bytes) EXPECT_TRUE(c >= 0x20 ? c != 0x7F : c == '\r' || c == '\n') << int(c);
  // "Jörg" is followed by two blanks: one for DEL, one for U+0085.
  EXPECT_EQ(FileLines(TeamsFilePath("Kontrolle")), (std::vector<std::string>{"", "EC Eis ", "Jörg  ", "", "", "", ""}));
}

// A teams file edited in a word processor with Central European names in a
// font of that character set and \'xx escapes: read right, and kept by the
// next save.
TEST_F(DataFilesTest, NamesInAFontsCharacterSetSurviveReadAndSave) {
  // The escaped bytes after \f0 belong to that font's character set, 238. Those after \f1 belong
  // to character set 0. The expected names below show each read in its own font's set.
  const std::string wordPad =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil\\fcharset238 Arial;}"
      "{\\f1\\fnil\\fcharset0 Arial;}}\r\n{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1\r\n"
      "\\pard\\f0\\fs20 1\\par\r\n\\'c8l\\'e1nek Praha\\par\r\n\\'a3ukasz \\'8aafa\\'f8\\'edk\\par\r\n"
      "\\f1 M\\'fcller\\par\r\n\\par\r\n\\par\r\n\\par\r\n}\r\n";
  // Writes the bytes as they are, bypassing the program's RTF writer. The file then looks as a
  // word processor left it.
  ASSERT_TRUE(WriteFileAtomically(HostPath(TeamsFilePath("Prag")), wordPad));
  TournamentData d = MainWindowData();
  d.teamCount = 1;
  LineBuffer buf;
  ASSERT_TRUE(LoadTeamsFile(buf, "Prag"));
  ReadTeams(d, buf);
  EXPECT_EQ(d.clubName[0], "Článek Praha");
  EXPECT_EQ(d.member1[0], "Łukasz Šafařík");
  EXPECT_EQ(d.member2[0], "Müller");
  // The next save writes the names in the program's own way. The reload shows they survive
  // unchanged.
  WriteTeamsText(d, buf);
  ASSERT_TRUE(SaveTeamsFile(buf, "Prag"));
  EXPECT_EQ(FileLines(TeamsFilePath("Prag")),
            (std::vector<std::string>{"1", "Článek Praha", "Łukasz Šafařík", "Müller", "", "", ""}));
}

// ---------------------------------------------------------------- rounds

TournamentData RoundsRecord(int teams, int lanes, int rounds) {
  // Fills every covered round, lane and team with values that vary by position. For round 0, lane
  // 0 gives 0 and 100, so a three-digit lane result appears.
  TournamentData d;
  d.teamCount = teams;
  d.laneCount = lanes;
  d.roundCount = rounds;
  for (int r = 0; r < d.Rounds(); ++r) {
    for (int l = 0; l < d.Lanes(); ++l) {
      d.laneResultA[l][r] = (r * 7 + l * 3) % 31;
      d.laneResultB[l][r] = (r * 5 + l) % 100 == 0 ? 100 : (r + l) % 23;
    }
    for (int t = 0; t < d.Teams(); ++t) {
      d.gamePoints[t][r] = (r + t) % 3;
      d.plusPoints[t][r] = (r * 11 + t) % 40;
      d.minusPoints[t][r] = (r + t * 13) % 40;
    }
  }
  return d;
}

struct RoundsLayoutCase {
  int teams, lanes, rounds;
  int blockLines;
  int totalLines;
  int checkRound;
  int checkStart;
};

// Each block is 2 × lanes + 3 × teams lines, and the blocks follow round by round. For 8 teams on
// 4 lanes a block is 8 + 24 = 32 lines, 7 rounds make 224, and round 2 starts at 64. For 15 teams
// on 7 lanes it is 59 lines, 1770 in all, and round 29 starts at 29 × 59 = 1711.
const RoundsLayoutCase kRoundsLayouts[] = {
    {8, 4, 7, 32, 224, 2, 64},
    {15, 7, 30, 59, 1770, 29, 1711},
    {4, 2, 3, 16, 48, 1, 16},
    {5, 2, 10, 19, 190, 9, 171},
};

TEST_F(DataFilesTest, RoundsFileBlocksAndRoundTrip) {
  for (const RoundsLayoutCase& c : kRoundsLayouts) {
    SCOPED_TRACE(std::to_string(c.teams) + " teams, " + std::to_string(c.lanes) + " lanes");
    const TournamentData d = RoundsRecord(c.teams, c.lanes, c.rounds);
    EXPECT_EQ(RoundBlockLines(d), c.blockLines);
    EXPECT_EQ(RoundBlockStart(d, c.checkRound), c.checkStart);

    LineBuffer buf;
    // The buffer holds a long leftover line. The write must replace it, not add to it.
    buf.SetText(std::string(5000, 'x') + "\n");  // whatever the buffer held before
    WriteRoundsText(d, buf);
    ASSERT_TRUE(SaveRoundsFile(buf, "R"));
    const std::vector<std::string> lines = FileLines(RoundsFilePath("R"));
    ASSERT_EQ(static_cast<int>(lines.size()), c.totalLines);
    const int r = c.checkRound;
    const int k = c.checkStart;
    for (int l = 0; l < c.lanes; ++l) {
      // Lane results are integers written "%2d". Plus and minus points are doubles written
      // "%2.0f".
      EXPECT_EQ(lines[k + 2 * l], Format("%2d", d.laneResultA[l][r]));
      EXPECT_EQ(lines[k + 2 * l + 1], Format("%2d", d.laneResultB[l][r]));
    }
    for (int t = 0; t < c.teams; ++t) {
      const int base = k + 2 * c.lanes + 3 * t;
      EXPECT_EQ(lines[base], Format("%2d", d.gamePoints[t][r]));
      EXPECT_EQ(lines[base + 1], Format("%2.0f", d.plusPoints[t][r]));
      EXPECT_EQ(lines[base + 2], Format("%2.0f", d.minusPoints[t][r]));
    }

    TournamentData back;
    back.teamCount = c.teams;
    back.laneCount = c.lanes;
    back.roundCount = c.rounds;
    ASSERT_TRUE(LoadRoundsFile(buf, "R"));
    ParseRounds(back, buf);
    for (int rr = 0; rr < c.rounds; ++rr) {
      for (int l = 0; l < c.lanes; ++l) {
        ASSERT_EQ(back.laneResultA[l][rr], d.laneResultA[l][rr]) << rr << "/" << l;
        ASSERT_EQ(back.laneResultB[l][rr], d.laneResultB[l][rr]) << rr << "/" << l;
        // After parsing, each lane text is the line as read, which here is the formatted number.
        ASSERT_EQ(back.resultTextA[l][rr], Format("%2d", d.laneResultA[l][rr]));
      }
      for (int t = 0; t < c.teams; ++t) {
        ASSERT_EQ(back.gamePoints[t][rr], d.gamePoints[t][rr]) << rr << "/" << t;
        ASSERT_EQ(back.plusPoints[t][rr], d.plusPoints[t][rr]) << rr << "/" << t;
        ASSERT_EQ(back.minusPoints[t][rr], d.minusPoints[t][rr]) << rr << "/" << t;
      }
    }
  }
}

// A first round entered 13:7 on lane 1, every later round never entered.
TEST_F(DataFilesTest, FirstRoundThirteenToSeven) {
  // Four teams on two lanes make a 16-line block and 48 lines for three rounds.
  TournamentData d;
  d.teamCount = 4;
  d.laneCount = 2;
  d.roundCount = 3;
  d.teamA[0][0] = 1;
  d.teamB[0][0] = 2;
  d.laneResultA[0][0] = 13;
  d.laneResultB[0][0] = 7;
  d.gamePoints[0][0] = 2;
  d.plusPoints[0][0] = 13;
  d.minusPoints[0][0] = 7;
  d.gamePoints[1][0] = 0;
  d.plusPoints[1][0] = 7;
  d.minusPoints[1][0] = 13;
  LineBuffer buf;
  WriteRoundsText(d, buf);
  ASSERT_TRUE(SaveRoundsFile(buf, "R"));
  const std::vector<std::string> lines = FileLines(RoundsFilePath("R"));
  ASSERT_EQ(lines.size(), 48u);
  // Lane 0 holds "13" and " 7", and lane 1 is zeros. Then come team 0 with " 2", "13", " 7" and
  // team 1 with " 0", " 7", "13", then two zero teams. teamA and teamB do not appear.
  const std::vector<std::string> firstBlock = {"13", " 7", " 0", " 0", " 2", "13", " 7", " 0", " 7", "13",
                                               " 0", " 0", " 0", " 0", " 0", " 0"};
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 16), firstBlock);
  // Rounds never entered are written entirely as " 0".
  for (std::size_t i = 16; i < lines.size(); ++i) EXPECT_EQ(lines[i], " 0") << i;

  TournamentData back;
  back.teamCount = 4;
  back.laneCount = 2;
  back.roundCount = 3;
  LoadRoundsFile(buf, "R");
  ParseRounds(back, buf);
  EXPECT_EQ(back.resultTextA[0][0], "13");
  EXPECT_EQ(back.resultTextB[0][0], " 7");
  // A lane text of a round never entered reads back as the " 0" that was written for it.
  EXPECT_EQ(back.resultTextA[1][2], " 0");
  EXPECT_EQ(back.laneResultB[0][0], 7);
}

struct RoundsParseCase {
  const char* what;
  int teams, lanes, rounds;  // the reader's counts
  int fileLines;             // lines present: -1 no file
};

const RoundsParseCase kRoundsParses[] = {
    {"no file", 4, 2, 3, -1},
    {"file shorter than the counts", 4, 2, 3, 20},
    {"hand-edited counts above the arrays", 45, 20, 50, 100},
    {"negative counts", -2, -1, -5, 30},
};

// Covered values come from the lines (0 and "" where the file ends); values
// outside the covered counts keep what they held.
TEST_F(DataFilesTest, ParseRoundsCoversExactlyItsValues) {
  for (const RoundsParseCase& c : kRoundsParses) {
    SCOPED_TRACE(c.what);
    LineBuffer buf;
    std::vector<std::string> lines;
    // Line k holds k + 1, so each expected value follows from its position in the file.
    for (int i = 0; i < c.fileLines; ++i) lines.push_back(Format("%d", i + 1));
    buf.SetText(Joined(lines));

    auto d = std::make_unique<TournamentData>();
    // Sentinels -9 and "alt" show which values ParseRounds left untouched.
    for (auto& lane : d->laneResultA) lane.fill(-9);
    for (auto& lane : d->resultTextA) lane.fill("alt");
    for (auto& team : d->gamePoints) team.fill(-9);
    for (auto& team : d->minusPoints) team.fill(-9.0);
    d->teamCount = c.teams;
    d->laneCount = c.lanes;
    d->roundCount = c.rounds;
    ParseRounds(*d, buf);

    // Coverage is taken from the record's own Teams(), Lanes() and Rounds(). So the test follows
    // whatever limits they apply to negative or oversized counts.
    const int teams = d->Teams(), lanes = d->Lanes(), rounds = d->Rounds();
    const int block = 2 * lanes + 3 * teams;
    for (int r = 0; r < kMaxRounds; ++r) {
      for (int l = 0; l < kMaxLanes; ++l) {
        const int k = r * block + 2 * l;
        const bool covered = r < rounds && l < lanes;
        const int expected = !covered ? -9 : (k < c.fileLines ? k + 1 : 0);
        ASSERT_EQ(d->laneResultA[l][r], expected) << r << "/" << l;
        ASSERT_EQ(d->resultTextA[l][r], !covered ? "alt" : (k < c.fileLines ? Format("%d", k + 1) : ""));
      }
      for (int t = 0; t < kMaxTeams; ++t) {
        const int k = r * block + 2 * lanes + 3 * t;
        const bool covered = r < rounds && t < teams;
        ASSERT_EQ(d->gamePoints[t][r], !covered ? -9 : (k < c.fileLines ? k + 1 : 0)) << r << "/" << t;
        // Minus points are the third line of a team's group, so they read line k + 2.
        ASSERT_EQ(d->minusPoints[t][r], !covered ? -9.0 : (k + 2 < c.fileLines ? k + 3 : 0.0));
      }
    }
  }
}

// Lane texts are kept as read; numbers follow the conversion rules, and the
// next write formats the numbers again.
TEST(RoundsText, HandEditedLinesAsRead) {
  TournamentData d;
  d.teamCount = 2;
  d.laneCount = 1;
  d.roundCount = 1;
  // "7 Tore" reads as 7 with its text kept. "" gives 0. "12.5" becomes plus points 12.5. "abc"
  // gives minus points 0.
  ParseRounds(d, BufferOf({"7 Tore", "", "2", "12.5", "abc"}));
  EXPECT_EQ(d.resultTextA[0][0], "7 Tore");
  EXPECT_EQ(d.laneResultA[0][0], 7);
  EXPECT_EQ(d.resultTextB[0][0], "");
  EXPECT_EQ(d.laneResultB[0][0], 0);
  EXPECT_EQ(d.gamePoints[0][0], 2);
  EXPECT_EQ(d.plusPoints[0][0], 12.5);
  EXPECT_EQ(d.minusPoints[0][0], 0.0);
  LineBuffer buf;
  WriteRoundsText(d, buf);
  // The write formats numbers again and drops the kept text. 12.5 prints under "%2.0f" as "12",
  // and the second team's unread values are zeros.
  EXPECT_EQ(buf.Text(), Joined({" 7", " 0", " 2", "12", " 0", " 0", " 0", " 0"}));
}

// ---------------------------------------------------------------- fresh copies and reopening

TEST(TournamentRecord, FreshCopiesAndResetBeforeReopening) {
  EXPECT_EQ(TournamentData{}.byeChoice, 0);
  // A fresh main-window record starts with bye choice 1, while a default record starts with 0.
  EXPECT_EQ(MainWindowData().byeChoice, 1);  // no bye choice made yet

  // What the last opening of a larger tournament left in every slot and round.
  auto d = std::make_unique<TournamentData>();
  d->teamCount = 15;
  d->tournamentDate = "1.1.";
  d->bye1.fill(3);
  d->bye2.fill(4);
  d->gpSum.fill(9);
  d->plusSum.fill(99.0);
  d->minusSum.fill(88.0);
  for (auto& row : d->gamePoints) row.fill(2);
  for (auto& row : d->plusPoints) row.fill(13.0);
  for (auto& row : d->minusPoints) row.fill(7.0);
  for (auto& row : d->teamA) row.fill(5);
  for (auto& row : d->laneResultB) row.fill(100);
  for (auto& row : d->resultTextA) row.fill("13");
  d->clubName.fill("EC");
  ResetResults(*d);

  // Sums and per-round points are zeroed in every slot and round, not only below teamCount. Club
  // names are kept.
  for (int t = 0; t < kMaxTeams; ++t) {
    EXPECT_EQ(d->gpSum[t], 0) << t;
    EXPECT_EQ(d->plusSum[t], 0.0) << t;
    EXPECT_EQ(d->minusSum[t], 0.0) << t;
    EXPECT_EQ(d->clubName[t], "EC") << t;
    for (int r = 0; r < kMaxRounds; ++r) {
      ASSERT_EQ(d->gamePoints[t][r], 0) << t << "/" << r;
      ASSERT_EQ(d->plusPoints[t][r], 0.0) << t << "/" << r;
      ASSERT_EQ(d->minusPoints[t][r], 0.0) << t << "/" << r;
    }
  }
  // Byes are zeroed. Pairings, lane results and lane texts keep their values.
  for (int r = 0; r < kMaxRounds; ++r) {
    EXPECT_EQ(d->bye1[r], 0) << r;
    EXPECT_EQ(d->bye2[r], 0) << r;
    for (int l = 0; l < kMaxLanes; ++l) {  // the opening reads these again
      ASSERT_EQ(d->teamA[l][r], 5);
      ASSERT_EQ(d->laneResultB[l][r], 100);
      ASSERT_EQ(d->resultTextA[l][r], "13");
    }
  }
  // The reset leaves counts and header texts untouched.
  EXPECT_EQ(d->teamCount, 15);
  EXPECT_EQ(d->tournamentDate, "1.1.");
}

}  // namespace
}  // namespace pirol
