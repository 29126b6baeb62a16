/*
 * Scans the club names for markers and turns the last one found into a single line of text. An
 * abort round, when given, replaces any marker.
 */
#include "output/special_event_note.h"

#include "tournament/markers.h"

namespace pirol {

namespace {

enum class NoteKind { kNone, kNotAppeared, kDisqualified, kDeduction, kAbort };

}  // namespace

std::string SpecialEventNote(const TournamentData& d, const std::optional<std::string>& abortRoundText) {
  NoteKind kind = NoteKind::kNone;
  std::string name;
  std::string points;
  // Every slot is visited and each later marker overwrites kind and name, so the highest marked
  // slot decides. Within one name, a deduction overrides disqualification, which overrides not
  // appeared.
  for (int i = 0; i < d.Teams(); ++i) {
    const std::string& club = d.clubName[static_cast<std::size_t>(i)];
    if (IsMarkedNotAppeared(club)) {
      kind = NoteKind::kNotAppeared;
      name = NameWithoutShortMarker(club);
    }
    if (IsMarkedDisqualified(club)) {
      kind = NoteKind::kDisqualified;
      name = NameWithoutShortMarker(club);
    }
    if (std::optional<std::string> p = DeductionPointsText(club)) {
      kind = NoteKind::kDeduction;
      name = NameWithoutDeduction(club);
      points = *p;
    }
    // Because this is set inside the loop, an abort round with zero teams yields no note.
    if (abortRoundText) kind = NoteKind::kAbort;
  }
  switch (kind) {
    case NoteKind::kNotAppeared:
      return name + " nicht angetreten!";
    case NoteKind::kDisqualified:
      return name + " wurde disqualifiziert!";
    case NoteKind::kDeduction:
      return name + " erhielt " + points + " Punkt(e)!";
    case NoteKind::kAbort:
      return "Turnier " + *abortRoundText + " Runden abgebrochen!";
    case NoteKind::kNone:
      break;
  }
  return {};
}

}  // namespace pirol
