// The special events leave their trace as a marker at the end of the club
// name; every reader recognises it from there, so only the marker appended
// last counts and an earlier one stays part of the name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tournament/tournament_data.h"

namespace pirol {

inline constexpr std::string_view kNotAppearedMarker = " n_a";
inline constexpr std::string_view kDisqualifiedMarker = " d_q";
inline constexpr std::string_view kDeductionMarker = " abz_";  // followed by the points as typed

// Append the marker to the club name of a team slot. A slot outside the
// tournament's teams is left alone.
void MarkNotAppeared(TournamentData& d, int slot);
void MarkDisqualified(TournamentData& d, int slot);
void MarkDeduction(TournamentData& d, int slot, std::string_view pointsText);

// A further deduction of points for a slot. Where the name's last marker is a
// deduction, that marker is replaced by one of the sum, so that the readers,
// which see only the last marker, lose none of them; otherwise the marker of
// these points is appended.
void AddDeduction(TournamentData& d, int slot, int points);

// The last three characters are "n_a" / "d_q" (the blank before is not tested).
bool IsMarkedNotAppeared(std::string_view clubName);
bool IsMarkedDisqualified(std::string_view clubName);

// The text after the last "abz_", when it is at least one character and
// holds no blank; nothing otherwise.
std::optional<std::string> DeductionPointsText(std::string_view clubName);

// The deducted game points: the integer value of that text, 0 without a deduction.
int DeductionValue(std::string_view clubName);

// The name shown beside a note: less the last three characters for "n_a" and
// "d_q", everything before the last "abz_" for a deduction. The blank the
// marker brought in stays at the end.
std::string NameWithoutShortMarker(std::string_view clubName);
std::string NameWithoutDeduction(std::string_view clubName);

}  // namespace pirol
