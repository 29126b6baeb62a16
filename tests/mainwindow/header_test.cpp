// The header panel and the mode questions: length warnings, the name guard,
// the team-count box, the three yes/no questions, the checks of the header's
// "Speichern", the numbered warnings and the failed-write box.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/mainwindow/first_road_fixture.h"

namespace pirol::testing {
namespace {

using Header_ = FirstRoad;

// ---- length warnings ----------------------------------------------------------

struct LengthCase {
  // Pointer to the box's member in __Form1_Base, dereferenced as form->*c.box, so one loop can
  // drive all four header boxes.
  WTextBox* __Form1_Base::*box;
  const char* caption;
  const char* text;
};

// Four header boxes, each with the caption and text of the warning it must show whenever its text
// grows past 20 characters.
const LengthCase kLengthCases[] = {
    {&__Form1_Base::textb_ausrichter, "Länge Verein", "Der Name des ausrichtenden Vereins darf nur 20 Zeichen lang sein"},
    {&__Form1_Base::textb_turniername, "Länge Turniername", "Der Name des Turniers darf nur 20 Zeichen lang sein"},
    {&__Form1_Base::textb_wettkampfleiter, "Länge Wettkampfleiter",
     "Der Name des Wettkampfleiters darf nur 20 Zeichen lang sein"},
    {&__Form1_Base::textb_schiri, "Länge Schiedsrichter", "Der Name des Schiedsrichters darf nur 20 Zeichen lang sein"},
};

TEST_F(Header_, TwentyCharactersPassTheTwentyFirstWarnsEveryTime) {
  // This string is 30 bytes in UTF-8 but 20 characters, so seeing no warning here shows that the
  // limit counts characters rather than bytes.
  const std::string twenty = Repeat("ä", 10) + Repeat("b", 10);  // umlauts count once
  for (const LengthCase& c : kLengthCases) {
    WTextBox* box = form->*c.box;
    SCOPED_TRACE(box->GetName());
    // Focus starts elsewhere, so the Focused() check further down shows that each warning puts the
    // focus back into the offending box.
    form->textb_datum->SetFocus();
    // Only boxes shown after this count belong to this box, because earlier iterations have
    // already filled Shown().
    const std::size_t before = MessageBox().Shown().size();
    box->SetText(twenty);
    EXPECT_EQ(MessageBox().Shown().size(), before);
    // "ß" makes 21 characters and "ßx" makes 22, so the warning must repeat on each further
    // keystroke, not only when the limit is first crossed.
    for (const char* more : {"ß", "ßx"}) {
      MessageBox().Expect(c.caption, c.text);
      box->SetText(twenty + more);
      // A pending count of 0 means the expected box was actually shown before SetText returned.
      EXPECT_EQ(MessageBox().Pending(), 0u);
      EXPECT_EQ(box->GetText(), twenty + more);  // neither cut nor refused
      EXPECT_EQ(Focused(), box->GetName());
    }
    // Emptying the box keeps its long text out of the later rows and checks, which all share one
    // form.
    box->SetText("");
    MessageBox().VerifyAllShown();
  }
  // The date has no limit.
  form->textb_datum->SetText(Repeat("1", 100));
}

// ---- the name of an open tournament -------------------------------------------

TEST_F(Header_, TheNameOfAnOpenTournamentCannotBeTyped) {
  // The name is typed while no tournament is open yet, so this edit is accepted.
  form->textb_turniername->SetText("Sommer");
  // Refused at warning 8, the header's "Speichern" has still taken the name.
  MessageBox().Expect("Fehler Vor- Rückrunde", "Sie haben über die Anzahl der Mannschaften keine Angaben gemacht");
  // The click fails at warning 8 because no team count was ever typed, but the test still expects
  // the name to be stored in tournamentName.
  form->cb_ok_neuesTurnier->Click();
  EXPECT_EQ(tournamentName, "Sommer");
  // Both a longer name and an empty box are refused: the text goes back to "Sommer" and focus
  // moves to the date box.
  for (const char* typed : {"Sommerx", ""}) {
    MessageBox().Expect("Turniername", "Turniername darf nicht geändert werden");
    form->textb_turniername->SetText(typed);
    EXPECT_EQ(MessageBox().Pending(), 0u);
    EXPECT_EQ(form->textb_turniername->GetText(), "Sommer");
    EXPECT_EQ(Focused(), "textb_datum");
    // The test expects nameEditGuard to be back at 0 after every refused edit.
    EXPECT_EQ(form->nameEditGuard, 0);
  }
  // "Neues Turnier" lets the box be emptied and typed into again.
  MessageBox().Expect("Speichern", "Wollen Sie das Turnier speichern?", MessageAnswer::No);
  // Answering No to the save question lets the new tournament start without writing files.
  Menu(kNew);
  form->textb_turniername->SetText("Winter");
  EXPECT_EQ(form->textb_turniername->GetText(), "Winter");
}

// ---- team count -----------------------------------------------------------------

struct CountCase {
  // The text typed into the team-count box.
  const char* typed;
  // True when the typed count must raise warning 18, "up to 15 teams".
  bool warns18;
  // The text the box and teamCountText must hold afterwards; it is empty when the count was
  // refused.
  const char* boxAfter;
  // The value expected in form->data.teamCount.
  int teamCount;
  // Whether the bye question is visible after typing.
  bool byesShown;
};

// Counts above 15 warn and empty the box. Non-numeric text such as "acht" stays in the box with
// count 0. " 8 Teams" yields 8, so a leading space and trailing text are tolerated. Only 6, 8, 12
// and 14 show the byes; odd counts, 4 and -6 do not.
const CountCase kCountCases[] = {
    {"15", false, "15", 15, false}, {"16", true, "", 0, false},   {"99", true, "", 0, false},
    {"0", false, "0", 0, false},    {"", false, "", 0, false},    {"acht", false, "acht", 0, false},
    {"4", false, "4", 4, false},    {"5", false, "5", 5, false},  {"6", false, "6", 6, true},
    {"7", false, "7", 7, false},    {"8", false, "8", 8, true},   {"12", false, "12", 12, true},
    {"13", false, "13", 13, false}, {"14", false, "14", 14, true}, {" 8 Teams", false, " 8 Teams", 8, true},
    {"-6", false, "-6", -6, false},
};

TEST_F(Header_, TeamCountBoxTakesUpToFifteenAndShowsTheByesForEvenCountsFromSix) {
  for (const CountCase& c : kCountCases) {
    SCOPED_TRACE(c.typed);
    // Only the rows over 15 expect a box; every other row must show nothing.
    if (c.warns18)
      MessageBox().Expect("Fehler Anzahl Mannschaften", "Sie können Auswertungen nur bis zu15 Mannschaften machen");
    form->textb_anzMannsch->SetText(c.typed);
    EXPECT_EQ(MessageBox().Pending(), 0u);
    EXPECT_EQ(form->textb_anzMannsch->GetText(), c.boxAfter);
    EXPECT_EQ(teamCountText, c.boxAfter);
    EXPECT_EQ(form->data.teamCount, c.teamCount);
    // The test expects teamCountEntered to be 1 after any edit, including empty, non-numeric and
    // refused ones.
    EXPECT_EQ(form->teamCountEntered, 1);
    // The bye question shows only for the even counts from six upward that are listed in the
    // table.
    EXPECT_TRUE(c.byesShown ? ByesShown() : ByesHidden());
  }
}

// The count box was edited in every iteration, so check 8 passes even for 0, empty or "x"; only
// asking for the teams stops, with "Turniermodus".
TEST_F(Header_, ZeroTeamsPassTheChecksButNotTheTeamsForm) {
  for (const char* typed : {"0", "", "x"}) {
    SCOPED_TRACE(typed);
    // Each iteration clicks "Speichern" and "Neues Turnier", so the state is reset before the next
    // value is tried.
    ResetMainWindowState();
    form->textb_turniername->SetText(std::string("T") + typed);
    form->textb_anzMannsch->SetText(typed);
    // Answering No to the return round means neither the swap nor, at these counts, the byes must
    // be answered.
    form->checkb_V_R_n->Click();
    MessageBox().Expect("Mannschaften", "wollen Sie die Mannschaften eingeben?", MessageAnswer::Yes)
        .Expect("Turniermodus", "Bitte erst den Turniermodus bestimmen");
    form->cb_ok_neuesTurnier->Click();
    EXPECT_EQ(MessageBox().Pending(), 0u);
    // After the mode warning, focus lands on the team-count box.
    EXPECT_EQ(Focused(), "textb_anzMannsch");
    // form4 stays invalid because the teams form is never opened.
    EXPECT_FALSE(form->form4->IsValid());
    MessageBox().Expect("Speichern", "Wollen Sie das Turnier speichern?", MessageAnswer::No);
    Menu(kNew);
  }
}

// ---- the three questions ----------------------------------------------------------

enum Box { VRj, VRn, DRj, DRn, AUn, AUz };

// One click sequence over the six yes/no boxes and the state expected after it.
struct QuestionCase {
  const char* what;
  std::vector<Box> clicks;
  std::vector<int> warnings;  // numbered warnings in order
  std::vector<int> ticks;     // as Ticks()
  std::vector<int> latches;   // as Latches()
  // Values expected in form->data; a field that no click touched keeps its start value, for
  // example byeChoice 1.
  int returnRound, swapStarter, byeChoice;
  // Whether the swap question is visible at the end.
  bool swapShown;
};

// A second tick on the opposite box shows the warning and clears both ticks. Example,
// ConflictThenAnswer: DRn then DRj gives warning 16 and no ticks, and a third click on DRj ticks
// it with swapStarter 1. Unticking VRj twice keeps returnRound at 1. ByesNone sets byeChoice to 0.
const QuestionCase kQuestionCases[] = {
    {"ReturnYes", {VRj}, {}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, 1, 0, 1, true},
    {"ReturnYesThenNo", {VRj, VRn}, {1}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 0, 0, 1, true},
    {"ReturnNoHidesSwap", {VRn}, {}, {0, 1, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, 0, 0, 1, false},
    {"UntickNoThenYesLeavesSwapHidden", {VRn, VRn, VRj}, {}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, 1, 0, 1, false},
    {"YesWhileNoTickedShowsSwap", {VRn, VRj}, {1}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 1, 0, 1, true},
    {"UntickYesKeepsItsValue", {VRj, VRj}, {}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 1, 0, 1, true},
    {"SwapYes", {DRj}, {}, {0, 0, 1, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, 0, 1, 1, true},
    {"SwapYesThenNo", {DRj, DRn}, {16}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 0, 0, 1, true},
    {"ByesNone", {AUn}, {}, {0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 1, 0}, 0, 0, 0, true},
    {"ByesNoneThenTwo", {AUn, AUz}, {3}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 0, 0, 2, true},
    {"ByesTwoUnticked", {AUz, AUz}, {}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 0, 0, 2, true},
    {"ConflictThenAnswer", {DRn, DRj, DRj}, {16}, {0, 0, 1, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, 0, 1, 1, true},
};

struct Warning {
  const char* caption;
  const char* text;
};
// Covers only the codes used in kQuestionCases; any other code yields "?" texts.
Warning WarningText(int code) {
  switch (code) {
    case 1: return {"Fehler Vor- Rückrunde", "Bestimmen Sie eindeutig, ob mit Vor- und Rückrunde gespielt werden soll"};
    case 3: return {"Fehler Aussetzer", "Bestimmen Sie eindeutig, ob mit einem oder zwei Aussetzern gespielt werden soll"};
    case 16: return {"Fehler Drehen", "Bestimmen Sie eindeutig, ob für die Rückrunde der Anschießer gedreht werden soll"};
    default: return {"?", "?"};
  }
}

// Reuses the FirstRoad set-up for each QuestionCase row.
class Questions : public FirstRoad, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(Questions, ClicksKeepTicksAndLatchesInStep) {
  const QuestionCase& c = GetParam();
  // Same order as enum Box, so a Box value indexes this array directly.
  WCheckBox* boxes[] = {form->checkb_V_R_j, form->checkb_V_R_n, form->checkb_dr_j,
                        form->checkb_dr_n,  form->checkb_auss_n, form->checkb_auss_z};
  // Every warning is queued in order before the first click, so each click that warns must show
  // the next one in line.
  for (int code : c.warnings) MessageBox().Expect(WarningText(code).caption, WarningText(code).text);
  for (Box b : c.clicks) boxes[b]->Click();
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(Ticks(), c.ticks);
  EXPECT_EQ(Latches(), c.latches);
  EXPECT_EQ(form->data.returnRound, c.returnRound);
  EXPECT_EQ(form->data.swapStarter, c.swapStarter);
  EXPECT_EQ(form->data.byeChoice, c.byeChoice);
  EXPECT_TRUE(c.swapShown ? SwapShown() : SwapHidden());
}

// Each instance is named after the row's what field.
INSTANTIATE_TEST_SUITE_P(Clicks, Questions, ::testing::ValuesIn(kQuestionCases),
                         [](const auto& info) { return std::string(info.param.what); });

// ---- the header's "Speichern" -------------------------------------------------------

struct CheckCase {
  const char* what;
  // When nullptr, the count box is never written, so teamCountEntered is never set.
  const char* count;          // nullptr: the box never changed
  std::vector<Box> clicks;
  // The numbered warning at which "Speichern" must stop.
  int warning;                // 0: saved
};

// NoCountEver and CountBeforeReturn show that the count is checked before the return round. An odd
// count such as 7 needs no bye answer, but 8 does. The swap is required after a Yes to the return
// round even when a No has hidden it.
const CheckCase kCheckCases[] = {
    {"NoCountEver", nullptr, {VRj, DRj}, 8},
    {"NoReturnAnswer", "5", {}, 2},
    {"ReturnConflictIsNoAnswer", "5", {VRj, VRn}, 2},
    {"NoByesForEight", "8", {VRn}, 4},
    {"ByesNotAskedForSeven", "7", {VRn}, 0},
    {"NoSwapWithReturn", "7", {VRj}, 16},
    {"SwapHiddenByNoThenYes", "9", {VRn, VRn, VRj}, 16},
    {"CountBeforeReturn", nullptr, {}, 8},
    {"AllAnswered", "10", {VRj, DRn, AUz}, 0},
};

// Parameterised over CheckCase with the FirstRoad set-up.
class SaveChecks : public FirstRoad, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(SaveChecks, StopAtTheFirstMissingAnswerAndWriteNothing) {
  const CheckCase& c = GetParam();
  // Fills the five header boxes, so "Pokal" is the name that later appears in the file name and
  // the caption.
  TypeHeader({"Verein", "Pokal", "1.5.", "WL", "SR"});
  if (c.count) form->textb_anzMannsch->SetText(c.count);
  WCheckBox* boxes[] = {form->checkb_V_R_j, form->checkb_V_R_n, form->checkb_dr_j,
                        form->checkb_dr_n,  form->checkb_auss_n, form->checkb_auss_z};
  // Only this row's clicks warn while clicking (warning 1); its save then stops at warning 2.
  if (std::string(c.what) == "ReturnConflictIsNoAnswer") MessageBox().Expect(WarningText(1).caption, WarningText(1).text);
  for (Box b : c.clicks) boxes[b]->Click();
  const std::pair<int, Warning> texts[] = {
      {8, {"Fehler Vor- Rückrunde", "Sie haben über die Anzahl der Mannschaften keine Angaben gemacht"}},
      {2, {"Fehler Vor- Rückrunde", "Sie haben keine Angaben gemacht, ob sie mit Vor- oder Rückrunde spielen wollen"}},
      {4, {"Fehler Aussetzer", "Sie haben keine Angaben gemacht, ob sie mit keinem oder zwei Aussetzer spielen wollen"}},
      {16, {"Fehler Drehen", "Bestimmen Sie eindeutig, ob für die Rückrunde der Anschießer gedreht werden soll"}},
  };
  // At most one entry matches; warning 0 matches none.
  for (const auto& [code, w] : texts)
    if (code == c.warning) MessageBox().Expect(w.caption, w.text);
  // Only a save that passes every check asks about the teams; answering No keeps form4 closed.
  if (c.warning == 0) MessageBox().Expect("Mannschaften", "wollen Sie die Mannschaften eingeben?", MessageAnswer::No);
  // The test expects focus to stay on this box whenever a check fails.
  form->textb_datum->SetFocus();
  form->cb_ok_neuesTurnier->Click();
  EXPECT_EQ(MessageBox().Pending(), 0u);
  // The name is taken in every case; the files only when nothing was missing.
  EXPECT_EQ(tournamentName, "Pokal");
  // A successful save writes exactly the tournament file and "zwischen".
  const std::vector<std::string> written =
      c.warning == 0 ? std::vector<std::string>{"Pokal.rtf", "zwischen"} : std::vector<std::string>{};
  EXPECT_EQ(WrittenFiles(), written);
  // label_1 shows the tournament name only after a complete save.
  EXPECT_EQ(form->label_1->GetText(), c.warning == 0 ? "Pokal" : "Neues Turnier");
  if (c.warning != 0) {
    EXPECT_EQ(Focused(), "textb_datum");
  }
}

INSTANTIATE_TEST_SUITE_P(Order, SaveChecks, ::testing::ValuesIn(kCheckCases),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Header_, SpeichernWithoutANameAsksForOne) {
  // A count is given, but the name is empty, so the name check is what stops the save.
  form->textb_anzMannsch->SetText("8");
  MessageBox().Expect("Turniername", "Bitte mindestens Turniername eingeben, bzw.Eingaben mit Ok-Button bestätigen");
  form->cb_ok_neuesTurnier->Click();
  // Focus is sent to the name box so the user can type it there.
  EXPECT_EQ(Focused(), "textb_turniername");
  EXPECT_TRUE(WrittenFiles().empty());
}

// ---- set-up controls -------------------------------------------------------------------

TEST_F(Header_, HideAndShowTheSetupControlsLeaveTicksAndLatches) {
  // Done before hiding so the test can show that ShowSetupControls reveals these individually
  // hidden controls too.
  form->textb_anzMannsch->SetText("7");  // hides the byes
  form->checkb_V_R_n->Click();           // hides the swap
  // Every set-up control, including the bye and swap groups hidden above.
  const std::vector<WWindow*> setup = {form->label_7,      form->textb_anzMannsch, form->label_8,    form->label_9,
                                       form->label_10,     form->groupb_2,         form->checkb_V_R_j, form->checkb_V_R_n,
                                       form->label_drehen, form->label_dr_n,       form->label_dr_j, form->checkb_dr_n,
                                       form->checkb_dr_j,  form->rahmen_rueck,     form->label_auss, form->label_auss_n,
                                       form->label_auss_z, form->checkb_auss_n,    form->checkb_auss_z, form->rahmen_auss};
  const auto ticks = Ticks();
  const auto latches = Latches();
  form->HideSetupControls();
  for (WWindow* w : setup) EXPECT_FALSE(w->GetVisible()) << w->GetName();
  form->ShowSetupControls();
  // All of them become visible, including the byes hidden by the odd count of 7.
  for (WWindow* w : setup) EXPECT_TRUE(w->GetVisible()) << w->GetName();
  // Hiding and showing must not change any tick, latch or the stored count.
  EXPECT_EQ(Ticks(), ticks);
  EXPECT_EQ(Latches(), latches);
  EXPECT_EQ(form->data.teamCount, 7);
}

// ---- numbered warnings ------------------------------------------------------------------

struct MessageCase {
  int code;
  const char* caption;
  const char* text;
};

// Codes 1 to 24 with gaps; each code lists the caption and text it must show.
const MessageCase kMessageCases[] = {
    {1, "Fehler Vor- Rückrunde", "Bestimmen Sie eindeutig, ob mit Vor- und Rückrunde gespielt werden soll"},
    {2, "Fehler Vor- Rückrunde", "Sie haben keine Angaben gemacht, ob sie mit Vor- oder Rückrunde spielen wollen"},
    {3, "Fehler Aussetzer", "Bestimmen Sie eindeutig, ob mit einem oder zwei Aussetzern gespielt werden soll"},
    {4, "Fehler Aussetzer", "Sie haben keine Angaben gemacht, ob sie mit keinem oder zwei Aussetzer spielen wollen"},
    {8, "Fehler Vor- Rückrunde", "Sie haben über die Anzahl der Mannschaften keine Angaben gemacht"},
    {16, "Fehler Drehen", "Bestimmen Sie eindeutig, ob für die Rückrunde der Anschießer gedreht werden soll"},
    {18, "Fehler Anzahl Mannschaften", "Sie können Auswertungen nur bis zu15 Mannschaften machen"},
    {19, "Fehler Nichtangetretene Mannschaft",
     "Geben Sie eindeutig an, was Sie wegen des Nichtantretens einer Mannschaft unternehmen wollen"},
    {20, "Fehler Nichtangetretene Mannschaft",
     "Bestimmen Sie, wie Sie wegen des Nichtantretens einer Mannschaft vorgehen wollen"},
    {21, "Hinweis Nichtangetretene Mannschaft",
     "Geben Sie nun ein neues Turnier über 'Datei'- 'neu' ein, beachten Sie dass Sie alle Angaben noch einmal\n"
     "  machen müssen "},
    {22, "Hinweis Turnierabbruch",
     "Die Berechnungen für den Turnierabbruch wurden durchgeführt.\n Sie können jetzt die Endergebnisse ausgeben."},
    {23, "Info Turnierabbruch",
     "Es wurde ein Turnierabbruch eingegeben, Sie können keine weiteren Ergebniseingaben machen"},
    {24, "Info Turnierabbruch",
     "Sie führen ein Turnier ohne Aussetzer durch, deswegen können Sie das Zwischenergebnis als\nEndergebnis "
     "verwenden. Zur Ausgabe gehen Sie im Menü auf 'Ausgeben' - 'Siegerliste ausgeben'"},
};

TEST_F(Header_, EveryNumberedWarningWithItsCaptionAndExclamationIcon) {
  for (const MessageCase& m : kMessageCases) {
    SCOPED_TRACE(m.code);
    MessageBox().Expect(m.caption, m.text);
    form->ShowMessage(m.code);
    EXPECT_EQ(MessageBox().Pending(), 0u);
    // Every numbered warning uses the exclamation icon and a single Ok button.
    EXPECT_EQ(MessageBox().Shown().back().icon, MessageIcon::Exclamation);
    EXPECT_EQ(MessageBox().Shown().back().buttons, MessageButtons::Ok);
  }
  // Codes outside the table show nothing.
  const std::size_t shown = MessageBox().Shown().size();
  // Unlisted codes, among them values inside the range such as 5 and 17, show no box.
  for (int code : {0, 5, 17, 25, -1}) form->ShowMessage(code);
  EXPECT_EQ(MessageBox().Shown().size(), shown);
}

// ---- failed writes ----------------------------------------------------------------------

TEST_F(Header_, AFileThatCannotBeWrittenIsNamedInABox) {
  // Without the tournament folder, writing the tournament file must fail.
  std::filesystem::remove_all(drive_ / "Pirol_07/Turniere");
  TypeHeader({"", "Ohne Ordner", "", "", ""});
  // Five teams and a No to the return round pass every check, so the save reaches the write.
  form->textb_anzMannsch->SetText("5");
  form->checkb_V_R_n->Click();
  MessageBox().Expect("Speichern",
                      "Die Datei C:\\Pirol_07\\Turniere\\Ohne Ordner.rtf konnte nicht geschrieben werden.");
  // Kept so the test can show that the failed save leaves the window caption unchanged.
  const std::string caption = form->GetText();
  form->cb_ok_neuesTurnier->Click();
  // The save stops at the box: no question about the teams, and the caption
  // names no tournament that is not stored.
  EXPECT_EQ(MessageBox().Pending(), 0u);
  // Only the failure box is shown, so the teams question never follows it.
  EXPECT_EQ(MessageBox().Shown().size(), 1u);
  EXPECT_EQ(form->GetText(), caption);
  EXPECT_FALSE(form->form4->IsValid());
}

// A tournament file the user made read-only stays as it was and read-only;
// the save says so and stops there.
TEST_F(Header_, AReadOnlyTournamentFileIsNotReplaced) {
  const std::filesystem::path file = drive_ / "Pirol_07/Turniere/Gesperrt.rtf";
  LineBuffer old;
  // A ten-line file is written first so that saving again asks the overwrite question.
  old.SetText(Joined({" 5", " 2", " 1", " 0", " 0", "Gesperrt", "alt", "", "", ""}));
  ASSERT_TRUE(old.SaveToFile("C:\\Pirol_07\\Turniere\\Gesperrt.rtf"));
  // Read, but no write, permission for all three classes.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  // Kept to prove that the failed save leaves the content unchanged.
  const std::string before = FileText("C:\\Pirol_07\\Turniere\\Gesperrt.rtf");
  TypeHeader({"", "Gesperrt", "neu", "", ""});
  form->textb_anzMannsch->SetText("5");
  form->checkb_V_R_n->Click();
  // Overwrite is answered Yes, so the save reaches the write and fails there.
  MessageBox()
      .Expect("Speichern", "Ein Turnier mit diesem Namen ist bereits gespeichert. Wollen Sie es überschreiben?",
              MessageAnswer::Yes)
      .Expect("Speichern", "Die Datei C:\\Pirol_07\\Turniere\\Gesperrt.rtf konnte nicht geschrieben werden.");
  form->cb_ok_neuesTurnier->Click();
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(FileText("C:\\Pirol_07\\Turniere\\Gesperrt.rtf"), before);
  // Masked with perms::all so that bits outside rwx do not affect the comparison.
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                std::filesystem::perms::others_read);
  // "zwischen" goes with the tournament file: no form reads a header that is
  // stored nowhere else.
  EXPECT_FALSE(std::filesystem::exists(drive_ / "Pirol_07/zwischen"));
}

}  // namespace
}  // namespace pirol::testing
