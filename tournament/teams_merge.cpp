#include "tournament/teams_merge.h"

#include <algorithm>
#include <cstddef>

#include "tournament/markers.h"
#include "ui/core/text.h"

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
  if (edited == loaded) return std::string(stored);
  const MarkedName l = SplitMarkers(loaded), s = SplitMarkers(stored);
  // Special events only touch the markers; a name changed otherwise was
  // written by someone else, and neither version may simply win.
  if (s.stem != l.stem) return std::nullopt;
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

TeamsAsRead TakeTeamsAsRead(const TournamentData& d, int linesRead) {
  TeamsAsRead out;
  for (int slot = 0; slot < d.Teams(); ++slot)
    for (int v = 0; v < kTeamValues; ++v) {
      const std::size_t s = static_cast<std::size_t>(slot);
      out.value[v][s] = (d.*kTeamValueMembers[v])[s];
      out.read[v][s] = kTeamValues * slot + v < linesRead;
    }
  return out;
}

std::optional<std::string> MergeTeamValue(int value, std::string_view shown, bool read, std::string_view stored,
                                          std::string_view edited) {
  if (edited == shown) return std::string(stored);
  if (edited == stored) return std::string(edited);
  // What the form could not read may be anything; only an empty line is
  // surely nothing the user would lose.
  if (!read) return stored.empty() ? std::optional<std::string>(edited) : std::nullopt;
  if (value == kClubNameValue) return MergeClubName(shown, stored, edited);
  if (stored == shown) return std::string(edited);
  return std::nullopt;
}

std::optional<TeamsConflict> MergeStoredTeams(const TeamsAsRead& asRead, const TournamentData& stored,
                                              TournamentData& edited) {
  std::array<PerTeam<std::string>, kTeamValues> merged;
  for (int v = 0; v < kTeamValues; ++v) merged[v] = edited.*kTeamValueMembers[v];
  for (int slot = 0; slot < edited.Teams(); ++slot)
    for (int v = 0; v < kTeamValues; ++v) {
      const std::size_t s = static_cast<std::size_t>(slot);
      std::optional<std::string> m = MergeTeamValue(v, asRead.value[v][s], asRead.read[v][s],
                                                    (stored.*kTeamValueMembers[v])[s], merged[v][s]);
      if (!m) return TeamsConflict{slot, v};
      merged[v][s] = std::move(*m);
    }
  for (int v = 0; v < kTeamValues; ++v) edited.*kTeamValueMembers[v] = std::move(merged[v]);
  for (int slot = 0; slot < edited.Teams(); ++slot) {
    const std::size_t s = static_cast<std::size_t>(slot);
    edited.startNumber[s] = TextToInt(edited.startNumberText[s]);
  }
  return std::nullopt;
}

}  // namespace pirol
