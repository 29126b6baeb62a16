// Tournaments filled by hand for the layout tests.
#pragma once

#include <string>

#include "tournament/tournament_data.h"
#include "ui/core/text.h"

namespace pirol::testing {

inline std::string TestClubName(int teamNumber) { return Format("Verein %d", teamNumber); }

// Teams named "Verein n" with start-number texts "%2d", and a schedule in
// which every lane of every round names two teams, the spare lane excepted.
inline TournamentData LayoutData(int teams, int lanes, int rounds, int byes = 0) {
  TournamentData d;
  d.teamCount = teams;
  d.laneCount = lanes;
  d.roundCount = rounds;
  d.byesPerRound = byes;
  for (int s = 0; s < d.Teams(); ++s) {
    d.clubName[s] = TestClubName(s + 1);
    d.startNumber[s] = s + 1;
    d.startNumberText[s] = Format("%2d", s + 1);
  }
  const int games = teams / 2;
  for (int r = 0; r < d.Rounds(); ++r) {
    for (int l = 0; l < d.Lanes() && l < games && teams > 0; ++l) {
      d.teamA[l][r] = (r + 2 * l) % teams + 1;
      d.teamB[l][r] = (r + 2 * l + 1) % teams + 1;
    }
  }
  return d;
}

}  // namespace pirol::testing
