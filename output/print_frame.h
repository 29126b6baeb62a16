// What every printout shares: the document names of the jobs, the pens, the
// way a schedule's team number becomes a text, and the rounds a card job covers.
#pragma once

#include <string>

#include "tournament/tournament_data.h"

namespace pirol {

inline constexpr char kScoreCardsDocument[] = "Wertungskarten";
inline constexpr char kTurnCardsDocument[] = "Kehrkarten";
inline constexpr char kIntermediateResultDocument[] = "Zwischenergebnis";
inline constexpr char kFinalResultDocument[] = "Endergebnis";

inline constexpr int kThickPen = 10;
inline constexpr int kThinPen = 5;

// The club name of a 1-based team number; empty for 0 or any number that
// names no team slot.
const std::string& ClubNameOf(const TournamentData& d, int teamNumber);
// The start-number text of a 1-based team number; empty as above.
const std::string& StartNumberTextOf(const TournamentData& d, int teamNumber);

// Round indices [begin, end) that a card job covers. The halves split at
// roundCount / 2 (integer quotient); both halves together cover every round once.
struct RoundRange {
  int begin = 0;
  int end = 0;
  int Count() const { return end > begin ? end - begin : 0; }
};
RoundRange AllRounds(const TournamentData& d);
RoundRange FirstHalfRounds(const TournamentData& d);
RoundRange ReturnHalfRounds(const TournamentData& d);

// A round index that may be used to index the schedule arrays.
inline bool IsRoundIndex(int r) { return r >= 0 && r < kMaxRounds; }

}  // namespace pirol
