/*
 * Checks the score-card printout on a recording canvas. PrintScoreCards prints every round, and
 * PrintScoreCardsFirstHalf and PrintScoreCardsSecondHalf print the first or second half of the
 * rounds: one card per lane and round, four cards to a page at tops 100, 1650, 3200 and 4750.
 * CardsSeen reads the cards back from their "Bahn: " headings, so the job tests compare only
 * pages, positions, lanes and rounds. Other tests check one card's texts and 34 lines, empty names
 * for team numbers outside the 30 slots, and long names cut in the middle to fit their half.
 */
#include "output/score_cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <vector>

#include "layout_data.h"
#include "recording_canvas.h"

namespace pirol {
namespace {

using testing::DrawnLine;
using testing::LayoutData;
using testing::RecordingCanvas;
using testing::Sorted;

// A card as the page shows it: where it stands and what its heading says.
struct CardSeen {
  int page;
  int top;
  std::string lane;
  std::string round;
  bool operator==(const CardSeen&) const = default;
};

void PrintTo(const CardSeen& c, std::ostream* os) {
  *os << "{page " << c.page << ", top " << c.top << ", lane '" << c.lane << "', round '" << c.round << "'}";
}

// Finds a card by its "Bahn: " text at x 200, 50 below the card top; the lane number stands at x
// 500 and the round number at x 1550 on the same baseline, e.g. {1, 1650, " 2", " 1"} for the
// second card of page 1.
std::vector<CardSeen> CardsSeen(const RecordingCanvas& c) {
  std::vector<CardSeen> out;
  for (const auto& t : c.texts)
    if (t.x == 200 && t.text == "Bahn: ")
      out.push_back({t.page, t.y - 50, c.TextAtPoint(t.page, 500, t.y), c.TextAtPoint(t.page, 1550, t.y)});
  return out;
}

enum class Half { kAll, kFirst, kReturn };

// Picks the whole job or one of its halves, so one parameterised test covers all three entry
// points.
void Print(WCanvas& c, const TournamentData& d, Half h) {
  switch (h) {
    case Half::kAll: PrintScoreCards(c, d); break;
    case Half::kFirst: PrintScoreCardsFirstHalf(c, d); break;
    case Half::kReturn: PrintScoreCardsSecondHalf(c, d); break;
  }
}

struct JobCase {
  const char* name;
  int teams, lanes, rounds;
  Half half;
  int pages;
  std::vector<CardSeen> cards;
};

class ScoreCardJobs : public ::testing::TestWithParam<JobCase> {};

TEST_P(ScoreCardJobs, CardsStandInOrderFourToAPage) {
  const JobCase& k = GetParam();
  RecordingCanvas c;
  Print(c, LayoutData(k.teams, k.lanes, k.rounds), k.half);
  EXPECT_EQ(c.documentName, "Wertungskarten");
  EXPECT_EQ(c.documents, 1);
  EXPECT_EQ(c.pages, k.pages);
  // The document and its first page start before anything is drawn, even when no card follows.
  EXPECT_EQ(c.calls.front(), "StartDoc Wertungskarten");
  EXPECT_EQ(c.calls[1], "StartPage");
  EXPECT_EQ(c.calls.back(), "EndDoc");
  EXPECT_EQ(c.CountCalls("EndPage"), k.pages - 1);  // the last page is ended by the end of the job
  EXPECT_EQ(CardsSeen(c), k.cards);
}

// Within a round the lanes come in order, then the next round: two lanes and three rounds give six
// cards on two pages. Of six rounds the second half prints 4 to 6 and the first half 1 to 3; of
// 24, the second half prints 13 to 24, without a leading blank. Zero or negative lanes or rounds
// print no card but still one page.
INSTANTIATE_TEST_SUITE_P(
    Jobs, ScoreCardJobs,
    ::testing::Values(
        JobCase{"FourTeams", 4, 2, 3, Half::kAll, 2,
                {{1, 100, " 1", " 1"}, {1, 1650, " 2", " 1"}, {1, 3200, " 1", " 2"}, {1, 4750, " 2", " 2"},
                 {2, 100, " 1", " 3"}, {2, 1650, " 2", " 3"}}},
        JobCase{"ThreeLanes", 6, 3, 2, Half::kAll, 2,
                {{1, 100, " 1", " 1"}, {1, 1650, " 2", " 1"}, {1, 3200, " 3", " 1"}, {1, 4750, " 1", " 2"},
                 {2, 100, " 2", " 2"}, {2, 1650, " 3", " 2"}}},
        JobCase{"ReturnHalfOfSix", 4, 1, 6, Half::kReturn, 1,
                {{1, 100, " 1", " 4"}, {1, 1650, " 1", " 5"}, {1, 3200, " 1", " 6"}}},
        JobCase{"FirstHalfOfSix", 4, 1, 6, Half::kFirst, 1,
                {{1, 100, " 1", " 1"}, {1, 1650, " 1", " 2"}, {1, 3200, " 1", " 3"}}},
        JobCase{"TwoDigitRounds", 4, 1, 24, Half::kReturn, 3,
                {{1, 100, " 1", "13"}, {1, 1650, " 1", "14"}, {1, 3200, " 1", "15"}, {1, 4750, " 1", "16"},
                 {2, 100, " 1", "17"}, {2, 1650, " 1", "18"}, {2, 3200, " 1", "19"}, {2, 4750, " 1", "20"},
                 {3, 100, " 1", "21"}, {3, 1650, " 1", "22"}, {3, 3200, " 1", "23"}, {3, 4750, " 1", "24"}}},
        // A multiple of four fills the last page; no empty page follows.
        JobCase{"FourCards", 4, 2, 2, Half::kAll, 1,
                {{1, 100, " 1", " 1"}, {1, 1650, " 2", " 1"}, {1, 3200, " 1", " 2"}, {1, 4750, " 2", " 2"}}},
        JobCase{"NoRounds", 4, 2, 0, Half::kAll, 1, {}},
        JobCase{"NoLanes", 4, 0, 3, Half::kAll, 1, {}},
        JobCase{"NegativeCounts", 4, -3, -7, Half::kAll, 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts beyond the arrays are cut to them: 15 lanes, rounds 16 to 30.
TEST(ScoreCards, CountsBeyondTheArraysPrintOnlyWhatTheArraysHold) {
  RecordingCanvas c;
  PrintScoreCardsSecondHalf(c, LayoutData(30, 99, 99));
  const auto cards = CardsSeen(c);
  // 15 lanes times 15 rounds make 225 cards; at four to a page that is 56 full pages and one page
  // with a single card.
  ASSERT_EQ(cards.size(), 15u * 15u);
  EXPECT_EQ(c.pages, 57);
  EXPECT_EQ(cards.front().round, "16");
  EXPECT_EQ(cards.back().round, "30");
  EXPECT_EQ(cards.back().lane, "15");
}

TEST(ScoreCards, OneCardHasEveryTextAndLineInTheDefaultFontAndThickPen) {
  TournamentData d = LayoutData(4, 2, 3);
  // On score cards the name prints with its " n_a" marker, as typed.
  d.clubName[1] = "EC Müllerhausen n_a";
  // teamA and teamB are indexed [lane][round] from 0 and hold team numbers from 1: lane 2, round 3
  // plays team 2 (clubName[1]) against team 3.
  d.teamA[1][2] = 2;
  d.teamB[1][2] = 3;
  RecordingCanvas c;
  PrintScoreCards(c, d);
  // Round 3 lane 2 is the second card of page 2.
  const int p = 2, y0 = 1650;
  struct T { int x, y; const char* text; };
  const std::vector<T> expectedTexts = {
      {200, y0 + 50, "Bahn: "},    {500, y0 + 50, " 2"},
      {1200, y0 + 50, "Runde: "},  {1550, y0 + 50, " 3"},
      {200, y0 + 300, "EC Müllerhausen n_a"}, {2500, y0 + 300, "Verein 3"},
      {200, y0 + 950, "Ergebnis: "}, {2500, y0 + 950, "Ergebnis: "},
      {900, y0 + 1400, "(Unterschrift)"}, {3200, y0 + 1400, "(Unterschrift)"}};
  std::vector<testing::DrawnText> cardTexts;
  // Only the texts inside this card's span, from its top to its bottom frame line, must be the ten
  // listed.
  for (const auto& t : c.TextsOnPage(p))
    if (t.y >= y0 && t.y <= y0 + 1500) cardTexts.push_back(t);
  ASSERT_EQ(cardTexts.size(), expectedTexts.size());
  for (std::size_t i = 0; i < expectedTexts.size(); ++i) {
    const auto& e = expectedTexts[i];
    EXPECT_EQ(c.TextAtPoint(p, e.x, e.y), e.text) << e.x << "," << e.y;
  }
  // Every text in the job uses the canvas's default font and left alignment, and no font or
  // alignment call is made.
  for (const auto& t : c.texts) {
    EXPECT_EQ(t.font, "");
    EXPECT_EQ(t.align, kAlignLeft);
  }
  EXPECT_EQ(c.CountCalls("SetFont 100.Arial") + c.CountCalls("SetTextAlign 6"), 0);

  std::vector<DrawnLine> expected;
  // All card lines use pen 10 and are recorded with page p.
  auto line = [&](int x1, int y1, int x2, int y2) { expected.push_back({p, x1, y1, x2, y2, 10}); };
  // The frame comes first, then the heading rule 200 below the top and the divider at 2300 between
  // the two teams' halves.
  line(100, y0, 4600, y0);
  line(100, y0, 100, y0 + 1500);
  line(4600, y0, 4600, y0 + 1500);
  line(100, y0 + 1500, 4600, y0 + 1500);
  line(100, y0 + 200, 4600, y0 + 200);
  line(2300, y0 + 200, 2300, y0 + 1500);
  // Two rules 200 apart in each half, cut into seven boxes 300 wide by the verticals below.
  line(200, y0 + 500, 2000, y0 + 500);
  line(200, y0 + 700, 2000, y0 + 700);
  line(2500, y0 + 500, 4300, y0 + 500);
  line(2500, y0 + 700, 4300, y0 + 700);
  for (int x : {200, 500, 800, 1100, 1400, 1700, 2000, 2500, 2800, 3100, 3400, 3700, 4000, 4300})
    line(x, y0 + 500, x, y0 + 700);
  // A result box 600 wide and 200 high in each half, beside "Ergebnis: ".
  for (int left : {1400, 3700}) {
    line(left, y0 + 850, left + 600, y0 + 850);
    line(left, y0 + 1050, left + 600, y0 + 1050);
    line(left, y0 + 850, left, y0 + 1050);
    line(left + 600, y0 + 850, left + 600, y0 + 1050);
  }
  // The signature lines above "(Unterschrift)".
  line(500, y0 + 1350, 2000, y0 + 1350);
  line(2800, y0 + 1350, 4300, y0 + 1350);
  std::vector<DrawnLine> drawn;
  for (const auto& l : c.LinesOnPage(p))
    if (l.y1 >= y0 && l.y1 <= y0 + 1500) drawn.push_back(l);
  EXPECT_EQ(Sorted(drawn), Sorted(expected));
  // The pen is selected for every card.
  EXPECT_EQ(c.CountCalls("SetPen 10"), 6);
}

struct NameCase {
  const char* name;
  int teamA, teamB;
  const char* left;
  const char* right;
};

class ScoreCardNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(ScoreCardNames, TeamNumbersThatNameNoSlotPrintEmptyNames) {
  const NameCase& k = GetParam();
  // Thirty teams, one lane and one round give a single card, whose names come from teamA[0][0] and
  // teamB[0][0].
  TournamentData d = LayoutData(30, 1, 1);
  d.clubName[29] = "Letzter";
  d.teamA[0][0] = k.teamA;
  d.teamB[0][0] = k.teamB;
  RecordingCanvas c;
  PrintScoreCards(c, d);
  // Team numbers index clubName from 1, so 30 names the last slot, while 0, negatives, 31 and
  // INT_MAX print an empty name.
  EXPECT_EQ(c.TextAtPoint(1, 200, 400), k.left);
  EXPECT_EQ(c.TextAtPoint(1, 2500, 400), k.right);
  // These are the 34 lines of a whole card, as listed in the test above.
  EXPECT_EQ(c.lines.size(), 34u);  // the card is drawn whole all the same
}

INSTANTIATE_TEST_SUITE_P(
    Names, ScoreCardNames,
    ::testing::Values(NameCase{"SpareLane", 0, 0, "", ""}, NameCase{"Slot30", 30, 1, "Letzter", "Verein 1"},
                      NameCase{"Beyond30", 31, 2, "", "Verein 2"}, NameCase{"Negative", -1, INT_MIN, "", ""},
                      NameCase{"Huge", INT_MAX, 3, "", "Verein 3"}),
    [](const auto& info) { return std::string(info.param.name); });

// In the default font the recording canvas measures 41.5 dots a character:
// 50 of them fit a half, 20 dots before the middle divider or the frame.
TEST(ScoreCards, LongNamesStayInTheirHalfAndKeepTheirEnds) {
  TournamentData d = LayoutData(4, 2, 1);
  d.clubName[0] = "Eisstockclub Grün-Weiß Großköllnbach-Oberpöring von 1921 e.V. I";
  d.clubName[1] = "Eisstockclub Grün-Weiß Großköllnbach-Oberpöring von 1921 e.V. II";
  d.clubName[2] = "Eisstockfreunde Niederpöring-Oberpöring-Unterpöring 1998 d_q";
  d.clubName[3] = "";
  // The first card pairs teams 1 and 2, and the second (top 1650) teams 3 and 4.
  d.teamA[0][0] = 1;
  d.teamB[0][0] = 2;
  d.teamA[1][0] = 3;
  d.teamB[1][0] = 4;
  RecordingCanvas c;
  PrintScoreCards(c, d);
  // Each long name is cut to 50 characters: its first 25, an ellipsis and its last 24, so markers
  // such as " d_q" and the ordinal at the end survive. Each half's clip width is 2080, that is
  // 2300 - 200 - 20 and 4600 - 2500 - 20. An empty name prints as an empty text.
  ExpectTextsOnPage(c, 1,
                    {{200, 400, "Eisstockclub Grün-Weiß Gr…erpöring von 1921 e.V. I", "", kAlignLeft, 2080},
                     {2500, 400, "Eisstockclub Grün-Weiß Gr…rpöring von 1921 e.V. II", "", kAlignLeft, 2080},
                     {200, 1950, "Eisstockfreunde Niederpör…ing-Unterpöring 1998 d_q", "", kAlignLeft, 2080},
                     {2500, 1950, "", "", kAlignLeft, 2080}});
  // Recorded widths stay 20 dots short of the divider in the left half and of the right frame in
  // the right half.
  for (const auto& t : c.texts)
    EXPECT_LE(t.x + RecordedTextWidth(t.font, t.text), t.x < 2300 ? 2280 : 4580) << t.text;
  // A name of 50 characters fits whole.
  d.clubName[0] = std::string(50, 'y');
  RecordingCanvas whole;
  PrintScoreCards(whole, d);
  // 50 characters take 2075 dots, within the 2080.
  EXPECT_EQ(whole.TextAtPoint(1, 200, 400), std::string(50, 'y'));
}

}  // namespace
}  // namespace pirol
