// The teams form saves its copy of the teams, read when it opened; another
// instance of the program, or the main window with a special event's marker,
// may have stored the teams file since. Before the form writes, its teams are
// merged value by value with the file as it is now, so that only what the
// user changed replaces what is stored.
#pragma once

#include <array>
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
// it, stored the name in the file now, edited the form's name. A name the
// form left as read gives the stored one. A change between loaded and stored
// that only touches the markers (added by the main window, or a deduction it
// summed up) is carried over to the edited name. Nothing when both changed
// the name itself, or the form changed the very markers that were replaced
// meanwhile.
std::optional<std::string> MergeClubName(std::string_view loaded, std::string_view stored,
                                         std::string_view edited);

// The seven values of a team slot, in the order of the teams file.
inline constexpr int kTeamValues = 7;
inline constexpr PerTeam<std::string> TournamentData::*kTeamValueMembers[kTeamValues] = {
    &TournamentData::startNumberText, &TournamentData::clubName, &TournamentData::member1,
    &TournamentData::member2,         &TournamentData::member3,  &TournamentData::member4,
    &TournamentData::member5};
inline constexpr int kClubNameValue = 1;

// The teams as the form read them at its opening: each slot's seven values,
// and whether the file really held each of them. Of a file that could not be
// read whole, a value on a line the load did not read to its end is not read.
struct TeamsAsRead {
  std::array<PerTeam<std::string>, kTeamValues> value{};
  std::array<PerTeam<bool>, kTeamValues> read{};
};
// linesRead: the lines of the file read to their end; every value on a later
// line is not read.
TeamsAsRead TakeTeamsAsRead(const TournamentData& d, int linesRead);

// The value to store: shown is what the form read (and showed) for it, read
// whether the file held it, stored the value in the file now, edited the
// form's value. A value left as shown gives the stored one; a value the user
// changed replaces a stored value that is still as read, and a value never
// read replaces only an empty line. Nothing when both sides changed it to
// different values.
std::optional<std::string> MergeTeamValue(int value, std::string_view shown, bool read, std::string_view stored,
                                          std::string_view edited);

// A value of a slot that both the form and the file changed.
struct TeamsConflict {
  int slot;
  int value;  // index into kTeamValueMembers
};

// Merges every value of slots 0 .. teamCount - 1 of edited with the stored
// record, against what the form read at its opening. Returns the first
// conflict, leaving edited unchanged, or nothing when every value was merged
// into edited.
std::optional<TeamsConflict> MergeStoredTeams(const TeamsAsRead& asRead, const TournamentData& stored,
                                              TournamentData& edited);

}  // namespace pirol
