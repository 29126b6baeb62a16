// Every printout with names, with long names that end in digits: a name cut
// to its column keeps two blanks of its font between its ink and the ink of
// the next text on its line.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "layout_data.h"
#include "output/final_result.h"
#include "output/intermediate_result.h"
#include "output/score_cards.h"
#include "output/turn_cards.h"
#include "recording_canvas.h"

namespace pirol {
namespace {

using testing::DrawnText;
using testing::LayoutData;
using testing::RecordingCanvas;

// Where a text's ink runs on the recording canvas, whose blanks are as wide
// as its letters: from its first to its last character that is not a blank.
struct Ink {
  int left = 0, right = 0, top = 0, bottom = 0;
};

Ink InkOf(const DrawnText& t) {
  const int width = RecordedTextWidth(t.font, t.text);
  const int left = t.align == kAlignCenter ? t.x - width / 2 : t.x;
  const std::size_t first = t.text.find_first_not_of(' ');
  const std::size_t last = t.text.find_last_not_of(' ');
  return {left + RecordedTextWidth(t.font, t.text.substr(0, first)),
          left + RecordedTextWidth(t.font, t.text.substr(0, last + 1)), t.y, t.y + RecordedLineHeight(t.font)};
}

bool HasInk(const DrawnText& t) { return t.text.find_first_not_of(' ') != std::string::npos; }

// "p1 'Eisstock…e.V. 1971' | '15': 20 dots, 80 wanted" for each fitted text
// whose ink comes closer than two of its blanks to the next text of its line
// (texts whose lines share more than half of the lower one's height).
std::vector<std::string> FittedTextsTooClose(const RecordingCanvas& c) {
  std::vector<std::string> out;
  for (const DrawnText& a : c.texts) {
    if (a.clipWidth < 0 || !HasInk(a)) continue;
    const Ink ia = InkOf(a);
    const DrawnText* next = nullptr;
    for (const DrawnText& b : c.texts) {
      if (&b == &a || b.page != a.page || !HasInk(b)) continue;
      const Ink ib = InkOf(b);
      const int shared = std::min(ia.bottom, ib.bottom) - std::max(ia.top, ib.top);
      if (2 * shared <= std::min(ia.bottom - ia.top, ib.bottom - ib.top) || ib.left <= ia.left) continue;
      if (!next || ib.left < InkOf(*next).left) next = &b;
    }
    if (!next) continue;
    const int gap = InkOf(*next).left - ia.right;
    const int wanted = 2 * RecordedTextWidth(a.font, " ");
    if (gap < wanted)
      out.push_back("p" + std::to_string(a.page) + " '" + a.text + "' | '" + next->text + "': " +
                    std::to_string(gap) + " dots, " + std::to_string(wanted) + " wanted");
  }
  return out;
}

// Every team a long name that ends in its year, and two-digit values.
TournamentData LongYearNames() {
  TournamentData d = LayoutData(15, 7, 15, 1);
  d.tournamentName = "Kreismeisterschaft";
  for (int s = 0; s < 15; ++s) {
    d.clubName[s] = Format("Eisstockschützen Oberpöring-Niederpöringener Land e.V. %d", 1960 + s);
    d.startNumberText[s] = Format("%d", 1950 + s);
    d.sortStart[s] = s + 1;
    d.sortName[s] = d.clubName[s];
    d.sortGp[s] = 28 - s;
    d.sortPlus[s] = 150.0;
    d.sortMinus[s] = 99.0;
    d.sortTeiler[s] = 1.5;
    d.bye1[s] = 15;
    for (int l = 0; l < 7; ++l) {
      d.laneResultA[l][s] = 17;
      d.laneResultB[l][s] = 12;
    }
  }
  return d;
}

struct SpacingCase {
  const char* name;
  std::function<void(WCanvas&, TournamentData&)> print;
};

class FittedTextSpacing : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(FittedTextSpacing, KeepsTwoBlanksBeforeTheNextTextOfItsLine) {
  TournamentData d = LongYearNames();
  RecordingCanvas c;
  GetParam().print(c, d);
  int fitted = 0;
  for (const DrawnText& t : c.texts) fitted += t.clipWidth >= 0 && t.text.find("…") != std::string::npos;
  EXPECT_GT(fitted, 0) << "no name was cut";
  for (const std::string& close : FittedTextsTooClose(c)) ADD_FAILURE() << close;
}

INSTANTIATE_TEST_SUITE_P(
    Printouts, FittedTextSpacing,
    ::testing::Values(SpacingCase{"ScoreCards", [](WCanvas& c, TournamentData& d) { PrintScoreCards(c, d); }},
                      SpacingCase{"TurnCards", [](WCanvas& c, TournamentData& d) { PrintTurnCards(c, d); }},
                      SpacingCase{"IntermediateResult",
                                  [](WCanvas& c, TournamentData& d) { PrintIntermediateResult(c, d, 2, ""); }},
                      SpacingCase{"FinalResult", [](WCanvas& c, TournamentData& d) { PrintFinalResult(c, d, ""); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pirol
