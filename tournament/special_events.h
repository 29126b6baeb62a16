// What a disqualification and an abort do to the points of a tournament.
// The markers on the club names are in markers.h.
#pragma once

#include "tournament/tournament_data.h"

namespace pirol {

// Every game of team number teamNumber, in every round played or to come,
// counts 0:2 game points and 0:0 stock points for both sides; against a team
// whose club name already carries the disqualified marker it counts 0:0, so
// that the order of two disqualifications does not decide a game neither
// played. The lane results stay. A number outside 1 to teamCount changes
// nothing.
void Disqualify(TournamentData& d, int teamNumber);

// Team slots whose club names carry the disqualified marker.
PerTeam<bool> DisqualifiedTeams(const TournamentData& d);

// The same rule for the games of one round only, with the disqualified teams
// given by slot: what a disqualification stores for that round, whatever
// was entered for it. Other rounds are left alone.
void DisqualifyInRound(TournamentData& d, int round, const PerTeam<bool>& disqualified);

// Game points 0 and stock points 0 for slot in rounds round .. roundCount - 1
// (0-based); a start before the first round starts at the first round.
void ClearResultsFrom(TournamentData& d, int slot, int round);
// The same from round - 1.
void ClearResultsFromRoundBefore(TournamentData& d, int slot, int round);

// Abort after round lastPlayedRound (counted from 1): the later rounds are
// cancelled for every team, and a team that sits out in a cancelled round
// also loses the last played round, with two byes per round a team sitting
// out in two or more cancelled rounds the one before it as well, so that all
// teams end with the same number of games. Keyed on the mode's byes per
// round (1 or 2, bye2 counting only with 2); any other count clears nothing.
void ClearCancelledRounds(TournamentData& d, int lastPlayedRound, int byesPerRound);

}  // namespace pirol
