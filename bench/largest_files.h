// The files of the largest mode (15 teams with return round: 30 rounds of 7
// lanes) on a private drive C:, as the benchmarks of the rounds and of the
// results form read and write them.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/private_folder.h"
#include "tournament/data_files.h"
#include "tournament/mode_table.h"
#include "tournament/schedule.h"
#include "tournament/scoring.h"
#include "tournament/tournament_data.h"
#include "ui/core/line_buffer.h"
#include "ui/core/paths.h"

namespace pirol::bench {

namespace fs = std::filesystem;

inline const std::string kName = "Bank";

// A private drive C: with the largest mode's template, removed however the
// program ends.
struct Drive {
  Drive() {
    const fs::path installed = fs::path(PIROL_SOURCE_DIR) / "installation" / "Pirol_07" / "Modi";
    for (const auto& entry : fs::directory_iterator(installed))
      fs::copy_file(entry.path(), drive.Path() / "Pirol_07" / "Modi" / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
  }
  PrivateDriveC drive;
};

inline pirol::TournamentData LargestTournament() {
  pirol::TournamentData d;
  d.teamCount = 15;
  d.returnRound = 1;
  d.swapStarter = 1;
  const std::string templateName = pirol::SelectModeTemplate(d);
  pirol::LineBuffer buffer;
  pirol::LoadModeTemplate(buffer, templateName);
  pirol::ReadModeTemplate(d, buffer);
  for (int t = 0; t < d.teamCount; ++t) {
    d.startNumber[t] = t + 1;
    d.startNumberText[t] = std::to_string(t + 1);
    d.clubName[t] = "EC Mannschaft " + std::to_string(t + 1);
  }
  // The rounds before the last already played, the last one being confirmed.
  for (int r = 0; r < d.roundCount; ++r)
    for (int l = 0; l < d.laneCount; ++l) {
      d.laneResultA[l][r] = (7 * l + 3 * r) % 23;
      d.laneResultB[l][r] = (5 * l + 11 * r) % 19;
    }
  d.lastRound = d.roundCount - 1;
  return d;
}

inline Drive& TheDrive() {
  static Drive drive;
  return drive;
}

// Whether the largest mode and its template were found.
inline bool IsLargestMode(const pirol::TournamentData& d) {
  return d.roundCount == 30 && d.laneCount == 7 && d.teamA[0][0] != 0;
}

// The files as the main window and the confirmations of every round left
// them: header and its copy, teams with members, all 30 rounds played.
// False when one could not be written.
inline bool WriteOpeningFiles() {
  TheDrive();
  static bool written = false;
  if (written) return true;
  pirol::TournamentData d = LargestTournament();
  for (int t = 0; t < d.teamCount; ++t) {
    d.member1[t] = "Kapitän " + std::to_string(t + 1);
    d.member2[t] = "Müller";
    d.member3[t] = "Schößler";
  }
  d.tournamentDate = "12.01.2027";
  d.organisingClub = "EC Bergkirchen";
  pirol::LineBuffer buffer;
  pirol::WriteTournamentHeader(d, kName, buffer);
  bool ok = pirol::SaveTournamentFile(buffer, kName);
  pirol::WriteTeamsText(d, buffer);
  ok = pirol::SaveTeamsFile(buffer, kName) && ok;
  for (d.lastRound = 0; d.lastRound < d.roundCount; ++d.lastRound) pirol::ScoreRound(d);
  pirol::WriteRoundsText(d, buffer);
  ok = pirol::SaveRoundsFile(buffer, kName) && ok;
  written = ok;
  return ok;
}

// The host paths of the four files the opening reads.
inline std::vector<std::string> OpeningFiles() {
  pirol::TournamentData d;
  d.teamCount = 15;
  d.returnRound = 1;
  return {pirol::HostPath(pirol::kScratchHeaderPath), pirol::HostPath(pirol::TeamsFilePath(kName)),
          pirol::HostPath(pirol::ModeTemplatePath(pirol::SelectModeTemplate(d))),
          pirol::HostPath(pirol::RoundsFilePath(kName))};
}

}  // namespace pirol::bench
