/*
 * Finds the table row for a team count, return round and bye choice, and copies that row's lane,
 * round and bye counts into the tournament data. A compile-time check keeps every row consistent
 * with its team count.
 */
#include "tournament/mode_table.h"

namespace pirol {

namespace {

// The rows follow a rule; the table stays the authority, the rule only guards
// it against a slip of the pen.
constexpr bool RowsFollowTheRule() {
  for (const ModeRow& r : ModeTable) {
    const int n = r.teamCount;
    // For example, 8 teams with byeChoice 2 give byes 2 and pass 9, so 4 lanes, 9 single rounds
    // and 18 with return. 7 teams give byes 1 and pass 7.
    const int byes = n % 2 != 0 ? 1 : (r.byeChoice == 2 ? 2 : 0);
    const int pass = byes == 0 ? n - 1 : (byes == 1 ? n : n + 1);
    if (r.laneCount != n / 2 || r.byesPerRound != byes || r.roundsSingle != pass ||
        r.roundsWithReturn != 2 * pass)
      return false;
    const bool choiceIsKey = n % 2 == 0 && n >= 6;
    if (choiceIsKey != (r.byeChoice != kByeChoiceIgnored)) return false;
    if (r.laneCount > kMaxLanes || r.roundsWithReturn > kMaxRounds) return false;
  }
  return true;
}
// A row breaking the rule stops compilation instead of surfacing at run time.
static_assert(RowsFollowTheRule());

}  // namespace

const ModeRow* FindModeRow(int teamCount, int returnRound, int byeChoice) {
  if (returnRound != 0 && returnRound != 1) return nullptr;
  for (const ModeRow& r : ModeTable) {
    if (r.teamCount != teamCount) continue;
    // A row holding kByeChoiceIgnored matches any byeChoice, so the caller's value only selects
    // among the 6 to 14 even rows; the first match wins.
    if (r.byeChoice != kByeChoiceIgnored && r.byeChoice != byeChoice) continue;
    return &r;
  }
  return nullptr;
}

std::string SelectModeTemplate(TournamentData& d) {
  const ModeRow* row = FindModeRow(d.teamCount, d.returnRound, d.byeChoice);
  if (row == nullptr) return {};
  d.laneCount = row->laneCount;
  d.roundCount = d.returnRound == 1 ? row->roundsWithReturn : row->roundsSingle;
  d.byesPerRound = row->byesPerRound;
  return row->templateName;
}

}  // namespace pirol
