#include "output/standings_table.h"

#include "output/print_frame.h"
#include "ui/core/text.h"

namespace pirol {

void PrintStandingsHeads(WCanvas& c, const StandingsColumns& columns, int y) {
  c.TextAt(columns.rank.headX, y, "Rang");
  if (columns.startNumber) c.TextAt(columns.startNumber->headX, y, "Startnummer");
  c.TextAt(columns.name.headX, y, "Vereinsname");
  c.TextAt(columns.gamePoints.headX, y, "Spielpunkte");
  c.TextAt(columns.plus.headX, y, "Pluspunkte");
  c.TextAt(columns.minus.headX, y, "Minuspunkte");
  c.TextAt(columns.teiler.headX, y, "Teiler");
}

void PrintStandingsRow(WCanvas& c, const TournamentData& d, int i, const StandingsColumns& columns, int y) {
  c.TextAt(columns.rank.valueX, y, Format("%2d", i + 1));
  if (columns.startNumber) c.TextAt(columns.startNumber->valueX, y, d.sortStartText[i]);
  // A name ends before the game points' head, as the head ends its column,
  // and so well before the values that start right of the head.
  const int x = columns.name.valueX;
  FittedTextAt(c, x, y, WidthBefore(c, x, columns.gamePoints.headX, columns.gamePoints.valueX), d.sortName[i]);
  c.TextAt(columns.gamePoints.valueX, y, Format("%2d", d.sortGp[i]));
  c.TextAt(columns.plus.valueX, y, Format("%2.0f", d.sortPlus[i]));
  c.TextAt(columns.minus.valueX, y, Format("%2.0f", d.sortMinus[i]));
  c.TextAt(columns.teiler.valueX, y, Format("%2.4f", d.sortTeiler[i]));
}

}  // namespace pirol
