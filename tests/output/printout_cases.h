// Every layout as the largest tournaments print it: the score cards, the
// turn cards of each mode, the intermediate result of 15 teams with each
// kind of note, and the final result of 15 teams with and without member
// lines. Shared by the tests that print them on printers with margins and
// the test that keeps them unchanged on a sheet without.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "layout_data.h"
#include "output/final_result.h"
#include "output/intermediate_result.h"
#include "output/score_cards.h"
#include "output/special_event_note.h"
#include "output/turn_cards.h"
#include "recording_canvas.h"
#include "tournament/mode_table.h"

namespace pirol::testing {

struct PrintoutCase {
  std::string name;
  std::function<void(WCanvas&)> print;
  // The final result: the note it was given, which belongs to the closing block.
  std::string note;
};

// Every team slot sits out one round in turn, as the bye modes have it.
inline TournamentData ModeData(const ModeRow& m, int rounds) {
  TournamentData d = LayoutData(m.teamCount, m.laneCount, rounds, m.byesPerRound);
  for (int r = 0; r < rounds; ++r) {
    if (m.byesPerRound >= 1) d.bye1[r] = r % m.teamCount + 1;
    if (m.byesPerRound == 2) d.bye2[r] = (r + 1) % m.teamCount + 1;
  }
  return d;
}

// Standings of 15 teams in slot order, as a ranking leaves them.
inline TournamentData FifteenTeamsRanked() {
  TournamentData d = LayoutData(15, 7, 15, 1);
  for (int r = 0; r < 15; ++r) d.bye1[r] = 15 - r;
  d.organisingClub = "Eisstockfreunde Großköllnbach";
  d.tournamentName = "Kreismeisterschaft Süd";
  d.tournamentDate = "12.01.2008";
  d.competitionManager = "Max Mustermann";
  d.referee = "Erika Muster";
  for (int i = 0; i < d.Teams(); ++i) {
    d.sortStart[i] = i + 1;
    d.sortName[i] = d.clubName[i];
    d.sortGp[i] = 2 * (15 - i);
    d.sortPlus[i] = 300.0 - 7 * i;
    d.sortMinus[i] = 150.0 + 3 * i;
    d.sortTeiler[i] = d.sortPlus[i] / d.sortMinus[i];
    d.sortMember1[i] = Format("Anton Huber%d", i + 1);
    d.sortMember2[i] = "Bernd Maier";
    d.sortMember3[i] = "Christa Müller";
    d.sortMember4[i] = "Dieter Schmid";
    d.sortMember5[i] = "Elisabeth Wagner";
  }
  return d;
}

inline std::vector<PrintoutCase> PrintoutCases() {
  std::vector<PrintoutCase> cases;
  const ModeRow& fifteen = ModeTable.back();
  cases.push_back({"ScoreCardsFifteenTeams",
                   [d = ModeData(fifteen, fifteen.roundsSingle)](WCanvas& c) { PrintScoreCards(c, d); }, ""});
  for (const ModeRow& m : ModeTable) {
    for (const bool returnRound : {false, true}) {
      const int rounds = returnRound ? m.roundsWithReturn : m.roundsSingle;
      cases.push_back({Format("TurnCards%dTeams%dRounds%dByes", m.teamCount, rounds, m.byesPerRound),
                       [d = ModeData(m, rounds)](WCanvas& c) { PrintTurnCards(c, d); }, ""});
    }
  }

  // The intermediate result of the last round, with the bye and each note.
  struct Marked {
    const char* name;
    const char* marker;  // appended to the club name of team 9
    std::optional<std::string> abortRound;
  };
  const Marked notes[] = {{"ByeOnly", "", std::nullopt},
                          {"NotAppeared", " n_a", std::nullopt},
                          {"Disqualified", " d_q", std::nullopt},
                          {"Deduction", " abz_12", std::nullopt},
                          {"Abort", "", std::string("14")}};
  for (const Marked& n : notes) {
    TournamentData d = FifteenTeamsRanked();
    d.clubName[8] += n.marker;
    const std::string note = SpecialEventNote(d, n.abortRound);
    cases.push_back({std::string("IntermediateResultFifteenTeams") + n.name,
                     [d, note](WCanvas& c) mutable { PrintIntermediateResult(c, d, 14, note); }, ""});
  }

  // No separator lines here: the recording canvas measures a "-" as wide as
  // any letter, three times its width in the printer's face, so that its
  // lines would pass the paper's edge where on paper they never do.
  struct Final {
    const char* name;
    int members;
    const char* note;
  };
  const Final finals[] = {{"NoMemberLines", 0, "Verein 9  erhielt 12 Punkt(e)!"},
                          {"TwelveMemberLines", 12, "Verein 9  wurde disqualifiziert!"},
                          {"FifteenMemberLines", 15, "Turnier 14 Runden abgebrochen!"},
                          {"FifteenMemberLinesWithoutANote", 15, ""}};
  for (const Final& f : finals) {
    TournamentData d = FifteenTeamsRanked();
    d.printMembers = f.members > 0 ? 1 : 0;
    d.membersCount = f.members;
    const std::string note = f.note;
    cases.push_back({std::string("FinalResultFifteenTeams") + f.name,
                     [d, note](WCanvas& c) { PrintFinalResult(c, d, note); }, note});
  }
  return cases;
}

// What a page shows, one drawing a line: each text with its point, font,
// alignment and box, each line with its pen.
inline std::string PageDrawing(const RecordingCanvas& c, int page) {
  std::string out;
  for (const DrawnText& t : c.TextsOnPage(page))
    out += Format("T %d %d %d %d ", t.x, t.y, t.align, t.clipWidth) + t.font + " " + t.text + "\n";
  for (const DrawnLine& l : c.LinesOnPage(page))
    out += Format("L %d %d %d %d %d\n", l.x1, l.y1, l.x2, l.y2, l.pen);
  return out;
}

inline std::uint64_t Fnv1a(const std::string& s) {
  std::uint64_t h = 1469598103934665603ull;
  for (const unsigned char ch : s) {
    h ^= ch;
    h *= 1099511628211ull;
  }
  return h;
}

// "name: calls <digest> page1 <digest> page2 <digest> ...", the digests of
// the calls in order and of each page's drawing.
inline std::string DrawingDigest(const std::string& name, const RecordingCanvas& c) {
  std::string calls;
  for (const std::string& call : c.calls) calls += call + "\n";
  std::string out = name + ": calls " + Format("%016llx", static_cast<unsigned long long>(Fnv1a(calls)));
  for (int page = 1; page <= c.pages; ++page)
    out += Format(" page%d %016llx", page, static_cast<unsigned long long>(Fnv1a(PageDrawing(c, page))));
  return out;
}

}  // namespace pirol::testing
