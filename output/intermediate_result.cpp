#include "output/intermediate_result.h"

#include "output/print_frame.h"
#include "ui/core/text.h"

namespace pirol {

void PrintIntermediateResult(WCanvas& c, TournamentData& d, int round, const std::string& note) {
  const std::string roundNumber = Format("%lld", static_cast<long long>(round) + 1);
  // A round the schedule arrays do not hold reads as a round without teams.
  const bool inSchedule = IsRoundIndex(round);
  const int teams = d.Teams();
  const int lanes = d.Lanes();

  c.StartDoc(kIntermediateResultDocument);
  c.StartPage();

  c.SetFont("100.Arial");
  c.SetTextAlign(kAlignCenter);
  c.TextAt(2500, 300, d.tournamentName);
  c.TextAt(2500, 550, "am " + d.tournamentDate);
  c.TextAt(2500, 800, "Zwischenergebnis nach " + roundNumber + ". Runde");

  c.SetFont("60.Arial");
  c.SetTextAlign(kAlignLeft);
  c.TextAt(300, 1200, "Rang");
  c.TextAt(600, 1200, "Startnummer");
  c.TextAt(1200, 1200, "Vereinsname");
  c.TextAt(2300, 1200, "Spielpunkte");
  c.TextAt(2900, 1200, "Pluspunkte");
  c.TextAt(3500, 1200, "Minuspunkte");
  c.TextAt(4100, 1200, "Teiler");

  for (int i = 0; i < teams; ++i) {
    const int y = 1400 + 200 * i;
    d.sortStartText[i] = Format("%2d", d.sortStart[i]);
    c.TextAt(350, y, Format("%2d", i + 1));
    c.TextAt(800, y, d.sortStartText[i]);
    c.TextAt(1200, y, d.sortName[i]);
    c.TextAt(2500, y, Format("%2d", d.sortGp[i]));
    c.TextAt(3100, y, Format("%2.0f", d.sortPlus[i]));
    c.TextAt(3700, y, Format("%2.0f", d.sortMinus[i]));
    c.TextAt(4100, y, Format("%2.4f", d.sortTeiler[i]));
  }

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
    c.TextAt(350, y, nameA);
    c.TextAt(2100, y, nameB);
    if (!nameA.empty()) c.TextAt(3100, y, Format("%2d", d.laneResultA[k][round]));
    if (!nameB.empty()) c.TextAt(3400, y, Format("%2d", d.laneResultB[k][round]));
  }

  const int e = lastRowY + 200 + 200 * lanes;
  const bool withByes = d.byesPerRound == 1 || d.byesPerRound == 2;
  if (withByes) {
    c.TextAt(350, e + 600, "ausgesetzt:");
    const int bye1 = inSchedule ? d.bye1[round] : 0;
    const int bye2 = inSchedule ? d.bye2[round] : 0;
    if (bye1 != 0) {
      c.TextAt(350, e + 700, ClubNameOf(d, bye1));
      if (d.byesPerRound == 2 && bye2 != 0) c.TextAt(350, e + 800, ClubNameOf(d, bye2));
    }
  }
  c.TextAt(350, withByes ? e + 1100 : e + 900, note);

  c.EndPage();
  c.EndDoc();
}

}  // namespace pirol
