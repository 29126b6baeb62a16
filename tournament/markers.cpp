/*
 * Appends and reads the markers that record special events at the end of a team slot's club name:
 * " n_a", " d_q", and " abz_" followed by points. Writers reach the name through SlotName, which
 * leaves slots outside the tournament's teams alone. Readers take any name string and look only at
 * its last three characters or at the last "abz_", so only the marker appended last takes effect.
 */
#include "tournament/markers.h"

#include "ui/core/text.h"

namespace pirol {

namespace {

constexpr std::string_view kDeductionTag = "abz_";

std::string* SlotName(TournamentData& d, int slot) {
  // Valid slots run from 0 to Teams() - 1; any other slot gives null, and every writer then does
  // nothing.
  if (slot < 0 || slot >= d.Teams()) return nullptr;
  return &d.clubName[static_cast<std::size_t>(slot)];
}

}  // namespace

void MarkNotAppeared(TournamentData& d, int slot) {
  if (std::string* name = SlotName(d, slot)) name->append(kNotAppearedMarker);
}

void MarkDisqualified(TournamentData& d, int slot) {
  if (std::string* name = SlotName(d, slot)) name->append(kDisqualifiedMarker);
}

void MarkDeduction(TournamentData& d, int slot, std::string_view pointsText) {
  if (std::string* name = SlotName(d, slot)) {
    name->append(kDeductionMarker);
    name->append(pointsText);
  }
}

void AddDeduction(TournamentData& d, int slot, int points) {
  std::string* name = SlotName(d, slot);
  if (!name) return;
  // For example, adding 3 to "TSV abz_5": the old points 5 give 8, the "abz_" found at index 4
  // moves back to the blank at 3, the erase leaves "TSV", and the name becomes "TSV abz_8".
  if (DeductionPointsText(*name)) {
    points += DeductionValue(*name);
    std::size_t at = name->rfind(kDeductionTag);
    // The at > 0 test keeps a name that starts with "abz_" from indexing before its first
    // character.
    if (at > 0 && (*name)[at - 1] == ' ') --at;
    name->erase(at);
  }
  MarkDeduction(d, slot, Format("%d", points));
}

bool IsMarkedNotAppeared(std::string_view clubName) { return RightChars(clubName, 3) == "n_a"; }

bool IsMarkedDisqualified(std::string_view clubName) { return RightChars(clubName, 3) == "d_q"; }

std::optional<std::string> DeductionPointsText(std::string_view clubName) {
  const std::size_t at = clubName.rfind(kDeductionTag);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view points = clubName.substr(at + kDeductionTag.size());
  // "X abz_" gives nothing, and so does "X abz_5 n_a", because a later marker put a blank after
  // the points.
  if (points.empty() || points.find(' ') != std::string_view::npos) return std::nullopt;
  return std::string(points);
}

int DeductionValue(std::string_view clubName) {
  const std::optional<std::string> points = DeductionPointsText(clubName);
  return points ? TextToInt(*points) : 0;
}

std::string NameWithoutShortMarker(std::string_view clubName) {
  const std::size_t n = CharCount(clubName);
  // The cut is counted in the units of CharCount and LeftChars, not in bytes; a name shorter than
  // three gives an empty string.
  return LeftChars(clubName, n >= 3 ? n - 3 : 0);
}

std::string NameWithoutDeduction(std::string_view clubName) {
  const std::size_t at = clubName.rfind(kDeductionTag);
  return std::string(at == std::string_view::npos ? clubName : clubName.substr(0, at));
}

}  // namespace pirol
