// Game points and stock points of one round from its lane results.
#pragma once

#include "tournament/tournament_data.h"

namespace pirol {

// A lane result of exactly this value on either side marks a walkover: the
// game points still follow from the comparison, the stock points count 0:0.
inline constexpr int kWalkover = 100;

// Scores round d.lastRound (the results form's current round): every team
// scheduled on a lane gets its game points and plus and minus stock points
// for that round. Teams sitting out keep what they held. A round outside the
// arrays scores nothing.
void ScoreRound(TournamentData& d);

}  // namespace pirol
