// The teams form saves its copy of the teams, read when it opened; the main
// window may have stored a special event's marker in the teams file since.
// Before the form writes, the club names are merged so that neither the
// form's edits nor the markers stored meanwhile are lost.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tournament/tournament_data.h"

namespace pirol {

// A club name split into the name itself and the markers at its end, in
// the order they were appended (each with its leading blank).
struct MarkedName {
  std::string stem;
  std::vector<std::string> markers;
};
MarkedName SplitMarkers(std::string_view clubName);

// The club name to store for one team: loaded is the name as the form read
// it, stored the name in the file now, edited the form's name. The change
// between loaded and stored is the markers the main window added (or a
// deduction it summed up); it is carried over to the edited name. Nothing
// when that cannot be done soundly: the stored name itself changed, or the
// form changed the very markers that were replaced meanwhile.
std::optional<std::string> MergeClubName(std::string_view loaded, std::string_view stored,
                                         std::string_view edited);

// Merges every club name of slots 0 .. teamCount - 1 of edited with the
// stored record, against the names loaded at the form's opening. Returns the
// first slot that cannot be merged, leaving edited unchanged, or -1 when all
// names were merged into edited.
int MergeStoredClubNames(const PerTeam<std::string>& loaded, const TournamentData& stored, TournamentData& edited);

}  // namespace pirol
