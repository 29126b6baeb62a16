/*
 * Checks the turn-card printout, the "Kehrkarten" job: one card per team, with a title row, a
 * two-line heading, one row per round and a "Summe" row. Cards stack down a page while the next
 * one still ends by 7000. CardsSeen and RowsOfCard read cards back from the texts at fixed x
 * positions, so the tests compare pages, tops, round numbers, and the lane, opponent and first
 * shooter of each row. Further tests pin one card's lines, fonts and pens, the rows that byes and
 * odd schedules give, and names cut in the middle to fit their columns.
 */
#include "output/turn_cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <set>
#include <vector>

#include "layout_data.h"
#include "recording_canvas.h"

namespace pirol {
namespace {

using testing::DrawnLine;
using testing::LayoutData;
using testing::RecordingCanvas;
using testing::Sorted;

struct CardSeen {
  int page;
  int top;
  std::string team;
  std::vector<std::string> rounds;  // the "Spiel" column, row by row
  bool operator==(const CardSeen&) const = default;
};

void PrintTo(const CardSeen& c, std::ostream* os) {
  *os << "{page " << c.page << ", top " << c.top << ", team '" << c.team << "', " << c.rounds.size() << " rows}";
}

// Finds a card by "Nr: " at x 100, 50 below its top, with the team number at x 400. Rows start 500
// below the top and lie 150 apart, and the scan stops at the first row with nothing at the round
// column x 2872, which is the "Summe" row.
std::vector<CardSeen> CardsSeen(const RecordingCanvas& c) {
  std::vector<CardSeen> out;
  for (const auto& t : c.texts) {
    if (t.x != 100 || t.text != "Nr: ") continue;
    CardSeen card{t.page, t.y - 50, c.TextAtPoint(t.page, 400, t.y), {}};
    for (int top = card.top + 500;; top += 150) {
      const std::string round = c.TextAtPoint(t.page, 2872, top + 40);
      if (round == "<none>") break;
      card.rounds.push_back(round);
    }
    out.push_back(card);
  }
  return out;
}

enum class Half { kAll, kFirst, kReturn };

void Print(WCanvas& c, const TournamentData& d, Half h) {
  switch (h) {
    case Half::kAll: PrintTurnCards(c, d); break;
    case Half::kFirst: PrintTurnCardsFirstHalf(c, d); break;
    case Half::kReturn: PrintTurnCardsSecondHalf(c, d); break;
  }
}

// Round numbers as the cards print them, right-aligned in two places: " 9", "10".
std::vector<std::string> Rounds(int from, int to) {
  std::vector<std::string> v;
  for (int r = from; r <= to; ++r) v.push_back(r < 10 ? " " + std::to_string(r) : std::to_string(r));
  return v;
}

struct JobCase {
  const char* name;
  int teams, rounds;
  Half half;
  int pages;
  std::vector<CardSeen> cards;
};

class TurnCardJobs : public ::testing::TestWithParam<JobCase> {};

TEST_P(TurnCardJobs, CardsStackUntilTheNextWouldPassThePageBottom) {
  const JobCase& k = GetParam();
  RecordingCanvas c;
  Print(c, LayoutData(k.teams, k.teams / 2, k.rounds, k.teams % 2), k.half);
  EXPECT_EQ(c.documentName, "Kehrkarten");
  EXPECT_EQ(c.documents, 1);
  EXPECT_EQ(c.pages, k.pages);
  EXPECT_EQ(c.calls.front(), "StartDoc Kehrkarten");
  EXPECT_EQ(c.calls.back(), "EndDoc");
  EXPECT_EQ(CardsSeen(c), k.cards);
}

// A card is 500 + 150 * (rows + 1) high, and the next card starts where it ends if it still ends
// by 7000. With five rounds each card is 1400 high, so the tops run 100, 1500, 2900, 4300, and a
// fifth card would end at 7100, so it goes to page 2. With no rounds a card is 650 high. Second
// halves take rounds 4 to 6 of six and 16 to 30 of thirty. No teams, or a negative count, give one
// empty page.
INSTANTIATE_TEST_SUITE_P(
    Jobs, TurnCardJobs,
    ::testing::Values(
        JobCase{"FourTeams", 4, 3, Half::kAll, 1,
                {{1, 100, " 1", Rounds(1, 3)}, {1, 1200, " 2", Rounds(1, 3)},
                 {1, 2300, " 3", Rounds(1, 3)}, {1, 3400, " 4", Rounds(1, 3)}}},
        JobCase{"FiveTeams", 5, 5, Half::kAll, 2,
                {{1, 100, " 1", Rounds(1, 5)}, {1, 1500, " 2", Rounds(1, 5)}, {1, 2900, " 3", Rounds(1, 5)},
                 {1, 4300, " 4", Rounds(1, 5)}, {2, 100, " 5", Rounds(1, 5)}}},
        // 22 rows: a page per card, and no empty page after the last.
        JobCase{"TwentyTwoRows", 2, 22, Half::kAll, 2,
                {{1, 100, " 1", Rounds(1, 22)}, {2, 100, " 2", Rounds(1, 22)}}},
        // 11 rows (H = 2300): the second card ends at exactly 7000 - H, so a third still fits.
        JobCase{"ElevenRowsFillThePage", 4, 11, Half::kAll, 2,
                {{1, 100, " 1", Rounds(1, 11)}, {1, 2400, " 2", Rounds(1, 11)},
                 {1, 4700, " 3", Rounds(1, 11)}, {2, 100, " 4", Rounds(1, 11)}}},
        JobCase{"FifteenRows", 3, 30, Half::kReturn, 2,
                {{1, 100, " 1", Rounds(16, 30)}, {1, 3000, " 2", Rounds(16, 30)}, {2, 100, " 3", Rounds(16, 30)}}},
        JobCase{"ReturnHalfOfSix", 2, 6, Half::kReturn, 1,
                {{1, 100, " 1", Rounds(4, 6)}, {1, 1200, " 2", Rounds(4, 6)}}},
        JobCase{"FirstHalfOfSix", 2, 6, Half::kFirst, 1,
                {{1, 100, " 1", Rounds(1, 3)}, {1, 1200, " 2", Rounds(1, 3)}}},
        JobCase{"NoRounds", 2, 0, Half::kAll, 1, {{1, 100, " 1", {}}, {1, 750, " 2", {}}}},
        JobCase{"NoTeams", 0, 3, Half::kAll, 1, {}},
        JobCase{"NegativeCounts", -4, -2, Half::kAll, 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TurnCards, OneCardHasTheGeometryFontsAndPens) {
  TournamentData d = LayoutData(1, 1, 3);
  d.clubName[0] = "ESV Großweil";
  RecordingCanvas c;
  PrintTurnCards(c, d);
  const int t = 100, b = t + 500 + 4 * 150;  // three rows and "Summe"

  std::vector<DrawnLine> expected;
  auto line = [&](int pen, int x1, int y1, int x2, int y2) { expected.push_back({1, x1, y1, x2, y2, pen}); };
  // The frame, the title rule at 200 and the heading rule at 500 use pen 10.
  line(10, 100, t, 4600, t);
  line(10, 100, t, 100, b);
  line(10, 4600, t, 4600, b);
  line(10, 100, b, 4600, b);
  line(10, 100, t + 200, 4600, t + 200);
  line(10, 100, t + 500, 4600, t + 500);
  // The rules under the "Kehren" headings of both halves, 350 below the top.
  line(10, 1258, t + 350, 2416, t + 350);
  line(10, 2995, t + 350, 4153, t + 350);
  // The lines at 1258 and 2812 run from the title down to the bottom, those at 2416, 2619, 4153
  // and 4376 from the title rule down, and those at 293, 1065 and 2995 stop at the rule above
  // "Summe".
  for (int x : {1258, 2812}) line(10, x, t, x, b);
  for (int x : {2416, 2619, 4153, 4376}) line(10, x, t + 200, x, b);
  for (int x : {293, 1065, 2995}) line(10, x, t + 200, x, b - 150);
  line(10, 100, b - 150, 4600, b - 150);
  // Six end columns 193 wide in each half, drawn in pen 5 like the rules between round rows.
  for (int x : {1258, 1451, 1644, 1837, 2030, 2223, 2995, 3188, 3381, 3574, 3767, 3960})
    line(5, x, t + 350, x, b - 150);
  line(5, 100, t + 650, 4600, t + 650);
  line(5, 100, t + 800, 4600, t + 800);
  EXPECT_EQ(Sorted(c.lines), Sorted(expected));

  struct T { int x, y; const char* text; const char* font; };
  std::vector<T> texts = {
      {100, t + 50, "Nr: ", "100.Arial"},     {400, t + 50, " 1", "100.Arial"},
      {1288, t + 50, "ESV Großweil", "100.Arial"}, {2895, t + 50, "Gegner", "100.Arial"},
      {110, t + 250, "Bahn", "50.Arial"},     {300, t + 250, "Gegner", "50.Arial"},
      {1085, t + 250, "An-", "50.Arial"},     {1085, t + 350, "sch.", "50.Arial"},
      {1265, t + 250, "Kehren", "50.Arial"},  {2436, t + 250, "Sum-", "50.Arial"},
      {2436, t + 350, "me", "50.Arial"},      {2629, t + 250, "Gew-", "50.Arial"},
      {2629, t + 350, "pkte", "50.Arial"},    {2825, t + 250, "Spiel", "50.Arial"},
      {3002, t + 250, "Kehren", "50.Arial"},  {4173, t + 250, "Sum-", "50.Arial"},
      {4173, t + 350, "me", "50.Arial"},      {4396, t + 250, "Gew-", "50.Arial"},
      {4396, t + 350, "pkte", "50.Arial"},    {303, b - 100, "Summe", "50.Arial"},
      {1318, t + 400, "1", "50.Arial"},       {2283, t + 400, "6", "50.Arial"},
      {3055, t + 400, "1", "50.Arial"},       {4020, t + 400, "6", "50.Arial"},
      {3441, t + 400, "3", "50.Arial"}};
  // Exactly one text stands at each listed point, in its font and left-aligned.
  for (const auto& e : texts) {
    const auto found = c.TextsAt(1, e.x, e.y);
    ASSERT_EQ(found.size(), 1u) << e.text;
    EXPECT_EQ(found[0].text, e.text);
    EXPECT_EQ(found[0].font, e.font) << e.text;
    EXPECT_EQ(found[0].align, kAlignLeft);
  }
  // 4 title texts, 15 heading words, 12 end numbers, 4 texts per row, "Summe".
  EXPECT_EQ(c.texts.size(), 4u + 15u + 12u + 3u * 4u + 1u);
  // The title rule is drawn once, in the thick pen selected after the title.
  EXPECT_EQ(std::count(c.lines.begin(), c.lines.end(), DrawnLine{1, 100, t + 200, 4600, t + 200, 10}), 1);
}

TEST(TurnCards, PensAndFontsAreSelectedAnewForEveryCard) {
  RecordingCanvas c;
  PrintTurnCards(c, LayoutData(5, 2, 5, 1));
  // Five cards, each selecting both fonts once.
  EXPECT_EQ(c.CountCalls("SetFont 100.Arial"), 5);
  EXPECT_EQ(c.CountCalls("SetFont 50.Arial"), 5);
  // No call sets alignment 0 or 6.
  EXPECT_EQ(c.CountCalls("SetTextAlign 0") + c.CountCalls("SetTextAlign 6"), 0);
  // Only the two pens appear.
  for (const auto& l : c.lines) EXPECT_TRUE(l.pen == 10 || l.pen == 5);
}

struct RowSeen {
  std::string lane, opponent, firstShooter, round;
  bool operator==(const RowSeen&) const = default;
};

void PrintTo(const RowSeen& r, std::ostream* os) {
  *os << "{'" << r.lane << "', '" << r.opponent << "', '" << r.firstShooter << "', '" << r.round << "'}";
}

// Finds the card whose team-number text at x 400 reads the team as "%2d", then reads each row's
// lane at x 130 (60 below the row top), its opponent at 303, its first shooter at 1125 and its
// round at 2872. A team with no card gives no rows.
std::vector<RowSeen> RowsOfCard(const RecordingCanvas& c, int team) {
  for (const auto& t : c.texts) {
    if (t.x != 400 || t.text != Format("%2d", team)) continue;
    const int top0 = t.y - 50 + 500;
    std::vector<RowSeen> rows;
    for (int top = top0; c.TextAtPoint(t.page, 2872, top + 40) != "<none>"; top += 150)
      rows.push_back({c.TextAtPoint(t.page, 130, top + 60), c.TextAtPoint(t.page, 303, top + 40),
                      c.TextAtPoint(t.page, 1125, top + 40), c.TextAtPoint(t.page, 2872, top + 40)});
    return rows;
  }
  return {};
}

// round and lane index teamA and teamB from 0; a and b are team numbers from 1, and a shoots
// first.
struct Game { int round, lane, a, b; };

struct RowCase {
  const char* name;
  int teams, lanes, rounds, byesPerRound;
  std::vector<Game> games;
  std::vector<std::pair<int, int>> bye1, bye2;  // round, team
  int card;
  std::vector<RowSeen> rows;
};

class TurnCardRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(TurnCardRows, RowsShowLaneOpponentFirstShooterAndRound) {
  const RowCase& k = GetParam();
  TournamentData d = LayoutData(k.teams, 0, 0);
  d.laneCount = k.lanes;
  d.roundCount = k.rounds;
  d.byesPerRound = k.byesPerRound;
  // The start-number texts "#1", "#2" and so on tell the opponent's start-number text apart from
  // the plain number the card prints when its own team shoots first.
  for (int s = 0; s < d.Teams(); ++s) d.startNumberText[s] = Format("#%d", s + 1);
  for (const auto& g : k.games) {
    d.teamA[g.lane][g.round] = g.a;
    d.teamB[g.lane][g.round] = g.b;
  }
  for (auto [r, team] : k.bye1) d.bye1[r] = team;
  for (auto [r, team] : k.bye2) d.bye2[r] = team;
  RecordingCanvas c;
  PrintTurnCards(c, d);
  EXPECT_EQ(RowsOfCard(c, k.card), k.rows);
}

// Five teams, two lanes, one bye: team 1 shoots first, then second, sits
// out, and is named nowhere in round 4.
const std::vector<Game> kFiveTeams = {{0, 0, 1, 2}, {0, 1, 3, 4}, {1, 0, 5, 1}, {1, 1, 2, 3},
                                      {2, 0, 4, 5}, {2, 1, 3, 2}, {3, 0, 2, 3}, {3, 1, 4, 5}};

// When the card's team is teamA, the first-shooter column shows its own number ("1"); otherwise it
// shows the opponent's start-number text ("#5"). A bye row reads "setzt aus" and leaves lane and
// first shooter empty, and round 4 of card 1 repeats the row before. bye2 counts only with two
// byes per round and bye1 with at least one. A bye beats a lane game, the later lane beats an
// earlier one, and opponents 0, 31 or INT_MIN give an empty name.
INSTANTIATE_TEST_SUITE_P(
    Rows, TurnCardRows,
    ::testing::Values(
        RowCase{"FirstSecondByeAndNowhere", 5, 2, 4, 1, kFiveTeams, {{0, 5}, {1, 4}, {2, 1}}, {}, 1,
                {{" 1", "Verein 2", "1", " 1"}, {" 1", "Verein 5", "#5", " 2"},
                 {"", "setzt aus", "", " 3"}, {"", "setzt aus", "", " 4"}}},
        RowCase{"SecondTeamCard", 5, 2, 4, 1, kFiveTeams, {{0, 5}, {1, 4}, {2, 1}}, {}, 2,
                {{" 1", "Verein 1", "#1", " 1"}, {" 2", "Verein 3", "2", " 2"},
                 {" 2", "Verein 3", "#3", " 3"}, {" 1", "Verein 3", "2", " 4"}}},
        // The first row of a card shows what the last row of the card before left.
        RowCase{"CarriedFromTheCardBefore", 3, 1, 2, 0, {{0, 0, 1, 2}, {1, 0, 3, 1}}, {}, {}, 3,
                {{" 1", "Verein 1", "#1", " 1"}, {" 1", "Verein 1", "3", " 2"}}},
        RowCase{"SecondByeNamesTheTeam", 6, 3, 1, 2, {{0, 0, 1, 2}, {0, 1, 3, 4}}, {{0, 5}}, {{0, 6}}, 6,
                {{"", "setzt aus", "", " 1"}}},
        RowCase{"SecondByeUnseenWithOneBye", 6, 3, 1, 1, {{0, 2, 6, 1}}, {{0, 5}}, {{0, 6}}, 6,
                {{" 3", "Verein 1", "6", " 1"}}},
        RowCase{"ByesUnseenWithoutByesPerRound", 6, 3, 1, 0, {{0, 2, 6, 1}}, {{0, 6}}, {}, 6,
                {{" 3", "Verein 1", "6", " 1"}}},
        RowCase{"ByeReplacesALaneMatch", 4, 2, 1, 1, {{0, 0, 1, 2}}, {{0, 1}}, {}, 1,
                {{"", "setzt aus", "", " 1"}}},
        RowCase{"LaterLaneWins", 4, 2, 1, 0, {{0, 0, 1, 2}, {0, 1, 3, 1}}, {}, {}, 1,
                {{" 2", "Verein 3", "#3", " 1"}}},
        RowCase{"OpponentNamesNoSlot", 4, 2, 2, 0, {{0, 0, 1, 31}, {1, 1, INT_MIN, 1}}, {}, {}, 1,
                {{" 1", "", "1", " 1"}, {" 2", "", "", " 2"}}},
        RowCase{"OpponentZero", 4, 1, 1, 0, {{0, 0, 0, 1}}, {}, {}, 1, {{" 1", "", "", " 1"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TurnCards, LongNamesStopBeforeTheNextColumnLineAndKeepTheirEnds) {
  TournamentData d = LayoutData(4, 2, 3);
  // Each name ends in a marker, so a cut must keep " abz_2" as well as the start of the name.
  for (int s = 0; s < 4; ++s) d.clubName[s] = Format("Eisstockfreunde Großköllnbach-Süd %d abz_2", s + 1);
  d.startNumberText[1] = "1234567890";
  RecordingCanvas c;
  PrintTurnCards(c, d);
  // Where each clipped text starts and the thick line that ends its column.
  const std::pair<int, int> columns[] = {{1288, 2812}, {303, 1065}, {1125, 1258}};
  std::set<int> clippedAt;
  for (const auto& t : c.texts) {
    if (t.clipWidth < 0) continue;
    clippedAt.insert(t.x);
    int line = 0;
    for (const auto& [x, end] : columns)
      if (x == t.x) line = end;
    ASSERT_NE(line, 0) << t.text << " at " << t.x;
    // Clear of the line's half width, and not much narrower than the column.
    EXPECT_LT(t.x + t.clipWidth, line - kThickPen / 2) << t.text;
    EXPECT_GT(t.x + t.clipWidth, line - 50) << t.text;
    EXPECT_LE(RecordedTextWidth(t.font, t.text), t.clipWidth) << t.text;
    // At x 1125 the texts are team and start numbers, so the name checks skip them.
    if (t.x != 1125) {
      EXPECT_EQ(t.text.rfind("Eisstockf", 0), 0u) << t.text;
      EXPECT_NE(t.text.find("…"), std::string::npos) << t.text;
      EXPECT_TRUE(t.text.size() > 6 && t.text.compare(t.text.size() - 6, 6, " abz_2") == 0) << t.text;
    }
  }
  // The title, opponent and first-shooter columns are exactly the ones with cut texts.
  EXPECT_EQ(clippedAt, (std::set<int>{1288, 303, 1125}));
  // The start-number text of the first-shooting opponent, cut to its column.
  EXPECT_NE(c.FindText("1…0"), nullptr);
}

// A cut at the end would print the first three alike and lose the marker.
TEST(TurnCards, TeamsThatDifferOnlyAtTheEndStayApart) {
  TournamentData d = LayoutData(4, 2, 3);
  d.clubName[0] = "EC Grün-Weiß Großköllnbach-Oberpöring I";
  d.clubName[1] = "EC Grün-Weiß Großköllnbach-Oberpöring II";
  d.clubName[2] = "EC Grün-Weiß Großköllnbach-Oberpöring II d_q";
  d.clubName[3] = "ESV Bärnau";
  // Each fitted name keeps its first 11 and its last 10 characters around an ellipsis, so the
  // three similar names still differ at their ends.
  const std::string fitted[4] = {"EC Grün-Wei…erpöring I", "EC Grün-Wei…rpöring II", "EC Grün-Wei…ing II d_q",
                                 "ESV Bärnau"};
  RecordingCanvas c;
  PrintTurnCards(c, d);
  const auto cards = CardsSeen(c);
  ASSERT_EQ(cards.size(), 4u);
  for (int s = 0; s < 4; ++s) {
    SCOPED_TRACE(s);
    // The title name of card s stands 50 below its top, at x 1288.
    EXPECT_EQ(c.TextAtPoint(cards[s].page, 1288, cards[s].top + 50), fitted[s]);
    // Every row names the opponent that the schedule gives, as the title of
    // its own card shows it.
    const auto rows = RowsOfCard(c, s + 1);
    ASSERT_EQ(rows.size(), 3u);
    for (int r = 0; r < 3; ++r) {
      // The expected opponent comes from the schedule itself.
      int opponent = 0;
      for (int l = 0; l < 2; ++l) {
        if (d.teamA[l][r] == s + 1) opponent = d.teamB[l][r];
        if (d.teamB[l][r] == s + 1) opponent = d.teamA[l][r];
      }
      ASSERT_NE(opponent, 0);
      EXPECT_EQ(rows[r].opponent, fitted[opponent - 1]) << "round " << r + 1;
    }
  }
}

TEST(TurnCards, CountsBeyondTheArraysNeverReadOutsideThem) {
  TournamentData d = LayoutData(30, 15, 30, 2);
  // These counts go far beyond what the arrays hold; the job must still stop at 30 cards of 30
  // rows.
  d.teamCount = 1000;
  d.laneCount = 99;
  d.roundCount = 99;
  d.clubName[29] = std::string(60, 'y');
  // bye1 is indexed by round from 0, so team 30 sits out round 30, the last row of its card.
  d.bye1[29] = 30;
  RecordingCanvas c;
  PrintTurnCards(c, d);
  const auto cards = CardsSeen(c);
  ASSERT_EQ(cards.size(), 30u);
  EXPECT_EQ(cards.back().team, "30");
  EXPECT_EQ(cards.back().rounds, Rounds(1, 30));
  EXPECT_EQ(RowsOfCard(c, 30).back().opponent, "setzt aus");
  // A 60-character name fits the title column as 11 characters, an ellipsis and 10 more.
  EXPECT_EQ(c.TextAtPoint(cards.back().page, 1288, cards.back().top + 50),
            std::string(11, 'y') + "…" + std::string(10, 'y'));
}

}  // namespace
}  // namespace pirol
