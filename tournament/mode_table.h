// The fixed table of tournament modes: which schedule template and which
// counts belong to a number of teams, the return round and the bye choice.
#pragma once

#include <array>
#include <string>

#include "tournament/tournament_data.h"

namespace pirol {

// byeChoice of a row whose number of teams leaves no choice (4 and odd).
inline constexpr int kByeChoiceIgnored = -1;

struct ModeRow {
  int teamCount;
  int byeChoice;              // 0, 2 or kByeChoiceIgnored
  const char* templateName;   // file name inside "C:\Pirol_07\Modi\"
  int laneCount;
  int roundsSingle;           // rounds without return round
  int roundsWithReturn;       // both halves
  int byesPerRound;
};

inline constexpr std::array<ModeRow, 17> ModeTable{{
    {4, kByeChoiceIgnored, "Vier Mannschaften.rtf", 2, 3, 6, 0},
    {5, kByeChoiceIgnored, "Fuenf Mannschaften.rtf", 2, 5, 10, 1},
    {6, 0, "Sechs Mannschaften ohne Aussetzer.rtf", 3, 5, 10, 0},
    {6, 2, "Sechs Mannschaften zwei Aussetzer.rtf", 3, 7, 14, 2},
    {7, kByeChoiceIgnored, "Sieben Mannschaften.rtf", 3, 7, 14, 1},
    {8, 0, "Acht Mannschaften ohne Aussetzer.rtf", 4, 7, 14, 0},
    {8, 2, "Acht Mannschaften zwei Aussetzer.rtf", 4, 9, 18, 2},
    {9, kByeChoiceIgnored, "Neun Mannschaften.rtf", 4, 9, 18, 1},
    {10, 0, "Zehn Mannschaften ohne Aussetzer.rtf", 5, 9, 18, 0},
    {10, 2, "Zehn Mannschaften zwei Aussetzer.rtf", 5, 11, 22, 2},
    {11, kByeChoiceIgnored, "Elf Mannschaften.rtf", 5, 11, 22, 1},
    {12, 0, "Zwölf Mannschaften ohne Aussetzer.rtf", 6, 11, 22, 0},
    {12, 2, "Zwölf Mannschaften zwei Aussetzer.rtf", 6, 13, 26, 2},
    {13, kByeChoiceIgnored, "Dreizehn Mannschaften.rtf", 6, 13, 26, 1},
    {14, 0, "Vierzehn Mannschaften ohne Aussetzer.rtf", 7, 13, 26, 0},
    {14, 2, "Vierzehn Mannschaften zwei Aussetzer.rtf", 7, 15, 30, 2},
    {15, kByeChoiceIgnored, "Fünfzehn Mannschaften.rtf", 7, 15, 30, 1},
}};

// The row for teamCount, returnRound (exactly 0 or 1) and, for 6 to 14 even
// teams, byeChoice (0 or 2); nullptr when there is none.
const ModeRow* FindModeRow(int teamCount, int returnRound, int byeChoice);

// Looks up the row for the data's mode. With a row: sets laneCount,
// roundCount and byesPerRound and returns the template name. Without: returns
// "" and changes nothing.
std::string SelectModeTemplate(TournamentData& d);

}  // namespace pirol
