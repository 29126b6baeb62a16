// The schedule of a tournament, read from its mode template: per round and
// lane the team that shoots first and its opponent, and the teams sitting out.
#pragma once

#include <string>

#include "tournament/tournament_data.h"
#include "ui/core/line_buffer.h"

namespace pirol {

// What a box says after the name of a mode template that could not be read:
// no command stores anything on a schedule it lacks lanes or rounds of.
inline constexpr char kScheduleIncomplete[] = "Der Spielplan ist unvollständig; es wurde nichts gespeichert.";

// Loads "C:\Pirol_07\Modi\" + templateName into buffer. An empty or invalid
// name, or a file that is missing or unreadable, leaves the buffer empty.
bool LoadModeTemplate(LineBuffer& buffer, const std::string& templateName);

// Reads the buffer into teamA/teamB/bye1/bye2 of the first roundCount rounds
// and laneCount lanes, one round block after the other; with a return round
// the second half is then rebuilt by BuildReturnRounds. A team number outside
// 1 to teamCount is stored as 0 (no team). Lines that are missing read as 0.
void ReadModeTemplate(TournamentData& d, const LineBuffer& buffer);

// Reads the template again, from its first block, into the rounds from
// roundCount / 2 on; with swapStarter 1 the first shooter and the opponent
// change places on every lane. Byes are taken as they stand.
void BuildReturnRounds(TournamentData& d, const LineBuffer& buffer);

}  // namespace pirol
