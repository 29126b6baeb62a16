// The score cards: one card per lane and round, four to a page.
#pragma once

#include "output/print_frame.h"
#include "tournament/tournament_data.h"
#include "ui/core/canvas.h"

namespace pirol {

// Each draws a whole job "Wertungskarten" on the canvas: every lane of every
// round of its range, the round shown by its number in the whole tournament.
void PrintScoreCards(WCanvas& canvas, const TournamentData& d);
void PrintScoreCardsFirstHalf(WCanvas& canvas, const TournamentData& d);
void PrintScoreCardsSecondHalf(WCanvas& canvas, const TournamentData& d);

void PrintScoreCardRounds(WCanvas& canvas, const TournamentData& d, RoundRange rounds);

// One card with its top at y0.
void DrawScoreCard(WCanvas& canvas, const TournamentData& d, int lane, int round, int y0);

}  // namespace pirol
