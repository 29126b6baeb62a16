// The mode editor through its window: the template, the lines that "ok",
// "ok Bahn" and "ok Runde" append, the focus, the hidden bye boxes, the save
// dialog and caption, and a template that the schedule reader takes.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <vector>

#include "editors/form2.h"
#include "editors_test_support.h"
#include "resources/form2_resources.h"
#include "tournament/mode_table.h"
#include "tournament/schedule.h"
#include "ui/core/layout_units.h"
#include "ui/core/line_buffer.h"

namespace pirol::testing {
namespace {

// Each test gets a new Form2 window built from its resource. The window exists only after the base
// set-up has made the offscreen application, the private drive and the scripted services.
class Form2Test : public EditorTest {
 protected:
  // The base set-up must run first, because creating the window needs the application, and the
  // dialogs it may open need the scripted services.
  void SetUp() override {
    EditorTest::SetUp();
    form = std::make_unique<Form2>();
    ASSERT_TRUE(form->CreateWindowFromResource(nullptr));
  }
  // The form is destroyed before the base tear-down resets the services and removes the drive.
  // This way the window never outlives the objects it uses.
  void TearDown() override {
    form.reset();
    EditorTest::TearDown();
  }

  // The counts are entered with real key clicks and the "ok" button is clicked. The tests that
  // follow expect this to set round and lane to 1, hide the bye boxes above the count and move the
  // focus to txt_ansch.
  void Counts(const std::string& lanes, const std::string& rounds, const std::string& byes) {
    Type(form->txt_anzBahnen, lanes);
    Type(form->txt_anzRunden, rounds);
    Type(form->txt_anzAussetzer, byes);
    Click(form->cb_Eingaben_Modus);
  }
  // One lane as the user does it: both numbers typed, then "ok Bahn".
  void Lane(const std::string& first, const std::string& opponent) {
    // Type adds key clicks to whatever the box already holds. A second lane works only because "ok
    // Bahn" empties txt_ansch, as the line-by-line test checks.
    Type(form->txt_ansch, first);
    Type(form->txt_gegner, opponent);
    Click(form->cb_Bahn);
  }
  // The editor's text is split with the same line store the program reads templates with. A text
  // whose every line ends in a break yields one empty line after the last break; it is dropped, so
  // four written lines compare as four entries.
  std::vector<std::string> Lines() const {
    LineBuffer b;
    b.SetText(form->rtb_5_einf->GetText());
    std::vector<std::string> lines;
    for (int k = 0; k < b.LineCount(); ++k) lines.push_back(b.GetLine(k));
    if (!lines.empty() && lines.back().empty()) lines.pop_back();  // after the last break
    return lines;
  }

  // The form is held by pointer so that a test can replace the whole window with a fresh one, as
  // the bye-count cases do.
  std::unique_ptr<Form2> form;
};

TEST_F(Form2Test, WindowAndControlsAsTheTemplateSays) {
  const DialogTemplate& t = Form2DialogTemplate();
  EXPECT_EQ(form->GetText(), "Modus eingeben");
  EXPECT_EQ(form->GetName(), "Form2");
  EXPECT_FALSE(form->IsMaximized());
  ASSERT_EQ(form->Controls().size(), t.items.size());
  int right = 0, bottom = 0;
  for (const DialogItem& item : t.items) {
    SCOPED_TRACE(item.name);
    WControl* c = form->ControlById(item.id);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->Widget(), nullptr);
    EXPECT_EQ(c->Widget()->objectName().toStdString(), item.name);
    EXPECT_EQ(c->GetText(), item.text);
    EXPECT_TRUE(c->Widget()->isVisible());
    EXPECT_EQ(c->Widget()->x(), DialogUnitsToPixelsX(item.x));
    EXPECT_EQ(c->Widget()->y(), DialogUnitsToPixelsY(item.y));
    if (auto* e = qobject_cast<QLineEdit*>(c->Widget())) {
      // Line edits with dialog ids up to 109 must be centred and later ones left-aligned. Every
      // line edit must take the focus both by Tab and by click.
      EXPECT_EQ(e->alignment() & Qt::AlignHorizontal_Mask, item.id <= 109 ? Qt::AlignHCenter : Qt::AlignLeft);
      EXPECT_EQ(e->focusPolicy(), Qt::StrongFocus);
    }
    if (auto* b = qobject_cast<QPushButton*>(c->Widget())) {
      // No button may be default or autoDefault. Return is then left to whichever widget has the
      // focus.
      EXPECT_FALSE(b->isDefault());
      EXPECT_FALSE(b->autoDefault());
    }
    // The farthest right and bottom edges of all items are gathered in dialog units. They show
    // that the controls extend past the window's starting size.
    right = std::max(right, item.x + item.w);
    bottom = std::max(bottom, item.y + item.h);
  }
  // The controls reach beyond the window's first size.
  EXPECT_EQ(right, 365);
  EXPECT_EQ(bottom, 291);
  EXPECT_GT(DialogUnitsToPixelsY(bottom), form->Widget()->height());
  // The text area is not a Tab stop, so the focus walk below passes over it.
  EXPECT_NE(form->rtb_5_einf->Widget()->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(form->rtb_5_einf->GetFont(), "10.Arial");
  // Tab order follows the dialog ids.
  QWidget* w = form->txt_anzBahnen->Widget();
  std::vector<std::string> order;
  // The walk takes fourteen steps along the focus chain from the first count box and keeps only
  // widgets that take strong focus. The first three must be the count boxes in id order.
  for (int k = 0; k < 14; ++k, w = w->nextInFocusChain())
    if (w->focusPolicy() == Qt::StrongFocus) order.push_back(w->objectName().toStdString());
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(order[0], "txt_anzBahnen");
  EXPECT_EQ(order[1], "txt_anzRunden");
  EXPECT_EQ(order[2], "txt_anzAussetzer");
}

TEST_F(Form2Test, TwoLanesThreeRoundsOneByeLineByLine) {
  Counts("2", "3", "1");
  EXPECT_EQ(form->txt_Runde->GetText(), "1");
  EXPECT_EQ(form->txt_bahn->GetText(), "1");
  EXPECT_EQ(FocusName(*form), "txt_ansch");
  // Only the first bye box and its label stay.
  EXPECT_TRUE(form->txt_aussetzer1->GetVisible());
  EXPECT_TRUE(form->lbl_aussetzer1->GetVisible());
  for (WWindow* hidden : std::vector<WWindow*>{form->txt_aussetzer2, form->txt_aussetzer3, form->lbl_aussetzer2,
                                               form->lbl_aussetzer3})
    EXPECT_FALSE(hidden->GetVisible()) << hidden->GetName();

  // The array is indexed as games[round][lane][first or opponent]. The byes hold one number per
  // round.
  const char* games[3][2][2] = {{{"1", "2"}, {"3", "4"}}, {{"5", "1"}, {"2", "3"}}, {{"4", "5"}, {"1", "3"}}};
  const char* byes[3] = {"5", "4", "2"};
  for (int r = 0; r < 3; ++r) {
    Lane(games[r][0][0], games[r][0][1]);
    EXPECT_EQ(form->txt_bahn->GetText(), "2");
    EXPECT_EQ(form->txt_ansch->GetText(), "");
    EXPECT_EQ(FocusName(*form), "txt_ansch");
    Lane(games[r][1][0], games[r][1][1]);
    // After the last lane the first bye box takes the focus.
    EXPECT_EQ(FocusName(*form), "txt_aussetzer1");
    Type(form->txt_aussetzer1, byes[r]);
    Click(form->cb_Modus);
  }
  EXPECT_EQ(FocusName(*form), "cb_speichern");
  // Each round writes its round number, then lane number, first team and opponent for each lane,
  // then the bye. For round 1 that gives 1; 1,1,2; 2,3,4; 5, which is eight lines.
  const std::vector<std::string> expected = {
      "1", "1", "1", "2", "2", "3", "4", "5",  //
      "2", "1", "5", "1", "2", "2", "3", "4",  //
      "3", "1", "4", "5", "2", "1", "3", "2",
  };
  EXPECT_EQ(Lines(), expected);
  // The caret rests at the end of the text.
  auto* edit = qobject_cast<QPlainTextEdit*>(form->rtb_5_einf->Widget());
  // characterCount includes the document's closing paragraph separator, so a caret at the end of
  // the text stands one position before it.
  EXPECT_EQ(edit->textCursor().position(), edit->document()->characterCount() - 1);
}

// A case gives the typed bye count, how many of the three boxes and labels stay visible, where the
// focus goes after the only lane, and how many bye lines the round writes.
struct ByeCase {
  const char* byes;
  int visibleBoxes;  // of the three
  const char* focusAfterLastLane;
  int byeLines;
};

TEST_F(Form2Test, ByeCountHidesBoxesAndSetsFocusAndLines) {
  // An empty count behaves like 0. With "4", all three boxes show and are filled, yet the round is
  // expected to write no bye lines.
  const ByeCase cases[] = {
      {"0", 0, "cb_Modus", 0}, {"", 0, "cb_Modus", 0}, {"1", 1, "txt_aussetzer1", 1},
      {"2", 2, "txt_aussetzer1", 2}, {"3", 3, "txt_aussetzer1", 3}, {"4", 3, "txt_aussetzer1", 0},
  };
  for (const ByeCase& c : cases) {
    SCOPED_TRACE(std::string("byes '") + c.byes + "'");
    // The window is rebuilt for each case because hidden boxes and typed counts would carry over.
    form.reset(new Form2);
    ASSERT_TRUE(form->CreateWindowFromResource(nullptr));
    // One lane and two rounds make the single Lane call the last lane of round 1. That is why the
    // focus moves on to the bye box or to "ok Runde".
    Counts("1", "2", c.byes);
    WTextBox* boxes[] = {form->txt_aussetzer1, form->txt_aussetzer2, form->txt_aussetzer3};
    WLabel* labels[] = {form->lbl_aussetzer1, form->lbl_aussetzer2, form->lbl_aussetzer3};
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(boxes[k]->GetVisible(), k < c.visibleBoxes);
      EXPECT_EQ(labels[k]->GetVisible(), k < c.visibleBoxes);
    }
    Lane("7", "8");
    EXPECT_EQ(FocusName(*form), c.focusAfterLastLane);
    // The visible boxes are filled with 4, 5 and 6 so that each bye line can be matched to its
    // box.
    for (int k = 0; k < c.visibleBoxes; ++k) boxes[k]->SetText(std::to_string(k + 4));
    Click(form->cb_Modus);
    // Round 1: round line, one lane, the byes; then the line of round 2.
    const std::vector<std::string> lines = Lines();
    // Round 1 writes "1", then lane "1", "7", "8", so four lines, then the bye lines, then "2" for
    // the next round. With two byes that is 4 + 2 + 1 = 7 lines.
    ASSERT_EQ(lines.size(), 4u + c.byeLines + 1);
    for (int k = 0; k < c.byeLines; ++k) EXPECT_EQ(lines[4 + k], std::to_string(k + 4));
    EXPECT_EQ(lines.back(), "2");
    EXPECT_EQ(FocusName(*form), "txt_ansch");
  }
}

// Click() is called directly, without a mouse event. When the lane is 1, the round line comes
// before the lane, so each press writes 1, then 1, 1, 2. That gives the doubled block of eight
// lines.
TEST_F(Form2Test, OkBahnTwiceOnTheFirstLaneWritesItTwice) {
  Counts("2", "1", "0");
  Type(form->txt_ansch, "1");
  Type(form->txt_gegner, "2");
  form->cb_Bahn->Click();
  // The user puts lane 1 back and presses again: nothing prevents it.
  form->txt_bahn->SetText("1");
  form->txt_ansch->SetText("1");
  form->txt_gegner->SetText("2");
  form->cb_Bahn->Click();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"1", "1", "1", "2", "1", "1", "1", "2"}));
}

// The save dialog is answered with a cancel. The caption still becomes "Modus", the drive stays
// empty, and the four lines of round 1 remain in the editor.
TEST_F(Form2Test, SaveCancelledWritesNothingAndCaptionReadsModus) {
  Counts("1", "1", "0");
  Lane("1", "2");
  services->fileDialog.Expect(true, std::nullopt);
  Click(form->cb_speichern);
  EXPECT_EQ(form->GetText(), "Modus");
  ASSERT_EQ(services->fileDialog.Shown().size(), 1u);
  const FileDialogRequest& r = services->fileDialog.Shown()[0];
  EXPECT_TRUE(r.save);
  EXPECT_EQ(r.initialDir, "C:\\");
  EXPECT_EQ(r.fileName, ".\\*.rtf");
  EXPECT_EQ(r.owner, form.get());
  EXPECT_TRUE(std::filesystem::is_empty(drive));
  // The text stays for the next try.
  EXPECT_EQ(Lines().size(), 4u);
}

// The caption becomes "Modus" followed by the chosen file's name without folder or extension.
TEST_F(Form2Test, SaveWritesTheTextAndNamesTheFileInTheCaption) {
  Counts("1", "1", "0");
  Lane("1", "2");
  services->fileDialog.Expect(true, std::string("C:\\Vorlagen Test.rtf"));
  Click(form->cb_speichern);
  EXPECT_EQ(form->GetText(), "ModusVorlagen Test");
  EXPECT_EQ(FileText("C:\\Vorlagen Test.rtf"), Joined({"1", "1", "1", "2"}));
  // Saving again presets the pattern again and replaces the file.
  form->rtb_5_einf->AppendText("9\n");
  services->fileDialog.Expect(true, std::string("C:\\Vorlagen Test.rtf"));
  Click(form->cb_speichern);
  // A second save presets the "*.rtf" pattern again, not the last name chosen.
  EXPECT_EQ(services->fileDialog.Shown().back().fileName, ".\\*.rtf");
  EXPECT_EQ(FileText("C:\\Vorlagen Test.rtf"), Joined({"1", "1", "1", "2", "9"}));
}

// The folder does not exist, so writing fails. The message names the full path, and unlike a
// cancel the caption keeps "Modus eingeben".
TEST_F(Form2Test, FailedSaveIsReportedWithThePathAndKeepsTheCaption) {
  Counts("1", "1", "0");
  services->fileDialog.Expect(true, std::string("C:\\fehlt\\Modus.rtf"));
  services->messageBox.Expect("Speichern", "Die Datei C:\\fehlt\\Modus.rtf konnte nicht geschrieben werden.");
  Click(form->cb_speichern);
  EXPECT_EQ(form->GetText(), "Modus eingeben");
}

// The mode table's row for five teams supplies the counts. The template is saved under that row's
// name in the Modi folder, then found, loaded and read back by the schedule code. teamA and teamB
// are indexed as [lane][round].
TEST_F(Form2Test, TemplateTypedInTheEditorIsTheScheduleTheReaderBuilds) {
  // Five teams: 2 lanes, 5 rounds, 1 bye per round.
  const ModeRow* row = FindModeRow(5, 0, kByeChoiceIgnored);
  ASSERT_NE(row, nullptr);
  const int games[5][2][2] = {{{1, 5}, {2, 3}}, {{4, 1}, {5, 2}}, {{3, 4}, {1, 2}}, {{5, 3}, {2, 4}}, {{1, 3}, {4, 5}}};
  const int byes[5] = {4, 3, 5, 1, 2};
  Counts(std::to_string(row->laneCount), std::to_string(row->roundsSingle), std::to_string(row->byesPerRound));
  for (int r = 0; r < 5; ++r) {
    for (int l = 0; l < 2; ++l) Lane(std::to_string(games[r][l][0]), std::to_string(games[r][l][1]));
    Type(form->txt_aussetzer1, std::to_string(byes[r]));
    Click(form->cb_Modus);
  }
  // The folder must exist before saving, or the write fails as in the previous test.
  std::filesystem::create_directories(drive / "Pirol_07/Modi");
  services->fileDialog.Expect(true, "C:\\Pirol_07\\Modi\\" + std::string(row->templateName));
  Click(form->cb_speichern);
  EXPECT_EQ(form->GetText(), "ModusFuenf Mannschaften");

  TournamentData d;
  d.teamCount = 5;
  const std::string name = SelectModeTemplate(d);
  LineBuffer buf;
  ASSERT_TRUE(LoadModeTemplate(buf, name));
  ReadModeTemplate(d, buf);
  for (int r = 0; r < 5; ++r) {
    SCOPED_TRACE(r + 1);
    for (int l = 0; l < 2; ++l) {
      EXPECT_EQ(d.teamA[l][r], games[r][l][0]);
      EXPECT_EQ(d.teamB[l][r], games[r][l][1]);
    }
    EXPECT_EQ(d.bye1[r], byes[r]);
  }
}

}  // namespace
}  // namespace pirol::testing
