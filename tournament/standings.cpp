/*
 * Sums each team's per-round points, ranks the teams and formats the two standings grids.
 * SumResults fills the sums, and RankTeams copies them into the sort arrays and sorts only those
 * copies, so team slots keep their order. Every swap moves a whole row across the sort arrays,
 * keeping a team's values together. StandingsGridTexts reads the ranked copies; TotalsGridTexts
 * reads the sums in slot order and recomputes the Teiler.
 */
#include "tournament/standings.h"

#include <climits>
#include <cmath>
#include <utility>

#include "tournament/markers.h"
#include "ui/core/text.h"

namespace pirol {

namespace {

// Hand-edited files can hold any integer; keep the arithmetic defined.
int ClampToInt(long long v) {
  return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int>(v));
}

// Cuts toward zero like the conversion to int, but defined for any value.
long long WholePart(double v) {
  // NaN has no whole part and counts as 0. Values beyond int range stop at its bounds before the
  // cast.
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<long long>(v);
}

void SwapSortRows(TournamentData& d, int i, int j) {
  const auto a = static_cast<std::size_t>(i);
  const auto b = static_cast<std::size_t>(j);
  std::swap(d.sortStart[a], d.sortStart[b]);
  std::swap(d.sortName[a], d.sortName[b]);
  std::swap(d.sortGp[a], d.sortGp[b]);
  std::swap(d.sortPlus[a], d.sortPlus[b]);
  std::swap(d.sortMinus[a], d.sortMinus[b]);
  std::swap(d.sortTeiler[a], d.sortTeiler[b]);
  std::swap(d.sortMember1[a], d.sortMember1[b]);
  std::swap(d.sortMember2[a], d.sortMember2[b]);
  std::swap(d.sortMember3[a], d.sortMember3[b]);
  std::swap(d.sortMember4[a], d.sortMember4[b]);
  std::swap(d.sortMember5[a], d.sortMember5[b]);
}

}  // namespace

double TeilerOf(double plus, double minus) { return minus == 0.0 ? 0.0 : plus / minus; }

void SumResults(TournamentData& d) {
  // lastRound is capped at the last array index. A negative value sums no rounds, so gpSum holds
  // only the negated deduction.
  const int last = d.lastRound < kMaxRounds ? d.lastRound : kMaxRounds - 1;
  for (int t = 0; t < d.Teams(); ++t) {
    const auto ti = static_cast<std::size_t>(t);
    long long gp = 0;
    double plus = 0.0;
    double minus = 0.0;
    for (int r = 0; r <= last; ++r) {
      const auto ri = static_cast<std::size_t>(r);
      gp += d.gamePoints[ti][ri];
      plus += d.plusPoints[ti][ri];
      minus += d.minusPoints[ti][ri];
    }
    // Summed in long long and clamped once, after the deduction, so a large deduction cannot
    // overflow the int total.
    gp -= DeductionValue(d.clubName[ti]);
    d.gpSum[ti] = ClampToInt(gp);
    d.plusSum[ti] = plus;
    d.minusSum[ti] = minus;
    d.teiler[ti] = TeilerOf(plus, minus);
  }
}

void CopyToSortArrays(TournamentData& d) {
  for (std::size_t t = 0; t < static_cast<std::size_t>(d.Teams()); ++t) {
    d.sortStart[t] = d.startNumber[t];
    d.sortName[t] = d.clubName[t];
    d.sortGp[t] = d.gpSum[t];
    d.sortPlus[t] = d.plusSum[t];
    d.sortMinus[t] = d.minusSum[t];
    d.sortTeiler[t] = d.teiler[t];
    d.sortMember1[t] = d.member1[t];
    d.sortMember2[t] = d.member2[t];
    d.sortMember3[t] = d.member3[t];
    d.sortMember4[t] = d.member4[t];
    d.sortMember5[t] = d.member5[t];
  }
}

void SortByGamePoints(TournamentData& d) {
  const int n = d.Teams();
  // Bubble sort that swaps only when the next row has strictly more game points, so equal rows
  // keep their slot order.
  for (int p = 1; p <= n - 1; ++p)
    for (int i = 0; i <= n - p - 1; ++i)
      if (d.sortGp[static_cast<std::size_t>(i + 1)] > d.sortGp[static_cast<std::size_t>(i)])
        SwapSortRows(d, i, i + 1);
}

void SortRunByTeiler(TournamentData& d, int lastRow, int length) {
  if (length <= 1 || lastRow >= d.Teams()) return;
  // s is the first row of the run; lastRow 5 with length 3 sorts rows 3 to 5.
  const int s = lastRow - length + 1;
  if (s < 0) return;
  for (int b = lastRow; b >= s + 1; --b)
    for (int j = s; j <= b - 1; ++j)
      if (!(d.sortTeiler[static_cast<std::size_t>(j)] >= d.sortTeiler[static_cast<std::size_t>(j + 1)]))
        SwapSortRows(d, j, j + 1);
}

void SortTieRunsByTeiler(TournamentData& d) {
  const int n = d.Teams();
  int length = 0;
  for (int i = 0; i < n; ++i) {
    ++length;
    // A run ends at the last row or where the next row has fewer game points. Because the rows are
    // already descending, each run holds one game-point value. Game points 6, 4, 4, 2 give runs of
    // 1, 2 and 1 rows, and only the middle run is sorted.
    if (i == n - 1 || d.sortGp[static_cast<std::size_t>(i + 1)] < d.sortGp[static_cast<std::size_t>(i)]) {
      SortRunByTeiler(d, i, length);
      length = 0;
    }
  }
}

void RankTeams(TournamentData& d) {
  CopyToSortArrays(d);
  SortByGamePoints(d);
  SortTieRunsByTeiler(d);
}

std::vector<GridRowTexts> StandingsGridTexts(TournamentData& d) {
  std::vector<GridRowTexts> rows;
  for (int i = 0; i < d.Teams(); ++i) {
    const auto ii = static_cast<std::size_t>(i);
    // The start-number text is kept in sortStartText alongside the rows; the rank column is the
    // row index plus one.
    d.sortStartText[ii] = Format("%2d", d.sortStart[ii]);
    rows.push_back({Format("%2d", i + 1), d.sortStartText[ii], d.sortName[ii], Format("%2d", d.sortGp[ii]),
                    Format("%2.0f", d.sortPlus[ii]), Format("%2.0f", d.sortMinus[ii]),
                    Format("%2.4f", d.sortTeiler[ii])});
  }
  return rows;
}

TotalsView TotalsGridTexts(TournamentData& d) {
  TotalsView view;
  long long gpTotal = 0;
  long long plusTotal = 0;
  long long minusTotal = 0;
  for (int i = 0; i < d.Teams(); ++i) {
    const auto ii = static_cast<std::size_t>(i);
    d.teiler[ii] = TeilerOf(d.plusSum[ii], d.minusSum[ii]);
    view.rows.push_back({"", d.startNumberText[ii], d.clubName[ii], Format("%2d", d.gpSum[ii]),
                         Format("%2.0f", d.plusSum[ii]), Format("%2.0f", d.minusSum[ii]),
                         Format("%2.4f", d.teiler[ii])});
    // gpSum values are already ints, and the running total is clamped after each addition.
    gpTotal = ClampToInt(gpTotal + d.gpSum[ii]);
    // The running totals are whole numbers, cut after each addition.
    plusTotal = ClampToInt(WholePart(static_cast<double>(plusTotal) + d.plusSum[ii]));
    // With plus sums 10.6 and 5.7, the total becomes 10, then 15, where exact summing would give
    // 16.3.
    minusTotal = ClampToInt(WholePart(static_cast<double>(minusTotal) + d.minusSum[ii]));
  }
  view.gpTotal = static_cast<int>(gpTotal);
  // An empty row separates the teams from the totals row, which fills only the game-point and
  // stock-point columns.
  view.rows.push_back({});
  GridRowTexts totals{};
  totals[3] = Format("%2d", view.gpTotal);
  totals[4] = Format("%3d", static_cast<int>(plusTotal));
  totals[5] = Format("%3d", static_cast<int>(minusTotal));
  view.rows.push_back(totals);
  return view;
}

}  // namespace pirol
