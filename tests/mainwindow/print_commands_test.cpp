// The main window's print commands: the name check, the questions for a
// half of a tournament with return round, the print dialog's Cancel, the
// round list and the standings of a picked round with its print question.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "mainwindow/application.h"
#include "mainwindow/form1.h"
#include "resources/main_window_resources.h"
#include "support/drive_c.h"
#include "support/offscreen_qt.h"
#include "support/peeking_message_box.h"
#include "tournament/data_files.h"
#include "tournament/standings.h"
#include "ui/core/line_buffer.h"
#include "ui/core/text.h"
#include "ui/printer_canvas.h"
#include "ui/testing/scripted_services.h"

namespace pirol {
namespace {

namespace fs = std::filesystem;

using Command = bool (Form1::*)(WObject*, WEventData*);

// The tournament's name, used as the file stem for the teams and rounds files that OpenTournament
// and WriteRoundsOfFourTeams save, and expected again as a text on the printed intermediate
// result.
constexpr char kName[] = "Wintercup";
constexpr char kNameCaption[] = "Turniername";
// Compared verbatim with what the window shows, so this must match the command's own text
// character for character.
constexpr char kNameText[] = "Bitte erst Turnier eingeben /n oder ein bereits gespeichertes öffnen";
constexpr char kPrintCaption[] = "Drucken";
// The question asked after a round is picked from the round list, never by the menu command
// itself; tests expect it only after PickRound.
constexpr char kPrintQuestion[] = "Wollen Sie die Ergebnisse der Runde ausdrucken";

// Club names and start numbers as the teams file of the tests holds them;
// the start numbers differ from the slots so that a mix-up shows.
const char* const kClubs[] = {"EC Alpha", "ESV Bärnau", "EV Großköllnbach", "ESC Delta", "TSV Eching"};
// Slot 0 gets 11 and slot 3 gets 14, so the standings' second column reads "11" to "14" rather
// than 1 to 4; e.g. EV Großköllnbach in slot 2 shows "13".
int StartOf(int slot) { return 11 + slot; }

// A print dialog that always chooses a PDF file as the printer, drawn by
// the program's own printer canvas.
class PdfPrinter : public PrintService {
 public:
  // Installs itself as the print service and keeps the one it replaced; the destructor puts that
  // one back, so the replacement lasts exactly as long as this object.
  PdfPrinter() : previous_(SetPrintService(this)) {}
  ~PdfPrinter() override { SetPrintService(previous_); }
  // Stands for a dialog that answers OK every time; whether a job fails is decided only by the
  // path the canvas writes to.
  bool ShowPrintDialog(const WObject*) override { return true; }
  // Each job writes to the current value of path, so a test must set path before every command it
  // runs.
  std::unique_ptr<WCanvas> CreatePrinterCanvas() override { return WPrinterCanvas::ForPdf(path); }
  std::string path;

 private:
  PrintService* previous_;
};

class PrintCommands : public ::testing::Test {
 protected:
  // Builds a temporary drive with the teams and rounds folders and a copy of the installed mode
  // templates; the card commands read their schedule from those templates.
  void SetUp() override {
    EnsureOffscreenApplication();
    ASSERT_TRUE(driveC_.Make());
    drive_ = driveC_.Root();
    for (const char* dir : {"Pirol_07/Turniere/Mannschaften", "Pirol_07/Turniere/Runden"})
      fs::create_directories(drive_ / dir);
    fs::copy(fs::path(PIROL_SOURCE_DIR) / "installation/Pirol_07/Modi", drive_ / "Pirol_07/Modi");

    RegisterMainWindowResources();
    form_ = Form1::CreateMainForm();
    ASSERT_NE(form_, nullptr);
    // The main window object outlives the test: start it from nothing.
    form_->data = MainWindowData();
    // The abort flag and the abort text are cleared here because the intermediate-result note
    // depends on them; the global tournament name is emptied so that each test starts with the
    // name check failing.
    form_->tournamentAborted = 0;
    form_->abortRoundText.clear();
    tournamentName.clear();
    // The window must really be active, or the HasFocus checks later in the tests would fail
    // however the commands behaved.
    form_->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_->Widget()));
  }
  void TearDown() override {
    // The main window object is destroyed only if it still exists; then the global name is cleared
    // and the temporary drive is removed, so the next test sees none of this one's files.
    if (MainWindowObject().IsValid()) MainWindowObject().Destroy();
    Form1::ClearMainForm();
    tournamentName.clear();
    driveC_.Remove();
  }

  // An open tournament of the given mode whose teams file holds kClubs;
  // the window's record knows only the header, as after opening the file.
  void OpenTournament(int teams, int returnRound) {
    // Setting the global name is what lets the commands pass the name check.
    tournamentName = kName;
    // Only the header fields are set; roundCount and laneCount stay unknown, so the commands must
    // read the schedule and the teams from the files.
    form_->data.teamCount = teams;
    form_->data.returnRound = returnRound;
    form_->data.byeChoice = 0;
    TournamentData t;
    t.teamCount = teams;
    for (int s = 0; s < teams; ++s) {
      // The teams file holds the start numbers from StartOf, not the slot numbers, so a mix-up
      // between the two shows in the grid.
      t.startNumberText[s] = Format("%2d", StartOf(s));
      t.clubName[s] = kClubs[s];
      t.member1[s] = "Spieler " + std::to_string(s);
    }
    LineBuffer buf;
    WriteTeamsText(t, buf);
    ASSERT_TRUE(SaveTeamsFile(buf, kName));
  }

  // Results of 4 teams on 2 lanes in 3 rounds, per slot and round.
  void WriteRoundsOfFourTeams() {
    // Only teams, lanes and rounds are set; the schedule is left empty, so only the per-team sums
    // and one lane result go into the file.
    TournamentData t;
    t.teamCount = 4;
    t.laneCount = 2;
    t.roundCount = 3;
    // Rows are slots and columns are rounds; each round's plus and minus figures pair up between
    // opponents. Slot 2 after rounds 1 and 2: game points 2+2=4, plus 8+7=15, minus 3+6=9, Teiler
    // 15/9=1.6667, as in the first pick case.
    const int gp[4][3] = {{2, 0, 2}, {0, 2, 0}, {2, 2, 0}, {0, 0, 2}};
    const int plus[4][3] = {{10, 4, 9}, {5, 12, 1}, {8, 7, 2}, {3, 6, 9}};
    const int minus[4][3] = {{5, 9, 1}, {10, 4, 9}, {3, 6, 9}, {8, 7, 2}};
    for (int s = 0; s < 4; ++s)
      for (int r = 0; r < 3; ++r) {
        t.gamePoints[s][r] = gp[s][r];
        t.plusPoints[s][r] = plus[s][r];
        t.minusPoints[s][r] = minus[s][r];
      }
    // The only lane result in the file: 13:7 on lane 1 of round index 1. Picking round 2 must
    // print it, and picking other rounds must not.
    t.laneResultA[0][1] = 13;
    t.laneResultB[0][1] = 7;
    LineBuffer buf;
    WriteRoundsText(t, buf);
    ASSERT_TRUE(SaveRoundsFile(buf, kName));
  }

  // Calls a menu handler the way the menu does, with no sender and no event data; the handler's
  // bool return is what the tests check.
  bool Run(Command command) { return (form_->*command)(nullptr, nullptr); }

  // What a user's click on an item of the round list does.
  void PickRound(int index) {
    // Changing the row on the Qt widget itself raises the list's change event, as a user's click
    // does; SetSelectedIndex does not raise it.
    auto* list = qobject_cast<QListWidget*>(form_->listbox_haupt->Widget());
    ASSERT_NE(list, nullptr);
    list->setCurrentRow(index);
  }

  std::vector<WWindow*> SetupControls() const {
    Form1& f = *form_;
    // The 20 set-up controls of the header. SetupControlsShown gives 20 when the set-up is visible
    // and 0 while the standings grid has replaced it.
    return {f.label_7,      f.textb_anzMannsch, f.label_8,      f.label_9,      f.label_10,
            f.groupb_2,     f.checkb_V_R_j,     f.checkb_V_R_n, f.label_drehen, f.label_dr_n,
            f.label_dr_j,   f.checkb_dr_n,      f.checkb_dr_j,  f.rahmen_rueck, f.label_auss,
            f.label_auss_n, f.label_auss_z,     f.checkb_auss_n, f.checkb_auss_z, f.rahmen_auss};
  }
  int SetupControlsShown() const {
    int n = 0;
    for (WWindow* w : SetupControls()) n += w->GetVisible() ? 1 : 0;
    return n;
  }

  // The canvas record of the scripted print dialog. It piles up across commands until Clear is
  // called, which is why the cases clear it first.
  const CanvasRecord& Printed() const { return services_.printDialog.Record(); }

  // The distinct texts drawn at x, e.g. the round numbers of the cards.
  std::set<std::string> TextsAtX(int x) const {
    // The set merges repeats: a round number drawn on several cards counts once.
    std::set<std::string> out;
    for (const DrawnText& t : Printed().texts)
      if (t.x == x) out.insert(t.text);
    return out;
  }

  TempDriveC driveC_;
  fs::path drive_;
  testing::GTestScriptedServices services_;
  Form1* form_ = nullptr;
};

// ---- the name check --------------------------------------------------------

TEST_F(PrintCommands, EveryCommandRefusesWhileNoTournamentIsOpen) {
  // The three print commands that all start with the name check.
  const std::pair<const char*, Command> commands[] = {
      {"score cards", &Form1::menu_Wertungskarten_drucken_Click},
      {"turn cards", &Form1::menu_Kehrkarten_drucken_Click},
      {"intermediate result", &Form1::menu_Zwischenergebnisse_drucken_Click},
  };
  // The header has a mode, but the global name is empty after SetUp, so each command must stop at
  // the name check.
  form_->data.teamCount = 4;
  form_->data.returnRound = 1;
  for (const auto& [what, command] : commands) {
    SCOPED_TRACE(what);
    // Focus starts on the date box so that moving focus to the name box is shown to be the
    // command's doing.
    form_->textb_datum->SetFocus();
    services_.messageBox.Expect(kNameCaption, kNameText);
    // On refusal these handlers return true; on the path where they go on, the other tests expect
    // false.
    EXPECT_TRUE(Run(command));
    services_.messageBox.VerifyAllShown();
    EXPECT_EQ(services_.messageBox.Shown().back().icon, MessageIcon::Exclamation);
    EXPECT_TRUE(form_->textb_turniername->HasFocus());
    EXPECT_FALSE(form_->listbox_haupt->GetVisible());
    EXPECT_EQ(form_->listbox_haupt->GetCount(), 0);
  }
  // Counted across all three commands: none of them reached the print dialog.
  EXPECT_EQ(services_.printDialog.DialogsShown(), 0);
}

// ---- the card commands -----------------------------------------------------

struct CardCase {
  const char* what;
  bool scoreCards;
  int returnRound;
  std::vector<MessageAnswer> answers;  // to the questions, in order
  std::set<std::string> rounds;        // round numbers on the cards
  // separate and half are the form's flags expected after the command: 0/0 when no half was
  // chosen, 1/1 for the first half, 1/2 for the return half.
  int separate;
  int half;
};

// Formats each round number as two places, as the cards print it; RoundTexts(1, 3) gives {" 1", "
// 2", " 3"}.
std::set<std::string> RoundTexts(int from, int to) {
  std::set<std::string> out;
  for (int r = from; r <= to; ++r) out.insert(Format("%2d", r));
  return out;
}

TEST_F(PrintCommands, CardCommandsAskForAHalfOnlyWithAReturnRound) {
  using A = MessageAnswer;
  // Four teams play 3 rounds, or 6 with the return round. Without a return round no question is
  // asked; the second question comes only after Yes to the first.
  const CardCase cases[] = {
      {"score cards, single round robin", true, 0, {}, RoundTexts(1, 3), 0, 0},
      {"score cards, No: all rounds", true, 1, {A::No}, RoundTexts(1, 6), 0, 0},
      {"score cards, Yes, Yes: first half", true, 1, {A::Yes, A::Yes}, RoundTexts(1, 3), 1, 1},
      {"score cards, Yes, No: return half", true, 1, {A::Yes, A::No}, RoundTexts(4, 6), 1, 2},
      {"turn cards, single round robin", false, 0, {}, RoundTexts(1, 3), 0, 0},
      {"turn cards, No: all rounds", false, 1, {A::No}, RoundTexts(1, 6), 0, 0},
      {"turn cards, Yes, Yes: first half", false, 1, {A::Yes, A::Yes}, RoundTexts(1, 3), 1, 1},
      {"turn cards, Yes, No: return half", false, 1, {A::Yes, A::No}, RoundTexts(4, 6), 1, 2},
  };
  for (const CardCase& c : cases) {
    SCOPED_TRACE(c.what);
    OpenTournament(4, c.returnRound);
    // Keeps earlier cases' drawings out of this case's checks.
    services_.printDialog.Record().Clear();
    // Answers of an earlier command must not carry over.
    form_->scoreCardsSeparate = form_->turnCardsSeparate = 1;
    // Both flags start at 1, so the No case proves that the command sets them back to 0.
    form_->scoreCardHalf = form_->turnCardHalf = 1;

    const std::string kind = c.scoreCards ? "Wertungskarten" : "Kehrkarten";
    // Questions are scripted in the order they must appear. The number of answers decides how many
    // boxes the command may show.
    if (!c.answers.empty())
      services_.messageBox.Expect(kind, "Sollen die " + kind + " für die Vor- und Rückrunde getrennt ausgedruckt werden",
                                  c.answers[0]);
    if (c.answers.size() > 1)
      services_.messageBox.Expect("Vor- Rückrunde " + kind,
                                  "Sollen die " + kind + " für die Vorunde gedruckt werden\nklicken Sie  ' j a '  an\n\n"
                                  "Wenn Sie  ' n e i n '  anklicken, werden die " + kind + " für die\nRückrunde gedruckt",
                                  c.answers[1]);
    EXPECT_FALSE(Run(c.scoreCards ? &Form1::menu_Wertungskarten_drucken_Click : &Form1::menu_Kehrkarten_drucken_Click));
    services_.messageBox.VerifyAllShown();
    for (const MessageBoxRequest& shown : services_.messageBox.Shown()) {
      EXPECT_EQ(shown.icon, MessageIcon::Question);
      EXPECT_EQ(shown.buttons, MessageButtons::YesNo);
    }

    // One job, named after the kind of card and ended. The round numbers drawn in the card column
    // must be exactly the chosen half or all rounds.
    ASSERT_EQ(Printed().documents.size(), 1u);
    EXPECT_EQ(Printed().documents[0].name, kind);
    EXPECT_TRUE(Printed().documents[0].ended);
    EXPECT_EQ(TextsAtX(c.scoreCards ? 1550 : 2872), c.rounds);
    // Teams and schedule were read from the files: the record knew neither.
    EXPECT_NE(Printed().FindText("EV Großköllnbach"), nullptr);
    // The round count came from the mode template, because OpenTournament never set it.
    EXPECT_EQ(form_->data.roundCount, c.returnRound ? 6 : 3);
    EXPECT_EQ(c.scoreCards ? form_->scoreCardsSeparate : form_->turnCardsSeparate, c.separate);
    EXPECT_EQ(c.scoreCards ? form_->scoreCardHalf : form_->turnCardHalf, c.half);
  }
}

// Printing twice with the teams file changed in between shows that each command reads the file
// again instead of reusing what it read before.
TEST_F(PrintCommands, CardsShowTheTeamsFileAsItIsWhenTheyArePrinted) {
  OpenTournament(4, 0);
  EXPECT_FALSE(Run(&Form1::menu_Wertungskarten_drucken_Click));
  // Another window renames a club in the teams file.
  LineBuffer buf;
  ASSERT_TRUE(LoadTeamsFile(buf, kName));
  TournamentData t;
  t.teamCount = 4;
  ReadTeams(t, buf);
  t.clubName[0] = "EC Alpha n_a";
  WriteTeamsText(t, buf);
  ASSERT_TRUE(SaveTeamsFile(buf, kName));
  // Cleared so that FindText can only see the second printout.
  services_.printDialog.Record().Clear();
  EXPECT_FALSE(Run(&Form1::menu_Kehrkarten_drucken_Click));
  EXPECT_NE(Printed().FindText("EC Alpha n_a"), nullptr);
}

// ---- Cancel in the print dialog --------------------------------------------

TEST_F(PrintCommands, CancelPrintsNothingAndTheDialogServesTheNextPrintout) {
  struct Case {
    const char* what;
    Command command;
    bool picksRound;
    const char* document;
  };
  const Case cases[] = {
      {"score cards", &Form1::menu_Wertungskarten_drucken_Click, false, "Wertungskarten"},
      {"turn cards", &Form1::menu_Kehrkarten_drucken_Click, false, "Kehrkarten"},
      {"intermediate result", &Form1::menu_Zwischenergebnisse_drucken_Click, true, "Zwischenergebnis"},
  };
  OpenTournament(4, 0);
  WriteRoundsOfFourTeams();
  // DialogsShown is not reset by Record().Clear(), so the expected count runs on across all cases.
  int dialogs = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    services_.printDialog.Record().Clear();
    // Cancel first, then OK, for each command; after the pair exactly one document must be left.
    for (bool ok : {false, true}) {
      services_.printDialog.Answer(ok);
      EXPECT_FALSE(Run(c.command));
      // The intermediate result only shows the list. The dialog comes after the pick and the Yes
      // answer, so the question is scripted before PickRound.
      if (c.picksRound) {
        services_.messageBox.Expect(kPrintCaption, kPrintQuestion, MessageAnswer::Yes);
        PickRound(0);
        services_.messageBox.VerifyAllShown();
      }
      // The dialog shows once per run, whether it answers Cancel or OK.
      EXPECT_EQ(services_.printDialog.DialogsShown(), ++dialogs);
      EXPECT_EQ(Printed().documents.size(), ok ? 1u : 0u);
      // Cancel must leave neither a document nor a drawn text.
      EXPECT_EQ(Printed().texts.empty(), !ok);
    }
    ASSERT_EQ(Printed().documents.size(), 1u);
    EXPECT_EQ(Printed().documents[0].name, c.document);
  }
}

// ---- a job the printer cannot take -----------------------------------------

TEST_F(PrintCommands, AJobThatCannotStartIsToldAndAGoodOneIsNot) {
  struct Case {
    const char* what;
    Command command;
    bool picksRound;
    const char* document;
    const char* text;
  };
  const Case cases[] = {
      {"score cards", &Form1::menu_Wertungskarten_drucken_Click, false, "Wertungskarten",
       "Die Wertungskarten konnten nicht gedruckt werden."},
      {"turn cards", &Form1::menu_Kehrkarten_drucken_Click, false, "Kehrkarten",
       "Die Kehrkarten konnten nicht gedruckt werden."},
      {"intermediate result", &Form1::menu_Zwischenergebnisse_drucken_Click, true, "Zwischenergebnis",
       "Das Zwischenergebnis konnte nicht gedruckt werden."},
  };
  OpenTournament(4, 0);
  WriteRoundsOfFourTeams();
  // For this test every job goes through a real PDF canvas in place of the scripted dialog; the
  // scripted record stays unused.
  PdfPrinter printer;
  for (const Case& c : cases) {
    for (bool folderExists : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (folderExists ? ", into a folder" : ", into no folder"));
      // Without a folder name the file lies directly in the drive's root. With "kein Ordner", a
      // folder that is never created, the PDF job cannot start.
      const fs::path pdf = drive_ / (folderExists ? "" : "kein Ordner") / (std::string(c.document) + ".pdf");
      printer.path = pdf.string();
      if (c.picksRound) services_.messageBox.Expect(kPrintCaption, kPrintQuestion, MessageAnswer::Yes);
      // The failure message is titled with the document's name. For the intermediate result it
      // follows the print question.
      if (!folderExists) services_.messageBox.Expect(c.document, c.text);
      EXPECT_FALSE(Run(c.command));
      if (c.picksRound) PickRound(0);
      services_.messageBox.VerifyAllShown();
      // After a good intermediate result, the last box shown is the print question with its
      // question icon.
      EXPECT_EQ(services_.messageBox.Shown().back().icon,
                folderExists && c.picksRound ? MessageIcon::Question : MessageIcon::Exclamation);
      EXPECT_EQ(fs::exists(pdf), folderExists);
      // A written PDF must be larger than 1000 bytes. When no file is expected, the value 1001
      // lets the check pass.
      EXPECT_GT(folderExists ? fs::file_size(pdf) : 1001u, 1000u);
    }
  }
  // Neither outcome leaves the window in another state than printing does.
  EXPECT_FALSE(form_->listbox_haupt->GetVisible());
  // All 20 set-up controls are visible again and the list is hidden.
  EXPECT_EQ(SetupControlsShown(), 20);
}

// ---- the round list --------------------------------------------------------

TEST_F(PrintCommands, RoundListNamesEveryRoundWithItsNumberInTwoPlaces) {
  // Five teams with return round: ten rounds.
  OpenTournament(5, 1);
  // Focus starts on the date box so that focus on the list is shown to come from the command.
  form_->textb_datum->SetFocus();
  for (int pass = 0; pass < 2; ++pass) {  // a second call lists the rounds once
    EXPECT_FALSE(Run(&Form1::menu_Zwischenergebnisse_drucken_Click));
    // Five teams with a return round give 5×2 = 10 rounds, and a second call must not double the
    // list to 20.
    ASSERT_EQ(form_->listbox_haupt->GetCount(), 10);
    // Numbers take two places, so round 10 reads "Runde10" with no space, while round 1 reads
    // "Runde 1".
    const std::pair<int, const char*> items[] = {{0, "Runde 1"}, {1, "Runde 2"}, {8, "Runde 9"}, {9, "Runde10"}};
    for (const auto& [index, text] : items) EXPECT_EQ(form_->listbox_haupt->GetString(index), text);
    EXPECT_TRUE(form_->listbox_haupt->GetVisible());
    EXPECT_TRUE(form_->listbox_haupt->HasFocus());
    // Nothing is selected, so no pick event has fired and no standings were summed.
    EXPECT_EQ(form_->listbox_haupt->GetSelectedIndex(), -1);
  }
  // Showing the list picks nothing and prints nothing.
  EXPECT_FALSE(form_->grid_hauptfenster->GetVisible());
  EXPECT_EQ(SetupControlsShown(), 20);
  EXPECT_EQ(services_.printDialog.DialogsShown(), 0);
}

// ---- picking a round -------------------------------------------------------

struct PickCase {
  const char* what;
  int round;                      // 0-based
  MessageAnswer answer;
  // Each row is rank, start number, club, game points, plus, minus and Teiler with four decimals.
  // Rows are ordered by game points, then by Teiler.
  std::vector<GridRowTexts> grid;  // the ranked rows, worked out by hand
};

TEST_F(PrintCommands, PickingARoundShowsItsStandingsAsksAndHidesThemAgain) {
  using A = MessageAnswer;
  const PickCase cases[] = {
      // After rounds 1 and 2: Großköllnbach 4; Bärnau and Alpha 2 each,
      // Bärnau ahead by Teiler 17/14 against 14/14; Delta 0.
      {"round 2, Yes",
       1,
       A::Yes,
       {{" 1", "13", "EV Großköllnbach", " 4", "15", " 9", "1.6667"},
        {" 2", "12", "ESV Bärnau", " 2", "17", "14", "1.2143"},
        {" 3", "11", "EC Alpha", " 2", "14", "14", "1.0000"},
        {" 4", "14", "ESC Delta", " 0", " 9", "15", "0.6000"}}},
      // All three rounds: Alpha 4 (23/15) before Großköllnbach 4 (17/18),
      // Delta 2 (18/17) before Bärnau 2 (18/23).
      {"round 3, No",
       2,
       A::No,
       {{" 1", "11", "EC Alpha", " 4", "23", "15", "1.5333"},
        {" 2", "13", "EV Großköllnbach", " 4", "17", "18", "0.9444"},
        {" 3", "14", "ESC Delta", " 2", "18", "17", "1.0588"},
        {" 4", "12", "ESV Bärnau", " 2", "18", "23", "0.7826"}}},
  };
  OpenTournament(4, 0);
  WriteRoundsOfFourTeams();
  // Lets the test look at the window while a box is up, through the peek callback, before the
  // scripted answer is given.
  PeekingMessageBox peeking(&services_.messageBox);
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.what);
    services_.printDialog.Record().Clear();
    // Taken before the command, because the dialog count is never reset.
    const int dialogsBefore = services_.printDialog.DialogsShown();
    EXPECT_FALSE(Run(&Form1::menu_Zwischenergebnisse_drucken_Click));

    bool asked = false;
    // Set anew for each case and capturing c by reference, so the checks inside refer to the
    // current case.
    peeking.peek = [&](const MessageBoxRequest& r) {
      asked = true;
      EXPECT_EQ(r.icon, MessageIcon::Question);
      EXPECT_EQ(r.buttons, MessageButtons::YesNo);
      // While the question is up: the grid with the ranked rows, no set-up.
      EXPECT_TRUE(form_->grid_hauptfenster->GetVisible());
      EXPECT_EQ(SetupControlsShown(), 0);
      for (int col = 0; col < kStandingsColumns; ++col)
        EXPECT_EQ(form_->grid_hauptfenster->GetColumnTitle(col), kStandingsColumnTitles[col]);
      for (std::size_t row = 0; row < c.grid.size(); ++row)
        for (int col = 0; col < kStandingsColumns; ++col)
          EXPECT_EQ(form_->grid_hauptfenster->GetCellText(static_cast<int>(row), col), c.grid[row][col])
              << "row " << row << " column " << col;
    };
    services_.messageBox.Expect(kPrintCaption, kPrintQuestion, c.answer);
    PickRound(c.round);
    services_.messageBox.VerifyAllShown();
    EXPECT_TRUE(asked);
    // lastRound holds the 0-based index of the picked round.
    EXPECT_EQ(form_->data.lastRound, c.round);

    // Whatever the answer: list and grid hidden, set-up back, focus on the club box.
    EXPECT_FALSE(form_->listbox_haupt->GetVisible());
    EXPECT_FALSE(form_->grid_hauptfenster->GetVisible());
    EXPECT_EQ(SetupControlsShown(), 20);
    EXPECT_TRUE(form_->textb_ausrichter->HasFocus());

    if (c.answer == A::Yes) {
      EXPECT_EQ(services_.printDialog.DialogsShown(), dialogsBefore + 1);
      ASSERT_EQ(Printed().documents.size(), 1u);
      EXPECT_EQ(Printed().documents[0].name, "Zwischenergebnis");
      // The heading counts rounds from 1: index 1 prints "nach 2. Runde".
      const std::string heading = "Zwischenergebnis nach " + std::to_string(c.round + 1) + ". Runde";
      EXPECT_NE(Printed().FindText(heading), nullptr);
      EXPECT_NE(Printed().FindText(kName), nullptr);
      // The standings rows are the grid's rows, from y 1400 down.
      for (std::size_t row = 0; row < c.grid.size(); ++row) {
        const DrawnText* name = Printed().FindText(c.grid[row][2]);
        ASSERT_NE(name, nullptr);
        // Rows are 200 apart: the third row of the ranking stands at y 1800.
        EXPECT_EQ(name->y, 1400 + 200 * static_cast<int>(row));
      }
      // The round's own lane result from the rounds file: lane 1 at y 2700.
      bool laneResult = false;
      // Only round index 1 has a lane result (13:7 on lane 1), so the text "13" at x 3100, y 2700
      // appears only when that round is picked.
      for (const DrawnText& t : Printed().texts) laneResult |= t.x == 3100 && t.y == 2700 && t.text == "13";
      EXPECT_EQ(laneResult, c.round == 1);
    } else {
      EXPECT_EQ(services_.printDialog.DialogsShown(), dialogsBefore);
      EXPECT_TRUE(Printed().documents.empty());
    }
  }
}

TEST_F(PrintCommands, IntermediateResultCarriesTheMainWindowsNote) {
  struct Case {
    const char* what;
    int aborted;
    const char* note;
  };
  const Case cases[] = {
      {"marker only", 0, "ESC Delta  wurde disqualifiziert!"},
      {"abort wins", 1, "Turnier 2 Runden abgebrochen!"},
  };
  OpenTournament(4, 0);
  WriteRoundsOfFourTeams();
  LineBuffer buf;
  ASSERT_TRUE(LoadTeamsFile(buf, kName));
  TournamentData t;
  t.teamCount = 4;
  ReadTeams(t, buf);
  // The marker is appended to slot 3's club name in the teams file, which gives ESC Delta's
  // disqualification note in the first case.
  t.clubName[3] += " d_q";
  WriteTeamsText(t, buf);
  ASSERT_TRUE(SaveTeamsFile(buf, kName));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    services_.printDialog.Record().Clear();
    // With the abort flag set, the abort note with abortRoundText appears in place of the
    // disqualification note.
    form_->tournamentAborted = c.aborted;
    form_->abortRoundText = "2";
    EXPECT_FALSE(Run(&Form1::menu_Zwischenergebnisse_drucken_Click));
    services_.messageBox.Expect(kPrintCaption, kPrintQuestion, MessageAnswer::Yes);
    PickRound(1);
    services_.messageBox.VerifyAllShown();
    const DrawnText* note = Printed().FindText(c.note);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->x, 350);
    // 4 teams, 2 lanes, no byes: the note stands at 3500.
    EXPECT_EQ(note->y, 3500);
  }
}

TEST_F(PrintCommands, TakingTheHighlightAwayPicksNoRound) {
  OpenTournament(4, 0);
  WriteRoundsOfFourTeams();
  EXPECT_FALSE(Run(&Form1::menu_Zwischenergebnisse_drucken_Click));
  // 7 is no index in this four-team list, so it stays 7 only if no pick was handled.
  form_->data.lastRound = 7;
  form_->listbox_haupt->SetSelectedIndex(1);  // by the program: no event
  auto* list = qobject_cast<QListWidget*>(form_->listbox_haupt->Widget());
  ASSERT_NE(list, nullptr);
  list->clearSelection();  // by the user: an event without a round
  // No question (the scripted box fails on any), nothing summed or shown.
  EXPECT_EQ(form_->data.lastRound, 7);
  EXPECT_TRUE(form_->listbox_haupt->GetVisible());
  EXPECT_FALSE(form_->grid_hauptfenster->GetVisible());
  EXPECT_EQ(SetupControlsShown(), 20);
  // The list still serves the next pick.
  services_.messageBox.Expect(kPrintCaption, kPrintQuestion, MessageAnswer::No);
  PickRound(0);
  services_.messageBox.VerifyAllShown();
  // The next real pick is handled normally: the list item at row 0 sets lastRound to 0.
  EXPECT_EQ(form_->data.lastRound, 0);
}

}  // namespace
}  // namespace pirol
