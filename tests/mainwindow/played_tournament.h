// A tournament of several played rounds as its files hold it, for the tests
// of the commands that work on stored results.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tournament/mode_table.h"
#include "tournament/schedule.h"
#include "tournament/tournament_data.h"
#include "ui/core/line_buffer.h"
#include "ui/core/text.h"

namespace pirol::testing {

inline const char* const kClubs[] = {"ESV Aying",  "EC Mühldorf", "TSV Peiting", "SC Riessersee", "EV Füssen",
                                     "ESC Dorfen", "FC Kreuth",   "EC Öd",       "SV Haag",       "TSV Au",
                                     "EC Lam",     "SC Ried",     "EV Moos",     "ESC Zell",      "SV Inn"};

// A tournament as its files hold it: the mode, the schedule from the
// installed template, and results in every round.
struct Tournament {
  int teams = 0, byeChoice = 0, returnRound = 0;
  TournamentData d;  // schedule, lane results, points per team and round

  int Rounds() const { return d.roundCount; }
  int Lanes() const { return d.laneCount; }
};

// Every game of every round played, with results that differ from game to game.
inline Tournament Played(int teams, int byeChoice, int returnRound) {
  Tournament t;
  t.teams = teams;
  t.byeChoice = byeChoice;
  t.returnRound = returnRound;
  TournamentData& d = t.d;
  d.teamCount = teams;
  d.byeChoice = byeChoice;
  d.returnRound = returnRound;
  LineBuffer schedule;
  const std::string templateName = SelectModeTemplate(d);
  EXPECT_FALSE(templateName.empty());
  EXPECT_TRUE(LoadModeTemplate(schedule, templateName));
  ReadModeTemplate(d, schedule);
  for (int r = 0; r < d.roundCount; ++r)
    for (int l = 0; l < d.laneCount; ++l) {
      const int a = d.teamA[l][r], b = d.teamB[l][r];
      if (a < 1 || b < 1) continue;
      const int ra = 2 + (a * 5 + r * 3 + l) % 11, rb = 2 + (b * 7 + r) % 11;
      d.laneResultA[l][r] = ra;
      d.laneResultB[l][r] = rb;
      const int gpA = ra > rb ? 2 : (ra == rb ? 1 : 0);
      d.gamePoints[a - 1][r] = gpA;
      d.gamePoints[b - 1][r] = 2 - gpA;
      d.plusPoints[a - 1][r] = ra;
      d.minusPoints[a - 1][r] = rb;
      d.plusPoints[b - 1][r] = rb;
      d.minusPoints[b - 1][r] = ra;
    }
  return t;
}

inline std::vector<std::string> RoundsLines(const Tournament& t) {
  std::vector<std::string> lines;
  for (int r = 0; r < t.Rounds(); ++r) {
    for (int l = 0; l < t.Lanes(); ++l) {
      lines.push_back(Format("%2d", t.d.laneResultA[l][r]));
      lines.push_back(Format("%2d", t.d.laneResultB[l][r]));
    }
    for (int s = 0; s < t.teams; ++s) {
      lines.push_back(Format("%2d", t.d.gamePoints[s][r]));
      lines.push_back(Format("%2.0f", t.d.plusPoints[s][r]));
      lines.push_back(Format("%2.0f", t.d.minusPoints[s][r]));
    }
  }
  return lines;
}

inline std::vector<std::string> TeamsLines(const std::vector<std::string>& clubs) {
  std::vector<std::string> lines;
  for (std::size_t s = 0; s < clubs.size(); ++s)
    for (const std::string& l : {std::to_string(s + 1), clubs[s], "Kapitän " + std::to_string(s + 1),
                                 std::string(), std::string(), std::string(), std::string()})
      lines.push_back(l);
  return lines;
}

}  // namespace pirol::testing
