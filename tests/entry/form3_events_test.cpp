// The results form and what the main window's special events stored: a
// confirmed round changes that round only and stores for it what a
// disqualification stores; a rounds file that is there but cannot be read
// keeps the rounds in memory and is not written over; what the other
// windows store while the form is open counts as if stored before it opened,
// and a walkover it brings is shown before it is stored; one form object
// opened on two tournaments in a row shows nothing of the first.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "form3_test_support.h"
#include "tournament/markers.h"
#include "tournament/mode_table.h"
#include "tournament/schedule.h"
#include "tournament/special_events.h"
#include "tournament/standings.h"
#include "ui/core/text.h"

namespace pirol::testing {
namespace {

using Answer = MessageAnswer;

constexpr const char kName[] = "Winter";
constexpr int kBlock = 27;  // 7 teams on 3 lanes

// Round 2 of the 7-team template: 1-3, 4-7, 6-5 on lanes 1 to 3, team 2 sits out.
constexpr int kRound = 1;

enum class Marker { kNone, kNotAppeared, kDisqualified };
enum class Entry { kFilledIn, kTyped };
// What the stored rounds file has been through: only played, then the main
// window's disqualification of each marked team, then also an abort after round 4.
enum class Stored { kPlayed, kDisqualified, kAborted };

const char* Suffix(Marker m) { return m == Marker::kNone ? "" : m == Marker::kNotAppeared ? " n_a" : " d_q"; }

// Seven teams with every game of every round played; round 2 lane 1 ends 6:8.
TournamentData PlayedSeven(const std::vector<std::string>& clubs) {
  TournamentData d;
  d.teamCount = 7;
  d.byeChoice = 1;
  LineBuffer buf;
  EXPECT_TRUE(LoadModeTemplate(buf, SelectModeTemplate(d)));
  ReadModeTemplate(d, buf);
  EXPECT_EQ(d.teamA[0][kRound], 1);
  EXPECT_EQ(d.teamB[0][kRound], 3);
  for (std::size_t s = 0; s < clubs.size(); ++s) d.clubName[s] = clubs[s];
  for (int r = 0; r < d.roundCount; ++r)
    for (int l = 0; l < d.laneCount; ++l) {
      const int a = d.teamA[l][r], b = d.teamB[l][r];
      const int ra = (r == kRound && l == 0) ? 6 : 2 + (a * 5 + r * 3 + l) % 11;
      const int rb = (r == kRound && l == 0) ? 8 : 2 + (b * 7 + r) % 11;
      d.laneResultA[l][r] = ra;
      d.laneResultB[l][r] = rb;
      const int gpA = ra > rb ? 2 : (ra == rb ? 1 : 0);
      d.gamePoints[a - 1][r] = gpA;
      d.gamePoints[b - 1][r] = 2 - gpA;
      d.plusPoints[a - 1][r] = d.minusPoints[b - 1][r] = ra;
      d.plusPoints[b - 1][r] = d.minusPoints[a - 1][r] = rb;
    }
  return d;
}

std::vector<std::string> Block(const std::vector<std::string>& lines, int round) {
  if (lines.size() < static_cast<std::size_t>((round + 1) * kBlock)) return {};
  return {lines.begin() + round * kBlock, lines.begin() + (round + 1) * kBlock};
}

class Form3Events : public Form3Test {
 protected:
  void Store(const TournamentData& d, const std::vector<std::string>& clubs) {
    WriteScratch(kName, 7);
    WriteTeams(kName, clubs);
    LineBuffer buf;
    WriteRoundsText(d, buf);
    ASSERT_TRUE(buf.SaveToFile(RoundsFilePath(kName)));
  }
  void ConfirmAndSayNo() {
    MessageBox()
        .Expect("Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken", Answer::No)
        .Expect("Nächste Runde", "Wollen Sie die nächste Runde eingeben", Answer::No);
    Click(form->cb_ok_Ergebnisse);
    EXPECT_EQ(MessageBox().Pending(), 0u);
  }
};

struct MarkerCase {
  Marker a, b;  // teams 1 and 3, who meet on lane 1 of round 2
  Entry entry;
  Stored stored;
};

std::ostream& operator<<(std::ostream& os, const MarkerCase& c) {
  return os << "markers '" << Suffix(c.a) << "' '" << Suffix(c.b) << "' "
            << (c.entry == Entry::kTyped ? "typed" : "filled in") << " stored "
            << (c.stored == Stored::kPlayed ? "played" : c.stored == Stored::kDisqualified ? "disqualified" : "aborted");
}

class Form3MarkerTable : public Form3Events, public ::testing::WithParamInterface<MarkerCase> {};

// Lane 1 of round 2 as the boxes show it, by the walkover fill-in, for the
// stored 6:8.
std::pair<std::string, std::string> FilledIn(Marker a, Marker b) {
  const bool aMarked = a != Marker::kNone, bMarked = b != Marker::kNone;
  if (aMarked && bMarked) return {"100", "100"};
  if (aMarked) return {"0", "100"};
  if (bMarked) return {"100", "0"};
  return {" 6", " 8"};
}

TEST_P(Form3MarkerTable, ConfirmingChangesOnlyTheConfirmedRoundAsADisqualificationWould) {
  const MarkerCase c = GetParam();
  std::vector<std::string> clubs = Clubs(7);
  clubs[0] += Suffix(c.a);
  clubs[2] += Suffix(c.b);
  TournamentData d = PlayedSeven(clubs);
  if (c.stored != Stored::kPlayed) {
    // The main window marks first, then disqualifies.
    for (int team : {1, 3})
      if (IsMarkedDisqualified(d.clubName[static_cast<std::size_t>(team - 1)])) Disqualify(d, team);
  }
  if (c.stored == Stored::kAborted) ClearCancelledRounds(d, 4, 1);
  Store(d, clubs);
  const std::vector<std::string> before = RoundsLines(kName);
  ASSERT_EQ(before.size(), 7u * kBlock);

  Open();
  ChooseRound(kRound);
  const std::pair<std::string, std::string> shown = FilledIn(c.a, c.b);
  ASSERT_EQ(BoxA(1)->GetText(), shown.first);
  ASSERT_EQ(BoxB(1)->GetText(), shown.second);
  std::pair<std::string, std::string> entered = shown;
  if (c.entry == Entry::kTyped) {
    entered = {"9", "4"};
    Type(BoxA(1), entered.first);
    Type(BoxB(1), entered.second);
  }
  ConfirmAndSayNo();
  const std::vector<std::string> after = RoundsLines(kName);
  ASSERT_EQ(after.size(), before.size());
  for (int r = 0; r < 7; ++r) {
    if (r == kRound) continue;
    EXPECT_EQ(Block(after, r), Block(before, r)) << "round " << r + 1;
  }

  // The confirmed round: the lanes as entered; a game with a disqualified
  // team 0:0 stock points, 0 game points for each disqualified team and 2
  // for an opponent that is not; every other game by its stock points.
  std::vector<std::string> want = Block(before, kRound);
  const int ra = TextToInt(entered.first), rb = TextToInt(entered.second);
  want[0] = Format("%2d", ra);
  want[1] = Format("%2d", rb);
  const bool aOut = c.a == Marker::kDisqualified, bOut = c.b == Marker::kDisqualified;
  int gpA = ra > rb ? 2 : ra == rb ? 1 : 0, gpB = 2 - gpA;
  int plusA = ra, plusB = rb;
  if (ra == 100 || rb == 100) plusA = plusB = 0;
  if (aOut || bOut) {
    gpA = aOut ? 0 : 2;
    gpB = bOut ? 0 : 2;
    plusA = plusB = 0;
  }
  const auto team = [&](int t, int gp, int plus, int minus) {
    want[static_cast<std::size_t>(6 + 3 * (t - 1))] = Format("%2d", gp);
    want[static_cast<std::size_t>(7 + 3 * (t - 1))] = Format("%2d", plus);
    want[static_cast<std::size_t>(8 + 3 * (t - 1))] = Format("%2d", minus);
  };
  team(1, gpA, plusA, plusB);
  team(3, gpB, plusB, plusA);
  EXPECT_EQ(Block(after, kRound), want);
}

std::vector<MarkerCase> AllMarkerCases() {
  std::vector<MarkerCase> cases;
  for (Stored s : {Stored::kPlayed, Stored::kDisqualified, Stored::kAborted})
    for (Entry e : {Entry::kFilledIn, Entry::kTyped})
      for (Marker a : {Marker::kNone, Marker::kNotAppeared, Marker::kDisqualified})
        for (Marker b : {Marker::kNone, Marker::kNotAppeared, Marker::kDisqualified}) cases.push_back({a, b, e, s});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(PairsOfMarkers, Form3MarkerTable, ::testing::ValuesIn(AllMarkerCases()));

// The rounds file made a folder, as a file that is there and cannot be read
// even by the superuser: what the form holds stays, it says so, and "OK"
// writes nothing.
TEST_F(Form3Events, ARoundsFileThatCannotBeReadKeepsTheRoundsInMemoryAndIsNotWrittenOver) {
  const std::vector<std::string> clubs = Clubs(7);
  const TournamentData d = PlayedSeven(clubs);
  Store(d, clubs);
  Open();
  ChooseRound(2);
  ASSERT_EQ(form->gpTotal, 3 * 3 * 2);  // three rounds of three games

  const std::filesystem::path file = drive_ / "Pirol_07/Turniere/Runden" / ("Runden_" + std::string(kName) + ".rtf");
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  // Leaves no doubt that the file is there and unreadable for this process.
  ASSERT_TRUE(std::filesystem::is_directory(file));
  const std::string path = RoundsFilePath(kName);
  const std::string unreadable = "Die Datei " + path + " konnte nicht gelesen werden.\n";

  MessageBox().Expect("Ergebnisse", unreadable + "Angezeigt werden die Ergebnisse, wie sie zuletzt gelesen wurden.");
  ChooseRound(1);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(BoxA(2)->GetText(), Format("%2d", d.laneResultA[1][1]));
  for (int t = 0; t < 7; ++t) {
    const int want = d.gamePoints[t][0] + d.gamePoints[t][1];
    EXPECT_EQ(form->data.gpSum[t], want) << t;
  }

  Type(BoxA(1), "3");
  MessageBox().Expect("Ergebnisse", unreadable + "Wollen Sie die Datei mit den angezeigten Ergebnissen überschreiben?",
                      Answer::No);
  Click(form->cb_ok_Ergebnisse);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_TRUE(failedWrites.empty());
  EXPECT_TRUE(std::filesystem::is_directory(file));
  EXPECT_TRUE(form->IsValid());
  // Nothing of the refused round reached the memory either.
  EXPECT_EQ(form->data.laneResultA[0][1], d.laneResultA[0][1]);
}

// A rounds file cut short before the form opens: said at the opening, the
// rounds shown as far as they were read; "OK" asks, No stores nothing, Yes
// writes the file whole again with the confirmed round.
TEST_F(Form3Events, ARoundsFileCutShortIsSaidAtOpeningAndWrittenOverOnlyWhenTheUserSaysSo) {
  const std::vector<std::string> clubs = Clubs(7);
  const TournamentData d = PlayedSeven(clubs);
  Store(d, clubs);
  const std::string path = RoundsFilePath(kName);
  const std::filesystem::path file = drive_ / "Pirol_07/Turniere/Runden" / ("Runden_" + std::string(kName) + ".rtf");
  std::filesystem::resize_file(file, std::filesystem::file_size(file) * 6 / 10);
  const std::string cut = FileText(path);
  const std::string unreadable = "Die Datei " + path + " konnte nicht gelesen werden.\n";

  MessageBox().Expect("Ergebnisse", unreadable +
                                        "Angezeigt werden die Ergebnisse, soweit sie gelesen werden konnten. 'OK' "
                                        "fragt, bevor es die angezeigten Ergebnisse über die Datei schreibt.");
  Open();
  EXPECT_EQ(MessageBox().Pending(), 0u);
  MessageBox().Expect("Ergebnisse", unreadable + "Angezeigt werden die Ergebnisse, wie sie zuletzt gelesen wurden.");
  ChooseRound(1);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  Type(BoxA(1), "3");
  const std::string question = unreadable + "Wollen Sie die Datei mit den angezeigten Ergebnissen überschreiben?";
  MessageBox().Expect("Ergebnisse", question, Answer::No);
  Click(form->cb_ok_Ergebnisse);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(FileText(path), cut);
  EXPECT_TRUE(form->IsValid());

  MessageBox().Expect("Ergebnisse", question, Answer::Yes);
  ConfirmAndSayNo();
  EXPECT_TRUE(failedWrites.empty());
  LineBuffer buf;
  EXPECT_EQ(LoadRoundsFileJudged(buf, kName), FileRead::kWhole);
  const std::vector<std::string> lines = RoundsLines(kName);
  ASSERT_GE(lines.size(), static_cast<std::size_t>(2 * kBlock));
  EXPECT_EQ(Block(lines, 1)[0], " 3");  // the confirmed round, lane 1
}

// A teams file cut short before the form opens is said at once.
TEST_F(Form3Events, ATeamsFileCutShortIsSaidAtOpening) {
  const std::vector<std::string> clubs = Clubs(7);
  Store(PlayedSeven(clubs), clubs);
  const std::filesystem::path file =
      drive_ / "Pirol_07/Turniere/Mannschaften" / ("Mannschaften_" + std::string(kName) + ".rtf");
  std::filesystem::resize_file(file, std::filesystem::file_size(file) * 6 / 10);
  MessageBox().Expect("Ergebnisse", "Die Datei " + TeamsFilePath(kName) +
                                        " konnte nicht gelesen werden.\nAngezeigt werden die Mannschaften, soweit "
                                        "sie gelesen werden konnten.");
  Open();
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(form->data.clubName[0], clubs[0]);  // what was read is shown
}

// ---- what the other windows store while the form is open ---------------------

// Four teams on two lanes, rounds 1 and 2 played; round 3 (3-4 on lane 1,
// 1-2 on lane 2) is entered with 6:6 on lane 2.
constexpr const char kSpring[] = "Fruehling";
constexpr int kLastRound = 2;

enum class Event { kNone, kNotAppeared, kDisqualified, kDeduction, kNewName };
enum class Moment { kBeforeOpening, kBeforeChoosing, kBeforeOk };

const char* Describe(Event e) {
  switch (e) {
    case Event::kNone: return "no event";
    case Event::kNotAppeared: return "team 3 not appeared";
    case Event::kDisqualified: return "team 3 disqualified";
    case Event::kDeduction: return "3 points off team 2";
    case Event::kNewName: return "team 4 renamed";
  }
  return "";
}

// What the form leaves: the stored rounds, its standings grid and the
// result text of its final result.
struct Outcome {
  std::vector<std::string> rounds;
  std::vector<std::vector<std::string>> standings;
  std::string resultText;
  bool operator==(const Outcome&) const = default;
};

constexpr const char kMarksChanged[] =
    "wurde inzwischen geändert.\nDie Runde wurde nicht gespeichert. Bitte prüfen Sie die Ergebnisse und bestätigen "
    "Sie erneut mit OK.";

class Form3OtherWindows : public Form3Events {
 protected:
  // The tournament as stored before any event.
  void StoreSpring() {
    WriteScratch(kSpring, 4);
    WriteTeams(kSpring, Clubs(4));
    TournamentData d = Schedule();
    for (int r = 0; r < kLastRound; ++r)
      for (int l = 0; l < d.laneCount; ++l) {
        const int a = d.teamA[l][r], b = d.teamB[l][r];
        const int ra = 3 + (a + 2 * r) % 7, rb = 2 + (3 * b + l) % 9;
        d.laneResultA[l][r] = ra;
        d.laneResultB[l][r] = rb;
        const int gpA = ra > rb ? 2 : (ra == rb ? 1 : 0);
        d.gamePoints[a - 1][r] = gpA;
        d.gamePoints[b - 1][r] = 2 - gpA;
        d.plusPoints[a - 1][r] = d.minusPoints[b - 1][r] = ra;
        d.plusPoints[b - 1][r] = d.minusPoints[a - 1][r] = rb;
      }
    LineBuffer buf;
    WriteRoundsText(d, buf);
    ASSERT_TRUE(SaveRoundsFile(buf, kSpring));
  }
  static TournamentData Schedule() {
    TournamentData d;
    d.teamCount = 4;
    d.tournamentName = kSpring;
    LineBuffer buf;
    EXPECT_TRUE(LoadModeTemplate(buf, SelectModeTemplate(d)));
    ReadModeTemplate(d, buf);
    return d;
  }
  // What the main window's special event or the teams form's save stores.
  static void StoreEvent(Event e) {
    if (e == Event::kNone) return;
    TournamentData d = Schedule();
    LineBuffer buf;
    LoadTeamsFile(buf, kSpring);
    ReadTeams(d, buf);
    switch (e) {
      case Event::kNone: break;
      case Event::kNotAppeared: MarkNotAppeared(d, 2); break;
      case Event::kDisqualified:
        MarkDisqualified(d, 2);
        LoadRoundsFile(buf, kSpring);
        ParseRounds(d, buf);
        Disqualify(d, 3);
        WriteRoundsText(d, buf);
        ASSERT_TRUE(SaveRoundsFile(buf, kSpring));
        break;
      case Event::kDeduction: AddDeduction(d, 1, 3); break;
      case Event::kNewName: d.clubName[3] = "EC Mühldorf"; break;
    }
    WriteTeamsText(d, buf);
    ASSERT_TRUE(SaveTeamsFile(buf, kSpring));
  }

  // Round 3 entered and confirmed, the final result without members or lines.
  void Play(Event e, Moment m, Outcome& out) {
    StoreSpring();
    if (m == Moment::kBeforeOpening) StoreEvent(e);
    Open();
    if (m == Moment::kBeforeChoosing) StoreEvent(e);
    ChooseRound(kLastRound);
    Type(BoxA(2), "6");
    Type(BoxB(2), "6");
    if (m == Moment::kBeforeOk) {
      StoreEvent(e);
      if (e == Event::kNotAppeared || e == Event::kDisqualified) {
        // The walkover is shown before it is stored; the typed lane stays.
        MessageBox().Expect("Ergebnisse", std::string("Die Kennzeichnung der Mannschaften auf Bahn 1 ") + kMarksChanged);
        Click(form->cb_ok_Ergebnisse);
        ASSERT_EQ(MessageBox().Pending(), 0u);
        ASSERT_TRUE(form->IsValid());
        const std::string marked = e == Event::kNotAppeared ? "Verein 3 n_a" : "Verein 3 d_q";
        EXPECT_EQ(Lane(1), (std::vector<std::string>{marked, "Verein 4", "0", "100"}));
        EXPECT_EQ(Lane(2)[2], "6");
        EXPECT_EQ(Lane(2)[3], "6");
        EXPECT_EQ(Focused(), "text_ergebnis_AnschBahn1");
      }
    }
    MessageBox()
        .Expect("Endergebnis", "Wollen Sie das Endergebnis ausgeben", Answer::Yes)
        .Expect("Mannschaftsmitglieder", "Wollen Sie die Namen der Mannschaftsmitglieder ausdrucken?", Answer::No)
        .Expect("Aufsteiger", "Trennlinie 'Aufsteiger' drucken?", Answer::No)
        .Expect("Absteiger", "Trennlinie 'Absteiger' drucken?", Answer::No);
    Click(form->cb_ok_Ergebnisse);
    ASSERT_EQ(MessageBox().Pending(), 0u);
    ASSERT_TRUE(form->IsValid());
    out.rounds = RoundsLines(kSpring);
    for (int row = 0; row <= 4; ++row) {
      std::vector<std::string> cells;
      for (int c = 0; c < kStandingsColumns; ++c) cells.push_back(form->grid_Ergebnisse->GetCellText(row, c));
      out.standings.push_back(cells);
    }
    Click(form->cb_ok_Ausdruck);
    out.resultText = form->richtext_endergebnis->GetText();
    Click(form->cb_abbrechen_Erg);
    QApplication::processEvents();
    EXPECT_FALSE(form->IsValid());
  }
};

class Form3EventMoments : public Form3OtherWindows, public ::testing::WithParamInterface<Event> {};

// Whether the other window stored its event before the form opened, before
// the round was chosen or before "OK": the same rounds, standings and text.
TEST_P(Form3EventMoments, WhatIsStoredMeanwhileCountsAsIfStoredBeforeOpening) {
  const Event e = GetParam();
  Outcome none, first;
  ASSERT_NO_FATAL_FAILURE(Play(Event::kNone, Moment::kBeforeOpening, none));
  ASSERT_NO_FATAL_FAILURE(Play(e, Moment::kBeforeOpening, first));
  // The event tells in what the form leaves.
  EXPECT_NE(first, none);
  for (Moment m : {Moment::kBeforeChoosing, Moment::kBeforeOk}) {
    SCOPED_TRACE(m == Moment::kBeforeChoosing ? "before choosing the round" : "before OK");
    Outcome out;
    ASSERT_NO_FATAL_FAILURE(Play(e, m, out));
    EXPECT_EQ(out.rounds, first.rounds);
    EXPECT_EQ(out.standings, first.standings);
    EXPECT_EQ(out.resultText, first.resultText);
  }
}

INSTANTIATE_TEST_SUITE_P(Events, Form3EventMoments,
                         ::testing::Values(Event::kNotAppeared, Event::kDisqualified, Event::kDeduction,
                                           Event::kNewName),
                         [](const ::testing::TestParamInfo<Event>& info) {
                           std::string name = Describe(info.param);
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// A mark on one lane and one taken back on the other (the teams form saved
// the name without it) between showing and "OK": both lanes are shown
// again, each with its stored result and the fill-in of the marks now.
TEST_F(Form3OtherWindows, MarksChangedOnTwoLanesAreShownAgainBeforeAnythingIsStored) {
  StoreSpring();
  std::vector<std::string> clubs = Clubs(4);
  clubs[0] += " n_a";
  WriteTeams(kSpring, clubs);
  Open();
  ChooseRound(kLastRound);
  ASSERT_EQ(Lane(2), (std::vector<std::string>{"Verein 1 n_a", "Verein 2", "0", "100"}));
  Type(BoxB(1), "4");
  const std::vector<std::string> stored = RoundsLines(kSpring);
  clubs[0] = "Verein 1";
  clubs[2] += " d_q";
  WriteTeams(kSpring, clubs);

  MessageBox().Expect("Ergebnisse", std::string("Die Kennzeichnung der Mannschaften auf Bahn 1, 2 ") + kMarksChanged);
  Click(form->cb_ok_Ergebnisse);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(RoundsLines(kSpring), stored);
  ASSERT_TRUE(form->IsValid());
  EXPECT_EQ(Lane(1), (std::vector<std::string>{"Verein 3 d_q", "Verein 4", "0", "100"}));
  EXPECT_EQ(Lane(2), (std::vector<std::string>{"Verein 1", "Verein 2", " 0", " 0"}));
}

// A teams file that is there but cannot be read whole, at the round choice
// or at "OK": the form says so, keeps the names it holds and stores nothing.
struct UnreadableTeamsCase {
  const char* name;
  bool cutShort;  // else a folder in its place
  bool atOk;      // else at the round choice
};

class Form3UnreadableTeams : public Form3OtherWindows, public ::testing::WithParamInterface<UnreadableTeamsCase> {};

TEST_P(Form3UnreadableTeams, IsSaidAndNothingIsStored) {
  const UnreadableTeamsCase c = GetParam();
  StoreSpring();
  Open();
  const std::vector<std::string> stored = RoundsLines(kSpring);
  const std::filesystem::path file =
      drive_ / "Pirol_07/Turniere/Mannschaften" / ("Mannschaften_" + std::string(kSpring) + ".rtf");
  if (c.cutShort) {
    std::vector<std::string> clubs = Clubs(4);
    clubs[2] += " n_a";
    WriteTeams(kSpring, clubs);
    std::string text = FileText(TeamsFilePath(kSpring));
    std::filesystem::resize_file(file, std::filesystem::file_size(file) * 2 / 3);
    ASSERT_NE(FileText(TeamsFilePath(kSpring)), text);
  } else {
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
  }
  const std::string unreadable = "Die Datei " + TeamsFilePath(kSpring) + " konnte nicht gelesen werden.\n";
  if (c.atOk) {
    Type(BoxA(1), "3");
    MessageBox().Expect("Ergebnisse", unreadable + "Die Runde wurde nicht gespeichert.");
    Click(form->cb_ok_Ergebnisse);
    EXPECT_TRUE(form->IsValid());
  } else {
    MessageBox().Expect("Ergebnisse", unreadable + "Angezeigt werden die Mannschaften, wie sie zuletzt gelesen wurden.");
    ChooseRound(kLastRound);
  }
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(RoundsLines(kSpring), stored);
  EXPECT_TRUE(failedWrites.empty());
  for (int t = 0; t < 4; ++t) EXPECT_EQ(form->data.clubName[t], "Verein " + std::to_string(t + 1));
}

INSTANTIATE_TEST_SUITE_P(Cases, Form3UnreadableTeams,
                         ::testing::Values(UnreadableTeamsCase{"CutShortAtTheRoundChoice", true, false},
                                           UnreadableTeamsCase{"CutShortAtOk", true, true},
                                           UnreadableTeamsCase{"AFolderAtTheRoundChoice", false, false},
                                           UnreadableTeamsCase{"AFolderAtOk", false, true}),
                         [](const ::testing::TestParamInfo<UnreadableTeamsCase>& info) { return info.param.name; });

// One form object, first on a 4-team tournament with round 1 confirmed,
// then on a 6-team one whose bye question was never answered (no template).
TEST_F(Form3Events, ATournamentWithoutTemplateShowsNothingOfTheOneBefore) {
  WriteScratch("Vier", 4);
  WriteTeams("Vier", Clubs(4));
  Open();
  Type(BoxA(1), "7");
  Type(BoxB(1), "3");
  Type(BoxA(2), "5");
  Type(BoxB(2), "5");
  ConfirmAndSayNo();
  QApplication::processEvents();
  ASSERT_FALSE(form->IsValid());

  WriteScratch("Sechs", 6, 0, 0, 1);
  {
    // "zwischen" of the second tournament carries the lane count the main
    // window keeps from the first one.
    LineBuffer buf;
    ASSERT_TRUE(buf.LoadFromFile(kScratchHeaderPath));
    std::vector<std::string> lines = SplitLines(buf.Text());
    lines[1] = " 2";
    buf.SetText(Joined(lines));
    ASSERT_TRUE(buf.SaveToFile(kScratchHeaderPath));
  }
  WriteTeams("Sechs", {"Neu 1", "Neu 2", "Neu 3", "Neu 4", "Neu 5", "Neu 6"});
  Open();
  EXPECT_EQ(form->data.roundCount, 0);
  auto* list = qobject_cast<QListWidget*>(form->listbox_Runde->Widget());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 0);
  for (int lane = 1; lane <= 2; ++lane) EXPECT_EQ(Lane(lane), (std::vector<std::string>{"", "", "", ""})) << lane;
  EXPECT_EQ(form->label_Aussetzer1->GetText(), "");

  // "OK" and the final result: a winners list of the new teams without points.
  MessageBox()
      .Expect("Endergebnis", "Wollen Sie das Endergebnis ausgeben", Answer::Yes)
      .Expect("Mannschaftsmitglieder", "Wollen Sie die Namen der Mannschaftsmitglieder ausdrucken?", Answer::No)
      .Expect("Aufsteiger", "Trennlinie 'Aufsteiger' drucken?", Answer::No)
      .Expect("Absteiger", "Trennlinie 'Absteiger' drucken?", Answer::No);
  Click(form->cb_ok_Ergebnisse);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  for (int row = 0; row < 6; ++row) {
    EXPECT_EQ(form->data.sortGp[static_cast<std::size_t>(row)], 0) << row;
    EXPECT_EQ(form->data.sortPlus[static_cast<std::size_t>(row)], 0.0) << row;
    EXPECT_EQ(form->data.sortName[static_cast<std::size_t>(row)].rfind("Neu ", 0), 0u) << row;
  }
}

}  // namespace
}  // namespace pirol::testing
