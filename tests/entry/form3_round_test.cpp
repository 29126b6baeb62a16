// Opening the results form, showing and choosing rounds, the walkover
// fill-in, and confirming a round with the questions that follow, all
// through the form's widgets.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "form3_test_support.h"
#include "support/damaged_files.h"
#include "tournament/markers.h"
#include "tournament/mode_table.h"
#include "tournament/schedule.h"
#include "tournament/special_events.h"
#include "tournament/standings.h"
#include "ui/core/rtf.h"
#include "ui/core/text.h"

namespace pirol::testing {
namespace {

using Answer = MessageAnswer;

// Seven teams, three lanes, one bye. The template's first rounds:
//   round 1: 7-2, 3-6, 5-4, bye 1    round 2: 1-3, 4-7, 6-5, bye 2
//   round 3: 2-4, 1-5, 6-7, bye 3
constexpr const char kName[] = "Herbst";

std::string D2(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%2d", v);
  return buf;
}

// One lane's result as the test itself scores it.
struct Game {
  int teamA, teamB, resultA, resultB;
};

// The block of lines one round of a 7-team, 3-lane tournament stores.
std::vector<std::string> ExpectedBlock(const std::vector<Game>& games) {
  std::vector<std::string> lines;
  int gp[8] = {}, plus[8] = {}, minus[8] = {};
  for (const Game& g : games) {
    lines.push_back(D2(g.resultA));
    lines.push_back(D2(g.resultB));
    const bool walkover = g.resultA == 100 || g.resultB == 100;
    gp[g.teamA] = g.resultA > g.resultB ? 2 : g.resultA == g.resultB ? 1 : 0;
    gp[g.teamB] = 2 - gp[g.teamA];
    plus[g.teamA] = minus[g.teamB] = walkover ? 0 : g.resultA;
    plus[g.teamB] = minus[g.teamA] = walkover ? 0 : g.resultB;
  }
  for (int t = 1; t <= 7; ++t) {
    lines.push_back(D2(gp[t]));
    lines.push_back(D2(plus[t]));
    lines.push_back(D2(minus[t]));
  }
  return lines;
}

// An unplayed round: every line a stored zero.
std::vector<std::string> ZeroBlock() { return std::vector<std::string>(27, " 0"); }

class Form3Rounds : public Form3Test {
 protected:
  void SetUpTournament(int returnRound = 0, int swap = 0, const std::vector<std::string>& clubs = Clubs(7)) {
    WriteScratch(kName, 7, returnRound, swap);
    WriteTeams(kName, clubs);
  }
  // A stored rounds file in which round index r lane l (0-based) holds a:b.
  void StoreResult(int rounds, int r, int l, int a, int b) {
    std::vector<std::string> lines;
    for (int i = 0; i < rounds; ++i)
      for (const std::string& s : ZeroBlock()) lines.push_back(s);
    lines[static_cast<std::size_t>(r * 27 + 2 * l)] = D2(a);
    lines[static_cast<std::size_t>(r * 27 + 2 * l + 1)] = D2(b);
    WriteRoundsLines(kName, lines);
  }
  void Enter(const std::vector<std::pair<std::string, std::string>>& lanes) {
    for (std::size_t l = 0; l < lanes.size(); ++l) {
      Type(BoxA(static_cast<int>(l) + 1), lanes[l].first);
      Type(BoxB(static_cast<int>(l) + 1), lanes[l].second);
    }
  }
  std::vector<std::string> Block(int round) {
    const std::vector<std::string> all = RoundsLines(kName);
    if (all.size() < static_cast<std::size_t>((round + 1) * 27)) return {};
    return {all.begin() + round * 27, all.begin() + (round + 1) * 27};
  }
};

TEST_F(Form3Rounds, OpeningShowsRoundOneOfEveryRound) {
  SetUpTournament(1, 1);
  Open();
  ASSERT_EQ(form->listbox_Runde->GetCount(), 14);
  EXPECT_EQ(form->listbox_Runde->GetString(0), "Runde 1");
  EXPECT_EQ(form->listbox_Runde->GetString(8), "Runde 9");
  EXPECT_EQ(form->listbox_Runde->GetString(9), "Runde10");
  EXPECT_EQ(form->listbox_Runde->GetString(13), "Runde14");
  EXPECT_EQ(form->listbox_Runde->GetSelectedIndex(), -1);
  EXPECT_EQ(form->label_Runde->GetText(), "1. Spiel");
  EXPECT_EQ(Lane(1), (std::vector<std::string>{"Verein 7", "Verein 2", "", ""}));
  EXPECT_EQ(Lane(2), (std::vector<std::string>{"Verein 3", "Verein 6", "", ""}));
  EXPECT_EQ(Lane(3), (std::vector<std::string>{"Verein 5", "Verein 4", "", ""}));
  for (int lane = 4; lane <= 14; ++lane) EXPECT_EQ(Lane(lane), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(form->label_Aussetzer1->GetText(), "Verein 1");
  EXPECT_EQ(form->lbl_Aussetzer2->GetText(), "");
  EXPECT_EQ(form->currentRound, 0);
  // The totals view: teams in entry order, an empty row, the totals.
  EXPECT_EQ(form->grid_Ergebnisse->GetCellText(0, 2), "Verein 1");
  EXPECT_EQ(form->grid_Ergebnisse->GetCellText(7, 2), "");
  EXPECT_EQ(form->grid_Ergebnisse->GetCellText(8, 3), " 0");
  EXPECT_EQ(form->grid_Ergebnisse->GetColumnTitle(6), "Teiler");
}

TEST_F(Form3Rounds, ChoosingARoundShowsItsStoredResultsAndDropsTypedOnes) {
  SetUpTournament(1, 1);
  StoreResult(14, 2, 1, 9, 4);  // round 3, lane 2: 1-5
  Open();
  ChooseRound(2);
  EXPECT_EQ(form->label_Runde->GetText(), "3. Spiel");
  EXPECT_EQ(Lane(1), (std::vector<std::string>{"Verein 2", "Verein 4", " 0", " 0"}));
  EXPECT_EQ(Lane(2), (std::vector<std::string>{"Verein 1", "Verein 5", " 9", " 4"}));
  EXPECT_EQ(form->label_Aussetzer1->GetText(), "Verein 3");
  EXPECT_EQ(Focused(), "text_ergebnis_AnschBahn1");
  Type(BoxA(2), "13");
  ChooseRound(0);
  ChooseRound(2);
  EXPECT_EQ(BoxA(2)->GetText(), " 9");
  // The return round with swapped first shooters: round 8 is round 1 turned round.
  ChooseRound(7);
  EXPECT_EQ(form->label_Runde->GetText(), "8. Spiel");
  EXPECT_EQ(Lane(1)[0], "Verein 2");
  EXPECT_EQ(Lane(1)[1], "Verein 7");
  EXPECT_TRUE(MessageBox().Shown().empty());
}

// The walkover fill-in; "other" is " 7", "any" is tried with both.
TEST_F(Form3Rounds, WalkoverFillIn) {
  struct Case {
    bool markA, markB;
    int storedA, storedB;
    std::string shownA, shownB;
  };
  const Case cases[] = {
      {false, false, 7, 5, " 7", " 5"},   {false, false, 100, 5, "100", "0"},
      {false, false, 7, 100, "0", "100"}, {false, false, 100, 100, "100", "100"},
      {true, false, 7, 5, "0", "100"},    {true, false, 7, 100, "0", "100"},
      {true, false, 100, 5, "100", "100"}, {false, true, 7, 5, "100", "0"},
      {false, true, 100, 5, "100", "0"},  {false, true, 7, 100, "100", "100"},
      {true, true, 7, 5, "100", "100"},   {true, true, 0, 0, "100", "100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.markA << c.markB << " " << c.storedA << ":" << c.storedB);
    std::vector<std::string> clubs = Clubs(7);
    // Round 1, lane 1: team 7 against team 2.
    if (c.markA) clubs[6] += std::string(kNotAppearedMarker);
    if (c.markB) clubs[1] += std::string(kDisqualifiedMarker);
    SetUpTournament(0, 0, clubs);
    StoreResult(7, 0, 0, c.storedA, c.storedB);
    Open();
    EXPECT_EQ(BoxA(1)->GetText(), c.shownA);
    EXPECT_EQ(BoxB(1)->GetText(), c.shownB);
    if (c.markA) {
      EXPECT_EQ(Lane(1)[0], "Verein 7 n_a");
    }
    form->Destroy();
  }
}

TEST_F(Form3Rounds, AnEmptyClubNameShowsAnEmptyBox) {
  std::vector<std::string> clubs = Clubs(7);
  clubs[1] = "";
  SetUpTournament(0, 0, clubs);
  StoreResult(7, 0, 0, 100, 3);
  Open();
  EXPECT_EQ(Lane(1), (std::vector<std::string>{"Verein 7", "", "100", ""}));
}

TEST_F(Form3Rounds, ConfirmingWritesEveryRoundAndShowsTheNext) {
  SetUpTournament();
  Open();
  Enter({{"12", "7"}, {"", "5"}, {"9", "9"}});
  MessageBox()
      .Expect("Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken", Answer::No)
      .Expect("Nächste Runde", "Wollen Sie die nächste Runde eingeben", Answer::Yes);
  Click(form->cb_ok_Ergebnisse);
  const std::vector<std::string> lines = RoundsLines(kName);
  ASSERT_EQ(lines.size(), 7u * 27u);
  EXPECT_EQ(Block(0), ExpectedBlock({{7, 2, 12, 7}, {3, 6, 0, 5}, {5, 4, 9, 9}}));
  for (int r = 1; r < 7; ++r) EXPECT_EQ(Block(r), ZeroBlock()) << r;
  EXPECT_EQ(Printer().DialogsShown(), 0);
  // Round 2 with the stored zeros: the first box empty and focused.
  EXPECT_EQ(form->currentRound, 1);
  EXPECT_EQ(form->label_Runde->GetText(), "2. Spiel");
  EXPECT_EQ(form->listbox_Runde->GetSelectedIndex(), 1);
  EXPECT_EQ(Lane(1), (std::vector<std::string>{"Verein 1", "Verein 3", "", " 0"}));
  EXPECT_EQ(BoxA(2)->GetText(), " 0");
  EXPECT_EQ(Focused(), "text_ergebnis_AnschBahn1");
  // Totals after round 2 still hold round 1: 12:7 for team 7 (row 6).
  EXPECT_EQ(form->grid_Ergebnisse->GetCellText(6, 3), " 2");
  EXPECT_EQ(form->grid_Ergebnisse->GetCellText(6, 4), "12");
  EXPECT_EQ(form->grid_Ergebnisse->GetCellText(8, 3), " 6");
}

// The first-box rule of the next round, and the highlight only.
TEST_F(Form3Rounds, NextRoundFirstBox) {
  struct Case {
    int storedA;
    bool markOpponent;  // team 3, the opponent on lane 1 of round 2
    std::string box;
    bool focused;
  };
  const Case cases[] = {{0, false, "", true}, {7, false, " 7", false}, {0, true, "100", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    std::vector<std::string> clubs = Clubs(7);
    if (c.markOpponent) clubs[2] += std::string(kNotAppearedMarker);
    SetUpTournament(0, 0, clubs);
    StoreResult(7, 1, 0, c.storedA, 3);
    Open();
    MessageBox()
        .Expect("Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken", Answer::No)
        .Expect("Nächste Runde", "Wollen Sie die nächste Runde eingeben", Answer::Yes);
    Click(form->cb_ok_Ergebnisse);
    EXPECT_EQ(BoxA(1)->GetText(), c.box);
    EXPECT_EQ(Focused() == "text_ergebnis_AnschBahn1", c.focused);
    EXPECT_EQ(form->listbox_Runde->GetSelectedIndex(), 1);
    form->Destroy();
  }
}

// What follows "OK": before the last round, at the last round, and in a
// tournament without rounds.
TEST_F(Form3Rounds, QuestionSequences) {
  struct Step {
    std::string caption, text;
    Answer answer;
  };
  const Step print{"Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken", Answer::No};
  const Step next{"Nächste Runde", "Wollen Sie die nächste Runde eingeben", Answer::No};
  const Step final{"Endergebnis", "Wollen Sie das Endergebnis ausgeben", Answer::No};
  struct Case {
    const char* what;
    int teams;
    int chosenRound;  // -1: as opened
    std::vector<Step> steps;
    bool staysOpen;
    int printed;
  };
  Step printYes = print;
  printYes.answer = Answer::Yes;
  Step nextYes = next;
  nextYes.answer = Answer::Yes;
  Step finalYes = final;
  finalYes.answer = Answer::Yes;
  const Case cases[] = {
      {"first round, no, no", 7, -1, {print, next}, false, 0},
      {"round 6, print, next", 7, 5, {printYes, nextYes}, true, 1},
      {"last round, no", 7, 6, {final}, false, 0},
      {"no rounds at all", 3, -1, {final}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteScratch(kName, c.teams);
    WriteTeams(kName, Clubs(c.teams));
    Open();
    if (c.chosenRound >= 0) ChooseRound(c.chosenRound);
    for (const Step& s : c.steps) MessageBox().Expect(s.caption, s.text, s.answer);
    const int before = Printer().DialogsShown();
    Click(form->cb_ok_Ergebnisse);
    QApplication::processEvents();
    EXPECT_EQ(MessageBox().Pending(), 0u);
    EXPECT_EQ(form->IsValid(), c.staysOpen);
    EXPECT_EQ(Printer().DialogsShown() - before, c.printed);
    if (c.printed) {
      EXPECT_NE(Printer().Record().FindText("Zwischenergebnis nach 6. Runde"), nullptr);
      EXPECT_EQ(form->label_Runde->GetText(), "7. Spiel");
    }
    if (form->IsValid()) form->Destroy();
  }
}

// Results must be right: a box that holds no whole number from 0 to 100 is
// refused before anything is stored.
TEST_F(Form3Rounds, EntriesThatAreNoResultAreRefused) {
  SetUpTournament();
  Open();
  for (const char* bad : {"12a", "1O", "-3", "5.5", "101", "1 2", "+4"}) {
    SCOPED_TRACE(bad);
    Enter({{"3", "4"}, {"5", bad}});
    MessageBox().Expect("Ergebnis", "Bitte auf Bahn 2 ein Ergebnis von 0 bis 100 eingeben");
    Click(form->cb_ok_Ergebnisse);
    EXPECT_EQ(MessageBox().Pending(), 0u);
    EXPECT_EQ(Focused(), "text_ergebnis_GegnerBahn2");
    EXPECT_FALSE(RoundsFileExists(kName));
    EXPECT_EQ(form->data.laneResultA[0][0], 0);
    EXPECT_EQ(form->data.gamePoints[6][0], 0);
    EXPECT_TRUE(form->IsValid());
  }
  // Blanks around a number, leading zeros, 100 and an empty box are results.
  Enter({{" 12 ", "007"}, {"100", ""}, {"0", "0"}});
  MessageBox()
      .Expect("Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken", Answer::No)
      .Expect("Nächste Runde", "Wollen Sie die nächste Runde eingeben", Answer::No);
  Click(form->cb_ok_Ergebnisse);
  EXPECT_EQ(Block(0), ExpectedBlock({{7, 2, 12, 7}, {3, 6, 100, 0}, {5, 4, 0, 0}}));
}

TEST_F(Form3Rounds, CancelAndTheCloseBoxStoreNothing) {
  SetUpTournament();
  StoreResult(7, 0, 0, 8, 2);
  const std::vector<std::string> stored = RoundsLines(kName);
  Open();
  Type(BoxA(1), "30");
  Click(form->cb_abbrechen_Erg);
  QApplication::processEvents();
  EXPECT_FALSE(form->IsValid());
  EXPECT_EQ(RoundsLines(kName), stored);
  Open();
  EXPECT_EQ(BoxA(1)->GetText(), " 8");
  Type(BoxA(1), "30");
  form->Widget()->close();
  QApplication::processEvents();
  EXPECT_FALSE(form->IsValid());
  EXPECT_EQ(RoundsLines(kName), stored);
}

// A disqualification the main window stores while the form is open stays
// in the file when the form confirms a round.
TEST_F(Form3Rounds, ConfirmingKeepsADisqualificationStoredMeanwhile) {
  SetUpTournament();
  StoreResult(7, 0, 0, 8, 2);
  Open();
  // What the main window does: mark team 4, count its games lost, rewrite both files.
  {
    TournamentData d;
    d.teamCount = 7;
    d.byeChoice = 1;
    d.tournamentName = kName;
    LineBuffer buf;
    SelectModeTemplate(d);
    LoadModeTemplate(buf, "Sieben Mannschaften.rtf");
    ReadModeTemplate(d, buf);
    LoadTeamsFile(buf, kName);
    ReadTeams(d, buf);
    LoadRoundsFile(buf, kName);
    ParseRounds(d, buf);
    MarkDisqualified(d, 3);
    Disqualify(d, 4);
    WriteTeamsText(d, buf);
    ASSERT_TRUE(SaveTeamsFile(buf, kName));
    WriteRoundsText(d, buf);
    ASSERT_TRUE(SaveRoundsFile(buf, kName));
  }
  // Round 2: team 4 plays team 7 on lane 2 and wins it on the boxes.
  ChooseRound(1);
  Enter({{"6", "6"}, {"15", "3"}, {"2", "8"}});
  MessageBox()
      .Expect("Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken", Answer::No)
      .Expect("Nächste Runde", "Wollen Sie die nächste Runde eingeben", Answer::No);
  Click(form->cb_ok_Ergebnisse);
  const std::vector<std::string> lines = RoundsLines(kName);
  ASSERT_EQ(lines.size(), 7u * 27u);
  // Team 4 (slot 3) has 0 game points in every round it plays, its opponents 2.
  // Round 1: 5-4 on lane 3; round 2: 4-7 on lane 2; round 3: 2-4 on lane 1.
  for (int r : {0, 1, 2}) {
    SCOPED_TRACE(r);
    EXPECT_EQ(lines[static_cast<std::size_t>(r * 27 + 6 + 3 * 3)], " 0");
  }
  EXPECT_EQ(lines[0 * 27 + 6 + 3 * 4], " 2");  // team 5, round 1
  EXPECT_EQ(lines[1 * 27 + 6 + 3 * 6], " 2");  // team 7, round 2
  EXPECT_EQ(lines[2 * 27 + 6 + 3 * 1], " 2");  // team 2, round 3
  // The confirmed round's other lanes count as entered; round 1 kept its 8:2.
  EXPECT_EQ(lines[1 * 27 + 6 + 3 * 0], " 1");  // team 1 drew 6:6
  EXPECT_EQ(lines[0], " 8");
  EXPECT_EQ(lines[1 * 27 + 2], "15");
}

// A rounds file that cannot be written at "OK": the failure box, then no
// question; the round stays shown as typed, the grid and the memory as the
// file holds them, so that a second "OK" after the cause is gone stores it
// and asks on.
TEST_F(Form3Rounds, AFailedWriteAsksNothingAndKeepsTheRoundForASecondOk) {
  enum class Fault { kReadOnly, kFolder, kDamagedThenReadOnly, kNoRoundsFolder };
  struct Case {
    const char* what;
    Fault fault;
    int round;  // 0-based
  };
  const Case cases[] = {
      {"read-only, round 2", Fault::kReadOnly, 1},
      {"read-only, last round", Fault::kReadOnly, 6},
      {"a folder in its place, round 2", Fault::kFolder, 1},
      {"a folder in its place, last round", Fault::kFolder, 6},
      {"damaged, Yes, read-only, round 2", Fault::kDamagedThenReadOnly, 1},
      {"damaged, Yes, read-only, last round", Fault::kDamagedThenReadOnly, 6},
      {"no rounds folder, round 2", Fault::kNoRoundsFolder, 1},
  };
  const std::filesystem::path folder = drive_ / "Pirol_07/Turniere/Runden";
  const std::filesystem::path file = folder / ("Runden_" + std::string(kName) + ".rtf");
  const std::string question = "Die Datei " + RoundsFilePath(kName) +
                               " konnte nicht gelesen werden.\nWollen Sie die Datei mit den angezeigten "
                               "Ergebnissen überschreiben?";
  const std::vector<std::pair<std::string, std::string>> typed = {{"3", "4"}, {"11", "6"}, {"9", "9"}};
  auto gridTexts = [&] {
    std::vector<std::string> cells;
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 7; ++c) cells.push_back(form->grid_Ergebnisse->GetCellText(r, c));
    return cells;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUpTournament();
    StoreResult(7, 0, 0, 8, 2);  // round 1, lane 1: 7-2
    const std::string original = Snapshot(file);
    Open();
    ChooseRound(c.round);
    const std::vector<std::string> gridBefore = gridTexts();
    Enter(typed);
    switch (c.fault) {
      case Fault::kReadOnly: ASSERT_EQ(::chmod(file.c_str(), 0444), 0); break;
      case Fault::kFolder: ASSERT_TRUE(DamageFile(file, Damage::kFolder)); break;
      case Fault::kDamagedThenReadOnly:
        ASSERT_TRUE(DamageFile(file, Damage::kCut));
        ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
        break;
      case Fault::kNoRoundsFolder:
        std::filesystem::remove_all(folder);
        std::ofstream(folder) << "x";
        break;
    }
    const std::string broken = Snapshot(c.fault == Fault::kNoRoundsFolder ? folder : file);
    const bool asks = c.fault == Fault::kFolder || c.fault == Fault::kDamagedThenReadOnly;
    if (asks) MessageBox().Expect("Ergebnisse", question, Answer::Yes);
    const std::size_t shownBefore = MessageBox().Shown().size();
    Click(form->cb_ok_Ergebnisse);
    QApplication::processEvents();
    EXPECT_EQ(failedWrites, (std::vector<std::string>{RoundsFilePath(kName)}));
    EXPECT_EQ(MessageBox().Shown().size() - shownBefore, asks ? 1u : 0u);
    EXPECT_EQ(MessageBox().Pending(), 0u);
    ASSERT_TRUE(form->IsValid());
    EXPECT_EQ(form->currentRound, c.round);
    EXPECT_EQ(form->label_Runde->GetText(), std::to_string(c.round + 1) + ". Spiel");
    for (std::size_t l = 0; l < typed.size(); ++l) {
      EXPECT_EQ(Lane(static_cast<int>(l) + 1)[2], typed[l].first);
      EXPECT_EQ(Lane(static_cast<int>(l) + 1)[3], typed[l].second);
    }
    EXPECT_EQ(Snapshot(c.fault == Fault::kNoRoundsFolder ? folder : file), broken);
    // The grid shows the totals as stored, not the unstored round ranked.
    EXPECT_EQ(gridTexts(), gridBefore);
    EXPECT_EQ(Printer().DialogsShown(), 0);

    // A later round then shows the totals as stored: the unstored round is
    // in no sum, also where the file cannot be read again and the form
    // shows what its memory holds.
    if (c.round < 2 && (c.fault == Fault::kReadOnly || c.fault == Fault::kFolder)) {
      const std::string lastRead = UnreadableFileText(
          RoundsFilePath(kName), "Angezeigt werden die Ergebnisse, wie sie zuletzt gelesen wurden.");
      if (c.fault == Fault::kFolder) MessageBox().Expect("Ergebnisse", lastRead);
      ChooseRound(2);
      EXPECT_EQ(MessageBox().Pending(), 0u);
      TournamentData stored = form->data;
      LineBuffer storedLines;
      storedLines.SetText(rtf::ReadPlainText(original).text);
      ParseRounds(stored, storedLines);
      SumResults(stored);
      EXPECT_EQ(form->data.gpSum, stored.gpSum);
      EXPECT_EQ(form->data.plusSum, stored.plusSum);
      EXPECT_EQ(form->data.minusSum, stored.minusSum);
      EXPECT_EQ(form->data.laneResultA[1][c.round], 0);
      EXPECT_EQ(form->grid_Ergebnisse->GetCellText(6, 3), Format("%2d", stored.gpSum[6]));  // team 7
      // Back to the round, typed again.
      if (c.fault == Fault::kFolder) MessageBox().Expect("Ergebnisse", lastRead);
      ChooseRound(c.round);
      EXPECT_EQ(MessageBox().Pending(), 0u);
      Enter(typed);
    }

    // The cause removed: the second "OK" stores the round and asks on.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(file, std::ios::binary) << original;
    failedWrites.clear();
    if (c.round < 6) {
      MessageBox()
          .Expect("Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken", Answer::No)
          .Expect("Nächste Runde", "Wollen Sie die nächste Runde eingeben", Answer::No);
    } else {
      MessageBox().Expect("Endergebnis", "Wollen Sie das Endergebnis ausgeben", Answer::No);
    }
    Click(form->cb_ok_Ergebnisse);
    QApplication::processEvents();
    EXPECT_EQ(MessageBox().Pending(), 0u);
    EXPECT_TRUE(failedWrites.empty());
    EXPECT_FALSE(form->IsValid());
    const std::vector<std::string> block = Block(c.round);
    ASSERT_EQ(block.size(), 27u);
    EXPECT_EQ(std::vector<std::string>(block.begin(), block.begin() + 6),
              (std::vector<std::string>{" 3", " 4", "11", " 6", " 9", " 9"}));
    const std::vector<std::string> first = Block(0);
    ASSERT_EQ(first.size(), 27u);
    EXPECT_EQ(first[0], " 8");  // the round stored before stays
    EXPECT_EQ(first[1], " 2");
    if (form->IsValid()) form->Destroy();
    failedWrites.clear();
  }
}

}  // namespace
}  // namespace pirol::testing
