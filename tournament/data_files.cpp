/*
 * Maps a tournament name to the Windows paths of its header, teams and rounds files, and converts
 * between a TournamentData record and the one-value-per-line text of each file, held in a
 * LineBuffer. Writers empty the buffer and append values in a fixed order, and readers take them
 * back by line index in that same order, so both sides of a file must change together. Savers
 * refuse a name that JudgeTournamentName rejects and report its path as not written. Saves that
 * touch several files go through SaveDataFilesTogether, so that either all of the changes are made
 * or none. The judged loaders tell a missing file from a damaged one, so that a partial read is
 * never written back as the whole file.
 */
#include "tournament/data_files.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "ui/core/file_io.h"
#include "ui/core/paths.h"
#include "ui/core/rtf.h"
#include "ui/core/text.h"

namespace pirol {

namespace {

// Each folder ends in a backslash so that a file name can be appended to it directly;
// SaveDataFilesTogether turns these Windows paths into host paths with HostPath.
constexpr const char kTournamentFolder[] = "C:\\Pirol_07\\Turniere\\";
constexpr const char kTeamsFolder[] = "C:\\Pirol_07\\Turniere\\Mannschaften\\";
constexpr const char kRoundsFolder[] = "C:\\Pirol_07\\Turniere\\Runden\\";
constexpr const char kModeFolder[] = "C:\\Pirol_07\\Modi\\";

constexpr int kLinesPerTeam = 7;

// Bytes that may start a control character other than the tab: C0, DEL, and
// the lead byte of C1 in UTF-8 (or a C1 byte standing alone).
bool MayHoldControl(std::string_view value) {
  // A true result only sends AppendValue down its per-code-point path. A false positive, such as
  // the UTF-8 form of U+00B0, which starts with 0xC2, costs only that slower pass.
  for (unsigned char c : value)
    if ((c < 0x20 && c != '\t') || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == 0xC2) return true;
  return false;
}

// One value, one line. A line break inside a value would shift every later
// line of the file, and other readers drop or stumble over the other control
// characters, so each of them becomes a blank; the tab is a character of the
// files.
void AppendValue(LineBuffer& buf, std::string_view value) {
  if (!MayHoldControl(value)) {
    buf.AppendText(value);
  } else {
    std::string line;
    line.reserve(value.size());
    for (std::size_t pos = 0; pos < value.size();) {
      const std::size_t begin = pos;
      // NextCodePoint moves pos past one code point. The bytes from begin to pos are copied
      // unchanged unless IsControlChar accepts the code point and it is not a tab; then they
      // become a single blank, so each value stays on one line.
      const char32_t cp = NextCodePoint(value, pos);
      if (IsControlChar(cp) && cp != '\t') {
        line += ' ';
      } else {
        line.append(value, begin, pos - begin);
      }
    }
    buf.AppendText(line);
  }
  // Every value ends with its own line break, the last one included, and an empty value still
  // gives an empty line, so every later value keeps its line index.
  buf.AppendText("\n");
}

// Numbers pass through AppendValue so that they take one line each, written as "%2d" and "%2.0f"
// according to the header's description.
void AppendInt(LineBuffer& buf, int value) { AppendValue(buf, FormatInt2(value)); }
void AppendReal(LineBuffer& buf, double value) { AppendValue(buf, FormatFixed2_0(value)); }

int IntLine(const LineBuffer& buf, int n) { return TextToInt(buf.GetLine(n)); }

// Reports the path as not written when the name cannot be a file name.
bool ReportUnusableName(const std::string& tournamentName, const std::string& path) {
  // True means the failure has been reported and the caller must write nothing.
  if (IsUsableTournamentName(tournamentName)) return false;
  ReportWriteFailure(path);
  return true;
}

// Saves under the tournament's name, or reports the path as not written when
// the name cannot be a file name. The buffer is emptied either way.
bool SaveNamed(LineBuffer& buf, const std::string& tournamentName, const std::string& path) {
  // Because of the short-circuit, SaveToFile never runs for a rejected name. The buffer is cleared
  // after success and after failure alike, so the next writer starts from an empty buffer.
  const bool ok = !ReportUnusableName(tournamentName, path) && buf.SaveToFile(path);
  buf.Clear();
  return ok;
}

bool LoadNamed(LineBuffer& buf, const std::string& tournamentName, const std::string& path) {
  // A rejected name touches no file and leaves an empty buffer, so it reads like an absent file;
  // LoadTeamsFileJudged and LoadRoundsFileJudged then return kMissing for it.
  if (!IsUsableTournamentName(tournamentName)) {
    buf.Clear();
    return false;
  }
  return buf.LoadFromFile(path);
}

}  // namespace

FileNameFault JudgeTournamentName(const std::string& tournamentName) {
  // An empty name is rejected before any file name is built from it; otherwise the first fault of
  // the three file names is returned.
  if (tournamentName.empty()) return FileNameFault::kEmpty;
  // The teams file's name is the longest, so it is judged first.
  for (const std::string& file : {TeamsFileName(tournamentName), tournamentName + ".rtf", RoundsFileName(tournamentName)})
    if (const FileNameFault fault = JudgeFileName(file); fault != FileNameFault::kNone) return fault;
  return FileNameFault::kNone;
}

// The teams file name adds the most fixed bytes to the name: "Mannschaften_" and ".rtf", 17 bytes
// in all. With a writable maximum of 255 bytes, a tournament name may therefore have 238.
std::size_t MaxTournamentNameBytes() { return MaxWritableFileNameBytes() - TeamsFileName("").size(); }

std::string TournamentFilePath(const std::string& tournamentName) {
  return kTournamentFolder + tournamentName + ".rtf";
}
std::string TeamsFileName(const std::string& tournamentName) { return "Mannschaften_" + tournamentName + ".rtf"; }
std::string TeamsFilePath(const std::string& tournamentName) { return kTeamsFolder + TeamsFileName(tournamentName); }
std::string RoundsFileName(const std::string& tournamentName) { return "Runden_" + tournamentName + ".rtf"; }
std::string RoundsFilePath(const std::string& tournamentName) {
  return kRoundsFolder + RoundsFileName(tournamentName);
}
std::string ModeTemplatePath(const std::string& templateName) { return kModeFolder + templateName; }

// ---- Several files as one step ----

bool SaveDataFilesTogether(const std::vector<DataFileChange>& changes) {
  // A change with lines becomes the bytes of an RTF document; a change without lines keeps an
  // empty optional, which asks ChangeFilesTogether to remove that file. The list is built in the
  // same order as changes, so the failed index returned below also points into changes.
  std::vector<FileChange> files;
  files.reserve(changes.size());
  for (const DataFileChange& change : changes) {
    std::optional<std::string> bytes;
    if (change.lines) bytes = rtf::WriteDocument(*change.lines);
    files.push_back({HostPath(change.path), std::move(bytes)});
  }
  const std::optional<std::size_t> failed = ChangeFilesTogether(files);
  if (failed) ReportWriteFailure(changes[*failed].path);
  return !failed;
}

// ---- Header ----

void WriteTournamentHeader(const TournamentData& d, const std::string& tournamentName, LineBuffer& buf) {
  // These ten lines are the header format. ParseTournamentHeader reads them back by index 0 to 9,
  // so moving or adding a line means changing both functions and kHeaderLines.
  buf.Clear();
  AppendInt(buf, d.teamCount);
  AppendInt(buf, d.laneCount);
  AppendInt(buf, d.byeChoice);
  AppendInt(buf, d.returnRound);
  AppendInt(buf, d.swapStarter);
  AppendValue(buf, tournamentName);
  AppendValue(buf, d.tournamentDate);
  AppendValue(buf, d.competitionManager);
  AppendValue(buf, d.referee);
  AppendValue(buf, d.organisingClub);
}

bool SaveTournamentFile(LineBuffer& buf, const std::string& tournamentName, StoredTeamsAndRounds stored) {
  bool ok = false;
  // A rejected name writes neither the tournament file nor the scratch copy; the failure is
  // reported under the tournament file's path.
  if (!ReportUnusableName(tournamentName, TournamentFilePath(tournamentName))) {
    std::vector<DataFileChange> changes(2);
    // Both entries carry the same text, so the scratch copy always equals the tournament file.
    changes[0] = {TournamentFilePath(tournamentName), buf.Text()};
    changes[1] = {kScratchHeaderPath, buf.Text()};
    // A new tournament under a stored one's name: no line of the old one may
    // be read with the new header.
    if (stored == StoredTeamsAndRounds::kRemove)
      for (const std::string& path : {TeamsFilePath(tournamentName), RoundsFilePath(tournamentName)})
        changes.push_back({path, std::nullopt});
    ok = SaveDataFilesTogether(changes);
  }
  // Cleared whether or not the save was made.
  buf.Clear();
  return ok;
}

bool LoadScratchFile(LineBuffer& buf) { return buf.LoadFromFile(kScratchHeaderPath); }

TournamentHeader ParseTournamentHeader(const LineBuffer& buf) {
  TournamentHeader h;
  h.teamCountText = buf.GetLine(0);
  h.teamCount = TextToInt(h.teamCountText);
  h.laneCount = IntLine(buf, 1);
  h.byeChoice = IntLine(buf, 2);
  // Any non-zero value reads as 1, so " 2" gives a returnRound of 1.
  h.returnRound = IntLine(buf, 3) != 0 ? 1 : 0;
  // Only the exact text that "%2d" writes for 1 counts; "1" without the leading blank, or " 2",
  // gives 0.
  h.swapStarter = buf.GetLine(4) == " 1" ? 1 : 0;
  h.tournamentName = buf.GetLine(5);
  h.tournamentDate = buf.GetLine(6);
  h.competitionManager = buf.GetLine(7);
  h.referee = buf.GetLine(8);
  h.organisingClub = buf.GetLine(9);
  return h;
}

void ReadTournamentHeader(TournamentData& d, const LineBuffer& buf) {
  const TournamentHeader h = ParseTournamentHeader(buf);
  d.teamCount = h.teamCount;
  d.laneCount = h.laneCount;
  d.byeChoice = h.byeChoice;
  d.returnRound = h.returnRound;
  d.swapStarter = h.swapStarter;
  d.tournamentDate = h.tournamentDate;
  d.competitionManager = h.competitionManager;
  d.referee = h.referee;
  d.organisingClub = h.organisingClub;
}

// ---- Teams ----

bool LoadTeamsFile(LineBuffer& buf, const std::string& tournamentName) {
  return LoadNamed(buf, tournamentName, TeamsFilePath(tournamentName));
}

void ReadTeams(TournamentData& d, const LineBuffer& buf) {
  // The slot count comes from d, so the header has to be read into d before the teams, or the
  // wrong number of slots is read.
  const int teams = d.Teams();
  for (int t = 0; t < teams; ++t) {
    const int k = kLinesPerTeam * t;
    d.startNumberText[t] = buf.GetLine(k);
    d.startNumber[t] = TextToInt(d.startNumberText[t]);
    d.clubName[t] = buf.GetLine(k + 1);
    d.member1[t] = buf.GetLine(k + 2);
    d.member2[t] = buf.GetLine(k + 3);
    d.member3[t] = buf.GetLine(k + 4);
    d.member4[t] = buf.GetLine(k + 5);
    d.member5[t] = buf.GetLine(k + 6);
  }
}

void WriteTeamsText(const TournamentData& d, LineBuffer& buf) {
  buf.Clear();
  const int teams = d.Teams();
  for (int t = 0; t < teams; ++t) {
    // The start number is written from its text as read, not from startNumber, so text that is not
    // a clean number is written back unchanged.
    AppendValue(buf, d.startNumberText[t]);
    AppendValue(buf, d.clubName[t]);
    AppendValue(buf, d.member1[t]);
    AppendValue(buf, d.member2[t]);
    AppendValue(buf, d.member3[t]);
    AppendValue(buf, d.member4[t]);
    AppendValue(buf, d.member5[t]);
  }
}

bool SaveTeamsFile(LineBuffer& buf, const std::string& tournamentName) {
  return SaveNamed(buf, tournamentName, TeamsFilePath(tournamentName));
}

// ---- Rounds ----

int RoundBlockLines(const TournamentData& d) { return 2 * d.Lanes() + 3 * d.Teams(); }

int RoundBlockStart(const TournamentData& d, int round) { return round * RoundBlockLines(d); }

bool LoadRoundsFile(LineBuffer& buf, const std::string& tournamentName) {
  return LoadNamed(buf, tournamentName, RoundsFilePath(tournamentName));
}

void ParseRounds(TournamentData& d, const LineBuffer& buf) {
  const int rounds = d.Rounds();
  const int lanes = d.Lanes();
  const int teams = d.Teams();
  // k runs on across rounds with no gaps. Each round holds lane A and lane B results for every
  // lane, then game, plus and minus points for every team, the same order that WriteRoundsText
  // writes and RoundBlockLines counts.
  int k = 0;
  for (int r = 0; r < rounds; ++r) {
    for (int l = 0; l < lanes; ++l) {
      d.resultTextA[l][r] = buf.GetLine(k);
      d.laneResultA[l][r] = TextToInt(d.resultTextA[l][r]);
      d.resultTextB[l][r] = buf.GetLine(k + 1);
      d.laneResultB[l][r] = TextToInt(d.resultTextB[l][r]);
      k += 2;
    }
    for (int t = 0; t < teams; ++t) {
      d.gamePoints[t][r] = IntLine(buf, k);
      d.plusPoints[t][r] = TextToReal(buf.GetLine(k + 1));
      d.minusPoints[t][r] = TextToReal(buf.GetLine(k + 2));
      k += 3;
    }
  }
}

void WriteRoundsText(const TournamentData& d, LineBuffer& buf) {
  buf.Clear();
  const int rounds = d.Rounds();
  const int lanes = d.Lanes();
  const int teams = d.Teams();
  for (int r = 0; r < rounds; ++r) {
    for (int l = 0; l < lanes; ++l) {
      // Lane results are written from the integers, not from resultTextA and resultTextB, so the
      // text that was read is not kept here, unlike the teams file's start numbers.
      AppendInt(buf, d.laneResultA[l][r]);
      AppendInt(buf, d.laneResultB[l][r]);
    }
    for (int t = 0; t < teams; ++t) {
      AppendInt(buf, d.gamePoints[t][r]);
      AppendReal(buf, d.plusPoints[t][r]);
      AppendReal(buf, d.minusPoints[t][r]);
    }
  }
}

bool SaveRoundsFile(LineBuffer& buf, const std::string& tournamentName) {
  return SaveNamed(buf, tournamentName, RoundsFilePath(tournamentName));
}

bool SaveRoundsAndTeamsFiles(LineBuffer& rounds, LineBuffer& teams, const std::string& tournamentName) {
  bool ok = false;
  // The name is checked once, and a rejection is reported under the rounds path; both buffers are
  // emptied either way.
  if (!ReportUnusableName(tournamentName, RoundsFilePath(tournamentName))) {
    std::vector<DataFileChange> changes(2);
    changes[0] = {RoundsFilePath(tournamentName), rounds.Text()};
    changes[1] = {TeamsFilePath(tournamentName), teams.Text()};
    ok = SaveDataFilesTogether(changes);
  }
  rounds.Clear();
  teams.Clear();
  return ok;
}

// ---- Reading a file in order to write it back ----

FileRead JudgeRead(bool whole, const std::string& path) {
  if (whole) return FileRead::kWhole;
  const std::string host = HostPath(path);
  // A path that maps to no host path cannot hold a file, so the load counts as missing.
  if (host.empty()) return FileRead::kMissing;
  // Whatever cannot be told apart from a file that is there counts as one.
  std::error_code error;
  const bool there = std::filesystem::exists(host, error) || error;
  return there ? FileRead::kDamaged : FileRead::kMissing;
}

int LinesReadToTheirEnd(const LineBuffer& buf, FileRead read) {
  // Only a damaged read has a cut. For example, with the text "a\nb\nc", the count is 3 when the
  // last line ended and 2 otherwise, because "c" was cut.
  if (read != FileRead::kDamaged) return std::numeric_limits<int>::max();
  // The mark after the last line is not in the text, but it was read.
  return static_cast<int>(std::count(buf.Text().begin(), buf.Text().end(), '\n')) + (buf.LastLineEnded() ? 1 : 0);
}

FileRead LoadTeamsFileJudged(LineBuffer& buf, const std::string& tournamentName) {
  // The load always runs, so buf holds what was read. A rejected name is reported as kMissing
  // without asking JudgeRead, which matches the empty buffer that LoadNamed leaves.
  const bool whole = LoadTeamsFile(buf, tournamentName);
  return IsUsableTournamentName(tournamentName) ? JudgeRead(whole, TeamsFilePath(tournamentName)) : FileRead::kMissing;
}

FileRead LoadRoundsFileJudged(LineBuffer& buf, const std::string& tournamentName) {
  const bool whole = LoadRoundsFile(buf, tournamentName);
  return IsUsableTournamentName(tournamentName) ? JudgeRead(whole, RoundsFilePath(tournamentName)) : FileRead::kMissing;
}

std::string UnreadableFileText(const std::string& path, const std::string& consequence) {
  return "Die Datei " + path + " konnte nicht gelesen werden.\n" + consequence;
}

std::string UnreadableFileText(const std::string& path) {
  return UnreadableFileText(path, "Es wurde nichts gespeichert, damit die Datei nicht überschrieben wird.");
}

}  // namespace pirol
