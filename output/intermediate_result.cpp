/*
 * Lays out the intermediate result as a single page. It draws centred headings, the standings
 * table from the sorted arrays, the lane pairings and results of the given round, the byes and the
 * note. Every y is derived downward from the number of teams and lanes. Only the WCanvas interface
 * is used, so the caller chooses whether the drawing is fitted or printed directly.
 */
#include "output/intermediate_result.h"

#include "output/print_frame.h"
#include "output/standings_table.h"
#include "ui/core/text.h"

namespace pirol {

namespace {

// The head x and value x of each column, in the order of StandingsColumns: rank, start number,
// name, game points, plus, minus and teiler.
const StandingsColumns kColumns = {
    {300, 350}, StandingsColumn{600, 800}, {1200, 1200}, {2300, 2500}, {2900, 3100}, {3500, 3700}, {4100, 4100}};

}  // namespace

void PrintIntermediateResult(WCanvas& c, TournamentData& d, int round, const std::string& note) {
  // The round is widened to long long so that round + 1 cannot overflow int.
  const std::string roundNumber = Format("%lld", static_cast<long long>(round) + 1);
  // A round the schedule arrays do not hold reads as a round without teams.
  const bool inSchedule = IsRoundIndex(round);
  const int teams = d.Teams();
  const int lanes = d.Lanes();

  c.StartDoc(kIntermediateResultDocument);
  c.StartPage();

  c.SetFont("100.Arial");
  c.SetTextAlign(kAlignCenter);
  CentredTextAt(c, 2500, 300, d.tournamentName);
  CentredTextAt(c, 2500, 550, "am " + d.tournamentDate);
  c.TextAt(2500, 800, "Zwischenergebnis nach " + roundNumber + ". Runde");

  c.SetFont("60.Arial");
  c.SetTextAlign(kAlignLeft);
  PrintStandingsHeads(c, kColumns, 1200);

  for (int i = 0; i < teams; ++i) {
    const int y = 1400 + 200 * i;
    // The start-number text is written back before the row is drawn, because PrintStandingsRow
    // prints that column from sortStartText.
    d.sortStartText[i] = Format("%2d", d.sortStart[i]);
    PrintStandingsRow(c, d, i, kColumns, y);
  }

  // This equals the y of the last standings row, 1400 + 200 * (teams - 1). With 10 teams it is
  // 3200.
  const int lastRowY = 1200 + 200 * teams;
  c.SetFont("100.Arial");
  c.SetTextAlign(kAlignCenter);
  c.TextAt(2500, lastRowY + 400, "Ergebnisse der " + roundNumber + ". Runde");

  c.SetFont("60.Arial");
  c.SetTextAlign(kAlignLeft);
  for (int k = 0; k < lanes; ++k) {
    const int y = lastRowY + 700 + 200 * k;
    const std::string& nameA = ClubNameOf(d, inSchedule ? d.teamA[k][round] : 0);
    const std::string& nameB = ClubNameOf(d, inSchedule ? d.teamB[k][round] : 0);
    FittedTextAt(c, 350, y, WidthBefore(c, 350, 2100), nameA);
    FittedTextAt(c, 2100, y, WidthBefore(c, 2100, 3100), nameB);
    if (!nameA.empty()) c.TextAt(3100, y, Format("%2d", d.laneResultA[k][round]));
    if (!nameB.empty()) c.TextAt(3400, y, Format("%2d", d.laneResultB[k][round]));
  }

  // With 10 teams and 4 lanes, e = 3200 + 200 + 800 = 4200. The bye heading then lands at 4800,
  // below the last lane row at 4500.
  const int e = lastRowY + 200 + 200 * lanes;
  const bool withByes = d.byesPerRound == 1 || d.byesPerRound == 2;
  if (withByes) {
    c.TextAt(350, e + 600, "ausgesetzt:");
    const int bye1 = inSchedule ? d.bye1[round] : 0;
    const int bye2 = inSchedule ? d.bye2[round] : 0;
    // The second bye is printed only when the first is set, so a bye2 on its own shows nothing.
    if (bye1 != 0) {
      c.TextAt(350, e + 700, ClubNameOf(d, bye1));
      if (d.byesPerRound == 2 && bye2 != 0) c.TextAt(350, e + 800, ClubNameOf(d, bye2));
    }
  }
  // The note moves further down when a bye block comes before it.
  c.TextAt(350, withByes ? e + 1100 : e + 900, note);

  c.EndPage();
  c.EndDoc();
}

}  // namespace pirol
