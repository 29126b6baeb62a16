// The tournament's data files: where they live and what each line holds.
// One implementation for both forms; each form passes its own record and
// its own buffer.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tournament/tournament_data.h"
#include "ui/core/line_buffer.h"
#include "ui/core/paths.h"

namespace pirol {

// Windows paths of the data files. A tournament name that makes no valid
// file name (JudgeTournamentName) gives a path the loaders and savers below
// never touch: such a file is not written (the failure is reported with this
// path) and reads as empty.
std::string TournamentFilePath(const std::string& tournamentName);
inline constexpr const char kScratchHeaderPath[] = "C:\\Pirol_07\\zwischen";
std::string TeamsFileName(const std::string& tournamentName);   // "Mannschaften_" + name + ".rtf"
std::string TeamsFilePath(const std::string& tournamentName);
std::string RoundsFileName(const std::string& tournamentName);  // "Runden_" + name + ".rtf"
std::string RoundsFilePath(const std::string& tournamentName);
std::string ModeTemplatePath(const std::string& templateName);

// Why a tournament name cannot name its files: the first fault of the file
// names it makes ("<name>.rtf", "Mannschaften_<name>.rtf",
// "Runden_<name>.rtf"), each judged as a whole and with the room its
// temporary sibling needs.
FileNameFault JudgeTournamentName(const std::string& tournamentName);

// The longest name, in bytes, whose files can all be written.
std::size_t MaxTournamentNameBytes();

// True when the tournament's files may be read and written under this name.
inline bool IsUsableTournamentName(const std::string& tournamentName) {
  return JudgeTournamentName(tournamentName) == FileNameFault::kNone;
}

// ---- Several files as one step ----

// One data file of a command that stores several: its Windows path and the
// lines to store there, or nothing to remove the file.
struct DataFileChange {
  std::string path;
  std::optional<std::string> lines;
};

// Stores every change or none, so that no reader ever finds a command half
// done (ChangeFilesTogether). The change that could not be made is reported
// by its path. True when all were made.
bool SaveDataFilesTogether(const std::vector<DataFileChange>& changes);

// Number of lines of the header files.
inline constexpr int kHeaderLines = 10;

// ---- Header: the tournament file and its copy "zwischen" ----

// Empties buf and writes the 10 header lines: teamCount, laneCount,
// byeChoice, returnRound, swapStarter ("%2d" each), then tournamentName
// (passed, as the main window keeps it apart from the record), date,
// competition manager, referee and organising club.
void WriteTournamentHeader(const TournamentData& d, const std::string& tournamentName, LineBuffer& buf);

// What becomes of a stored tournament's teams and rounds when its header is
// saved: kept, or removed with the header it belonged to when a new
// tournament takes its name.
enum class StoredTeamsAndRounds { kKeep, kRemove };

// Saves buf as the tournament file and as "zwischen" in one step, then
// empties it: either both are written or neither is changed, so that the
// forms never read a header the tournament file does not hold. A name that
// can name no file writes neither: "zwischen" would hand the forms a
// tournament that has no files. True when the step was made.
bool SaveTournamentFile(LineBuffer& buf, const std::string& tournamentName,
                        StoredTeamsAndRounds stored = StoredTeamsAndRounds::kKeep);

// Loads "zwischen" into buf; a missing file leaves buf empty.
bool LoadScratchFile(LineBuffer& buf);

// What the 10 header lines say, by the read rules: counts by the integer of
// their line, returnRound 1 for any non-zero value, swapStarter 1 only for a
// line that is exactly " 1". Missing lines read as "" and 0.
struct TournamentHeader {
  std::string teamCountText;  // line 0 as stored
  int teamCount = 0;
  int laneCount = 0;
  int byeChoice = 0;
  int returnRound = 0;
  int swapStarter = 0;
  std::string tournamentName;
  std::string tournamentDate;
  std::string competitionManager;
  std::string referee;
  std::string organisingClub;
};
TournamentHeader ParseTournamentHeader(const LineBuffer& buf);

// The results form's reading of the header: lines 0 to 4 and 6 to 9 into
// the record; the name in line 5 and the text of line 0 are the caller's.
void ReadTournamentHeader(TournamentData& d, const LineBuffer& buf);

// ---- Teams file: 7 lines per team slot ----

// Loads the teams file of the tournament into buf (empty when missing).
bool LoadTeamsFile(LineBuffer& buf, const std::string& tournamentName);
// Slots 0 to teamCount - 1 (at most the 30 slots) from buf; later slots keep
// their values.
void ReadTeams(TournamentData& d, const LineBuffer& buf);
// Empties buf and writes the 7 lines of each slot 0 to teamCount - 1, the
// start number as its text was read.
void WriteTeamsText(const TournamentData& d, LineBuffer& buf);
// Saves buf as the teams file of the tournament, then empties it.
bool SaveTeamsFile(LineBuffer& buf, const std::string& tournamentName);

// ---- Rounds file: one block of 2 x lanes + 3 x teams lines per round ----

// Lines of one round's block and the first line of round r's block, for the
// counts clamped to the arrays.
int RoundBlockLines(const TournamentData& d);
int RoundBlockStart(const TournamentData& d, int round);

bool LoadRoundsFile(LineBuffer& buf, const std::string& tournamentName);
// Rounds 0 to roundCount - 1: lane results with their texts as read, then
// game points and plus and minus stock points of each team slot.
void ParseRounds(TournamentData& d, const LineBuffer& buf);
// Empties buf and writes every round's block: lane results and game points
// "%2d", plus and minus points "%2.0f".
void WriteRoundsText(const TournamentData& d, LineBuffer& buf);
bool SaveRoundsFile(LineBuffer& buf, const std::string& tournamentName);

// Saves the rounds and the teams in one step, then empties both buffers.
bool SaveRoundsAndTeamsFiles(LineBuffer& rounds, LineBuffer& teams, const std::string& tournamentName);

// ---- Reading a file in order to write it back ----

// How a load went: the whole document; no file at all (teams never saved, no
// round confirmed yet: it reads as empty, as ever); or a file that is there
// but could not be read whole (cut short, no RTF document, not readable, a
// folder in its place). What was read of the last must never be written back
// as if it were the whole file.
enum class FileRead { kWhole, kMissing, kDamaged };

// Judges a load of the file at path (a Windows path) that returned whole.
FileRead JudgeRead(bool whole, const std::string& path);

// The lines of a load that were read to their end: all of them unless the
// file was damaged, and then those the load found a paragraph mark after,
// the last one right before the cut too; the line cut through is not among
// them.
int LinesReadToTheirEnd(const LineBuffer& buf, FileRead read);

// The loads above, judged; a name that makes no file name has no file.
FileRead LoadTeamsFileJudged(LineBuffer& buf, const std::string& tournamentName);
FileRead LoadRoundsFileJudged(LineBuffer& buf, const std::string& tournamentName);

// The box text for a damaged file: what happened, then what follows from it
// (by default: a command that would write it back wrote nothing).
std::string UnreadableFileText(const std::string& path);
std::string UnreadableFileText(const std::string& path, const std::string& consequence);

}  // namespace pirol
