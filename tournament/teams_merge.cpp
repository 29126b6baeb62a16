#include "tournament/teams_merge.h"

#include <algorithm>
#include <cstddef>

#include "tournament/markers.h"

namespace pirol {

namespace {

// The last word of the name is a marker: " n_a", " d_q", or " abz_" with at
// least one character after it (a word never holds a blank).
bool IsMarkerWord(std::string_view word) {
  if (word == kNotAppearedMarker.substr(1) || word == kDisqualifiedMarker.substr(1)) return true;
  const std::string_view tag = kDeductionMarker.substr(1);
  return word.size() > tag.size() && word.substr(0, tag.size()) == tag;
}

bool EndsWith(const std::vector<std::string>& all, const std::vector<std::string>& tail) {
  return tail.size() <= all.size() && std::equal(tail.begin(), tail.end(), all.end() - static_cast<std::ptrdiff_t>(tail.size()));
}

std::string Joined(const MarkedName& name) {
  std::string out = name.stem;
  for (const std::string& m : name.markers) out += m;
  return out;
}

}  // namespace

MarkedName SplitMarkers(std::string_view clubName) {
  MarkedName out;
  std::string_view rest = clubName;
  for (;;) {
    const std::size_t blank = rest.rfind(' ');
    if (blank == std::string_view::npos || !IsMarkerWord(rest.substr(blank + 1))) break;
    out.markers.insert(out.markers.begin(), std::string(rest.substr(blank)));
    rest = rest.substr(0, blank);
  }
  out.stem = std::string(rest);
  return out;
}

std::optional<std::string> MergeClubName(std::string_view loaded, std::string_view stored, std::string_view edited) {
  if (stored == loaded || edited == stored) return std::string(edited);
  const MarkedName l = SplitMarkers(loaded), s = SplitMarkers(stored);
  // Special events only touch the markers; a name changed otherwise was
  // written by someone else, and neither version may simply win.
  if (s.stem != l.stem) return std::nullopt;
  if (edited == loaded) return std::string(stored);
  MarkedName e = SplitMarkers(edited);
  // The form's own name already carries the stored markers.
  if (e.markers == s.markers) return std::string(edited);
  std::size_t same = 0;
  while (same < l.markers.size() && same < s.markers.size() && l.markers[same] == s.markers[same]) ++same;
  const std::vector<std::string> replaced(l.markers.begin() + static_cast<std::ptrdiff_t>(same), l.markers.end());
  const std::vector<std::string> added(s.markers.begin() + static_cast<std::ptrdiff_t>(same), s.markers.end());
  // A marker replaced meanwhile (a deduction summed up) that the form removed
  // or changed: which of the two the user meant is unknown.
  if (!EndsWith(e.markers, replaced)) return std::nullopt;
  e.markers.resize(e.markers.size() - replaced.size());
  e.markers.insert(e.markers.end(), added.begin(), added.end());
  return Joined(e);
}

int MergeStoredClubNames(const PerTeam<std::string>& loaded, const TournamentData& stored, TournamentData& edited) {
  PerTeam<std::string> merged = edited.clubName;
  for (int slot = 0; slot < edited.Teams(); ++slot) {
    const std::size_t s = static_cast<std::size_t>(slot);
    std::optional<std::string> name = MergeClubName(loaded[s], stored.clubName[s], edited.clubName[s]);
    if (!name) return slot;
    merged[s] = std::move(*name);
  }
  edited.clubName = std::move(merged);
  return -1;
}

}  // namespace pirol
