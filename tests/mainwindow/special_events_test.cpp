// The special events through the main window: the four commands of
// "&Besonderheiten", the not-appeared choices, the refusals, "Abbrechen",
// and what "ok" writes, with its effect on the standings and the printouts.
#include <sys/stat.h>

#include <QListWidget>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "entry/form3.h"
#include "support/damaged_files.h"
#include "tests/mainwindow/first_road_fixture.h"
#include "tests/mainwindow/played_tournament.h"
#include "tournament/markers.h"
#include "tournament/mode_table.h"
#include "tournament/schedule.h"
#include "tournament/standings.h"
#include "ui/core/text.h"

namespace pirol::testing {
namespace {

namespace fs = std::filesystem;

// The tournament name behind every path and header in these tests; Prepare writes it into the
// header as well, and after the open command it must come back as tournamentName.
constexpr char kName[] = "Stadtmeisterschaft";
// Command numbers handed to Menu for the intermediate results, the winners list and the results
// entry. ExpectOutputs uses the first two to reach the standings and printouts after an event.
constexpr int kIntermediate = 1011, kWinners = 1012, kResults = 1014;
// The four commands of "&Besonderheiten". EachCommandShowsItsEntry shows that, taken in this
// order, they set specialEventMode to 1, 2, 3 and 4.
constexpr int kNotAppeared = 1018, kDisqualification = 1019, kAbort = 1020, kDeduction = 1021;


// The caption is shared by two warnings. With kWarnText19 it comes on the click that ticks a
// second choice box. With kWarnText20 it comes from the panel's "ok" when no single choice is
// ticked.
constexpr char kWarnCaption19[] = "Fehler Nichtangetretene Mannschaft";
constexpr char kWarnText19[] =
    "Geben Sie eindeutig an, was Sie wegen des Nichtantretens einer Mannschaft unternehmen wollen";
// Paired with kWarnCaption19 when the choice panel's "ok" finds choice 0. That happens with
// nothing ticked, with a box ticked and cleared again, or after a conflict.
constexpr char kWarnText20[] = "Bestimmen Sie, wie Sie wegen des Nichtantretens einer Mannschaft vorgehen wollen";
// Shown after the panel's "ok" with the "new entry" choice. The panel then closes and no
// start-number entry appears.
constexpr char kWarnCaption21[] = "Hinweis Nichtangetretene Mannschaft";
constexpr char kWarnText21[] =
    "Geben Sie nun ein neues Turnier über 'Datei'- 'neu' ein, beachten Sie dass Sie alle Angaben noch "
    "einmal\n  machen müssen ";
// Expected after every abort that is taken. The refusal and failed-write tests never expect it.
constexpr char kWarnCaption22[] = "Hinweis Turnierabbruch";
constexpr char kWarnText22[] =
    "Die Berechnungen für den Turnierabbruch wurden durchgeführt.\n Sie können jetzt die Endergebnisse ausgeben.";
// Expected only when the abort command is refused because the tournament's mode has no byes. Its
// caption is also used by the refusal of further results after an abort, but with a different
// text.
constexpr char kWarnCaption24[] = "Info Turnierabbruch";
constexpr char kWarnText24[] =
    "Sie führen ein Turnier ohne Aussetzer durch, deswegen können Sie das Zwischenergebnis als\n"
    "Endergebnis verwenden. Zur Ausgabe gehen Sie im Menü auf 'Ausgeben' - 'Siegerliste ausgeben'";

// Splits on '\n' with no trailing empty element. For example, "a\n" gives {"a"}, "a\n\nb" gives
// {"a", "", "b"}, and "" gives an empty vector, which ExpectOutputs asserts against before taking
// lines.back().
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      out.push_back(text.substr(start));
      break;
    }
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// With no position given, QTest clicks the centre of the widget.
void Click(WWindow* control) { QTest::mouseClick(control->Widget(), Qt::LeftButton); }

// Clicks height/2 in from the left and top edges, so for a widget 20 pixels high the click lands
// at (10, 10), in the square at the start of the box rather than in its middle. ExpectOutputs
// clicks the option button optb_ohne the same way.
void Tick(WCheckBox* box) {
  QWidget* w = box->Widget();
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->height() / 2, w->height() / 2));
}

// Replaces the box's text key by key, as a user would.
void Retype(WTextBox* box, const std::string& text) {
  // Ctrl+A then Delete empties the box. The characters then arrive one key event at a time, so
  // whatever the box does with typed keys applies, and an empty text only clears it.
  QWidget* w = box->Widget();
  QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(w, Qt::Key_Delete);
  for (char c : text) QTest::keyClick(w, c);
}

// team is a start number counted from 1 and r a round index counted from 0. For example,
// SetRound(t, 4, 0, 2) writes gamePoints[3][0] = 2 and zeroes both stock points of that round.
void SetRound(Tournament& t, int team, int r, int gp) {
  t.d.gamePoints[team - 1][r] = gp;
  t.d.plusPoints[team - 1][r] = 0;
  t.d.minusPoints[team - 1][r] = 0;
}

// A negative start is clamped to round 0. Aborted can pass m - 2 = -1 when it aborts after round 1
// in a two-bye mode.
void ClearFrom(Tournament& t, int team, int from) {
  for (int r = from < 0 ? 0 : from; r < t.Rounds(); ++r) SetRound(t, team, r, 0);
}

class SpecialEvents : public FirstRoad {
 protected:
  // The form outlives single tests, so SetUp clears the event state: no mode, no not-appeared
  // choice, no abort round. Tests compare these fields directly.
  void SetUp() override {
    FirstRoad::SetUp();
    form->specialEventMode = 0;
    form->notAppearedChoice = 0;
    form->abortRoundText.clear();
  }

  // Writes header, teams and rounds files of t and opens the tournament
  // through the open command.
  void Prepare(const Tournament& t, int storedByes = -1) {
    // tournament_ is the expected state that ExpectedGamePoints sums. Tests overwrite it with
    // their expected result after an event.
    tournament_ = t;
    clubs_.assign(kClubs, kClubs + t.teams);
    // A negative storedByes takes the tournament's own byes answer. Any other value puts a
    // different answer into the header, which the stale-answer cases use.
    const int byes = storedByes >= 0 ? storedByes : t.byeChoice;
    // Each number is padded to two characters, so 7 teams becomes " 7". The fifth line is always "
    // 0", followed by the name and the fixed text lines.
    Save(TournamentFilePath(kName), {Format("%2d", t.teams), Format("%2d", t.Lanes()), Format("%2d", byes),
                                     Format("%2d", t.returnRound), " 0", kName, "12.1.2009", "Gruber", "Maier",
                                     "EC Mühldorf"});
    Save(TeamsFilePath(kName), TeamsLines(clubs_));
    Save(RoundsFilePath(kName), RoundsLines(t));
    // Only when a tournament is already open, for example from an earlier Prepare in a loop, does
    // the open command first ask to save. "No" keeps it from writing the old state over the files
    // just saved.
    if (!tournamentName.empty())
      MessageBox().Expect("Speichern", "Wollen Sie das Turnier speichern?", MessageAnswer::No);
    // The scripted file dialog returns the header path, so the open command reads exactly the
    // three files written above.
    FileDialog().Expect(false, TournamentFilePath(kName));
    Menu(kOpen);
    // Checks that the open succeeded and took the round count from the files before any test step
    // relies on it.
    ASSERT_EQ(tournamentName, kName);
    ASSERT_EQ(form->data.roundCount, t.Rounds());
  }

  // An ASSERT inside a helper returns only from the helper. A failed save still marks the test
  // failed, but the caller goes on.
  static void Save(const std::string& path, const std::vector<std::string>& lines) {
    LineBuffer buf;
    buf.SetText(Joined(lines));
    ASSERT_TRUE(buf.SaveToFile(path));
  }

  // Both files are compared whole, line by line, to prove what an event wrote or left alone.
  std::vector<std::string> TeamsFile() const { return Lines(FileText(TeamsFilePath(kName))); }
  std::vector<std::string> RoundsFile() const { return Lines(FileText(RoundsFilePath(kName))); }

  // Every control of the four entries and the choice panel, by name.
  std::map<std::string, WWindow*> EventControls() const {
    // Keyed by name, so Shown yields readable sets that tests compare against literal lists.
    Form1& f = *form;
    return {{"rahmen_n_a", f.rahmen_n_a},
            {"label_n_a_allg", f.label_n_a_allg},
            {"label_n_a_neu", f.label_n_a_neu},
            {"label_n_a_alles", f.label_n_a_alles},
            {"label_n_a_einzeln", f.label_n_a_einzeln},
            {"checkb_n_a_neu", f.checkb_n_a_neu},
            {"checkb_n_a_alles", f.checkb_n_a_alles},
            {"checkb_n_a_einzeln", f.checkb_n_a_einzeln},
            {"cb_n_a_ok", f.cb_n_a_ok},
            {"label_n_a", f.label_n_a},
            {"textb_n_a", f.textb_n_a},
            {"label_disk", f.label_disk},
            {"textb_disk", f.textb_disk},
            {"label_abbruch", f.label_abbruch},
            {"textb_abbruch", f.textb_abbruch},
            {"label_abzug", f.label_abzug},
            {"label_abzMannsch", f.label_abzMannsch},
            {"label_abzPkte", f.label_abzPkte},
            {"textb_abzMannsch", f.textb_abzMannsch},
            {"textb_abzPkte", f.textb_abzPkte},
            {"cb_ok_Bes", f.cb_ok_Bes},
            {"cb_abbr_Bes", f.cb_abbr_Bes}};
  }
  // An empty result means no entry and no choice panel is open. Each test checks this after every
  // closing step.
  std::set<std::string> Shown() const {
    std::set<std::string> names;
    for (const auto& [name, w] : EventControls())
      if (w->GetVisible()) names.insert(name);
    return names;
  }
  // In the order neu, alles, einzeln, matching the click numbers 1 to 3 of ChoiceCase.
  std::vector<int> ChoiceTicks() const {
    return {form->checkb_n_a_neu->GetCheck(), form->checkb_n_a_alles->GetCheck(),
            form->checkb_n_a_einzeln->GetCheck()};
  }
  // The top-left corner of the control's rect, compared against fixed layout positions such as
  // {750, 180}.
  static std::pair<int, int> Pos(WWindow* w) { return {w->GetRect().x, w->GetRect().y}; }

  // Not appeared, choice 2, with the start number typed and confirmed.
  void MarkNotAppearedByWindow(const std::string& number) {
    Menu(kNotAppeared);
    // Choice 2 is the only choice that opens the start-number entry after the panel's "ok", as
    // ChoicePanelClickSequences shows.
    Tick(form->checkb_n_a_alles);
    Click(form->cb_n_a_ok);
    Retype(form->textb_n_a, number);
    Click(form->cb_ok_Bes);
  }

  // The game points of every team over all rounds, less its deduction, from the expected files.
  std::map<std::string, int> ExpectedGamePoints(const std::vector<std::string>& clubs) const {
    // Keyed by club name, so the order of rows in the grid or the winners list does not matter.
    // This relies on the names being distinct.
    std::map<std::string, int> gp;
    for (int s = 0; s < tournament_.teams; ++s) {
      // The deduction is taken from the club name itself, so callers pass the names with the
      // markers the events append, such as " abz_14".
      int sum = -DeductionValue(clubs[static_cast<std::size_t>(s)]);
      for (int r = 0; r < tournament_.Rounds(); ++r) sum += tournament_.d.gamePoints[s][r];
      gp[clubs[static_cast<std::size_t>(s)]] = sum;
    }
    return gp;
  }

  // The last round picked from the open list of "&Zwischenergebnisse
  // drucken", the print question answered: the game points of each club in
  // the standings grid.
  std::map<std::string, int> LastRoundStandings(MessageAnswer print) {
    // Reads the standings grid: column 2 holds the club name and column 3 its game points, one row
    // per team.
    std::map<std::string, int> grid;
    auto* list = qobject_cast<QListWidget*>(form->listbox_haupt->Widget());
    EXPECT_NE(list, nullptr);
    // A missing list returns an empty map. It can never equal the expected points, so the caller's
    // comparison fails too.
    if (!list) return grid;
    // The expectation must be in place before the row is picked, because picking it asks the print
    // question at once. The Pending check that follows proves it was asked.
    MessageBox().Expect("Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken", print);
    // Rows count rounds from 0, so row Rounds() - 1 is the last round; for 7 rounds that is row 6.
    list->setCurrentRow(tournament_.Rounds() - 1);
    EXPECT_EQ(MessageBox().Pending(), 0u);
    for (int row = 0; row < tournament_.teams; ++row)
      grid[form->grid_hauptfenster->GetCellText(row, 2)] = TextToInt(form->grid_hauptfenster->GetCellText(row, 3));
    return grid;
  }

  // After an event: the standings grid of the last round and its printout,
  // and the winners list's text and printout, each with the game points and
  // the note, all through the window.
  void ExpectOutputs(const std::vector<std::string>& clubs, const std::string& note) {
    // The whole check is done twice, once through the intermediate standings and once through the
    // winners list, each with its own printout.
    SCOPED_TRACE(note);
    const std::map<std::string, int> gp = ExpectedGamePoints(clubs);
    EXPECT_EQ(form->SpecialEventNote(), note);

    // Cleared so that the single document expected next can only come from this print.
    PrintDialog().Record().Clear();
    Menu(kIntermediate);
    // "Yes" to the print question produces the "Zwischenergebnis" document checked below.
    EXPECT_EQ(LastRoundStandings(MessageAnswer::Yes), gp);
    ASSERT_EQ(PrintDialog().Record().documents.size(), 1u);
    EXPECT_EQ(PrintDialog().Record().documents[0].name, "Zwischenergebnis");
    if (!note.empty()) {
      EXPECT_NE(PrintDialog().Record().FindText(note), nullptr);
    }
    // Every club must appear in the printout by the name that carries its marker.
    for (const auto& [club, points] : gp) EXPECT_NE(PrintDialog().Record().FindText(club), nullptr) << club;

    // The winners list over all rounds from the stored files: its text on
    // top of the window, then printed.
    Menu(kWinners);
    // Confirms the winners-list dialog. That fills sortName and sortGp from the stored files,
    // which the loop below reads row by row.
    Click(form->cb_ok_Ausdruck);
    const TournamentData& f = form->data;
    for (int row = 0; row < f.teamCount; ++row) {
      const std::string club = f.sortName[static_cast<std::size_t>(row)];
      // Every sorted name must be one of the expected clubs, including its marker, before its
      // points are compared.
      ASSERT_EQ(gp.count(club), 1u) << club;
      EXPECT_EQ(f.sortGp[static_cast<std::size_t>(row)], gp.at(club)) << club;
    }
    const std::string text = form->richtext_endergebnis->GetText();
    for (const auto& [club, points] : gp) EXPECT_NE(text.find(club), std::string::npos) << club;
    const std::vector<std::string> lines = Lines(text);
    ASSERT_FALSE(lines.empty());
    // The note must be the final line of the winners text. Lines drops a trailing newline, so a
    // text ending in "\n" still ends on the note.
    EXPECT_EQ(lines.back(), note);
    PrintDialog().Record().Clear();
    // Picks the option button optb_ohne by clicking near its left edge, as Tick does, before
    // printing the final result.
    QWidget* option = form->optb_ohne->Widget();
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(option->height() / 2, option->height() / 2));
    Click(form->cb_drucken);
    ASSERT_EQ(PrintDialog().Record().documents.size(), 1u);
    EXPECT_EQ(PrintDialog().Record().documents[0].name, "Endergebnis");
    if (!note.empty()) {
      EXPECT_NE(PrintDialog().Record().FindText(note), nullptr);
    }
  }

  // The expected tournament. Tests replace it with their rewritten copy so that ExpectedGamePoints
  // sums the points after the event.
  Tournament tournament_;
  // The club names in start-number order, so index s belongs to start number s + 1. For example,
  // clubs_[2] is team 3.
  std::vector<std::string> clubs_;
};

// ---- the four commands ------------------------------------------------------

struct CommandCase {
  const char* what;
  int command;
  std::set<std::string> shown;
  // An okAt of {0, 0} skips the position check, since the test looks at okAt.first only.
  std::pair<int, int> okAt, cancelAt;  // {0, 0}: not shown
  // An empty focus means the command moves no focus, so textb_datum, focused just before, must
  // keep it.
  std::string focus;                   // "" : unchanged
  // The value specialEventMode must hold once the command has run.
  int mode;
};

// Runs all four commands one after another on one open tournament. Each iteration must start with
// nothing shown, which also checks that the previous close hid everything.
TEST_F(SpecialEvents, EachCommandShowsItsEntry) {
  const std::set<std::string> choices = {"rahmen_n_a",     "label_n_a_allg",   "label_n_a_neu",
                                         "label_n_a_alles", "label_n_a_einzeln", "checkb_n_a_neu",
                                         "checkb_n_a_alles", "checkb_n_a_einzeln", "cb_n_a_ok"};
  const CommandCase cases[] = {
      {"not appeared", kNotAppeared, choices, {0, 0}, {0, 0}, "", 1},
      {"disqualification", kDisqualification, {"label_disk", "textb_disk", "cb_ok_Bes", "cb_abbr_Bes"},
       {750, 180}, {650, 180}, "textb_disk", 2},
      {"abort", kAbort, {"label_abbruch", "textb_abbruch", "cb_ok_Bes", "cb_abbr_Bes"}, {750, 180}, {650, 180},
       "textb_abbruch", 3},
      {"deduction", kDeduction,
       {"label_abzug", "label_abzMannsch", "label_abzPkte", "textb_abzMannsch", "textb_abzPkte", "cb_ok_Bes",
        "cb_abbr_Bes"},
       {750, 180}, {650, 180}, "textb_abzMannsch", 4},
  };
  Prepare(Played(7, 1, 0));
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Focus is put on a known box first, so the focus check below can tell whether the command
    // moved it.
    form->textb_datum->SetFocus();
    EXPECT_EQ(Shown(), std::set<std::string>());
    // Each command reports its event as not handled.
    EXPECT_FALSE(Menu(c.command));
    EXPECT_EQ(Shown(), c.shown);
    // The not-appeared case has no ok/cancel buttons of its own, so positions are compared only
    // where okAt is set.
    if (c.okAt.first) {
      EXPECT_EQ(Pos(form->cb_ok_Bes), c.okAt);
      EXPECT_EQ(Pos(form->cb_abbr_Bes), c.cancelAt);
    }
    EXPECT_EQ(Focused(), c.focus.empty() ? "textb_datum" : c.focus);
    EXPECT_EQ(form->specialEventMode, c.mode);
    // "Abbrechen" closes every entry but the choices, which close by their "ok".
    if (c.mode == 1) {
      // Choice 3 followed by "ok" closes the panel without opening an entry. specialEventMode
      // stays 1, and the next command overwrites it.
      Tick(form->checkb_n_a_einzeln);
      Click(form->cb_n_a_ok);
    } else {
      Click(form->cb_abbr_Bes);
      EXPECT_EQ(form->specialEventMode, 0);
    }
  }
}

// Two entries are opened without closing the first. Both sets of controls stay visible, and the
// shared ok and "Abbrechen" buttons belong to the last command.
TEST_F(SpecialEvents, AnEntryShownWhileAnotherLeavesBothAndTakesTheLastMode) {
  Prepare(Played(7, 1, 0));
  Menu(kDisqualification);
  Menu(kDeduction);
  EXPECT_EQ(Shown(), (std::set<std::string>{"label_disk", "textb_disk", "label_abzug", "label_abzMannsch",
                                            "label_abzPkte", "textb_abzMannsch", "textb_abzPkte", "cb_ok_Bes",
                                            "cb_abbr_Bes"}));
  EXPECT_EQ(form->specialEventMode, 4);
  // "Abbrechen" closes the entry of the mode; the other stays.
  Click(form->cb_abbr_Bes);
  // Only the disqualification's own label and box remain, while the shared buttons are hidden
  // together with the deduction's controls.
  EXPECT_EQ(Shown(), (std::set<std::string>{"label_disk", "textb_disk"}));
}

struct AbortCommandCase {
  const char* what;
  // byeChoice goes into the header as the stored answer, while the tournament itself is built as
  // described at the Played call below.
  int teams, byeChoice, returnRound;
  bool opens;
};

// Whether the abort opens depends on the mode's byes, not on the header's answer. The last case
// stores answer 0 for 7 teams and still opens, because the 7-team mode has a bye.
TEST_F(SpecialEvents, AbortIsRefusedExactlyWhereTheModeHasNoByes) {
  const AbortCommandCase cases[] = {
      {"4 teams, no byes answer", 4, 1, 0, false},
      {"8 teams, no byes", 8, 0, 1, false},
      {"8 teams, two byes", 8, 2, 0, true},
      {"5 teams, one bye", 5, 1, 1, true},
      // A byes answer of an earlier tournament left in the header of an odd one.
      {"7 teams, stored answer null", 7, 0, 0, true},
  };
  for (const AbortCommandCase& c : cases) {
    SCOPED_TRACE(c.what);
    // An answer of 1 is passed to Played as 0. Prepare then writes c.byeChoice itself into the
    // header, so the stored answer and the tournament can differ.
    Tournament t = Played(c.teams, c.byeChoice == 1 ? 0 : c.byeChoice, c.returnRound);
    Prepare(t, c.byeChoice);
    // Prepare in a loop does not go through SetUp, so the mode is reset by hand.
    form->specialEventMode = 0;
    // A refused abort must show exactly this box. Pending at 0 afterwards proves it came and no
    // other box was asked for.
    if (!c.opens) MessageBox().Expect(kWarnCaption24, kWarnText24);
    Menu(kAbort);
    EXPECT_EQ(MessageBox().Pending(), 0u);
    EXPECT_EQ(form->textb_abbruch->GetVisible(), c.opens);
    EXPECT_EQ(form->specialEventMode, c.opens ? 3 : 0);
    // Closes an opened entry so the next case starts with nothing shown.
    if (c.opens) Click(form->cb_abbr_Bes);
  }
  // Without any tournament there is nothing to cut: the name check comes
  // before the mode's byes.
  MessageBox().Expect("Speichern", "Wollen Sie das Turnier speichern?", MessageAnswer::No);
  Menu(kNew);
  MessageBox().Expect("Turniername", "Bitte erst Turnier eingeben /n oder ein bereits gespeichertes öffnen");
  Menu(kAbort);
  EXPECT_FALSE(form->textb_abbruch->GetVisible());
}

// With no tournament open, at the start, after "Neues Turnier" and after a
// cancelled open, every command refuses with the name check before its
// panel shows: a start number would name no team.
TEST_F(SpecialEvents, EachCommandRefusesWhileNoTournamentIsOpen) {
  Prepare(Played(7, 1, 0));
  // Three ways of having no open tournament. In the last one a name sits in the box without being
  // taken, and it must still count as none.
  for (const char* state : {"new", "open cancelled", "typed but not taken"}) {
    SCOPED_TRACE(state);
    // The save question only comes while a tournament is open, so only the first state has it.
    if (!tournamentName.empty())
      MessageBox().Expect("Speichern", "Wollen Sie das Turnier speichern?", MessageAnswer::No);
    if (std::string(state) == "open cancelled") {
      FileDialog().Expect(false, std::nullopt);
      Menu(kOpen);
    } else {
      Menu(kNew);
    }
    // Typing the name into the header box does not set tournamentName, which the ASSERT below
    // checks.
    if (std::string(state) == "typed but not taken") form->textb_turniername->SetText(kName);
    ASSERT_EQ(tournamentName, "");
    for (int command : {kNotAppeared, kDisqualification, kAbort, kDeduction}) {
      SCOPED_TRACE(command);
      form->textb_datum->SetFocus();
      MessageBox().Expect("Turniername", "Bitte erst Turnier eingeben /n oder ein bereits gespeichertes öffnen");
      // A refused command returns true, while a command that opens its entry returns false, as in
      // EachCommandShowsItsEntry.
      EXPECT_TRUE(Menu(command));
      EXPECT_EQ(MessageBox().Pending(), 0u);
      EXPECT_EQ(Shown(), std::set<std::string>());
      EXPECT_EQ(form->specialEventMode, 0);
      // The refusal sends the user to the name box, away from textb_datum, where focus was put
      // just before.
      EXPECT_EQ(Focused(), "textb_turniername");
    }
  }
  // The name warnings are shown with the exclamation icon; this checks the last one.
  EXPECT_EQ(MessageBox().Shown().back().icon, MessageIcon::Exclamation);
}

// ---- the not-appeared choices -----------------------------------------------

struct ChoiceCase {
  const char* what;
  std::vector<int> clicks;        // 1 neu, 2 alles, 3 einzeln
  // True when the second click in the sequence ticks a box while another is ticked, which raises
  // the conflict warning.
  bool conflict;                  // warning 19 on the last click
  std::vector<int> ticks;         // after the clicks
  int choice;
  // When not null, this box and okText are expected on the panel's "ok".
  const char* okCaption;          // box after the panel's "ok"; null: none
  const char* okText;
  bool panelAfterOk;
  bool entryAfterOk;              // the start-number entry is shown
};

// Runs each click sequence on a fresh panel of one open tournament. At the end no sequence may
// have touched either file.
TEST_F(SpecialEvents, ChoicePanelClickSequences) {
  const ChoiceCase cases[] = {
      {"nothing ticked", {}, false, {0, 0, 0}, 0, kWarnCaption19, kWarnText20, true, false},
      {"new entry", {1}, false, {1, 0, 0}, 1, kWarnCaption21, kWarnText21, false, false},
      {"mark every game", {2}, false, {0, 1, 0}, 2, nullptr, nullptr, true, true},
      {"single results", {3}, false, {0, 0, 1}, 3, nullptr, nullptr, false, false},
      {"ticked and cleared", {2, 2}, false, {0, 0, 0}, 0, kWarnCaption19, kWarnText20, true, false},
      {"second choice", {1, 2}, true, {0, 0, 0}, 0, kWarnCaption19, kWarnText20, true, false},
      {"third after second", {3, 1}, true, {0, 0, 0}, 0, kWarnCaption19, kWarnText20, true, false},
      {"after a conflict a fresh choice", {1, 3, 3}, true, {0, 0, 1}, 3, nullptr, nullptr, false, false},
  };
  Prepare(Played(7, 1, 0));
  const std::vector<std::string> teamsBefore = TeamsFile(), roundsBefore = RoundsFile();
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.what);
    Menu(kNotAppeared);
    // Indexed by click number minus one: 1 is neu, 2 is alles, 3 is einzeln.
    WCheckBox* boxes[] = {form->checkb_n_a_neu, form->checkb_n_a_alles, form->checkb_n_a_einzeln};
    for (std::size_t i = 0; i < c.clicks.size(); ++i) {
      // The conflict is the second ticked box; a later click chooses afresh.
      const bool conflictHere = c.conflict && i == 1;
      // Set only before the conflicting click. Any other click must raise no box, which the
      // Pending check after it verifies.
      if (conflictHere) MessageBox().Expect(kWarnCaption19, kWarnText19);
      Tick(boxes[c.clicks[i] - 1]);
      EXPECT_EQ(MessageBox().Pending(), 0u) << i;
    }
    EXPECT_EQ(ChoiceTicks(), c.ticks);
    EXPECT_EQ(form->notAppearedChoice, c.choice);
    // Cases whose "ok" is accepted silently set no expectation. Any box there would leave Pending
    // unequal to 0 or fail the script.
    if (c.okCaption) MessageBox().Expect(c.okCaption, c.okText);
    Click(form->cb_n_a_ok);
    EXPECT_EQ(MessageBox().Pending(), 0u);
    EXPECT_EQ(form->cb_n_a_ok->GetVisible(), c.panelAfterOk);
    EXPECT_EQ(form->textb_n_a->GetVisible(), c.entryAfterOk);
    if (c.entryAfterOk) {
      EXPECT_EQ(Focused(), "textb_n_a");
      // The entry opened from the choice panel puts its buttons lower and further apart, at y 460,
      // than the other entries, which use y 180.
      EXPECT_EQ(Pos(form->cb_ok_Bes), std::make_pair(670, 460));
      EXPECT_EQ(Pos(form->cb_abbr_Bes), std::make_pair(810, 460));
      EXPECT_TRUE(form->cb_ok_Bes->GetVisible() && form->cb_abbr_Bes->GetVisible());
    }
    // When the panel closes on "ok", its ticks and the stored choice are both reset to 0.
    if (!c.panelAfterOk) {
      EXPECT_EQ(ChoiceTicks(), (std::vector<int>{0, 0, 0}));
      EXPECT_EQ(form->notAppearedChoice, 0);
    }
    // Close what is still open; the mode is still that of the command.
    EXPECT_EQ(form->specialEventMode, 1);
    // When no entry is open, "Abbrechen" is not among the shown controls, so its handler is called
    // directly. The empty Shown set after it proves that it also closes the choice panel.
    if (c.entryAfterOk) Click(form->cb_abbr_Bes);
    else form->cb_abbr_Bes_Click(nullptr, nullptr);
    EXPECT_EQ(Shown(), std::set<std::string>());
  }
  // Ticking, conflicts and closing write nothing to either file.
  EXPECT_EQ(TeamsFile(), teamsBefore);
  EXPECT_EQ(RoundsFile(), roundsBefore);
}

// ---- the events and their files --------------------------------------------

TEST_F(SpecialEvents, NotAppearedMarksTheTeamInTheTeamsFileOnly) {
  // The not-appeared event only renames the team in the teams file; the rounds stay as played.
  Prepare(Played(7, 1, 0));
  const std::vector<std::string> roundsBefore = RoundsFile();
  std::vector<std::string> teams = TeamsFile();
  MessageBox().Expect("Information Nichtantreten", "Gewählte Mannschaft wurde gekennzeichnet: TSV Peiting n_a");
  MarkNotAppearedByWindow("3");
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(MessageBox().Shown().back().icon, MessageIcon::Exclamation);
  // The teams file holds seven lines per team with the name on the second, so start number s sits
  // at index 7 * (s - 1) + 1. For team 3 that is 15.
  teams[7 * 2 + 1] = "TSV Peiting n_a";
  EXPECT_EQ(TeamsFile(), teams);
  EXPECT_EQ(RoundsFile(), roundsBefore);
  EXPECT_EQ(Shown(), std::set<std::string>());
  // A completed event closes its entry and resets both the mode and the choice.
  EXPECT_EQ(form->specialEventMode, 0);
  EXPECT_EQ(form->notAppearedChoice, 0);

  std::vector<std::string> clubs = clubs_;
  // clubs[2] is start number 3, the team just marked.
  clubs[2] += " n_a";
  // Two spaces separate the name from the note's text, here and in the other notes.
  ExpectOutputs(clubs, "TSV Peiting  nicht angetreten!");
}

TEST_F(SpecialEvents, DisqualificationOfTeam4RewritesItsGamesInEveryRound) {
  Prepare(Played(7, 1, 0));
  Tournament expected = tournament_;
  // For every game team 4 plays, team 4 gets 0 game points and its opponent 2, with all stock
  // points of that round zeroed for both.
  int games = 0;
  for (int r = 0; r < expected.Rounds(); ++r)
    for (int l = 0; l < expected.Lanes(); ++l) {
      const int a = expected.d.teamA[l][r], b = expected.d.teamB[l][r];
      if (a != 4 && b != 4) continue;
      ++games;
      SetRound(expected, 4, r, 0);
      SetRound(expected, a == 4 ? b : a, r, 2);
    }
  // Seven rounds, with team 4 having a bye in one of them, leave 6 games to rewrite.
  ASSERT_EQ(games, 6);  // team 4 sits out one of the 7 rounds
  std::vector<std::string> teams = TeamsFile();
  // Start number 4 gives index 7 * 3 + 1 = 22.
  teams[7 * 3 + 1] = "SC Riessersee d_q";

  MessageBox().Expect("Information Disqualifikation",
                      "Gewählte Mannschaft wurde als disqualifiziert gekennzeichnet: SC Riessersee d_q");
  Menu(kDisqualification);
  Retype(form->textb_disk, "4");
  Click(form->cb_ok_Bes);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  // The file must match the expected tournament formatted the same way, down to each rewritten
  // point.
  EXPECT_EQ(RoundsFile(), RoundsLines(expected));
  EXPECT_EQ(TeamsFile(), teams);
  EXPECT_EQ(Shown(), std::set<std::string>());
  EXPECT_EQ(form->specialEventMode, 0);

  // The lane results stay as played: only the points changed.
  const std::vector<std::string> before = RoundsLines(tournament_), after = RoundsFile();
  for (int l = 0; l < 2 * expected.Lanes(); ++l) EXPECT_EQ(after[l], before[l]);

  EXPECT_EQ(MessageBox().Shown().back().icon, MessageIcon::Exclamation);
  // The winners list and standings are then checked against the rewritten points.
  tournament_ = expected;
  std::vector<std::string> clubs = clubs_;
  clubs[3] += " d_q";
  ExpectOutputs(clubs, "SC Riessersee  wurde disqualifiziert!");
}

// The expected rounds after an abort following round m (counted from 1).
Tournament Aborted(const Tournament& t, int m, int byes) {
  Tournament e = t;
  std::map<int, int> sitOut;
  for (int r = m; r < t.Rounds(); ++r)
    for (int team = 1; team <= t.teams; ++team) {
      // bye2 only counts in a two-bye mode. In a one-bye mode a bye2 entry is ignored.
      if (team == t.d.bye1[r] || (byes == 2 && team == t.d.bye2[r])) {
        ClearFrom(e, team, m - 1);
        ++sitOut[team];
      } else {
        ClearFrom(e, team, m);
      }
    }
  // With two byes, a team that sits out twice among the cancelled rounds loses one round more,
  // from index m - 2.
  if (byes == 2)
    for (const auto& [team, n] : sitOut)
      if (n >= 2) ClearFrom(e, team, m - 2);
  return e;
}

struct AbortCase {
  const char* what;
  int teams, byeChoice, returnRound;
  // The header's byes answer, which may differ from the mode's, as in the stale-answer case.
  int storedByes;  // the byes line of the header
  int m;
};

TEST_F(SpecialEvents, AbortClearsTheCancelledRoundsInTheRoundsFile) {
  const AbortCase cases[] = {
      {"7 teams after round 4", 7, 1, 0, 1, 4},
      {"two byes with return round", 6, 2, 1, 2, 11},
      // Two byes left in the header of a one-bye mode: cut by one bye.
      {"5 teams, return round, stale answer zwei", 5, 1, 1, 2, 4},
      {"last round", 7, 1, 0, 1, 7},
  };
  for (const AbortCase& c : cases) {
    SCOPED_TRACE(c.what);
    Prepare(Played(c.teams, c.byeChoice == 1 ? 0 : c.byeChoice, c.returnRound), c.storedByes);
    // The byes that count come from the mode's row for teams, return round and byeChoice, not from
    // the stored answer.
    const int byes = FindModeRow(c.teams, c.returnRound, c.byeChoice)->byesPerRound;
    const Tournament expected = Aborted(tournament_, c.m, byes);
    // What the cases are meant to show.
    std::map<int, int> sitOut;
    for (int r = c.m; r < tournament_.Rounds(); ++r) {
      ++sitOut[tournament_.d.bye1[r]];
      if (byes == 2) ++sitOut[tournament_.d.bye2[r]];
    }
    // Aborting after the last round cancels nothing, so the expected file equals the played one.
    if (c.m == tournament_.Rounds()) {
      EXPECT_EQ(RoundsLines(expected), RoundsLines(tournament_));
    }
    // Every team with a bye in rounds 5 to 7 must have lost its round-4 game points.
    if (c.teams == 7 && c.m == 4) {
      for (int r = 4; r < 7; ++r) EXPECT_EQ(expected.d.gamePoints[tournament_.d.bye1[r] - 1][3], 0);
    }
    if (byes == 2) {
      bool twice = false;
      // A two-bye case must have a team sitting out at least twice, so that the m - 2 clearing is
      // exercised. team > 0 skips zero entries.
      for (const auto& [team, n] : sitOut) twice = twice || (team > 0 && n >= 2);
      EXPECT_TRUE(twice) << "no team sits out twice";
    }
    // The stale answer would have cut otherwise.
    if (c.storedByes != byes) {
      EXPECT_NE(RoundsLines(Aborted(tournament_, c.m, c.storedByes)), RoundsLines(expected));
    }
    const std::vector<std::string> teamsBefore = TeamsFile();

    // The info box expected after the abort is taken.
    MessageBox().Expect(kWarnCaption22, kWarnText22);
    Menu(kAbort);
    Retype(form->textb_abbruch, std::to_string(c.m));
    Click(form->cb_ok_Bes);
    EXPECT_EQ(MessageBox().Pending(), 0u);
    EXPECT_EQ(MessageBox().Shown().back().icon, MessageIcon::Exclamation);
    EXPECT_EQ(RoundsFile(), RoundsLines(expected));
    EXPECT_EQ(TeamsFile(), teamsBefore);
    EXPECT_EQ(form->tournamentAborted, 1);
    // The typed round is kept as text, for example "4".
    EXPECT_EQ(form->abortRoundText, std::to_string(c.m));
    EXPECT_EQ(Shown(), std::set<std::string>());
    EXPECT_EQ(form->specialEventMode, 0);
    tournament_ = expected;
    // The note is built from the round, for example "Turnier 4 Runden abgebrochen!" for m = 4.
    ExpectOutputs(clubs_, "Turnier " + std::to_string(c.m) + " Runden abgebrochen!");
  }
}

TEST_F(SpecialEvents, AnAbortLastsUntilTheTournamentIsOpenedAgain) {
  Prepare(Played(7, 1, 0));
  // Start number 2 is marked first, so the note changes once the abort comes.
  MessageBox().Expect("Information Nichtantreten", "Gewählte Mannschaft wurde gekennzeichnet: EC Mühldorf n_a");
  MarkNotAppearedByWindow("2");
  MessageBox().Expect(kWarnCaption22, kWarnText22);
  Menu(kAbort);
  Retype(form->textb_abbruch, "5");
  Click(form->cb_ok_Bes);
  // The abort wins over the marker, and no further results are taken.
  EXPECT_EQ(form->SpecialEventNote(), "Turnier 5 Runden abgebrochen!");
  // After the abort the results command is refused with this box, and the results form is not
  // opened.
  MessageBox().Expect("Info Turnierabbruch",
                      "Es wurde ein Turnierabbruch eingegeben, Sie können keine weiteren Ergebniseingaben machen");
  Menu(kResults);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_FALSE(form->form3->IsValid());

  // A new tournament ends it; so does opening this one again.
  MessageBox().Expect("Speichern", "Wollen Sie das Turnier speichern?", MessageAnswer::No);
  Menu(kNew);
  EXPECT_EQ(form->tournamentAborted, 0);
  // Set by hand so that the open below is the one shown to reset it.
  form->tournamentAborted = 1;
  FileDialog().Expect(false, TournamentFilePath(kName));
  Menu(kOpen);
  EXPECT_EQ(form->tournamentAborted, 0);
  // The marker is kept in the teams file, so once the abort is gone the note is the not-appeared
  // one again.
  EXPECT_EQ(form->SpecialEventNote(), "EC Mühldorf  nicht angetreten!");
  Menu(kResults);
  EXPECT_TRUE(form->form3->IsValid());
}

// Round 1 of the 7-team template: 7-2, 3-6, 5-4 on lanes 1 to 3, team 1 sits out.
TEST_F(SpecialEvents, TheResultsFormFillsInWalkoversForMarkedTeamsAndScoresThem) {
  Prepare(Played(7, 1, 0));
  // These asserts pin the template: team 7 is side A of lane 1 and team 4 side B of lane 3 in
  // round 1.
  ASSERT_EQ(tournament_.d.teamA[0][0], 7);
  ASSERT_EQ(tournament_.d.teamB[2][0], 4);
  MessageBox().Expect("Information Nichtantreten", "Gewählte Mannschaft wurde gekennzeichnet: FC Kreuth n_a");
  // Team 7 is marked as not appeared, and team 4 is disqualified below.
  MarkNotAppearedByWindow("7");
  MessageBox().Expect("Information Disqualifikation",
                      "Gewählte Mannschaft wurde als disqualifiziert gekennzeichnet: SC Riessersee d_q");
  Menu(kDisqualification);
  Retype(form->textb_disk, "4");
  Click(form->cb_ok_Bes);
  EXPECT_EQ(MessageBox().Pending(), 0u);

  Menu(kResults);
  Form3* results = form->form3;
  ASSERT_TRUE(results->IsValid());
  const auto rows = results->LaneRows();
  // Returns a lane's two team labels and two result boxes, as shown in the results form.
  const auto lane = [&](int l) {
    return std::vector<std::string>{rows[l].labelA->GetText(), rows[l].labelB->GetText(), rows[l].boxA->GetText(),
                                    rows[l].boxB->GetText()};
  };
  // The marked team gets 0 and its opponent 100, and the label shows the marker.
  EXPECT_EQ(lane(0), (std::vector<std::string>{"FC Kreuth n_a", "EC Mühldorf", "0", "100"}));
  EXPECT_EQ(lane(2), (std::vector<std::string>{"EV Füssen", "SC Riessersee d_q", "100", "0"}));
  // The unmarked lane shows what was played.
  EXPECT_EQ(lane(1)[2], Format("%2d", tournament_.d.laneResultA[1][0]));

  // The print question and the next-round question come in this order, and both are answered "No".
  MessageBox()
      .Expect("Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken", MessageAnswer::No)
      .Expect("Nächste Runde", "Wollen Sie die nächste Runde eingeben", MessageAnswer::No);
  Click(results->cb_ok_Ergebnisse);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  const std::vector<std::string> rounds = RoundsFile();
  // Each round takes 27 lines: 6 lane lines for 3 lanes plus 3 lines for each of the 7 teams.
  // Seven rounds give 189 lines.
  ASSERT_EQ(rounds.size(), 7u * 27u);
  // Round 1's lane lines, A then B for each lane. Indices 0 and 1 are lane 1, indices 4 and 5 are
  // lane 3.
  const std::vector<std::string> lanes(rounds.begin(), rounds.begin() + 6);
  EXPECT_EQ(lanes[0], " 0");
  EXPECT_EQ(lanes[1], "100");
  EXPECT_EQ(lanes[4], "100");
  EXPECT_EQ(lanes[5], " 0");
  // Walkovers: 2 game points for the side with 100, 0:0 stock points for both.
  const auto team = [&](int t) {
    return std::vector<std::string>(rounds.begin() + 6 + 3 * (t - 1), rounds.begin() + 9 + 3 * (t - 1));
  };
  // Both the marked team and the disqualified team get no game points.
  EXPECT_EQ(team(7), (std::vector<std::string>{" 0", " 0", " 0"}));
  EXPECT_EQ(team(2), (std::vector<std::string>{" 2", " 0", " 0"}));
  EXPECT_EQ(team(5), (std::vector<std::string>{" 2", " 0", " 0"}));
  EXPECT_EQ(team(4), (std::vector<std::string>{" 0", " 0", " 0"}));
}

TEST_F(SpecialEvents, DeductionsOfOneTeamAddUp) {
  Prepare(Played(7, 1, 0));
  const std::vector<std::string> roundsBefore = RoundsFile();
  std::vector<std::string> teams = TeamsFile();
  const struct {
    const char* points;
    const char* name;
  } steps[] = {{"2", "EV Füssen abz_2"}, {"12", "EV Füssen abz_14"}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.points);
    MessageBox().Expect("Information Abzug Spielpunkte", std::string("Gewählter Mannschaft ") + s.name +
                                                             " werden (wird) " + s.points + " Punkt(e) abgezogen.");
    Menu(kDeduction);
    // Start number 5. Its name is at index 7 * 4 + 1 = 29.
    Retype(form->textb_abzMannsch, "5");
    Retype(form->textb_abzPkte, s.points);
    Click(form->cb_ok_Bes);
    EXPECT_EQ(MessageBox().Pending(), 0u);
    teams[7 * 4 + 1] = s.name;
    EXPECT_EQ(TeamsFile(), teams);
    // Deductions only change the teams file.
    EXPECT_EQ(RoundsFile(), roundsBefore);
    EXPECT_EQ(Shown(), std::set<std::string>());
    EXPECT_EQ(form->specialEventMode, 0);
  }
  EXPECT_EQ(MessageBox().Shown().back().icon, MessageIcon::Exclamation);
  std::vector<std::string> clubs = clubs_;
  clubs[4] += " abz_14";
  // clubs[4] is start number 5 with the summed marker, so ExpectedGamePoints subtracts 14.
  ExpectOutputs(clubs, "EV Füssen  erhielt 14 Punkt(e)!");
}

// ---- refusals, "Abbrechen" and failed writes --------------------------------

struct RefusalCase {
  const char* what;
  int command;
  // Member pointers let one table name whichever boxes each command needs, with the text to type
  // into each.
  std::vector<std::pair<WTextBox* Form1::*, std::string>> typed;
  const char* caption;
  const char* text;
  // The box that must hold focus after the refusal.
  WTextBox* Form1::*focus;
};

TEST_F(SpecialEvents, OutOfRangeEntriesAreRefusedAndNothingIsWritten) {
  // The ranges follow the tournament: 7 teams and 7 rounds. Points must lie between 1 and 99.
  const char* start = "Bitte eine Startnummer von 1 bis 7 eingeben";
  const char* round = "Bitte eine Runde von 1 bis 7 eingeben";
  const char* points = "Bitte eine Punktzahl von 1 bis 99 eingeben";
  const RefusalCase cases[] = {
      {"not appeared 8", kNotAppeared, {{&Form1::textb_n_a, "8"}}, "Startnummer", start, &Form1::textb_n_a},
      {"not appeared empty", kNotAppeared, {{&Form1::textb_n_a, ""}}, "Startnummer", start, &Form1::textb_n_a},
      {"disqualification 0", kDisqualification, {{&Form1::textb_disk, "0"}}, "Startnummer", start,
       &Form1::textb_disk},
      {"disqualification letters", kDisqualification, {{&Form1::textb_disk, "vier"}}, "Startnummer", start,
       &Form1::textb_disk},
      {"disqualification 3x", kDisqualification, {{&Form1::textb_disk, "3x"}}, "Startnummer", start,
       &Form1::textb_disk},
      {"abort 0", kAbort, {{&Form1::textb_abbruch, "0"}}, "Runde", round, &Form1::textb_abbruch},
      {"abort 8", kAbort, {{&Form1::textb_abbruch, "8"}}, "Runde", round, &Form1::textb_abbruch},
      {"abort -1", kAbort, {{&Form1::textb_abbruch, "-1"}}, "Runde", round, &Form1::textb_abbruch},
      {"deduction team 9", kDeduction, {{&Form1::textb_abzMannsch, "9"}, {&Form1::textb_abzPkte, "2"}},
       "Startnummer", start, &Form1::textb_abzMannsch},
      {"deduction 0 points", kDeduction, {{&Form1::textb_abzMannsch, "5"}, {&Form1::textb_abzPkte, "0"}},
       "Punkteabzug", points, &Form1::textb_abzPkte},
      {"deduction 100 points", kDeduction, {{&Form1::textb_abzMannsch, "5"}, {&Form1::textb_abzPkte, "100"}},
       "Punkteabzug", points, &Form1::textb_abzPkte},
      {"deduction 1.5 points", kDeduction, {{&Form1::textb_abzMannsch, "5"}, {&Form1::textb_abzPkte, "1.5"}},
       "Punkteabzug", points, &Form1::textb_abzPkte},
      {"deduction blank in points", kDeduction,
       {{&Form1::textb_abzMannsch, "5"}, {&Form1::textb_abzPkte, "1 2"}}, "Punkteabzug", points,
       &Form1::textb_abzPkte},
  };
  // Each case opens its entry, types the bad value, presses "ok", and must leave mode, controls,
  // files and note as they were.
  Prepare(Played(7, 1, 0));
  const std::vector<std::string> teamsBefore = TeamsFile(), roundsBefore = RoundsFile();
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    Menu(c.command);
    // Only choice 2 of the not-appeared panel leads to the start-number box.
    if (c.command == kNotAppeared) {
      Tick(form->checkb_n_a_alles);
      Click(form->cb_n_a_ok);
    }
    // Recorded after the entry is open, so the refusal must leave the entry exactly as it found
    // it.
    const int mode = form->specialEventMode;
    const std::set<std::string> shown = Shown();
    for (const auto& [box, text] : c.typed) Retype(form->*box, text);
    // Focus is moved away first, so the check below proves the refusal puts it back on the faulty
    // box.
    form->textb_datum->SetFocus();
    MessageBox().Expect(c.caption, c.text);
    Click(form->cb_ok_Bes);
    EXPECT_EQ(MessageBox().Pending(), 0u);
    // With a valid team but bad points, focus goes to the points box; with a bad team number, it
    // goes to the team box.
    EXPECT_EQ(Focused(), (form->*c.focus)->GetName());
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(form->specialEventMode, mode);
    EXPECT_EQ(form->tournamentAborted, 0);
    EXPECT_EQ(TeamsFile(), teamsBefore);
    EXPECT_EQ(RoundsFile(), roundsBefore);
    EXPECT_EQ(form->SpecialEventNote(), "");
    // Closes the entry, which is still open after a refusal, before the next case.
    Click(form->cb_abbr_Bes);
  }
}

TEST_F(SpecialEvents, AbbrechenClosesTheEntryKeepsTheTextAndWritesNothing) {
  const struct {
    const char* what;
    int command;
    std::vector<WTextBox* Form1::*> boxes;
  } cases[] = {
      {"not appeared", kNotAppeared, {&Form1::textb_n_a}},
      {"disqualification", kDisqualification, {&Form1::textb_disk}},
      {"abort", kAbort, {&Form1::textb_abbruch}},
      {"deduction", kDeduction, {&Form1::textb_abzMannsch, &Form1::textb_abzPkte}},
  };
  Prepare(Played(7, 1, 0));
  const std::vector<std::string> teamsBefore = TeamsFile(), roundsBefore = RoundsFile();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Menu(c.command);
    if (c.command == kNotAppeared) {
      Tick(form->checkb_n_a_alles);
      Click(form->cb_n_a_ok);
    }
    // "3" would be a valid entry for every box, so only "Abbrechen" keeps it from being written.
    for (WTextBox* Form1::*box : c.boxes) Retype(form->*box, "3");
    Click(form->cb_abbr_Bes);
    EXPECT_EQ(Shown(), std::set<std::string>());
    EXPECT_EQ(form->specialEventMode, 0);
    EXPECT_EQ(form->notAppearedChoice, 0);
    // Closing keeps the typed text in the boxes.
    for (WTextBox* Form1::*box : c.boxes) EXPECT_EQ((form->*box)->GetText(), "3");
  }
  // With no entry open "Abbrechen" does nothing.
  form->cb_abbr_Bes->SetVisible(true);
  Click(form->cb_abbr_Bes);
  EXPECT_TRUE(form->cb_abbr_Bes->GetVisible());
  EXPECT_EQ(TeamsFile(), teamsBefore);
  EXPECT_EQ(RoundsFile(), roundsBefore);
  EXPECT_EQ(form->tournamentAborted, 0);
}

TEST_F(SpecialEvents, AFailedWriteIsReportedAndNoSuccessIsShown) {
  Prepare(Played(7, 1, 0));
  // A file where the rounds folder should be: no rounds file can be written.
  const fs::path rounds = drive_ / "Pirol_07/Turniere/Runden";
  fs::remove_all(rounds);
  { std::ofstream(rounds.string()) << "x"; }
  // The message names the path in the program's drive-C form, not the host path.
  const std::string failed =
      "Die Datei C:\\Pirol_07\\Turniere\\Runden\\Runden_Stadtmeisterschaft.rtf konnte nicht geschrieben werden.";

  // The teams file goes with the rounds file: neither is written.
  const std::vector<std::string> teamsBefore = TeamsFile();
  MessageBox().Expect("Speichern", failed);
  Menu(kDisqualification);
  Retype(form->textb_disk, "2");
  Click(form->cb_ok_Bes);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  // The disqualification writes both files or neither, so a failed rounds file leaves the teams
  // file unchanged.
  EXPECT_EQ(TeamsFile(), teamsBefore);
  EXPECT_EQ(form->specialEventMode, 0);

  MessageBox().Expect("Speichern", failed);
  Menu(kAbort);
  Retype(form->textb_abbruch, "3");
  Click(form->cb_ok_Bes);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  // A failed abort is not recorded, so the note stays empty.
  EXPECT_EQ(form->tournamentAborted, 0);
  EXPECT_EQ(form->SpecialEventNote(), "");
}

// An event whose file cannot be written has not happened, in the window
// either: the standings of a round picked afterwards from the list that was
// open show neither the deduction nor the disqualification.
TEST_F(SpecialEvents, AFailedEventLeavesNothingForTheStandingsShownLater) {
  struct Case {
    const char* what;
    int command;
    // True makes the teams file read-only, false the rounds file.
    bool teamsFile;  // which file is read-only
  };
  for (const Case& c : {Case{"deduction", kDeduction, true}, Case{"disqualification", kDisqualification, false},
                        Case{"disqualification, teams", kDisqualification, true}}) {
    SCOPED_TRACE(c.what);
    Prepare(Played(7, 1, 0));
    const std::string path = c.teamsFile ? TeamsFilePath(kName) : RoundsFilePath(kName);
    // The intermediate list is opened before the event, so the standings below are picked from a
    // list that was already open when the write failed.
    Menu(kIntermediate);
    // Read-only for everyone on the host file. The message below still names the program's path.
    ASSERT_EQ(::chmod(HostPath(path).c_str(), 0444), 0);
    MessageBox().Expect("Speichern", "Die Datei " + path + " konnte nicht geschrieben werden.");
    Menu(c.command);
    if (c.command == kDeduction) {
      Retype(form->textb_abzMannsch, "5");
      Retype(form->textb_abzPkte, "3");
    } else {
      Retype(form->textb_disk, "3");
    }
    Click(form->cb_ok_Bes);
    EXPECT_EQ(MessageBox().Pending(), 0u);
    EXPECT_EQ(form->SpecialEventNote(), "");

    // "No" to the print question. The standings must equal the points as played, with no deduction
    // and no disqualification.
    EXPECT_EQ(LastRoundStandings(MessageAnswer::No), ExpectedGamePoints(clubs_));
    // Write access is restored so that the next case's Prepare can save over the file.
    ASSERT_EQ(::chmod(HostPath(path).c_str(), 0644), 0);
  }
}

}  // namespace
}  // namespace pirol::testing

namespace pirol::testing {
namespace {

// Teams 7 and 2 meet on lane 1 of round 1. Two disqualifications and an
// abort after round 4, through the panels in any order, store the same: the
// game of the two disqualified teams gives neither a game point, their other
// games 0:2, and the cancelled rounds stay cancelled.
TEST_F(SpecialEvents, TwoDisqualificationsAndAnAbortStoreTheSameInEveryOrder) {
  const Tournament played = Played(7, 1, 0);
  // Both asserts pin the game between the two teams disqualified below to lane 1 of round 1.
  ASSERT_EQ(played.d.teamA[0][0], 7);
  ASSERT_EQ(played.d.teamB[0][0], 2);
  Tournament expected = played;
  // Each game with a disqualified side gives that side 0 and a remaining side 2. The game of 7
  // against 2 gives both 0.
  for (int r = 0; r < expected.Rounds(); ++r)
    for (int l = 0; l < expected.Lanes(); ++l) {
      const int a = expected.d.teamA[l][r], b = expected.d.teamB[l][r];
      const bool aOut = a == 7 || a == 2, bOut = b == 7 || b == 2;
      if (!aOut && !bOut) continue;
      SetRound(expected, a, r, aOut ? 0 : 2);
      SetRound(expected, b, r, bOut ? 0 : 2);
    }
  // The abort after round 4 is applied to the disqualified result, with one bye.
  expected = Aborted(expected, 4, 1);
  // The game between the two disqualified teams gives neither a game point.
  EXPECT_EQ(expected.d.gamePoints[6][0] + expected.d.gamePoints[1][0], 0);

  enum Step { kSeven, kTwo, kAbortAfter4 };
  // Four of the six possible orders, each on a freshly prepared tournament.
  const std::vector<std::vector<Step>> orders = {
      {kSeven, kTwo, kAbortAfter4}, {kTwo, kSeven, kAbortAfter4}, {kAbortAfter4, kSeven, kTwo}, {kTwo, kAbortAfter4, kSeven}};
  for (const std::vector<Step>& order : orders) {
    // The steps print as numbers, so "201" means abort, then team 7, then team 2.
    SCOPED_TRACE(::testing::Message() << order[0] << order[1] << order[2]);
    Prepare(played);
    for (Step step : order) {
      if (step == kAbortAfter4) {
        MessageBox().Expect(kWarnCaption22, kWarnText22);
        Menu(kAbort);
        Retype(form->textb_abbruch, "4");
      } else {
        const std::string club = step == kSeven ? "FC Kreuth" : "EC Mühldorf";
        MessageBox().Expect("Information Disqualifikation",
                            "Gewählte Mannschaft wurde als disqualifiziert gekennzeichnet: " + club + " d_q");
        Menu(kDisqualification);
        Retype(form->textb_disk, step == kSeven ? "7" : "2");
      }
      Click(form->cb_ok_Bes);
      EXPECT_EQ(MessageBox().Pending(), 0u);
    }
    // Every order must store the same rounds file.
    EXPECT_EQ(RoundsFile(), RoundsLines(expected));
  }
}

// The results form stays open while the main window enters an abort: its
// "OK", on the last round played or on a cancelled one, is refused with the
// abort's warning and stores nothing, so the cancellation stays.
TEST_F(SpecialEvents, AnAbortWhileTheResultsFormIsOpenRefusesItsOk) {
  Prepare(Played(7, 1, 0));
  MessageBox().Expect("Information Disqualifikation",
                      "Gewählte Mannschaft wurde als disqualifiziert gekennzeichnet: SC Riessersee d_q");
  Menu(kDisqualification);
  Retype(form->textb_disk, "4");
  Click(form->cb_ok_Bes);
  Menu(kResults);
  Form3* results = form->form3;
  ASSERT_TRUE(results->IsValid());
  auto* list = qobject_cast<QListWidget*>(results->listbox_Runde->Widget());
  ASSERT_NE(list, nullptr);
  // Picking the list row sets the results form's round, which the ASSERT checks as 3.
  list->setCurrentRow(3);
  ASSERT_EQ(results->currentRound, 3);

  MessageBox().Expect(kWarnCaption22, kWarnText22);
  Menu(kAbort);
  Retype(form->textb_abbruch, "4");
  Click(form->cb_ok_Bes);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  const std::vector<std::string> aborted = RoundsFile(), teams = TeamsFile();

  // One row before the abort's round and one after it; both must be refused the same way.
  for (int round : {3, 5}) {
    SCOPED_TRACE(round);
    list->setCurrentRow(round);
    MessageBox().Expect("Info Turnierabbruch",
                        "Es wurde ein Turnierabbruch eingegeben, Sie können keine weiteren Ergebniseingaben machen");
    Click(results->cb_ok_Ergebnisse);
    EXPECT_EQ(MessageBox().Pending(), 0u);
    EXPECT_EQ(RoundsFile(), aborted);
    EXPECT_EQ(TeamsFile(), teams);
    // The refusal leaves the results form open.
    EXPECT_TRUE(results->IsValid());
  }
}

// 5 teams, one bye, no return round: aborts after rounds 2 and 5 and the
// disqualification of team 1, in every order, store the same and tell the
// same: the tournament ended after round 2.
TEST_F(SpecialEvents, TwoAbortsAndADisqualificationStoreTheSameInEveryOrder) {
  const Tournament played = Played(5, 0, 0);
  // Five teams give 5 rounds, so an abort after round 5 cancels nothing.
  ASSERT_EQ(played.Rounds(), 5);
  Tournament expected = played;
  for (int r = 0; r < expected.Rounds(); ++r)
    for (int l = 0; l < expected.Lanes(); ++l) {
      const int a = expected.d.teamA[l][r], b = expected.d.teamB[l][r];
      if (a != 1 && b != 1) continue;
      SetRound(expected, 1, r, 0);
      SetRound(expected, a == 1 ? b : a, r, 2);
    }
  // The expected result is the disqualification followed by the abort after round 2. The later
  // abort after round 5 may not change it.
  expected = Aborted(expected, 2, 1);

  enum Step { kAbortAfter2, kAbortAfter5, kDisqualify1 };
  // Sorted at the start, so next_permutation goes through all 6 orders before returning false.
  std::vector<Step> order = {kAbortAfter2, kAbortAfter5, kDisqualify1};
  do {
    SCOPED_TRACE(::testing::Message() << order[0] << order[1] << order[2]);
    // Played got a byes argument of 0, while the header stores answer 1.
    Prepare(played, 1);
    for (Step step : order) {
      if (step == kDisqualify1) {
        MessageBox().Expect("Information Disqualifikation",
                            "Gewählte Mannschaft wurde als disqualifiziert gekennzeichnet: ESV Aying d_q");
        Menu(kDisqualification);
        Retype(form->textb_disk, "1");
      } else {
        MessageBox().Expect(kWarnCaption22, kWarnText22);
        Menu(kAbort);
        Retype(form->textb_abbruch, step == kAbortAfter2 ? "2" : "5");
      }
      Click(form->cb_ok_Bes);
      EXPECT_EQ(MessageBox().Pending(), 0u);
    }
    EXPECT_EQ(RoundsFile(), RoundsLines(expected));
    // Whatever the order, the note names round 2.
    EXPECT_EQ(form->SpecialEventNote(), "Turnier 2 Runden abgebrochen!");
  } while (std::next_permutation(order.begin(), order.end()));
}

// ---- files that are there but cannot be read whole -------------------------

struct DamagedReadCase {
  const char* what;
  int command;
  const char* caption;
  // The value indexes the paths array of the test: teams, rounds, then the schedule template.
  enum File { kTeams, kRounds, kSchedule } file;
};

// Each event that writes back what it read, with one of its files damaged:
// one box under the command's name that names the file and what follows,
// no success, and every file byte for byte as it was.
TEST_F(SpecialEvents, AnEventWithADamagedFileSaysSoAndWritesNothing) {
  const DamagedReadCase cases[] = {
      {"not appeared, teams", kNotAppeared, "Nichtantreten einer Mannschaft", DamagedReadCase::kTeams},
      {"disqualification, teams", kDisqualification, "Disqualifikation", DamagedReadCase::kTeams},
      {"disqualification, rounds", kDisqualification, "Disqualifikation", DamagedReadCase::kRounds},
      {"disqualification, schedule", kDisqualification, "Disqualifikation", DamagedReadCase::kSchedule},
      {"abort, teams", kAbort, "Turnierabbruch", DamagedReadCase::kTeams},
      {"abort, rounds", kAbort, "Turnierabbruch", DamagedReadCase::kRounds},
      {"abort, schedule", kAbort, "Turnierabbruch", DamagedReadCase::kSchedule},
      {"deduction, teams", kDeduction, "Nachträglicher Punkteabzug", DamagedReadCase::kTeams},
  };
  const Tournament played = Played(7, 1, 0);
  // The template path is worked out from a copy of the played tournament's data.
  TournamentData mode = played.d;
  const std::string schedulePath = ModeTemplatePath(SelectModeTemplate(mode));
  const std::string paths[] = {TeamsFilePath(kName), RoundsFilePath(kName), schedulePath};
  // The template's bytes are kept so they can be written back before every case.
  const std::string scheduleBytes = Snapshot(HostPath(schedulePath));
  // Every kind of damage is tried with every command and file.
  for (const DamageCase& damage : DamageCases())
    for (const DamagedReadCase& c : cases) {
      SCOPED_TRACE(std::string(damage.what) + ", " + c.what);
      // Damage left by the previous case is removed before Prepare writes the files afresh.
      for (const std::string& path : paths) RemoveDamaged(HostPath(path));
      { std::ofstream(HostPath(schedulePath), std::ios::binary) << scheduleBytes; }
      Prepare(played);
      // A damage this user's rights do not block is skipped. break leaves only the inner loop, so
      // the next damage is still tried.
      if (!DamageFile(HostPath(paths[c.file]), damage.damage)) {
        std::cout << "skipped: " << damage.what << " does not stop this user from reading\n";
        break;
      }
      std::vector<std::string> before;
      for (const std::string& path : paths) before.push_back(Snapshot(HostPath(path)));
      // Counted so that exactly one new box can be required below.
      const std::size_t boxes = MessageBox().Shown().size();

      Menu(c.command);
      // Valid entries are typed so that only the damaged file can stop the event.
      if (c.command == kNotAppeared) {
        Tick(form->checkb_n_a_alles);
        Click(form->cb_n_a_ok);
        Retype(form->textb_n_a, "3");
      }
      if (c.command == kDisqualification) Retype(form->textb_disk, "3");
      if (c.command == kAbort) Retype(form->textb_abbruch, "3");
      if (c.command == kDeduction) {
        Retype(form->textb_abzMannsch, "3");
        Retype(form->textb_abzPkte, "2");
      }
      // No command writes the schedule template.
      const std::string consequence = c.file == DamagedReadCase::kSchedule
                                          ? "Der Spielplan ist unvollständig; es wurde nichts gespeichert."
                                          : "Es wurde nichts gespeichert, damit die Datei nicht überschrieben wird.";
      // One box names the file and then, on a new line, the consequence, which differs only for
      // the schedule.
      MessageBox().Expect(c.caption, "Die Datei " + paths[c.file] + " konnte nicht gelesen werden.\n" + consequence);
      Click(form->cb_ok_Bes);
      EXPECT_EQ(MessageBox().Pending(), 0u);
      EXPECT_EQ(MessageBox().Shown().size(), boxes + 1);
      // Every file, including the template, must be byte for byte as it was before the command.
      for (std::size_t f = 0; f < before.size(); ++f) EXPECT_EQ(Snapshot(HostPath(paths[f])), before[f]) << paths[f];
      EXPECT_EQ(form->tournamentAborted, 0);
      // Closes the entry the refusal left open.
      Click(form->cb_abbr_Bes);
    }
}

// A mode template deleted while the program runs is no schedule either: the
// events that compute on it refuse as on a cut one and write nothing.
TEST_F(SpecialEvents, AnEventWithoutItsModeTemplateWritesNothing) {
  const Tournament played = Played(7, 1, 0);
  TournamentData mode = played.d;
  const std::string schedulePath = ModeTemplatePath(SelectModeTemplate(mode));
  const std::string scheduleBytes = Snapshot(HostPath(schedulePath));
  const struct {
    int command;
    const char* caption;
  } cases[] = {{kDisqualification, "Disqualifikation"}, {kAbort, "Turnierabbruch"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    Prepare(played);
    // Removed after the tournament is open, so only the event itself finds it missing.
    fs::remove(HostPath(schedulePath));
    const std::string teams = Snapshot(HostPath(TeamsFilePath(kName)));
    const std::string rounds = Snapshot(HostPath(RoundsFilePath(kName)));
    Menu(c.command);
    // Round 3 for the abort and start number 3 for the disqualification are both in range, so only
    // the missing template stops them.
    Retype(c.command == kAbort ? form->textb_abbruch : form->textb_disk, "3");
    MessageBox().Expect(c.caption, "Die Datei " + schedulePath + " konnte nicht gelesen werden.\n" +
                                       "Der Spielplan ist unvollständig; es wurde nichts gespeichert.");
    Click(form->cb_ok_Bes);
    EXPECT_EQ(MessageBox().Pending(), 0u);
    EXPECT_EQ(Snapshot(HostPath(TeamsFilePath(kName))), teams);
    EXPECT_EQ(Snapshot(HostPath(RoundsFilePath(kName))), rounds);
    EXPECT_EQ(form->tournamentAborted, 0);
    // Closes the entry before the template is written back for the next case.
    Click(form->cb_abbr_Bes);
    { std::ofstream(HostPath(schedulePath), std::ios::binary) << scheduleBytes; }
  }
}

// No rounds file yet is no damage: the disqualification writes one.
TEST_F(SpecialEvents, ADisqualificationWithoutRoundsFileWritesOne) {
  Prepare(Played(7, 1, 0));
  // Without a rounds file the disqualification writes a whole new one instead of refusing.
  fs::remove(HostPath(RoundsFilePath(kName)));
  MessageBox().Expect("Information Disqualifikation",
                      "Gewählte Mannschaft wurde als disqualifiziert gekennzeichnet: TSV Peiting d_q");
  Menu(kDisqualification);
  Retype(form->textb_disk, "3");
  Click(form->cb_ok_Bes);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  // A complete file: 7 rounds of 27 lines each.
  EXPECT_EQ(RoundsFile().size(), 7u * 27u);
  // The teams file gets the marker at index 7 * 2 + 1 = 15 for start number 3.
  EXPECT_EQ(TeamsFile()[7 * 2 + 1], "TSV Peiting d_q");
}

}  // namespace
}  // namespace pirol::testing
