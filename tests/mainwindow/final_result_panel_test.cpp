// The main window's winners list through its widgets: the yes/no pairs of
// the options panel, the options' "ok" reading the stored files, the result
// text above everything, and the output on the printer or the clipboard.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "entry/form3.h"
#include "tests/mainwindow/first_road_fixture.h"
#include "tournament/data_files.h"
#include "ui/core/line_buffer.h"
#include "ui/core/text.h"

namespace pirol::testing {
namespace {

// The name under which SetUp saves the teams and rounds files and which it gives to both the
// window and the record, so that the options' "ok" finds the files.
constexpr char kName[] = "Wintercup";
// Caption and text of the box shown for output target 2, the one that sets the clipboard instead
// of printing.
constexpr char kWordCaption[] = "Ausgabe über Word";
constexpr char kWordText[] = "Öffnen Sie jetzt Ihre Worddatei und fügen das Ergebnis ein";

// Clubs by slot as the teams file stores them; the ranking reorders them as kRankedSlots gives.
const char* const kClubs[] = {"EC Alpha", "ESV Bärnau", "EV Großköllnbach", "ESC Delta"};

// A text line with each field starting at its column, blanks between.
std::string AtColumns(std::initializer_list<std::pair<std::size_t, std::string>> fields) {
  std::string line;
  // Pads with blanks until CharCount of the line reaches the column, then appends the field, so a
  // field already past its column gets no blank. Example: {0, " 1"} then {6, "EC Alpha"} gives "
  // 1", four blanks and the name at column 6.
  for (const auto& [column, text] : fields) {
    while (CharCount(line) < column) line += ' ';
    line += text;
  }
  return line;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The piece after the last newline is always pushed, so a text ending in a newline yields a
  // final empty string and an empty text yields {""}; the trailing "" entries of the expected
  // vectors stand for those closing newlines.
  for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
    lines.push_back(text.substr(start, nl - start));
  lines.push_back(text.substr(start));
  return lines;
}

// The 4 teams over 3 rounds worked out by hand: game points 4, 2, 4, 2; plus
// 23, 18, 17, 18; minus 15, 23, 18, 17. Ranked by game points, then Teiler.
const std::vector<std::string> kRankedLines = {
    AtColumns({{0, " 1"}, {6, "EC Alpha"}, {29, " 4"}, {43, "23"}, {55, "15"}, {64, "1.5333"}}),
    AtColumns({{0, " 2"}, {6, "EV Großköllnbach"}, {29, " 4"}, {43, "17"}, {55, "18"}, {64, "0.9444"}}),
    AtColumns({{0, " 3"}, {6, "ESC Delta"}, {29, " 2"}, {43, "18"}, {55, "17"}, {64, "1.0588"}}),
    AtColumns({{0, " 4"}, {6, "ESV Bärnau"}, {29, " 2"}, {43, "18"}, {55, "23"}, {64, "0.7826"}}),
};
// Column head that opens every result text, and the dash line the text places where a promotion or
// relegation count puts it.
const char kHeaderLine[] = "Rang  Vereinsname         Spielpunkte  Pluspunkte  Minuspunkte  Teiler ";
const std::string kDashes(72, '-');
// Slots of the ranks 1 to 4.
const int kRankedSlots[] = {0, 2, 3, 1};

// Each test starts from cleared answers and freshly written teams and rounds files, so the files
// decide the result text, not the window's memory.
class FinalResultPanel : public FirstRoad {
 protected:
  void SetUp() override {
    FirstRoad::SetUp();
    // A fatal failure in the base set-up stops here, before form is used.
    if (HasFatalFailure()) return;
    Form1& f = *form;
    ClearAnswers();
    // Without this, an abort round text left in the shared window by an earlier test would carry
    // over into the next test.
    f.abortRoundText.clear();
    // An open tournament of 4 teams without return round, as after opening
    // its file: the record knows the header, not the teams or results.
    tournamentName = kName;
    f.data.tournamentName = kName;
    f.data.organisingClub = "EC Alpha";
    f.data.tournamentDate = "12.01.2027";
    f.data.competitionManager = "Huber";
    f.data.referee = "Maier";
    f.data.teamCount = 4;
    f.data.returnRound = 0;
    f.data.byeChoice = 0;
    // The options' "ok" reads these two files, not the record filled above.
    WriteTeams(4, kClubs);
    WriteRounds();
  }

  // The main window object outlives a test: no answer of an earlier one.
  void ClearAnswers() {
    Form1& f = *form;
    // Latches and ticks are reset together; the click table shows they must agree.
    f.membersYesTicked = f.membersNoTicked = f.promotionYesTicked = f.promotionNoTicked = 0;
    f.relegationYesTicked = f.relegationNoTicked = 0;
    for (WCheckBox* b : {f.checkbox_mannen_ja, f.checkbox_mannen_nein, f.checkbox_aufsteiger_ja,
                         f.checkbox_aufsteiger_nein, f.checkbox_absteiger_ja, f.checkbox_absteiger_nein})
      b->SetCheck(false);
    f.data.printMembers = f.data.promotionLine = f.data.relegationLine = 0;
    // Target 0 is the state before any option button is clicked, the "nothing chosen" row of
    // kOutputs.
    f.data.outputTarget = 0;
  }

  void WriteTeams(int teams, const char* const* clubs) {
    TournamentData t;
    t.teamCount = teams;
    for (int s = 0; s < teams; ++s) {
      // Start numbers 11 to 14 in two columns; only members 1 and 3 are filled, which is what
      // MembersOf rebuilds.
      t.startNumberText[s] = Format("%2d", 11 + s);
      t.clubName[s] = clubs[s];
      t.member1[s] = "Kapitän " + std::to_string(s);
      t.member3[s] = "Spieler " + std::to_string(s);
    }
    LineBuffer buf;
    WriteTeamsText(t, buf);
    ASSERT_TRUE(SaveTeamsFile(buf, kName));
  }

  // Results of 4 teams on 2 lanes in 3 rounds, per slot and round.
  void WriteRounds(int bonusForSlot1 = 0) {
    TournamentData t;
    t.teamCount = 4;
    t.laneCount = 2;
    t.roundCount = 3;
    // In each round the game points sum to 4 over the two lanes, and each slot's minus equals its
    // opponent's plus, e.g. round 1: slot 0 scores 10 and concedes 5, slot 1 the reverse. The
    // totals give kRankedLines.
    const int gp[4][3] = {{2, 0, 2}, {0, 2, 0}, {2, 2, 0}, {0, 0, 2}};
    const int plus[4][3] = {{10, 4, 9}, {5, 12, 1}, {8, 7, 2}, {3, 6, 9}};
    const int minus[4][3] = {{5, 9, 1}, {10, 4, 9}, {3, 6, 9}, {8, 7, 2}};
    for (int s = 0; s < 4; ++s)
      for (int r = 0; r < 3; ++r) {
        t.gamePoints[s][r] = gp[s][r];
        t.plusPoints[s][r] = plus[s][r];
        t.minusPoints[s][r] = minus[s][r];
      }
    // Only slot 1's last round changes; with 2, Bärnau reaches 4 game points and passes Delta.
    t.gamePoints[1][2] += bonusForSlot1;
    LineBuffer buf;
    WriteRoundsText(t, buf);
    ASSERT_TRUE(SaveRoundsFile(buf, kName));
  }

  // The member line of a slot as the teams file above holds it.
  static std::string MembersOf(int slot) {
    // Each name is followed by two blanks, as the expected result lines have them.
    return "Kapitän " + std::to_string(slot) + "  Spieler " + std::to_string(slot) + "  ";
  }

  // All 18 widgets of the options panel; ShowOptions requires every one visible.
  std::vector<WWindow*> OptionsPanel() const {
    Form1& f = *form;
    return {f.frame_ausdruck,         f.label_ausdruck,          f.label_Mannen,
            f.label_mannen_ja,        f.checkbox_mannen_ja,      f.label_mannen_nein,
            f.checkbox_mannen_nein,   f.label_linie_aufsteiger,  f.label_aufsteiger_ja,
            f.checkbox_aufsteiger_ja, f.label_aufsteiger_nein,   f.checkbox_aufsteiger_nein,
            f.label_linie_absteiger,  f.label_absteiger_ja,      f.checkbox_absteiger_ja,
            f.label_absteiger_nein,   f.checkbox_absteiger_nein, f.cb_ok_Ausdruck};
  }
  std::vector<WWindow*> CountControls() const {
    Form1& f = *form;
    return {f.label_anzahl_mannen,     f.textb_anzahl_mannen,   f.label_anzahl_aufsteiger,
            f.textb_anzahl_aufsteiger, f.label_anzahl_absteiger, f.textb_anzahl_absteiger};
  }
  std::vector<WWindow*> OutputPanel() const {
    Form1& f = *form;
    return {f.frame_drucken,         f.label_drucken,           f.label_ohneBearbeitung,
            f.label_wordBearbeitung, f.label_editorBearbeitung, f.optb_ohne,
            f.optb_word,             f.optb_editor,             f.cb_drucken};
  }
  // A result equal to the list's size means the whole panel shows, and zero means it is hidden.
  static int ShownOf(const std::vector<WWindow*>& windows) {
    int n = 0;
    for (WWindow* w : windows) n += w->GetVisible() ? 1 : 0;
    return n;
  }

  void ShowOptions() {
    // Menu must return false here, the reverse of its return value when it refuses for lack of a
    // tournament.
    ASSERT_FALSE(Menu(1012));
    ASSERT_EQ(ShownOf(OptionsPanel()), static_cast<int>(OptionsPanel().size()));
  }
  // Clears a count box and types the text into it.
  static void TypeCount(WTextBox* box, const std::string& text) {
    // Clearing first makes the count independent of whatever the box held before.
    box->SetText("");
    Type(box, text);
  }
  std::string ResultText() const { return form->richtext_endergebnis->GetText(); }

  // The texts of the printed page at x, top to bottom.
  std::vector<std::string> PrintedAt(int x) {
    std::vector<std::string> out;
    // Keeps the order in which the texts were recorded.
    for (const DrawnText& t : PrintDialog().Record().texts)
      if (t.x == x) out.push_back(t.text);
    return out;
  }
};

// ---- the click table of a yes/no pair ----------------------------------------

struct Pair {
  // Member pointers to one yes/no pair's widgets, latches and record option, so one loop runs the
  // click table over members, promotion and relegation alike.
  const char* what;
  WCheckBox* __Form1_Base::*yes;
  WCheckBox* __Form1_Base::*no;
  WTextBox* __Form1_Base::*countBox;
  WLabel* __Form1_Base::*countLabel;
  int Form1::*yesLatch;
  int Form1::*noLatch;
  int TournamentData::*option;
};

const Pair kPairs[] = {
    {"members", &__Form1_Base::checkbox_mannen_ja, &__Form1_Base::checkbox_mannen_nein,
     &__Form1_Base::textb_anzahl_mannen, &__Form1_Base::label_anzahl_mannen, &Form1::membersYesTicked,
     &Form1::membersNoTicked, &TournamentData::printMembers},
    {"promotion", &__Form1_Base::checkbox_aufsteiger_ja, &__Form1_Base::checkbox_aufsteiger_nein,
     &__Form1_Base::textb_anzahl_aufsteiger, &__Form1_Base::label_anzahl_aufsteiger, &Form1::promotionYesTicked,
     &Form1::promotionNoTicked, &TournamentData::promotionLine},
    {"relegation", &__Form1_Base::checkbox_absteiger_ja, &__Form1_Base::checkbox_absteiger_nein,
     &__Form1_Base::textb_anzahl_absteiger, &__Form1_Base::label_anzahl_absteiger, &Form1::relegationYesTicked,
     &Form1::relegationNoTicked, &TournamentData::relegationLine},
};

struct ClickCase {
  const char* clicks;  // 'j' for "ja", 'n' for "nein"
  // Expected ticks, latch values, record option, and whether the count box and label show after
  // the clicks.
  bool yesTicked, noTicked;
  int yesLatch, noLatch;
  int option;
  bool countShown;
};

// Read from the rows: a second click on either box of an answered pair clears both, only an answer
// given from the cleared state holds, and option 1 with a shown count follows only a standing
// "ja".
const ClickCase kClickCases[] = {
    {"j", true, false, 1, 0, 1, true},
    {"jj", false, false, 0, 0, 0, false},    // "ja" unticked again
    {"jn", false, false, 0, 0, 0, false},    // "nein" withdraws a "ja"
    {"n", false, true, 0, 1, 0, false},
    {"nn", false, false, 0, 0, 0, false},
    {"nj", false, false, 0, 0, 0, false},    // "ja" withdraws a "nein"
    {"jnj", true, false, 1, 0, 1, true},     // asked again after a withdrawal
    {"njn", false, true, 0, 1, 0, false},
    {"jjn", false, true, 0, 1, 0, false},
};

TEST_F(FinalResultPanel, EveryRowOfTheClickTableForEachPair) {
  for (const Pair& p : kPairs) {
    for (const ClickCase& c : kClickCases) {
      SCOPED_TRACE(std::string(p.what) + " " + c.clicks);
      // Each row starts from an unanswered pair with hidden count controls, so no row inherits the
      // previous one's state in the shared window.
      Form1& f = *form;
      (f.*p.yes)->SetCheck(false);
      (f.*p.no)->SetCheck(false);
      f.*p.yesLatch = f.*p.noLatch = 0;
      f.data.*p.option = 0;
      (f.*p.countBox)->SetVisible(false);
      (f.*p.countLabel)->SetVisible(false);
      ShowOptions();
      for (const char* k = c.clicks; *k; ++k) Tick(*k == 'j' ? f.*p.yes : f.*p.no);
      EXPECT_EQ((f.*p.yes)->GetCheck(), c.yesTicked);
      EXPECT_EQ((f.*p.no)->GetCheck(), c.noTicked);
      EXPECT_EQ(f.*p.yesLatch, c.yesLatch);
      EXPECT_EQ(f.*p.noLatch, c.noLatch);
      EXPECT_EQ(f.data.*p.option, c.option);
      EXPECT_EQ((f.*p.countBox)->GetVisible(), c.countShown);
      EXPECT_EQ((f.*p.countLabel)->GetVisible(), c.countShown);
      if (c.countShown) {
        // A shown count box takes the focus, so the count can be typed at once.
        EXPECT_TRUE((f.*p.countBox)->HasFocus());
      }
      // The pairs are independent of each other.
      for (const Pair& other : kPairs) {
        if (&other == &p) continue;
        EXPECT_FALSE((f.*other.yes)->GetCheck());
        EXPECT_EQ(f.data.*other.option, 0);
      }
    }
  }
  // Withdrawing an answer shows no message (the scripted box fails on any).
  EXPECT_TRUE(MessageBox().Shown().empty());
}

// ---- the menu command ----------------------------------------------------------

TEST_F(FinalResultPanel, MenuRefusesWithoutTournamentAndShowsOnlyTheQuestionsOtherwise) {
  // With the name cleared, the menu command refuses with a box.
  tournamentName.clear();
  MessageBox().Expect("Turniername", "Bitte erst Turnier eingeben /n oder ein bereits gespeichertes öffnen");
  EXPECT_TRUE(Menu(1012));
  MessageBox().VerifyAllShown();
  // The refusal sends the focus to the tournament name box.
  EXPECT_TRUE(form->textb_turniername->HasFocus());
  EXPECT_EQ(ShownOf(OptionsPanel()), 0);

  tournamentName = kName;
  ShowOptions();
  // Showing the options leaves the counts, the output choice and the result text hidden until
  // "ok".
  EXPECT_EQ(ShownOf(CountControls()), 0);
  EXPECT_EQ(ShownOf(OutputPanel()), 0);
  EXPECT_FALSE(form->richtext_endergebnis->GetVisible());
}

// ---- "ok" of the options ---------------------------------------------------------

TEST_F(FinalResultPanel, OkReadsTheStoredFilesAndShowsTheTextAboveEverything) {
  // What the window holds in memory is stale; the files count.
  form->data.clubName[0] = "Alter Name";
  // A value that would change the ranking if the window's memory were used.
  form->data.gamePoints[1][0] = 50;
  ShowOptions();
  Tick(form->checkbox_mannen_ja);
  Type(form->textb_anzahl_mannen, "2");
  Tick(form->checkbox_aufsteiger_ja);
  TypeCount(form->textb_anzahl_aufsteiger, "1");
  Click(form->cb_ok_Ausdruck);

  // Round values read from the three-round file at "ok".
  EXPECT_EQ(form->data.roundCount, 3);
  EXPECT_EQ(form->data.lastRound, 2);
  // Members count 2 puts a member line under ranks 1 and 2; promotion count 1 puts the dashes
  // after rank 1's block; the two "" entries come from the text's closing newlines.
  const std::vector<std::string> expected = {kHeaderLine,      kRankedLines[0], MembersOf(kRankedSlots[0]),
                                             kDashes,          kRankedLines[1], MembersOf(kRankedSlots[1]),
                                             kRankedLines[2],  kRankedLines[3], "",
                                             ""};
  EXPECT_EQ(Lines(ResultText()), expected);

  // Shown, focused and on top of every other control.
  WRichTextBox* box = form->richtext_endergebnis;
  EXPECT_TRUE(box->GetVisible());
  QWidget* edit = box->Widget();
  QWidget* top = nullptr;
  // Qt moves a raised widget to the end of its parent's children list, so the last widget child is
  // the one on top.
  for (QObject* child : edit->parentWidget()->children())
    if (child->isWidgetType()) top = static_cast<QWidget*>(child);
  EXPECT_EQ(top, edit);  // last in the stacking order of its siblings
  // The underlying QPlainTextEdit shows the same text the wrapper reports.
  EXPECT_EQ(qobject_cast<QPlainTextEdit*>(edit)->toPlainText().toStdString(), ResultText());

  // The output choice with the editor greyed; the options stay; the set-up is hidden.
  EXPECT_EQ(ShownOf(OutputPanel()), static_cast<int>(OutputPanel().size()));
  EXPECT_FALSE(form->optb_editor->GetEnabled());
  EXPECT_FALSE(form->label_editorBearbeitung->GetEnabled());
  EXPECT_TRUE(form->optb_ohne->GetEnabled());
  EXPECT_TRUE(form->optb_ohne->HasFocus());
  EXPECT_FALSE(form->optb_ohne->GetCheck());
  // The target stays 0 although "ohne" has the focus: only a click sets it.
  EXPECT_EQ(form->data.outputTarget, 0);
  EXPECT_EQ(ShownOf(OptionsPanel()), static_cast<int>(OptionsPanel().size()));
  EXPECT_FALSE(form->textb_anzMannsch->GetVisible());
  EXPECT_FALSE(form->label_7->GetVisible());
}

TEST_F(FinalResultPanel, OkTwiceRebuildsFromTheFilesEachTime) {
  ShowOptions();
  Click(form->cb_ok_Ausdruck);
  // Without member lines, rank 4 sits at index 4: the head at 0, the ranks at 1 to 4.
  EXPECT_EQ(Lines(ResultText())[4], kRankedLines[3]);
  // Bärnau wins its last game late: 4 game points, ahead of Delta.
  WriteRounds(2);
  Click(form->cb_ok_Ausdruck);
  const std::vector<std::string> lines = Lines(ResultText());
  EXPECT_EQ(lines[3], AtColumns({{0, " 3"}, {6, "ESV Bärnau"}, {29, " 4"}, {43, "18"}, {55, "23"}, {64, "0.7826"}}));
  EXPECT_EQ(lines[4], AtColumns({{0, " 4"}, {6, "ESC Delta"}, {29, " 2"}, {43, "18"}, {55, "17"}, {64, "1.0588"}}));
}

TEST_F(FinalResultPanel, WithdrawnYesCarriesNoMemberNames) {
  ShowOptions();
  Tick(form->checkbox_mannen_ja);
  Type(form->textb_anzahl_mannen, "3");
  // "nein" after "ja" clears both (row "jn") and hides the count box, so the typed 3 gives no
  // member lines.
  Tick(form->checkbox_mannen_nein);
  EXPECT_FALSE(form->textb_anzahl_mannen->GetVisible());
  Click(form->cb_ok_Ausdruck);
  EXPECT_EQ(Lines(ResultText()),
            (std::vector<std::string>{kHeaderLine, kRankedLines[0], kRankedLines[1], kRankedLines[2], kRankedLines[3],
                                      "", ""}));
}

TEST_F(FinalResultPanel, RelegationWithAnEmptyCountFollowsTheLastRow) {
  ShowOptions();
  Tick(form->checkbox_absteiger_ja);
  Click(form->cb_ok_Ausdruck);
  // The empty count box reads as 0, and the dash line then comes after rank 4.
  EXPECT_EQ(form->data.relegationCount, 0);
  EXPECT_EQ(Lines(ResultText()), (std::vector<std::string>{kHeaderLine, kRankedLines[0], kRankedLines[1],
                                                           kRankedLines[2], kRankedLines[3], kDashes, "", ""}));
}

TEST_F(FinalResultPanel, SecondShowingKeepsTheAnswersAndRereadsOnlyCountsWhoseOptionIsOn) {
  ShowOptions();
  Tick(form->checkbox_mannen_ja);
  Type(form->textb_anzahl_mannen, "2");
  Tick(form->checkbox_aufsteiger_nein);
  Click(form->cb_ok_Ausdruck);
  // Output with nothing chosen still hides every panel.
  Click(form->cb_drucken);
  EXPECT_EQ(ShownOf(OptionsPanel()), 0);
  EXPECT_EQ(ShownOf(CountControls()), 0);

  ShowOptions();
  // The ticks survive the hidden panels, yet the count controls stay hidden on the second showing.
  EXPECT_TRUE(form->checkbox_mannen_ja->GetCheck());
  EXPECT_FALSE(form->checkbox_mannen_nein->GetCheck());
  EXPECT_TRUE(form->checkbox_aufsteiger_nein->GetCheck());
  EXPECT_EQ(ShownOf(CountControls()), 0);
  // A count whose option is off is not read.
  form->textb_anzahl_mannen->SetText("1");
  form->textb_anzahl_aufsteiger->SetText("1");
  form->data.promotionCount = 7;
  Click(form->cb_ok_Ausdruck);
  // The retyped members count 1 gives one member line under rank 1; promotion answered "nein" adds
  // no dash line.
  EXPECT_EQ(form->data.membersCount, 1);
  EXPECT_EQ(form->data.promotionCount, 7);
  EXPECT_EQ(Lines(ResultText()),
            (std::vector<std::string>{kHeaderLine, kRankedLines[0], MembersOf(kRankedSlots[0]), kRankedLines[1],
                                      kRankedLines[2], kRankedLines[3], "", ""}));
}

TEST_F(FinalResultPanel, ResultsConfirmedInTheResultsFormReachTheWinnersList) {
  // The results form writes the rounds file; the main window was not reopened.
  std::filesystem::remove(drive_ / "Pirol_07/Turniere/Runden" / (std::string("Runden_") + kName + ".rtf"));
  Form3* results = form->form3;
  ASSERT_NE(results, nullptr);
  ASSERT_FALSE(Menu(1014));
  ASSERT_TRUE(results->IsValid());

  // Tallied here from the names the form shows on each lane: the first
  // shooter always wins, by scores that differ per lane and round.
  std::map<std::string, int> gp, plus, minus;
  for (int r = 0; r < 3; ++r) {
    for (int lane = 0; lane < 2; ++lane) {
      const Form3::LaneRow row = results->LaneRows()[static_cast<std::size_t>(lane)];
      const std::string a = row.labelA->GetText(), b = row.labelB->GetText();
      ASSERT_FALSE(a.empty() || b.empty());
      // The first name always wins, since pa exceeds pb by 5 + r, e.g. round 3 lane 2 gives 11 to
      // 4.
      const int pa = 6 + lane + 2 * r, pb = 1 + lane + r;
      TypeCount(row.boxA, std::to_string(pa));
      TypeCount(row.boxB, std::to_string(pb));
      gp[a] += 2;
      // Creates the loser's entry at 0 game points.
      gp[b] += 0;
      plus[a] += pa, minus[a] += pb;
      plus[b] += pb, minus[b] += pa;
    }
    // After rounds 1 and 2 the form asks to print (answered no) and for the next round (yes);
    // after round 3 it asks for the final result, answered no, and the form is closed afterwards,
    // as checked below.
    if (r < 2) {
      MessageBox().Expect("Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken", MessageAnswer::No);
      MessageBox().Expect("Nächste Runde", "Wollen Sie die nächste Runde eingeben", MessageAnswer::Yes);
    } else {
      MessageBox().Expect("Endergebnis", "Wollen Sie das Endergebnis ausgeben", MessageAnswer::No);
    }
    Click(results->cb_ok_Ergebnisse);
    MessageBox().VerifyAllShown();
  }
  QApplication::processEvents();
  EXPECT_FALSE(results->IsValid());

  std::vector<int> order = {0, 1, 2, 3};
  auto teiler = [&](int s) {
    // A team that conceded nothing gets Teiler 0 rather than a division by zero.
    return minus[kClubs[s]] == 0 ? 0.0 : static_cast<double>(plus[kClubs[s]]) / minus[kClubs[s]];
  };
  // The stable sort keeps slot order where game points and Teiler both tie.
  std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
    if (gp[kClubs[x]] != gp[kClubs[y]]) return gp[kClubs[x]] > gp[kClubs[y]];
    return teiler(x) > teiler(y);
  });
  std::vector<std::string> expected = {kHeaderLine};
  for (int rank = 0; rank < 4; ++rank) {
    const int s = order[static_cast<std::size_t>(rank)];
    const std::string club = kClubs[s];
    char number[4][32];
    // Two-column numbers and a four-decimal Teiler, as kRankedLines have them.
    std::snprintf(number[0], sizeof number[0], "%2d", rank + 1);
    std::snprintf(number[1], sizeof number[1], "%2d", gp[club]);
    std::snprintf(number[2], sizeof number[2], "%2d", plus[club]);
    std::snprintf(number[3], sizeof number[3], "%2d", minus[club]);
    char quotient[32];
    std::snprintf(quotient, sizeof quotient, "%.4f", teiler(s));
    expected.push_back(AtColumns({{0, number[0]}, {6, club}, {29, number[1]}, {43, number[2]}, {55, number[3]},
                                  {64, quotient}}));
  }
  expected.insert(expected.end(), {"", ""});

  ShowOptions();
  Click(form->cb_ok_Ausdruck);
  EXPECT_EQ(Lines(ResultText()), expected);
}

TEST_F(FinalResultPanel, TextCarriesTheNoteOfAnEnteredAbort) {
  // Both the aborted flag and the round text are set; the note then closes the text.
  form->tournamentAborted = 1;
  form->abortRoundText = "2";
  ShowOptions();
  Click(form->cb_ok_Ausdruck);
  EXPECT_EQ(Lines(ResultText()).back(), "Turnier 2 Runden abgebrochen!");
}

// ---- "ok" of the output -------------------------------------------------------------

struct OutputCase {
  const char* what;
  WOptionButton* __Form1_Base::*choice;  // null: no option button clicked
  // Expected outputTarget: 0 none, 1 printer, 2 clipboard.
  int target;
  bool cancel;  // in the print dialog
};

const OutputCase kOutputs[] = {
    {"nothing chosen", nullptr, 0, false},
    {"printer", &__Form1_Base::optb_ohne, 1, false},
    {"printer, cancelled", &__Form1_Base::optb_ohne, 1, true},
    {"word", &__Form1_Base::optb_word, 2, false},
};

TEST_F(FinalResultPanel, OutputByTargetThenEverythingHiddenAndTheChoiceKept) {
  for (const OutputCase& c : kOutputs) {
    SCOPED_TRACE(c.what);
    ClearAnswers();
    // Unticks the option buttons so an earlier row's choice is not shown as ticked; ClearAnswers
    // has already reset the target.
    form->optb_ohne->SetCheck(false);
    form->optb_word->SetCheck(false);
    PrintDialog().Record().Clear();
    // Counts taken now, so the checks below measure this row alone.
    const int dialogsBefore = PrintDialog().DialogsShown();
    const int setsBefore = Clipboard().Sets();

    ShowOptions();
    Tick(form->checkbox_mannen_ja);
    TypeCount(form->textb_anzahl_mannen, "1");
    Click(form->cb_ok_Ausdruck);
    // Clicking an option button sets the target.
    if (c.choice) Tick(form->*c.choice);
    EXPECT_EQ(form->data.outputTarget, c.target);
    if (c.target == 2) MessageBox().Expect(kWordCaption, kWordText);
    // The scripted print dialog answers cancel.
    if (c.cancel) PrintDialog().Answer(false);
    Click(form->cb_drucken);
    MessageBox().VerifyAllShown();

    // The printer target shows its dialog even when cancelled; target 2 sets the clipboard
    // instead.
    EXPECT_EQ(PrintDialog().DialogsShown() - dialogsBefore, c.target == 1 ? 1 : 0);
    EXPECT_EQ(Clipboard().Sets() - setsBefore, c.target == 2 ? 1 : 0);
    if (c.target == 1 && c.cancel) {
      EXPECT_TRUE(PrintDialog().Record().documents.empty());
    }
    if (c.target == 1 && !c.cancel) {
      ASSERT_EQ(PrintDialog().Record().documents.size(), 1u);
      EXPECT_EQ(PrintedAt(800)[1], "EC Alpha");  // the first row, after the column head
      // Members count 1: only rank 1's member line is printed.
      EXPECT_NE(PrintDialog().Record().FindText(MembersOf(kRankedSlots[0])), nullptr);
      EXPECT_EQ(PrintDialog().Record().FindText(MembersOf(kRankedSlots[1])), nullptr);
      EXPECT_NE(PrintDialog().Record().FindText(kName), nullptr);
    }
    if (c.target == 2) {
      EXPECT_EQ(Clipboard().GetText(), ResultText());
      EXPECT_EQ(MessageBox().Shown().back().icon, MessageIcon::Information);
    }

    EXPECT_FALSE(form->richtext_endergebnis->GetVisible());
    EXPECT_EQ(ShownOf(OptionsPanel()), 0);
    EXPECT_EQ(ShownOf(CountControls()), 0);
    EXPECT_EQ(ShownOf(OutputPanel()), 0);
    // Hiding the panels brings back the set-up's team count box and its label.
    EXPECT_TRUE(form->textb_anzMannsch->GetVisible());
    EXPECT_TRUE(form->label_7->GetVisible());

    // The choice outlives the panels: without a click the next output repeats it.
    ShowOptions();
    Click(form->cb_ok_Ausdruck);
    if (c.target == 2) MessageBox().Expect(kWordCaption, kWordText);
    Click(form->cb_drucken);
    MessageBox().VerifyAllShown();
    EXPECT_EQ(form->data.outputTarget, c.target);
    // Both outputs of this row count, so the totals double.
    EXPECT_EQ(PrintDialog().DialogsShown() - dialogsBefore, c.target == 1 ? 2 : 0);
    EXPECT_EQ(Clipboard().Sets() - setsBefore, c.target == 2 ? 2 : 0);
  }
}

TEST_F(FinalResultPanel, ClipboardTakesTheWholeOfALongText) {
  // Club names with umlauts and a hyphen, to test the clipboard with non-ASCII text.
  const char* const clubs[] = {"EC Straßkirchen-Süd", "ESV Bärnau Nord", "EV Großköllnbach", "ESC Delta Öd"};
  WriteTeams(4, clubs);
  // Long member names with umlauts: far more than 2,000 characters.
  TournamentData t;
  t.teamCount = 4;
  for (int s = 0; s < 4; ++s) {
    t.startNumberText[s] = Format("%2d", s + 1);
    t.clubName[s] = clubs[s];
    // Each member 1 holds 120 + 7 + 300 + 1 = 428 characters; with members count 4 all four are in
    // the text.
    t.member1[s] = std::string(120, 'x') + "ÄÖÜäöüß" + std::string(300, 'y') + std::to_string(s);
    t.member5[s] = "Größlmüller";
  }
  LineBuffer buf;
  WriteTeamsText(t, buf);
  ASSERT_TRUE(SaveTeamsFile(buf, kName));

  ShowOptions();
  Tick(form->checkbox_mannen_ja);
  Type(form->textb_anzahl_mannen, "4");
  Click(form->cb_ok_Ausdruck);
  const std::string text = ResultText();
  // Counted in characters with CharCount, not bytes.
  ASSERT_GT(CharCount(text), 2000u);
  Tick(form->optb_word);
  MessageBox().Expect(kWordCaption, kWordText);
  Click(form->cb_drucken);
  MessageBox().VerifyAllShown();
  // Pasted back, the text is whole, up to its last line.
  EXPECT_EQ(Clipboard().GetText(), text);
  // After the output the whole text is selected in the result box.
  EXPECT_EQ(form->richtext_endergebnis->GetSelectedText(), text);
}

}  // namespace
}  // namespace pirol::testing
