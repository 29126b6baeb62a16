/*
 * Checks the intermediate-result sheet for one round. The sheet has a title naming the round, the
 * standings table, the round's lanes with their teams and results, an optional bye block and a
 * closing note. A parameterised suite follows how each block moves down with team, lane and bye
 * counts. Other tests check row values, when lane results print, names cut before the next column,
 * and rounds or counts outside the arrays. Each page is drawn on a RecordingCanvas and read back
 * as texts.
 */
#include "output/intermediate_result.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

#include "layout_data.h"
#include "recording_canvas.h"

namespace pirol {
namespace {

using testing::DrawnText;
using testing::LayoutData;
using testing::RecordingCanvas;

// Standings in slot order, as a ranking would leave them.
TournamentData Ranked(int teams, int lanes, int byes) {
  // Game points, plus points and Teiler all fall with the slot, so the standings come out in slot
  // order and rank i + 1 is slot i + 1.
  TournamentData d = LayoutData(teams, lanes, 15, byes);
  d.tournamentName = "Kreismeisterschaft Süd";
  d.tournamentDate = "12.01.2008";
  for (int i = 0; i < d.Teams(); ++i) {
    d.sortStart[i] = i + 1;
    d.sortName[i] = d.clubName[i];
    d.sortGp[i] = 2 * (teams - i);
    d.sortPlus[i] = 10.0 * (teams - i);
    d.sortMinus[i] = 10.0;
    d.sortTeiler[i] = teams - i;
  }
  return d;
}

// rowYs and laneYs are the y of each standings row and each lane. byeNames are (y, name) pairs
// under the "ausgesetzt:" label.
struct PageCase {
  const char* name;
  int teams, lanes, byes;
  int bye1, bye2;  // of the printed round
  std::vector<int> rowYs;
  int headingY;
  std::vector<int> laneYs;
  int byesY;  // 0: no "ausgesetzt:"
  std::vector<std::pair<int, std::string>> byeNames;
  int noteY;
};

class IntermediatePage : public ::testing::TestWithParam<PageCase> {};

// Every 200 dots from from to to, both ends included; for example, Ys(1400, 2000) gives the four
// rows of four teams.
std::vector<int> Ys(int from, int to) {
  std::vector<int> v;
  for (int y = from; y <= to; y += 200) v.push_back(y);
  return v;
}

TEST_P(IntermediatePage, BlocksGrowDownwardsWithTeamsAndLanes) {
  const PageCase& k = GetParam();
  TournamentData d = Ranked(k.teams, k.lanes, k.byes);
  // Round index 2 is printed as the third round.
  const int r = 2;
  d.bye1[r] = k.bye1;
  d.bye2[r] = k.bye2;
  RecordingCanvas c;
  PrintIntermediateResult(c, d, r, "Verein 2  nicht angetreten!");

  EXPECT_EQ(c.pages, 1);
  EXPECT_EQ(c.calls.front(), "StartDoc Zwischenergebnis");
  std::vector<int> rows;
  std::vector<int> lanes;
  for (const auto& t : c.texts) {
    // A rank at x 350 counts only until the first lane is seen, because lane lines also start at x
    // 350. It must also carry the next rank number.
    if (t.x == 350 && t.text == Format("%2d", int(rows.size()) + 1) && t.y >= 1400 && lanes.empty())
      rows.push_back(t.y);
    if (t.x == 2100) lanes.push_back(t.y);
  }
  EXPECT_EQ(rows, k.rowYs);
  EXPECT_EQ(lanes, k.laneYs);
  EXPECT_EQ(c.TextsAt(1, 2500, k.headingY),
            (std::vector<DrawnText>{{1, 2500, k.headingY, "Ergebnisse der 3. Runde", "100.Arial", kAlignCenter}}));
  int ausgesetzt = 0;
  for (const auto& t : c.texts)
    if (t.text == "ausgesetzt:") ausgesetzt = t.y;
  EXPECT_EQ(ausgesetzt, k.byesY);
  for (const auto& [y, name] : k.byeNames) EXPECT_EQ(c.TextAtPoint(1, 350, y), name) << y;
  // Nothing further below the bye block but the note.
  const DrawnText& last = c.texts.back();
  EXPECT_EQ(last, (DrawnText{1, 350, k.noteY, "Verein 2  nicht angetreten!", "60.Arial", kAlignLeft}));
  const int byeTexts = k.byesY ? 1 + int(k.byeNames.size()) : 0;
  // Three title lines, seven heads, seven values per row, the round heading, four texts per lane
  // (two names and two results), the bye label with its names, and the note.
  EXPECT_EQ(c.texts.size(), 3u + 7u + 7u * k.rowYs.size() + 1u + k.laneYs.size() * 4u + byeTexts + 1u);
}

// The round heading sits 400 under the last row, and the first lane 300 under the heading. With a
// bye block, the label sits 300 under the last lane, the names follow 100 apart, and the note sits
// 500 under the label. Without one, the note sits 600 under the last lane. For TwoByes: rows to
// 2400, heading 2800, lanes 3100 to 3500, label 3800, note 4300. With one bye and none named, the
// label still prints and bye2 is not read.
INSTANTIATE_TEST_SUITE_P(
    Pages, IntermediatePage,
    ::testing::Values(
        PageCase{"FourTeamsTwoLanes", 4, 2, 0, 0, 0, Ys(1400, 2000), 2400, {2700, 2900}, 0, {}, 3500},
        PageCase{"LargestMode", 15, 7, 1, 4, 0, Ys(1400, 4200), 4600, Ys(4900, 6100), 6400,
                 {{6500, "Verein 4"}}, 6900},
        PageCase{"TwoByes", 6, 3, 2, 5, 6, Ys(1400, 2400), 2800, {3100, 3300, 3500}, 3800,
                 {{3900, "Verein 5"}, {4000, "Verein 6"}}, 4300},
        // Without a first bye the second is not looked at.
        PageCase{"TwoByesWithoutTheFirst", 6, 3, 2, 0, 6, Ys(1400, 2400), 2800, {3100, 3300, 3500}, 3800, {}, 4300},
        PageCase{"OneByeNoneNamed", 5, 2, 1, 0, 3, Ys(1400, 2200), 2600, {2900, 3100}, 3400, {}, 3900},
        // A byes count the schedule never has prints no bye block.
        PageCase{"ByesCountThree", 4, 2, 3, 1, 2, Ys(1400, 2000), 2400, {2700, 2900}, 0, {}, 3500},
        PageCase{"NoTeamsNoLanes", 0, 0, 0, 0, 0, {}, 1600, {}, 0, {}, 2300}),
    [](const auto& info) { return std::string(info.param.name); });

// Round 11 prints as "nach 12. Runde". The minus points of 7.4 print as " 7", and the Teiler 345 /
// 210 prints with four decimals. The empty note still lands at 3500.
TEST(IntermediateResult, TitleHeadsAndRowValues) {
  TournamentData d = Ranked(4, 2, 0);
  d.sortStart[0] = 7;
  d.sortName[0] = "SC Höhenrain";
  d.sortGp[0] = 12;
  d.sortPlus[0] = 345.0;
  d.sortMinus[0] = 7.4;
  d.sortTeiler[0] = 345.0 / 210.0;
  RecordingCanvas c;
  PrintIntermediateResult(c, d, 11, "");

  const std::vector<testing::ExpectedText> expected = {
      {2500, 300, "Kreismeisterschaft Süd", "100.Arial", kAlignCenter, 4200},
      {2500, 550, "am 12.01.2008", "100.Arial", kAlignCenter, 4200},
      {2500, 800, "Zwischenergebnis nach 12. Runde", "100.Arial", kAlignCenter},
      {300, 1200, "Rang", "60.Arial", kAlignLeft},
      {600, 1200, "Startnummer", "60.Arial", kAlignLeft},
      {1200, 1200, "Vereinsname", "60.Arial", kAlignLeft},
      {2300, 1200, "Spielpunkte", "60.Arial", kAlignLeft},
      {2900, 1200, "Pluspunkte", "60.Arial", kAlignLeft},
      {3500, 1200, "Minuspunkte", "60.Arial", kAlignLeft},
      {4100, 1200, "Teiler", "60.Arial", kAlignLeft},
      {350, 1400, " 1", "60.Arial", kAlignLeft},
      {800, 1400, " 7", "60.Arial", kAlignLeft},
      {1200, 1400, "SC Höhenrain", "60.Arial", kAlignLeft, 1080},
      {2500, 1400, "12", "60.Arial", kAlignLeft},
      {3100, 1400, "345", "60.Arial", kAlignLeft},
      {3700, 1400, " 7", "60.Arial", kAlignLeft},
      {4100, 1400, "1.6429", "60.Arial", kAlignLeft},
      {2500, 2400, "Ergebnisse der 12. Runde", "100.Arial", kAlignCenter},
      {350, 3500, "", "60.Arial", kAlignLeft}};
  ExpectTextsOnPage(c, 1, expected);
  // Printing writes each row's start-number text back into the data: " 7" for the changed row and
  // " 4" for an untouched one.
  EXPECT_EQ(d.sortStartText[0], " 7");
  EXPECT_EQ(d.sortStartText[3], " 4");
  EXPECT_TRUE(c.lines.empty());
}

// a and b are the two slots on the second lane in round 0. The four strings are what must stand at
// x 350, 2100, 3100 and 3400 on that lane's line.
struct LaneCase {
  const char* name;
  int a, b;
  std::string nameA, nameB, resultA, resultB;
};

class IntermediateLanes : public ::testing::TestWithParam<LaneCase> {};

TEST_P(IntermediateLanes, AResultIsPrintedOnlyBesideAName) {
  const LaneCase& k = GetParam();
  TournamentData d = Ranked(4, 2, 0);
  // The team arrays are indexed by lane first and round second.
  d.teamA[1][0] = k.a;
  d.teamB[1][0] = k.b;
  d.laneResultA[1][0] = 7;
  d.laneResultB[1][0] = 12;
  RecordingCanvas c;
  PrintIntermediateResult(c, d, 0, "");
  const int y = 2900;  // the second lane of 4 teams
  EXPECT_EQ(c.TextAtPoint(1, 350, y), k.nameA);
  EXPECT_EQ(c.TextAtPoint(1, 2100, y), k.nameB);
  EXPECT_EQ(c.TextAtPoint(1, 3100, y), k.resultA);
  EXPECT_EQ(c.TextAtPoint(1, 3400, y), k.resultB);
}

// Slots 0, 31 and INT_MIN leave the name empty. Result A prints only beside a first team's name,
// and result B only beside a second team's name.
INSTANTIATE_TEST_SUITE_P(
    Lanes, IntermediateLanes,
    ::testing::Values(LaneCase{"BothTeams", 3, 4, "Verein 3", "Verein 4", " 7", "12"},
                      LaneCase{"SpareLane", 0, 0, "", "", "<none>", "<none>"},
                      LaneCase{"NoSecondTeam", 2, 0, "Verein 2", "", " 7", "<none>"},
                      LaneCase{"BeyondTheSlots", 31, INT_MIN, "", "", "<none>", "<none>"}),
    [](const auto& info) { return std::string(info.param.name); });

// All 15 clubs get names too long for any column. bye1[0] = 15 puts slot 15 into the bye block, so
// seven lanes carry the other fourteen.
TEST(IntermediateResult, LongNamesStopBeforeTheNextColumnAndKeepTheirEnds) {
  TournamentData d = Ranked(15, 7, 1);
  for (int s = 0; s < 15; ++s) {
    d.clubName[s] = Format("Eisstockfreunde Oberföhring-Süd Großköllnbach %d abz_2", s + 1);
    d.sortName[s] = d.clubName[s];
  }
  d.bye1[0] = 15;
  RecordingCanvas c;
  PrintIntermediateResult(c, d, 0, "");
  // Where a name starts and where its room ends: 20 dots before the game
  // points' head for the standings; two blanks (80 dots on the recording
  // canvas) before the second team and the first result on a lane.
  const std::pair<int, int> columns[] = {{1200, 2300 - 20}, {350, 2100 - 80}, {2100, 3100 - 80}};
  std::map<int, int> clipped;
  for (const auto& t : c.texts) {
    if (t.clipWidth < 0) continue;
    if (t.y < 1000) continue;  // the title
    ++clipped[t.x];
    int roomEnd = 0;
    for (const auto& [x, end] : columns)
      if (x == t.x) roomEnd = end;
    ASSERT_NE(roomEnd, 0) << t.text << " at " << t.x;
    // The clip width ends exactly at the room's end; for example, 1200 + 1080 = 2280 for the
    // standings.
    EXPECT_EQ(t.x + t.clipWidth, roomEnd) << t.text;
    // Cut in the middle: the beginning, the ellipsis, the team's number and marker.
    EXPECT_LE(RecordedTextWidth(t.font, t.text), t.clipWidth) << t.text;
    EXPECT_EQ(t.text.rfind("Eisstockf", 0), 0u) << t.text;
    EXPECT_NE(t.text.find("…"), std::string::npos) << t.text;
    EXPECT_TRUE(t.text.size() > 6 && t.text.compare(t.text.size() - 6, 6, " abz_2") == 0) << t.text;
  }
  // 15 standings rows and 7 lanes with two teams each.
  EXPECT_EQ(clipped, (std::map<int, int>{{350, 7}, {1200, 15}, {2100, 7}}));
  // A width of 1080 holds 27 places of 40 dots: 13 leading characters, the ellipsis and 13
  // trailing ones. The two-digit number in slot 15 therefore costs one more letter of the club
  // name.
  EXPECT_EQ(c.TextAtPoint(1, 1200, 1400), "Eisstockfreun…nbach 1 abz_2");
  EXPECT_EQ(c.TextAtPoint(1, 1200, 4200), "Eisstockfreun…bach 15 abz_2");
  // The bye's name has the page to its right and stays as it is.
  EXPECT_EQ(c.TextsAt(1, 350, 6500).at(0).clipWidth, -1);
}

// A name that fits up to 20 dots before the game points' head is printed whole.
TEST(IntermediateResult, ANameThatFitsBeforeTheHeadIsPrintedWhole) {
  TournamentData d = Ranked(4, 2, 0);
  d.sortName[0] = "ESC Grün-Weiß Großköllnbach";   // 27 characters of 40 dots: 1080
  d.sortName[1] = "EC Grün-Weiß Großköllnbach I";  // one too many
  RecordingCanvas c;
  PrintIntermediateResult(c, d, 0, "");
  // The second name is 28 characters, which is 40 dots over the room. Its cut drops the blank
  // after "Weiß", leaving 12 leading and 13 trailing characters.
  ExpectTextsOnPage(c, 1,
                    {{1200, 1400, "ESC Grün-Weiß Großköllnbach", "60.Arial", kAlignLeft, 1080},
                     {1200, 1600, "EC Grün-Weiß…oßköllnbach I", "60.Arial", kAlignLeft, 1080}});
}

TEST(IntermediateResult, ALongTournamentNameStaysInsideTheLayoutBand) {
  TournamentData d = Ranked(4, 2, 0);
  d.tournamentName = "Internationales Neujahrsturnier um den Wanderpokal der Gemeinde Übersee";
  d.tournamentDate = "Samstag, 12. Januar 2008, ab 9 Uhr auf der Kunsteisbahn Übersee-Feldwies";
  RecordingCanvas c;
  PrintIntermediateResult(c, d, 0, "");
  // The "am " prefix is fitted together with the date, both at the 4200 clip width of the title
  // lines.
  const std::vector<testing::ExpectedText> expected = {
      {2500, 300, "Internationales Neujahrsturnier…anderpokal der Gemeinde Übersee", "100.Arial", kAlignCenter, 4200},
      {2500, 550, "am Samstag, 12. Januar 2008, ab…r Kunsteisbahn Übersee-Feldwies", "100.Arial", kAlignCenter, 4200},
      {2500, 800, "Zwischenergebnis nach 1. Runde", "100.Arial", kAlignCenter}};
  ExpectTextsOnPage(c, 1, expected);
}

TEST(IntermediateResult, RoundsAndCountsOutsideTheArraysPrintEmptyLanes) {
  for (int round : {-1, 30, INT_MAX, INT_MIN}) {
    TournamentData d = Ranked(4, 2, 1);
    d.teamCount = 1000;
    d.laneCount = 99;
    RecordingCanvas c;
    PrintIntermediateResult(c, d, round, "x");
    int laneNames = 0;
    for (const auto& t : c.texts)
      if (t.x == 2100) laneNames += t.text.empty() ? 1 : 100;
    EXPECT_EQ(laneNames, 15) << round;
    // 30 rows, 15 lanes, one bye: E = 1200 + 6000 + 200 + 3000.
    EXPECT_EQ(c.texts.back(), (DrawnText{1, 350, 10400 + 1100, "x", "60.Arial", kAlignLeft})) << round;
  }
}

}  // namespace
}  // namespace pirol
