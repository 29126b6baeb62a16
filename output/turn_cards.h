// The turn cards: one card per team with one row per round, as many cards
// to a page as fit above the page bottom.
#pragma once

#include "output/print_frame.h"
#include "tournament/tournament_data.h"
#include "ui/core/canvas.h"

namespace pirol {

// Each draws a whole job "Kehrkarten": one card per team slot, the rows
// being the rounds of its range.
void PrintTurnCards(WCanvas& canvas, const TournamentData& d);
void PrintTurnCardsFirstHalf(WCanvas& canvas, const TournamentData& d);
void PrintTurnCardsSecondHalf(WCanvas& canvas, const TournamentData& d);

void PrintTurnCardRounds(WCanvas& canvas, const TournamentData& d, RoundRange rounds);

// Height of a card with the given number of rows.
int TurnCardHeight(int rows);

}  // namespace pirol
