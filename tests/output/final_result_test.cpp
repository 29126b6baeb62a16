/*
 * Checks the final-result sheet that PrintFinalResult draws on a RecordingCanvas by reading back
 * the recorded texts with their points, fonts, alignments and clip widths. One parameterised suite
 * varies the member, promotion and relegation options on eight ranked teams and checks where rows,
 * member lines, dash separators and the note land. A second suite puts fifteen teams against
 * different printable heights and checks when the greeting and officials move down or go to a
 * second page. Single tests cover the fixed heads and row values, long texts cut to their boxes,
 * and team counts outside the arrays.
 */
#include "output/final_result.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "layout_data.h"
#include "recording_canvas.h"

namespace pirol {
namespace {

using testing::RecordingCanvas;

// Eight teams already in rank order. Game points fall 14, 12, … 0 and plus points fall 100 to 93
// against a steady 50, and the Teiler is their quotient, so rank 1 gets 2.0000. The third member
// is empty in every row, so the member line shows how a missing name is joined.
TournamentData EightRanked() {
  TournamentData d;
  d.teamCount = 8;
  d.organisingClub = "EV Schönau";
  d.tournamentName = "Herbstturnier";
  d.tournamentDate = "03.10.2008";
  d.competitionManager = "Max Mustermann";
  d.referee = "Erika Muster";
  for (int i = 0; i < 8; ++i) {
    d.sortName[i] = Format("Verein %d", i + 1);
    d.sortGp[i] = 14 - 2 * i;
    d.sortPlus[i] = 100.0 - i;
    d.sortMinus[i] = 50.0;
    d.sortTeiler[i] = (100.0 - i) / 50.0;
    d.sortMember1[i] = Format("A%d", i + 1);
    d.sortMember2[i] = Format("B%d", i + 1);
    d.sortMember3[i] = "";
    d.sortMember4[i] = Format("D%d", i + 1);
    d.sortMember5[i] = Format("E%d", i + 1);
  }
  return d;
}

// Holds the six option fields of TournamentData one to one; each case copies them over EightRanked
// before printing.
struct Options {
  int printMembers, membersCount, promotionLine, promotionCount, relegationLine, relegationCount;
};

// The expected y of each ranking row and each member line, the separators as (y, number of dashes)
// pairs, and the y of the note passed to PrintFinalResult.
struct FinalCase {
  const char* name;
  Options o;
  std::vector<int> rowYs;
  std::vector<int> memberYs;
  std::vector<std::pair<int, int>> dashes;  // y, count of "-"
  int noteY;
};

class FinalPage : public ::testing::TestWithParam<FinalCase> {};

TEST_P(FinalPage, RowsMemberLinesAndSeparatorsMoveTheNoteDown) {
  const FinalCase& k = GetParam();
  TournamentData d = EightRanked();
  d.printMembers = k.o.printMembers;
  d.membersCount = k.o.membersCount;
  d.promotionLine = k.o.promotionLine;
  d.promotionCount = k.o.promotionCount;
  d.relegationLine = k.o.relegationLine;
  d.relegationCount = k.o.relegationCount;
  RecordingCanvas c;
  PrintFinalResult(c, d, "Turnier 5 Runden abgebrochen!");

  std::vector<int> rows, members;
  std::vector<std::pair<int, int>> dashes;
  int noteY = 0;
  // Sorts the recorded texts by column: ranking rows at x 800 starting with "Verein ", member
  // lines at x 350 in "40.Arial", separators at x 350 made only of dashes, and the note found by
  // its text. Each list keeps drawing order, so it is compared whole against the case.
  for (const auto& t : c.texts) {
    if (t.x == 800 && t.text.rfind("Verein ", 0) == 0) rows.push_back(t.y);
    if (t.x == 350 && t.font == "40.Arial") {
      members.push_back(t.y);
      const int row = int(members.size());
      // The five names are joined with one blank each, so the empty third member leaves two blanks
      // between B and D, e.g. "A2 B2  D2 E2" on the second row.
      EXPECT_EQ(t.text, Format("A%d B%d  D%d E%d", row, row, row, row));
    }
    if (t.x == 350 && !t.text.empty() && t.text.find_first_not_of('-') == std::string::npos) {
      dashes.push_back({t.y, int(t.text.size())});
      EXPECT_EQ(t.font, "60.Arial");
    }
    if (t.text == "Turnier 5 Runden abgebrochen!") {
      noteY = t.y;
      EXPECT_EQ(t.x, 350);
      EXPECT_EQ(t.font, "60.Arial");
      EXPECT_EQ(t.align, kAlignLeft);
    }
  }
  EXPECT_EQ(rows, k.rowYs);
  EXPECT_EQ(members, k.memberYs);
  EXPECT_EQ(dashes, k.dashes);
  EXPECT_EQ(noteY, k.noteY);
}

// Rows step 200 from 2000. A member line sits 100 under its row and pushes the next row to 300
// below it. The note sits 400 under the last row or member line: 3400 + 400 = 3800 with no member
// lines, and 4200 + 400 = 4600 with all eight.
const std::vector<int> kPlainRows = {2000, 2200, 2400, 2600, 2800, 3000, 3200, 3400};
const std::vector<int> kRowsWithThreeMembers = {2000, 2300, 2600, 2900, 3100, 3300, 3500, 3700};
const std::vector<int> kThreeMembers = {2100, 2400, 2700};
const std::vector<int> kRowsWithAllMembers = {2000, 2300, 2600, 2900, 3200, 3500, 3800, 4100};
const std::vector<int> kAllMembers = {2100, 2400, 2700, 3000, 3300, 3600, 3900, 4200};

INSTANTIATE_TEST_SUITE_P(
    Options, FinalPage,
    ::testing::Values(
        FinalCase{"NoOptions", {0, 0, 0, 0, 0, 0}, kPlainRows, {}, {}, 3800},
        FinalCase{"MembersToRankThree", {1, 3, 0, 0, 0, 0}, kRowsWithThreeMembers, kThreeMembers, {}, 4100},
        FinalCase{"PromotionTwoWithMembers", {1, 3, 1, 2, 0, 0}, kRowsWithThreeMembers, kThreeMembers,
                  {{2510, 154}}, 4100},
        FinalCase{"PromotionTwo", {0, 3, 1, 2, 0, 0}, kPlainRows, {}, {{2300, 154}}, 3800},
        FinalCase{"RelegationTwo", {0, 0, 0, 0, 1, 2}, kPlainRows, {}, {{3100, 155}}, 3800},
        FinalCase{"RelegationUnderAMemberLine", {1, 8, 0, 0, 1, 2}, kRowsWithAllMembers, kAllMembers,
                  {{3710, 154}}, 4600},
        FinalCase{"RelegationZeroFollowsTheLastRow", {0, 0, 0, 0, 1, 0}, kPlainRows, {}, {{3500, 155}}, 3800},
        FinalCase{"RelegationOfAllTeams", {0, 0, 0, 0, 1, 8}, kPlainRows, {}, {}, 3800},
        FinalCase{"PromotionZero", {0, 0, 1, 0, 0, 0}, kPlainRows, {}, {}, 3800},
        FinalCase{"PromotionBeyondTheTeams", {0, 0, 1, 9, 0, 0}, kPlainRows, {}, {}, 3800},
        FinalCase{"BothOnOneRow", {0, 0, 1, 6, 1, 2}, kPlainRows, {}, {{3100, 154}, {3100, 155}}, 3800},
        FinalCase{"MembersCountZero", {1, 0, 0, 0, 0, 0}, kPlainRows, {}, {}, 3800},
        FinalCase{"OptionsOffKeepTheirCounts", {0, 3, 0, 2, 0, 2}, kPlainRows, {}, {}, 3800},
        FinalCase{"ExtremeCounts", {1, INT_MIN, 1, INT_MIN, 1, INT_MIN}, kPlainRows, {}, {}, 3800},
        FinalCase{"ExtremeCountsHigh", {1, INT_MAX, 1, INT_MAX, 1, INT_MAX}, kRowsWithAllMembers, kAllMembers,
                  {}, 4600}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FinalResult, TitleHeadsGreetingAndOfficials) {
  TournamentData d = EightRanked();
  // At 40 dots a character, the clip width of 1380 holds 34 places, so the cut keeps 17 leading
  // and 16 trailing letters around the one-place ellipsis.
  d.sortName[0] = std::string(60, 'n');
  RecordingCanvas c;
  PrintFinalResult(c, d, "");
  EXPECT_EQ(c.calls.front(), "StartDoc Endergebnis");
  EXPECT_EQ(c.pages, 1);
  EXPECT_EQ(c.calls.back(), "EndDoc");
  const std::vector<testing::ExpectedText> expected = {
      {2500, 300, "EV Schönau", "100.Arial", kAlignCenter, 4200},
      {2500, 500, "Siegerliste", "100.Arial", kAlignCenter},
      {2500, 700, "Herbstturnier", "100.Arial", kAlignCenter, 4200},
      {2500, 900, "am", "100.Arial", kAlignCenter},
      {2500, 1100, "03.10.2008", "100.Arial", kAlignCenter, 4200},
      {300, 1800, "Rang", "60.Arial", kAlignLeft},
      {800, 1800, "Vereinsname", "60.Arial", kAlignLeft},
      {2200, 1800, "Spielpunkte", "60.Arial", kAlignLeft},
      {2800, 1800, "Pluspunkte", "60.Arial", kAlignLeft},
      {3400, 1800, "Minuspunkte", "60.Arial", kAlignLeft},
      {4000, 1800, "Teiler", "60.Arial", kAlignLeft},
      {350, 2000, " 1", "60.Arial", kAlignLeft},
      // Cut 20 dots before the game points' head at 2200.
      {800, 2000, std::string(17, 'n') + "…" + std::string(16, 'n'), "60.Arial", kAlignLeft, 1380},
      {2400, 2000, "14", "60.Arial", kAlignLeft},
      {3000, 2000, "100", "60.Arial", kAlignLeft},
      {3600, 2000, "50", "60.Arial", kAlignLeft},
      {4000, 2000, "2.0000", "60.Arial", kAlignLeft},
      {2400, 3400, " 0", "60.Arial", kAlignLeft},
      {350, 3800, "", "60.Arial", kAlignLeft},
      {2300, 5500, "Wir bedanken uns für Ihre Teilnahme und wünschen eine gute Heimreise!", "80.Arial",
       kAlignCenter, 4400},
      {800, 6100, "Max Mustermann", "80.Arial", kAlignCenter, 1400},
      {3700, 6100, "Erika Muster", "80.Arial", kAlignCenter, 1800},
      {800, 6200, "(Wettkampfleiter)", "50.Arial", kAlignCenter},
      {3700, 6200, "(Schiedsrichter)", "50.Arial", kAlignCenter}};
  ExpectTextsOnPage(c, 1, expected);
  // Five title lines, six column heads, six values for each of the eight rows, the note (drawn
  // even though empty) and five closing texts. No lines are drawn.
  EXPECT_EQ(c.texts.size(), 5u + 6u + 8u * 6u + 1u + 5u);
  EXPECT_TRUE(c.lines.empty());
}

// Adds seven teams to EightRanked, each with only its first member named, and turns member
// printing on down to the given rank.
TournamentData FifteenRanked(int membersCount) {
  TournamentData d = EightRanked();
  d.teamCount = 15;
  for (int i = 0; i < 15; ++i) {
    d.sortName[i] = Format("Verein %d", i + 1);
    d.sortMember1[i] = Format("A%d", i + 1);
  }
  d.printMembers = 1;
  d.membersCount = membersCount;
  return d;
}

// printableHeight is set on the canvas. greetingY is checked on the last page, which is the second
// page when pages is 2.
struct ClosingCase {
  const char* name;
  int membersCount;
  const char* note;
  int relegationCount;  // -1: no relegation line
  int printableHeight;
  int pages;
  int greetingY;  // on the last page
};

class FinalClosing : public ::testing::TestWithParam<ClosingCase> {};

// The greeting, the officials and their roles, from the greeting's y.
std::vector<testing::ExpectedText> Closing(int y) {
  return {{2300, y, "Wir bedanken uns für Ihre Teilnahme und wünschen eine gute Heimreise!", "80.Arial", kAlignCenter,
           4400},
          {800, y + 600, "Max Mustermann", "80.Arial", kAlignCenter, 1400},
          {3700, y + 600, "Erika Muster", "80.Arial", kAlignCenter, 1800},
          {800, y + 700, "(Wettkampfleiter)", "50.Arial", kAlignCenter},
          {3700, y + 700, "(Schiedsrichter)", "50.Arial", kAlignCenter}};
}

// The closing block is 775 dots high on the recording canvas: 700 down to
// the roles, whose "50.Arial" line is 75 high.
TEST_P(FinalClosing, TheClosingMovesDownAndToASecondPageOnlyWhenItDoesNotFit) {
  const ClosingCase& k = GetParam();
  TournamentData d = FifteenRanked(k.membersCount);
  // A negative count switches the relegation line off; zero or more switches it on with that
  // count.
  d.relegationLine = k.relegationCount >= 0 ? 1 : 0;
  d.relegationCount = k.relegationCount;
  RecordingCanvas c;
  c.printableHeight = k.printableHeight;
  PrintFinalResult(c, d, k.note);
  EXPECT_EQ(c.documents, 1);
  EXPECT_EQ(c.pages, k.pages);
  EXPECT_EQ(c.calls.back(), "EndDoc");
  // The note stays under the table on the first page, drawn even when empty.
  const int noteY = 1800 + 15 * 200 + 100 * std::min(k.membersCount, 15) + 400;
  EXPECT_EQ(c.TextAtPoint(1, 350, noteY), k.note);
  ExpectTextsOnPage(c, k.pages, Closing(k.greetingY));
  // Every text on the last page, taken as a 75-dot line, must end inside the printable height.
  for (const auto& t : c.TextsOnPage(k.pages)) EXPECT_LE(t.y + 75, k.printableHeight) << t.text;
  if (k.pages == 2) {
    // The second sheet names its tournament as the first one's heading does.
    ExpectTextsOnPage(c, 2, {{2500, 300, "Herbstturnier", "100.Arial", kAlignCenter, 4200}});
    // Only the heading and the five closing texts go onto the second sheet, and no "80.Arial" text
    // is left on the first.
    EXPECT_EQ(c.TextsOnPage(2).size(), 6u);
    for (const auto& t : c.TextsOnPage(1)) EXPECT_NE(t.font, "80.Arial") << t.text;
  }
}

// An empty note does not push the greeting down, but a separator does: five member lines put the
// dashes at 5400 and the greeting at 5600. With eight member lines the block ends at 6975, so a
// printable height of 6974 sends it to y 700 on a second page. Fifteen member lines put the note
// at 1800 + 3000 + 1500 + 400 = 6700, which leaves no room on the first page.
INSTANTIATE_TEST_SUITE_P(
    FifteenTeams, FinalClosing,
    ::testing::Values(
        ClosingCase{"NoMemberLines", 0, "EV Rötz  erhielt 2 Punkt(e)!", -1, 7016, 1, 5500},
        // The note at 5300: a row's distance above the greeting.
        ClosingCase{"OneMemberLine", 1, "EV Rötz  erhielt 2 Punkt(e)!", -1, 7016, 1, 5500},
        // The note at 5400: the block moves down to 5600 and ends at 6375.
        ClosingCase{"TwoMemberLinesMoveTheClosingDown", 2, "EV Rötz  erhielt 2 Punkt(e)!", -1, 7016, 1, 5600},
        ClosingCase{"TwoMemberLinesWithoutANote", 2, "", -1, 7016, 1, 5500},
        // The dashes after the last row at 5300, then at 5400.
        ClosingCase{"FourMemberLinesAndRelegationZero", 4, "", 0, 7016, 1, 5500},
        ClosingCase{"FiveMemberLinesAndRelegationZero", 5, "", 0, 7016, 1, 5600},
        // The note at 6000: the block from 6200 ends at 6975, just inside.
        ClosingCase{"EightMemberLinesEndAtThePrintableBottom", 8, "n", -1, 6975, 1, 6200},
        ClosingCase{"EightMemberLinesOneDotTooLow", 8, "n", -1, 6974, 2, 700},
        ClosingCase{"EightMemberLinesOnA4", 8, "n", -1, 7016, 1, 6200},
        ClosingCase{"NineMemberLinesNeedASecondPage", 9, "n", -1, 7016, 2, 700},
        // A printer that prints less of the sheet: the block stays where it
        // is while it fits, and else takes a second page.
        ClosingCase{"ShortPrintableAreaStillHoldsTheBlock", 0, "", -1, 6275, 1, 5500},
        ClosingCase{"ShortPrintableAreaTakesTheMovedBlockOff", 2, "n", -1, 6300, 2, 700},
        ClosingCase{"EveryMemberLine", 15, "", -1, 7016, 2, 700},
        ClosingCase{"EveryMemberLineAndANote", 15, "Turnier 5 Runden abgebrochen!", -1, 7016, 2, 700}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FinalResult, LongHeadingsAndOfficialsStayInsideTheLayoutBand) {
  TournamentData d = EightRanked();
  d.organisingClub = "Eisstockfreunde Grün-Weiß Großköllnbach-Oberpöring von 1921 e.V.";
  d.tournamentName = "Internationales Neujahrsturnier um den Wanderpokal der Gemeinde Übersee";
  d.competitionManager = "Dr. Hans-Jürgen Müller-Lüdenscheidt";
  d.referee = "Maximiliane Großköllnbacher-Oberpöring";
  RecordingCanvas c;
  PrintFinalResult(c, d, "");
  int fitted = 0;
  for (const auto& t : c.texts) {
    if (t.align != kAlignCenter) continue;
    // The width is what the recording canvas measures for that font. A centred text must keep half
    // of it on each side of its x.
    const int width = RecordedTextWidth(t.font, t.text);
    // Inside x 100 to 4600, centred on its point.
    EXPECT_GE(t.x - width / 2, 100) << t.text;
    EXPECT_LE(t.x + width / 2, 4600) << t.text;
    if (t.text.find("…") != std::string::npos) ++fitted;
  }
  // Four texts carry an ellipsis, and two of them are checked in full below.
  EXPECT_EQ(fitted, 4);
  EXPECT_EQ(c.TextAtPoint(1, 2500, 300), "Eisstockfreunde Grün-Weiß Großk…lnbach-Oberpöring von 1921 e.V.");
  EXPECT_EQ(c.TextAtPoint(1, 800, 6100), "Dr. Hans-Jürg…Lüdenscheidt");
}

// For each count, the note must sit under as many rows as the clamped count allows. A membersCount
// of 100 exceeds any row count, so every row drawn gets its member line.
TEST(FinalResult, TeamCountsOutsideTheArraysNeverReadOutsideThem) {
  for (int teams : {-5, 0, 31, INT_MAX}) {
    TournamentData d = EightRanked();
    d.teamCount = teams;
    d.printMembers = 1;
    d.membersCount = 100;
    d.relegationLine = 1;
    RecordingCanvas c;
    // A sheet as long as 30 rows with member lines need, so that the note
    // stays under them.
    c.printableHeight = 20000;
    PrintFinalResult(c, d, "n");
    // rows is whatever TournamentData::Clamp yields for the count against kMaxTeams.
    const int rows = TournamentData::Clamp(teams, kMaxTeams);
    // Each row with its member line moves the note by 300.
    EXPECT_EQ(c.TextAtPoint(1, 350, 1800 + 300 * rows + 400), "n") << teams;
  }
}

}  // namespace
}  // namespace pirol
