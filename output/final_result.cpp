#include "output/final_result.h"

#include "output/print_frame.h"
#include "output/standings_table.h"
#include "ui/core/text.h"

namespace pirol {

namespace {

const StandingsColumns kColumns = {
    {300, 350}, std::nullopt, {800, 800}, {2200, 2400}, {2800, 3000}, {3400, 3600}, {4000, 4000}};

constexpr int kGreetingY = 5500;
// The closing block, from the greeting's y: the officials, then their roles.
constexpr int kOfficialsOffset = 600;
constexpr int kRolesOffset = 700;
constexpr char kRolesFont[] = "50.Arial";
// The rows, the separators and the note.
constexpr char kTableFont[] = "60.Arial";
// A second page names the tournament as the first page's heading does, and
// the greeting follows two heading lines below.
constexpr int kSecondPageHeadingY = 300;
constexpr int kSecondPageGreetingY = 700;
// The distance of the rows: what is drawn keeps at least this much above the greeting.
constexpr int kRowPitch = 200;

void DrawClosing(WCanvas& c, const TournamentData& d, int greeting) {
  c.SetFont("80.Arial");
  c.SetTextAlign(kAlignCenter);
  CentredTextAt(c, 2300, greeting, "Wir bedanken uns für Ihre Teilnahme und wünschen eine gute Heimreise!");
  CentredTextAt(c, 800, greeting + kOfficialsOffset, d.competitionManager);
  CentredTextAt(c, 3700, greeting + kOfficialsOffset, d.referee);
  c.SetFont(kRolesFont);
  c.TextAt(800, greeting + kRolesOffset, "(Wettkampfleiter)");
  c.TextAt(3700, greeting + kRolesOffset, "(Schiedsrichter)");
}

}  // namespace

bool MemberLineAfter(const TournamentData& d, int row) {
  return d.printMembers == 1 && row < d.membersCount;
}

bool PromotionLineAfter(const TournamentData& d, int row) {
  return d.promotionLine == 1 && static_cast<long long>(row) == static_cast<long long>(d.promotionCount) - 1;
}

bool RelegationLineAfter(const TournamentData& d, int row, int rows) {
  return d.relegationLine == 1 &&
         static_cast<long long>(row) == static_cast<long long>(rows) - d.relegationCount - 1;
}

std::string MemberLine(const TournamentData& d, int row) {
  return d.sortMember1[row] + " " + d.sortMember2[row] + " " + d.sortMember3[row] + " " +
         d.sortMember4[row] + " " + d.sortMember5[row];
}

void PrintFinalResult(WCanvas& c, const TournamentData& d, const std::string& note) {
  const int teams = d.Teams();
  const std::string promotionDashes(154, '-');
  const std::string relegationDashes(155, '-');

  c.StartDoc(kFinalResultDocument);
  c.StartPage();

  c.SetFont("100.Arial");
  c.SetTextAlign(kAlignCenter);
  CentredTextAt(c, 2500, 300, d.organisingClub);
  c.TextAt(2500, 500, "Siegerliste");
  CentredTextAt(c, 2500, 700, d.tournamentName);
  c.TextAt(2500, 900, "am");
  CentredTextAt(c, 2500, 1100, d.tournamentDate);

  c.SetFont(kTableFont);
  c.SetTextAlign(kAlignLeft);
  PrintStandingsHeads(c, kColumns, 1800);

  int l = 1800;
  int lowest = 1800;  // the y of the lowest text drawn so far
  for (int i = 0; i < teams; ++i) {
    const int y = l + 200;
    PrintStandingsRow(c, d, i, kColumns, y);
    lowest = y;

    // A separator under a member line keeps 10 dots more distance from it.
    const bool members = MemberLineAfter(d, i);
    if (members) {
      c.SetFont("40.Arial");
      c.TextAt(350, l + 300, MemberLine(d, i));
      lowest = l + 300;
      c.SetFont(kTableFont);
      l += 100;
    }
    const int separatorY = members ? l + 310 : l + 300;
    const bool promotion = PromotionLineAfter(d, i);
    const bool relegation = RelegationLineAfter(d, i, teams);
    if (promotion) c.TextAt(350, separatorY, promotionDashes);
    if (relegation) c.TextAt(350, separatorY, members ? promotionDashes : relegationDashes);
    if (promotion || relegation) lowest = separatorY;
    l += 200;
  }

  const int noteY = l + 400;
  if (!note.empty()) lowest = noteY;

  // A long table would run into the greeting: the closing block then moves
  // down, as a whole, as far as the table needs, and goes on a second page
  // only when it would reach below the printable area there.
  int greeting = kGreetingY;
  if (lowest + kRowPitch > greeting) greeting = lowest + kRowPitch;
  const int closingHeight = kRolesOffset + c.LineHeight(kRolesFont);
  const bool secondPage = greeting + closingHeight > c.PrintableHeight();
  // The note closes the list as the greeting does: when it would reach below
  // the printable area too, it goes to the second page, above the greeting.
  const bool noteMoves = secondPage && !note.empty() && noteY + c.LineHeight(kTableFont) > c.PrintableHeight();
  if (!noteMoves) c.TextAt(350, noteY, note);
  if (secondPage) {
    c.EndPage();
    c.StartPage();
    // A loose second sheet tells which tournament it belongs to.
    c.SetFont("100.Arial");
    c.SetTextAlign(kAlignCenter);
    CentredTextAt(c, 2500, kSecondPageHeadingY, d.tournamentName);
    greeting = kSecondPageGreetingY;
    if (noteMoves) {
      c.SetFont(kTableFont);
      c.SetTextAlign(kAlignLeft);
      c.TextAt(350, greeting, note);
      greeting += kRowPitch;
    }
  }
  DrawClosing(c, d, greeting);

  c.EndPage();
  c.EndDoc();
}

}  // namespace pirol
