// Forms from a dialog template, their controls and the events they raise,
// driven through the W... layer and QTest as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <string>
#include <utility>

#include "test_form.h"
#include "ui/core/layout_units.h"
#include "ui_test_support.h"

namespace pirol::testing {
namespace {

// Fixture for tests that build the form from kTestDialog; SetUp runs the base UiTest setup first
// and then registers the test resources so FindDialogTemplate and LoadWindow can find that
// template.
class FormTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    RegisterTestResources();
  }
  // Loads the template and empties the log, so that each test's expected log holds only the events
  // its own steps raise and not the "create" from loading; ASSERT_TRUE in a void helper returns
  // only from this helper, not from the calling test.
  void Open() {
    ASSERT_TRUE(form.LoadWindow(kTestDialog));
    form.log.clear();
  }
  // Each event the form handles is added to form.log as a string such as "create", "close",
  // "destroy", "button" or "change:Cup", and the tests compare the whole vector to fix both the
  // events and their order.
  TestForm form;
};

// Loading raises create exactly once, shows the caption and a visible, unmaximized window; a
// repeat LoadWindow returns false and logs nothing more.
TEST_F(FormTest, WindowIsMadeFromTheTemplateOnce) {
  ASSERT_TRUE(form.LoadWindow(kTestDialog));
  EXPECT_EQ(form.log, std::vector<std::string>{"create"});
  EXPECT_EQ(form.GetText(), "Prüfform");
  EXPECT_TRUE(form.Widget()->isVisible());
  EXPECT_FALSE(form.IsMaximized());
  // A second creation fails and changes nothing.
  EXPECT_FALSE(form.LoadWindow(kTestDialog));
  EXPECT_EQ(form.log, std::vector<std::string>{"create"});
  // Items stand where their dialog units put them.
  const DialogTemplate* t = FindDialogTemplate(kTestDialog);
  // Every template item must have a widget named after it, placed at the pixels converted from its
  // dialog units, and hidden exactly when the template marks it invisible.
  for (const DialogItem& item : t->items) {
    QWidget* w = form.ItemWidget(item.id);
    ASSERT_NE(w, nullptr) << item.name;
    EXPECT_EQ(w->objectName().toStdString(), item.name);
    EXPECT_EQ(w->x(), DialogUnitsToPixelsX(item.x)) << item.name;
    EXPECT_EQ(w->y(), DialogUnitsToPixelsY(item.y)) << item.name;
    // isHidden reads the widget's own hidden flag whatever its parents show, so this compares
    // against the item's visible field alone.
    EXPECT_EQ(!w->isHidden(), item.visible) << item.name;
  }
}

// The window system fills an empty title with the program's name: an empty
// caption is given to it as a blank, and reads back empty.
TEST_F(FormTest, AnEmptyCaptionLeavesTheTitleBarEmpty) {
  // The title is read from the native window handle, the title the window system is given.
  auto shownTitle = [](WForm& f) { return f.Widget()->windowHandle()->title().toStdString(); };
  Open();
  // Empty, then "Brief", then empty again, so the test also shows that blanking a real title goes
  // back to a single space; GetText still returns the empty caption as set.
  const std::pair<std::string, std::string> cases[] = {{"", " "}, {"Brief", "Brief"}, {"", " "}};
  for (const auto& [caption, shown] : cases) {
    form.SetText(caption);
    EXPECT_EQ(form.GetText(), caption);
    EXPECT_EQ(shownTitle(form), shown) << caption;
  }
  // A template without a caption.
  DialogTemplate t = *FindDialogTemplate(kTestDialog);
  // A copy of the template with its caption cleared, loaded into a second form, shows the blank
  // title from creation on, not only after SetText.
  t.caption.clear();
  TestForm untitled;
  ASSERT_TRUE(untitled.LoadWindow(t));
  EXPECT_EQ(untitled.GetText(), "");
  EXPECT_EQ(shownTitle(untitled), " ");
}

// An unknown template name makes LoadWindow return false, leaves IsValid false and logs no create.
TEST_F(FormTest, MissingTemplateMakesNoWindowAndRaisesNothing) {
  EXPECT_FALSE(form.LoadWindow("TEST_missing"));
  EXPECT_FALSE(form.IsValid());
  EXPECT_TRUE(form.log.empty());
}

// A WCheckBox binds only with a loaded form, an item id the template holds and an item of check
// box kind: kEdit is the wrong kind, 999 is no item and nullptr is no form.
TEST_F(FormTest, BindingToAnItemOfAnotherKindOrAMissingItemFails) {
  Open();
  WCheckBox wrong;
  EXPECT_FALSE(wrong.LoadWindow(&form, kEdit));
  EXPECT_FALSE(wrong.LoadWindow(&form, 999));
  EXPECT_FALSE(wrong.LoadWindow(nullptr, kCheck));
  EXPECT_FALSE(wrong.IsValid());
  wrong.SetCheck(true);  // unbound: does nothing
  EXPECT_FALSE(wrong.GetCheck());
}

// Closing the widget as the close box does logs close then destroy, leaves the form invalid and
// resets the bound edit pointer to null; the TestForm object itself stays and can load again,
// rebinding edit.
TEST_F(FormTest, CloseBoxRunsCloseThenDestroyAndKeepsTheObject) {
  Open();
  form.Widget()->close();
  EXPECT_EQ(form.log, (std::vector<std::string>{"close", "destroy"}));
  EXPECT_FALSE(form.IsValid());
  EXPECT_EQ(form.edit, nullptr);
  // The object can make its window again.
  EXPECT_TRUE(form.LoadWindow(kTestDialog));
  EXPECT_TRUE(form.edit->IsValid());
}

// The child writes to the parent's log through a pointer, so one vector records the order across
// both forms; it is a separate top-level window yet parented to the form, and closing the parent
// destroys the child before the parent's destroy is logged.
TEST_F(FormTest, ModelessChildIsDestroyedWithItsParent) {
  Open();
  ChildForm child;
  child.log = &form.log;
  ASSERT_TRUE(child.LoadWindow(kTestDialog, &form));
  EXPECT_EQ(child.Widget()->parentWidget(), form.Widget());
  EXPECT_TRUE(child.Widget()->isWindow());
  form.Close();
  EXPECT_FALSE(child.IsValid());
  EXPECT_EQ(form.log, (std::vector<std::string>{"close", "child destroy", "destroy"}));
}

// With closeOnButton set, the button's click handler closes its own form while the click is still
// being handled; the log shows button, close, destroy in that order.
TEST_F(FormTest, ButtonThatClosesItsOwnFormDuringItsClickIsSafe) {
  Open();
  form.closeOnButton = true;
  QTest::mouseClick(form.ItemWidget(kButton), Qt::LeftButton);
  EXPECT_EQ(form.log, (std::vector<std::string>{"button", "close", "destroy"}));
  EXPECT_FALSE(form.IsValid());
  // Running pending events while the test still owns the form makes any work left on the closed
  // window happen inside this test.
  QApplication::processEvents();  // the window is deleted now
}

TEST_F(FormTest, NothingIsDeliveredWhileTheWindowIsDestroyed) {
  Open();
  // The destroy handler sets the text of a bound box: no change reaches it.
  form.Destroy();
  EXPECT_EQ(form.log, std::vector<std::string>{"destroy"});
  // A control that outlives its form's window delivers nothing either.
  ASSERT_TRUE(form.LoadWindow(kTestDialog));
  // stray is bound to the edit item outside the form's own members, and its ChangeEvent handler is
  // added by hand with the form's wiring turned off; after the window is destroyed SetText must
  // log nothing and Raise must return false.
  WTextBox stray;
  ASSERT_TRUE(stray.LoadWindow(&form, kEdit));
  form.WireEvents(false);
  stray.AddEventHandler(ChangeEvent, &form, WHandler(&TestForm::edit_Update));
  form.log.clear();
  form.Destroy();
  stray.SetText("spät");
  EXPECT_FALSE(stray.Raise(ChangeEvent));
  EXPECT_EQ(form.log, std::vector<std::string>{"destroy"});
}

TEST_F(FormTest, CheckBoxTicksBeforeItsClickHandlerAndProgramTicksRaiseNothing) {
  Open();
  QWidget* box = form.ItemWidget(kCheck);
  // One row per user or program action: the action, the log it must produce and whether the box is
  // ticked afterwards.
  struct Step {
    const char* what;
    std::vector<std::string> log;
    bool ticked;
  };
  // The handler logs the tick state it sees, so "click:ticked" proves the box ticks before the
  // handler runs; SetCheck ticks silently, and Space on the focused box raises click as a mouse
  // click does.
  const Step steps[] = {{"click", {"click:ticked"}, true},
                        {"click", {"click:unticked"}, false},
                        {"SetCheck", {}, true},
                        {"space", {"click:unticked"}, false}};
  for (const Step& s : steps) {
    form.log.clear();
    const std::string what = s.what;
    // The click lands on the middle of the box so it hits the box itself.
    if (what == "click") QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    if (what == "SetCheck") form.check->SetCheck(true);
    if (what == "space") {
      box->setFocus();
      QTest::keyClick(box, Qt::Key_Space);
    }
    EXPECT_EQ(form.log, s.log) << what;
    EXPECT_EQ(form.check->GetCheck(), s.ticked) << what;
  }
}

TEST_F(FormTest, ListBoxSelectEventComesOnlyFromTheUser) {
  Open();
  // Program-made selections raise nothing; index 7 lies past the three items and leaves nothing
  // selected, -1.
  for (const char* round : {"Runde 1", "Runde 2", "Runde10"}) form.list->AddString(round);
  EXPECT_EQ(form.list->GetSelectedIndex(), -1);
  form.list->SetSelectedIndex(1);
  EXPECT_EQ(form.list->GetSelectedIndex(), 1);
  form.list->SetSelectedIndex(7);  // outside: nothing selected
  EXPECT_EQ(form.list->GetSelectedIndex(), -1);
  EXPECT_TRUE(form.log.empty());

  auto* list = qobject_cast<QListWidget*>(form.ItemWidget(kList));
  // visualItemRect gives the rect in viewport coordinates, so the click is sent to the viewport at
  // its centre.
  const QRect r = list->visualItemRect(list->item(2));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_EQ(form.log, std::vector<std::string>{"select:2"});
  EXPECT_EQ(form.list->GetString(2), "Runde10");
  // Reading past the last item returns an empty string.
  EXPECT_EQ(form.list->GetString(3), "");
  form.log.clear();
  form.list->Clear();
  EXPECT_EQ(form.list->GetCount(), 0);
  EXPECT_TRUE(form.log.empty());
}

TEST_F(FormTest, TextBoxRaisesUpdateAndChangeForTypedAndProgramText) {
  Open();
  form.edit->SetText("Cup");
  // Setting the same text again still raises update then change, so each SetText yields the pair.
  form.edit->SetText("Cup");  // the same text again still counts
  EXPECT_EQ(form.log,
            (std::vector<std::string>{"update", "change:Cup", "update", "change:Cup"}));
  form.log.clear();
  auto* line = qobject_cast<QLineEdit*>(form.ItemWidget(kEdit));
  // Focus is given and pending events run before the log is cleared, so anything focusing raises
  // is not counted as part of typing.
  line->setFocus();
  QApplication::processEvents();
  form.log.clear();
  QTest::keyClicks(line, "x");
  EXPECT_EQ(form.log, (std::vector<std::string>{"update", "change:Cupx"}));
  // Alignment and tool tip are checked against the values this template sets for the edit item.
  EXPECT_EQ(form.edit->GetAlignment(), TextAlignment::Right);
  EXPECT_EQ(form.edit->GetToolTipText(), "Hier eingeben");
}

TEST_F(FormTest, TextBoxSelectionAndClipboardCountCharacters) {
  Open();
  form.edit->SetText("Müller Öd");
  // The second argument is an end position counted in characters: (1, 6) covers characters 1 to 5,
  // "üller", although ü takes two bytes in the std::string.
  form.edit->SetSelection(1, 6);
  EXPECT_EQ(form.edit->GetSelectedText(), "üller");
  form.edit->Cut();
  EXPECT_EQ(Services().clipboard.GetText(), "üller");
  EXPECT_EQ(form.edit->GetText(), "M Öd");
  // (0, -1) selects the whole text "M Öd", so Paste replaces all of it with the cut "üller".
  form.edit->SetSelection(0, -1);
  form.edit->Paste();
  EXPECT_EQ(form.edit->GetText(), "üller");
}

TEST_F(FormTest, RichTextBoxIsALineBufferShownInTheBox) {
  Open();
  WRichTextBox& rich = *form.rich;
  rich.Clear();
  rich.AppendText("Vereinsname\n");
  rich.AppendText(" 1\n");
  // Lines are split at the newlines without them; a line past the end reads as empty.
  EXPECT_EQ(rich.GetLine(0), "Vereinsname");
  EXPECT_EQ(rich.GetLine(1), " 1");
  EXPECT_EQ(rich.GetLine(5), "");
  ASSERT_TRUE(rich.SaveToFile("C:\\turnier.rtf"));
  rich.Clear();
  EXPECT_EQ(rich.GetLine(0), "");
  ASSERT_TRUE(rich.LoadFromFile("C:\\turnier.rtf"));
  // The saved file brings back the text exactly, trailing newline included.
  EXPECT_EQ(rich.GetText(), "Vereinsname\n 1\n");

  // Written through the buffer, shown when the box is shown.
  rich.Buffer().AppendText("Ende");
  // Text appended to Buffer() directly reaches the QPlainTextEdit once the box is shown.
  rich.SetVisible(true);
  auto* box = qobject_cast<QPlainTextEdit*>(form.ItemWidget(kRich));
  EXPECT_EQ(box->toPlainText().toStdString(), "Vereinsname\n 1\nEnde");
  // Typing goes into the buffer.
  box->moveCursor(QTextCursor::End);
  // With the cursor at the end, the typed "!" joins the third line, "Ende".
  QTest::keyClicks(box, "!");
  EXPECT_EQ(rich.GetLine(2), "Ende!");
  // The first n characters to the clipboard, umlauts counted once.
  rich.SetText("Äpfel und Birnen");
  rich.SetSelection(0, 5);
  rich.Copy();
  EXPECT_EQ(Services().clipboard.GetText(), "Äpfel");
  // An end far past the text selects up to its end.
  rich.SetSelection(0, 2000);
  EXPECT_EQ(rich.GetSelectedText(), "Äpfel und Birnen");
}

// Each label must be at least as wide and high as its text needs when wrapped at the label's own
// width.
TEST_F(FormTest, AutoSizedLabelsShowTheirWholeText) {
  Open();
  struct Case {
    WLabel* label;
    const char* text;
  };
  const Case cases[] = {{form.label.get(), "Neues Turnier"},
                        {form.label.get(), "Ein sehr viel längerer Titel des Turniers"},
                        {form.longLabel.get(),
                         "Geben Sie hier die Startnummer der Mannschaft ein, die nicht "
                         "angetreten ist. Und noch ein ganzer Satz mehr dazu."}};
  for (const Case& c : cases) {
    c.label->SetText(c.text);
    auto* l = qobject_cast<QLabel*>(c.label->Widget());
    const QFontMetrics fm(l->font());
    // The 100000 high rect lets height never limit the wrapping, so need is the full wrapped size
    // of the text.
    const QRect need = fm.boundingRect(QRect(0, 0, l->width(), 100000), Qt::TextWordWrap, l->text());
    EXPECT_GE(l->width(), need.width()) << c.text;
    EXPECT_GE(l->height(), need.height()) << c.text;
  }
  // One line: as wide as its text, not as the template.
  EXPECT_LT(form.label->Widget()->height(), 2 * QFontMetrics(form.label->Widget()->font()).height());
  // The multi-line label keeps its width.
  EXPECT_EQ(form.longLabel->Widget()->width(), DialogUnitsToPixelsX(100));
  // A font string with a size, a family and a style is taken; "Arial" alone is refused and leaves
  // the font as it was; the family shown is the one the system resolves Arial to.
  EXPECT_TRUE(form.label->SetFont("16.Arial.Bold"));
  EXPECT_FALSE(form.label->SetFont("Arial"));
  EXPECT_EQ(form.label->GetFont(), "16.Arial.Bold");
  EXPECT_EQ(form.label->Widget()->font().family().toStdString(), "Liberation Sans");
  EXPECT_TRUE(form.label->Widget()->font().bold());
}

TEST_F(FormTest, TabVisitsVisibleEnabledTabStopsInTemplateOrder) {
  Open();
  // Making the form the active window lets focusWidget report its controls and lets Tab move among
  // them.
  QApplication::setActiveWindow(form.Widget());
  form.edit->SetFocus();
  std::vector<std::string> visited;
  // Records the focused control, then presses Tab, four times from the edit.
  for (int i = 0; i < 4; ++i) {
    visited.push_back(QApplication::focusWidget()->objectName().toStdString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  // textb_versteckt is hidden and skipped; the list, labels and grid are no tab stops.
  EXPECT_EQ(visited, (std::vector<std::string>{"textb_1", "checkb_1", "cb_1", "textb_2"}));
}

// Writing a cell beyond the grid grows it to hold that cell; negative rows and columns at or past
// kMaxColumns are refused.
TEST_F(FormTest, GridCellsByRowAndColumnGrowTheGridAndRefuseNegatives) {
  Open();
  WGrid& g = *form.grid;
  g.SetDefaultColumnWidth(85);
  g.SetDefaultRowHeight(24);
  g.SetRowTitlesVisible(false);
  EXPECT_TRUE(g.SetColumnTitle(0, "Platz"));
  EXPECT_TRUE(g.SetCellText(29, 6, "1.6429"));
  EXPECT_FALSE(g.SetCellText(-1, 0, "x"));
  EXPECT_FALSE(g.SetCellText(0, WGrid::kMaxColumns, "x"));
  // Cell (29, 6) makes 30 rows and 7 columns; cells never written and rows past the end read as
  // empty.
  EXPECT_EQ(g.GetRowCount(), 30);
  EXPECT_EQ(g.GetColumnCount(), 7);
  EXPECT_EQ(g.GetCellText(29, 6), "1.6429");
  EXPECT_EQ(g.GetCellText(3, 3), "");
  EXPECT_EQ(g.GetCellText(99, 0), "");
  EXPECT_EQ(g.GetColumnTitle(0), "Platz");
  EXPECT_EQ(g.GetDefaultColumnWidth(), 85);
  EXPECT_FALSE(g.GetRowTitlesVisible());
  // ClearCells empties the texts but keeps the grid's size.
  g.ClearCells();
  EXPECT_EQ(g.GetCellText(29, 6), "");
  EXPECT_EQ(g.GetRowCount(), 30);
}

// Escape in the edit logs cancel and the form stays valid.
TEST_F(FormTest, EscapeRaisesCancelAndTheFormStaysOpen) {
  Open();
  form.edit->SetFocus();
  QTest::keyClick(form.ItemWidget(kEdit), Qt::Key_Escape);
  EXPECT_EQ(form.log, std::vector<std::string>{"cancel"});
  EXPECT_TRUE(form.IsValid());
}

// ShowContextHelp records exactly one request holding the control's id and the help file set
// through WHelp.
TEST_F(FormTest, ContextHelpAsksForTheTopicOfTheControl) {
  Open();
  WHelp::SetHelpFile("C:\\Pirol_07\\Hilfe_4.hlp");
  form.edit->SetContextHelpId(20);
  form.edit->ShowContextHelp();
  ASSERT_EQ(Services().help.Requests().size(), 1u);
  EXPECT_EQ(Services().help.Requests()[0].contextId, 20);
  EXPECT_EQ(Services().help.Requests()[0].helpFile, "C:\\Pirol_07\\Hilfe_4.hlp");
}

}  // namespace
}  // namespace pirol::testing
