// The largest mode for the card benchmarks: 15 teams with return round
// (30 rounds, 7 lanes, one bye per round), long club names with umlauts.
#pragma once

#include "tournament/tournament_data.h"
#include "ui/core/text.h"

namespace pirol::bench {

// Round robin by the circle method over 16 places; the partner of place 16
// sits out. The return half repeats it with the first shooters swapped.
inline TournamentData LargestMode() {
  TournamentData d;
  d.teamCount = 15;
  d.laneCount = 7;
  d.roundCount = 30;
  d.returnRound = 1;
  d.byesPerRound = 1;
  for (int s = 0; s < 15; ++s) {
    d.clubName[s] = Format("EC Bergkirchen-Oberföhring %d", s + 1);
    d.startNumberText[s] = Format("%2d", s + 1);
  }
  for (int r = 0; r < 15; ++r) {
    int lane = 0;
    for (int i = 0; i < 8; ++i) {
      const int a = (i == 0 ? 0 : (r + i) % 15 + 1) + 1;
      const int b = (r + 15 - i) % 15 + 2;
      if (a == 16 || b == 16) {
        d.bye1[r] = d.bye1[r + 15] = a == 16 ? b : a;
        continue;
      }
      d.teamA[lane][r] = d.teamB[lane][r + 15] = a;
      d.teamB[lane][r] = d.teamA[lane][r + 15] = b;
      ++lane;
    }
  }
  return d;
}

}  // namespace pirol::bench
