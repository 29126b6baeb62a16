#include "output/print_frame.h"

namespace pirol {

namespace {

const std::string kNoText;

bool IsTeamNumber(int n) { return n >= 1 && n <= kMaxTeams; }

}  // namespace

const std::string& ClubNameOf(const TournamentData& d, int teamNumber) {
  return IsTeamNumber(teamNumber) ? d.clubName[teamNumber - 1] : kNoText;
}

const std::string& StartNumberTextOf(const TournamentData& d, int teamNumber) {
  return IsTeamNumber(teamNumber) ? d.startNumberText[teamNumber - 1] : kNoText;
}

RoundRange AllRounds(const TournamentData& d) { return {0, d.Rounds()}; }

RoundRange FirstHalfRounds(const TournamentData& d) { return {0, d.Rounds() / 2}; }

RoundRange ReturnHalfRounds(const TournamentData& d) { return {d.Rounds() / 2, d.Rounds()}; }

}  // namespace pirol
