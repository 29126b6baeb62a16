/*
 * Prints one turn card per team. Each card is a table with a row per round of the range, showing
 * lane, opponent, first shooter and round number, next to empty end boxes, sums and points
 * columns. Cards are stacked down the page, and a new page starts before a card that would pass
 * kPageBottom. One RowTexts lives through the whole job and FillRow only overwrites it, so its
 * texts carry over from row to row and from card to card.
 */
#include "output/turn_cards.h"

#include "ui/core/text.h"

namespace pirol {

namespace {

constexpr int kPageBottom = 7000;
constexpr int kFirstCardTop = 100;
constexpr int kRowHeight = 150;
// Six end columns from 1258 end at 2416, where the sum column's line stands. From 2995 they end at
// 4153.
constexpr int kEndWidth = 193;

// The texts of a row. They live for the whole job: a round that names the
// card's team nowhere shows what the row before left.
struct RowTexts {
  std::string lane;
  std::string opponent;
  std::string firstShooter;
};

// Searches every lane of the round for the team, and if it appears on several lanes the last one
// wins. On side A the team shows its own number as first shooter; on side B it shows side A's
// start-number text.
void FillRow(const TournamentData& d, int round, int team, RowTexts& row) {
  const int lanes = d.Lanes();
  for (int l = 0; l < lanes; ++l) {
    // round must be below kMaxRounds, which PrintTurnCardRounds guarantees by clamping the range.
    const int a = d.teamA[l][round];
    const int b = d.teamB[l][round];
    if (a == team) {
      row.opponent = ClubNameOf(d, b);
      row.lane = Format("%2d", l + 1);
      row.firstShooter = Format("%d", team);
    }
    if (b == team) {
      row.opponent = ClubNameOf(d, a);
      row.lane = Format("%2d", l + 1);
      row.firstShooter = StartNumberTextOf(d, a);
    }
  }
  // A bye overrides any lane found and clears the lane and first shooter. bye2 counts only when
  // byesPerRound is 2.
  const bool sitsOut = (d.byesPerRound == 1 && d.bye1[round] == team) ||
                       (d.byesPerRound == 2 && (d.bye1[round] == team || d.bye2[round] == team));
  if (sitsOut) {
    row.opponent = "setzt aus";
    row.lane.clear();
    row.firstShooter.clear();
  }
}

void DrawHeading(WCanvas& c, int t) {
  c.TextAt(110, t + 250, "Bahn");
  c.TextAt(300, t + 250, "Gegner");
  c.TextAt(1085, t + 250, "An-");
  c.TextAt(1085, t + 350, "sch.");
  c.TextAt(1265, t + 250, "Kehren");
  for (int e = 0; e < 6; ++e) c.TextAt(1318 + kEndWidth * e, t + 400, Format("%d", e + 1));
  c.TextAt(2436, t + 250, "Sum-");
  c.TextAt(2436, t + 350, "me");
  c.TextAt(2629, t + 250, "Gew-");
  c.TextAt(2629, t + 350, "pkte");
  c.TextAt(2825, t + 250, "Spiel");
  c.TextAt(3002, t + 250, "Kehren");
  for (int e = 0; e < 6; ++e) c.TextAt(3055 + kEndWidth * e, t + 400, Format("%d", e + 1));
  c.TextAt(4173, t + 250, "Sum-");
  c.TextAt(4173, t + 350, "me");
  c.TextAt(4396, t + 250, "Gew-");
  c.TextAt(4396, t + 350, "pkte");
}

void DrawCard(WCanvas& c, const TournamentData& d, RoundRange rounds, int slot, int t,
              RowTexts& row) {
  // The slot is 0-based; the card shows slot + 1 and searches the schedule for that number.
  const int team = slot + 1;
  const int rows = rounds.Count();
  // For 7 rounds, TurnCardHeight gives 500 + 8 * 150 = 1700, so b = t + 1700 and the sum row
  // starts at t + 1550.
  const int b = t + TurnCardHeight(rows);
  const int sumTop = b - kRowHeight;

  c.SetFont("100.Arial");
  c.TextAt(100, t + 50, "Nr: ");
  c.TextAt(400, t + 50, Format("%2d", team));
  FittedTextAt(c, 1288, t + 50, WidthBefore(c, 1288, 2812, 2895), d.clubName[slot]);
  c.TextAt(2895, t + 50, "Gegner");
  c.SetPen(kThickPen);
  c.Line(100, t + 200, 4600, t + 200);

  c.SetFont("50.Arial");
  DrawHeading(c, t);
  c.SetPen(kThinPen);
  // Draws six thin lines per block, one at the left edge of each end column, from under the
  // "Kehren" line down to the sum row.
  for (int block : {1258, 2995})
    for (int e = 0; e < 6; ++e) c.Line(block + kEndWidth * e, t + 350, block + kEndWidth * e, sumTop);

  c.SetPen(kThickPen);
  c.Line(100, t, 4600, t);
  c.Line(100, t, 100, b);
  c.Line(4600, t, 4600, b);
  c.Line(100, b, 4600, b);
  c.Line(100, t + 500, 4600, t + 500);
  c.Line(1258, t + 350, 2416, t + 350);
  c.Line(2995, t + 350, 4153, t + 350);
  for (int x : {1258, 2812}) c.Line(x, t, x, b);
  for (int x : {2416, 2619, 4153, 4376}) c.Line(x, t + 200, x, b);
  // These column lines stop at the sum row, which spans them.
  for (int x : {293, 1065, 2995}) c.Line(x, t + 200, x, sumTop);

  for (int k = 0; k < rows; ++k) {
    const int r = rounds.begin + k;
    const int top = t + 500 + kRowHeight * k;
    FillRow(d, r, team, row);
    c.TextAt(130, top + 60, row.lane);
    FittedTextAt(c, 303, top + 40, WidthBefore(c, 303, 1065, 1125), row.opponent);
    FittedTextAt(c, 1125, top + 40, WidthBefore(c, 1125, 1258, 2872), row.firstShooter);
    c.TextAt(2872, top + 40, Format("%2d", r + 1));
    // On the last row, top + kRowHeight equals sumTop, so the thick line there closes the final
    // round.
    if (k + 1 < rows) {
      c.SetPen(kThinPen);
      c.Line(100, top + kRowHeight, 4600, top + kRowHeight);
    } else {
      c.SetPen(kThickPen);
      c.Line(100, sumTop, 4600, sumTop);
    }
  }
  c.TextAt(303, b - 100, "Summe");
}

}  // namespace

// A 500-dot heading block, one row per round, and one more row for the sums.
int TurnCardHeight(int rows) { return 500 + (rows + 1) * kRowHeight; }

void PrintTurnCardRounds(WCanvas& c, const TournamentData& d, RoundRange rounds) {
  // Only rounds the schedule arrays hold can make rows.
  if (rounds.begin < 0) rounds.begin = 0;
  if (rounds.end > kMaxRounds) rounds.end = kMaxRounds;

  c.StartDoc(kTurnCardsDocument);
  c.StartPage();
  // Every card has the same height, because all cards share one range.
  const int height = TurnCardHeight(rounds.Count());
  RowTexts row;
  int t = kFirstCardTop;
  bool pageUsed = false;
  const int teams = d.Teams();
  for (int s = 0; s < teams; ++s) {
    // The break comes before the card that would pass the page bottom, and
    // only after a card, so that no sheet of the job stays empty.
    if (pageUsed && t > kPageBottom - height) {
      c.EndPage();
      c.StartPage();
      t = kFirstCardTop;
    }
    DrawCard(c, d, rounds, s, t, row);
    pageUsed = true;
    t += height;
  }
  c.EndDoc();
}

void PrintTurnCards(WCanvas& c, const TournamentData& d) { PrintTurnCardRounds(c, d, AllRounds(d)); }

void PrintTurnCardsFirstHalf(WCanvas& c, const TournamentData& d) {
  PrintTurnCardRounds(c, d, FirstHalfRounds(d));
}

void PrintTurnCardsSecondHalf(WCanvas& c, const TournamentData& d) {
  PrintTurnCardRounds(c, d, ReturnHalfRounds(d));
}

}  // namespace pirol
