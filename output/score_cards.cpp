#include "output/score_cards.h"

#include "ui/core/text.h"

namespace pirol {

namespace {

constexpr int kCardHeight = 1500;
constexpr int kCardStep = 1550;  // the card and a gap of 50
constexpr int kFirstCardTop = 100;
constexpr int kCardsPerPage = 4;
constexpr int kMiddleX = 2300;

void Rectangle(WCanvas& c, int x1, int y1, int x2, int y2) {
  c.Line(x1, y1, x2, y1);
  c.Line(x2, y1, x2, y2);
  c.Line(x1, y2, x2, y2);
  c.Line(x1, y1, x1, y2);
}

// One team's half: six boxes, the result box and the signature line.
void DrawHalf(WCanvas& c, int left, int y0) {
  const int boxRight = left + 6 * 300;
  c.Line(left, y0 + 500, boxRight, y0 + 500);
  c.Line(left, y0 + 700, boxRight, y0 + 700);
  for (int x = left; x <= boxRight; x += 300) c.Line(x, y0 + 500, x, y0 + 700);
  Rectangle(c, left + 1200, y0 + 850, boxRight, y0 + 1050);
  c.Line(left + 300, y0 + 1350, boxRight, y0 + 1350);
}

}  // namespace

void DrawScoreCard(WCanvas& c, const TournamentData& d, int lane, int round, int y0) {
  const bool inSchedule = lane >= 0 && lane < kMaxLanes && IsRoundIndex(round);
  const int a = inSchedule ? d.teamA[lane][round] : 0;
  const int b = inSchedule ? d.teamB[lane][round] : 0;

  c.SetPen(kThickPen);
  c.TextAt(200, y0 + 50, "Bahn: ");
  c.TextAt(500, y0 + 50, Format("%2d", lane + 1));
  c.TextAt(1200, y0 + 50, "Runde: ");
  c.TextAt(1550, y0 + 50, Format("%2d", round + 1));
  // Each name stays in its half: the left one before the middle divider
  // and the right name, the right one before the frame.
  FittedTextAt(c, 200, y0 + 300, WidthBefore(c, 200, kMiddleX, 2500), ClubNameOf(d, a));
  FittedTextAt(c, 2500, y0 + 300, WidthUpTo(2500, kLayoutRight), ClubNameOf(d, b));
  c.TextAt(200, y0 + 950, "Ergebnis: ");
  c.TextAt(2500, y0 + 950, "Ergebnis: ");
  c.TextAt(900, y0 + 1400, "(Unterschrift)");
  c.TextAt(3200, y0 + 1400, "(Unterschrift)");

  c.Line(100, y0, 4600, y0);
  c.Line(100, y0, 100, y0 + kCardHeight);
  c.Line(4600, y0, 4600, y0 + kCardHeight);
  c.Line(100, y0 + kCardHeight, 4600, y0 + kCardHeight);
  c.Line(100, y0 + 200, 4600, y0 + 200);
  c.Line(kMiddleX, y0 + 200, kMiddleX, y0 + kCardHeight);
  DrawHalf(c, 200, y0);
  DrawHalf(c, 2500, y0);
}

void PrintScoreCardRounds(WCanvas& c, const TournamentData& d, RoundRange rounds) {
  c.StartDoc(kScoreCardsDocument);
  c.StartPage();
  int y0 = kFirstCardTop;
  int onPage = 0;
  const int lanes = d.Lanes();
  for (int r = rounds.begin; r < rounds.end; ++r) {
    for (int l = 0; l < lanes; ++l) {
      // The break comes before the card that needs it, so that a full last
      // page is not followed by an empty sheet.
      if (onPage == kCardsPerPage) {
        c.EndPage();
        c.StartPage();
        y0 = kFirstCardTop;
        onPage = 0;
      }
      DrawScoreCard(c, d, l, r, y0);
      y0 += kCardStep;
      ++onPage;
    }
  }
  c.EndDoc();
}

void PrintScoreCards(WCanvas& c, const TournamentData& d) {
  PrintScoreCardRounds(c, d, AllRounds(d));
}

void PrintScoreCardsFirstHalf(WCanvas& c, const TournamentData& d) {
  PrintScoreCardRounds(c, d, FirstHalfRounds(d));
}

void PrintScoreCardsSecondHalf(WCanvas& c, const TournamentData& d) {
  PrintScoreCardRounds(c, d, ReturnHalfRounds(d));
}

}  // namespace pirol
