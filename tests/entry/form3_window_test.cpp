// The results form's window as the user meets it: the controls the template
// makes, the tab order, keys that must do nothing, and the context help.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <QContextMenuEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "form3_test_support.h"
#include "ui/core/layout_units.h"

namespace pirol::testing {
namespace {

using Form3Window = Form3Test;

class Form3Opened : public Form3Test {
 protected:
  void SetUp() override {
    Form3Test::SetUp();
    WriteScratch("Fenster", 7);
    WriteTeams("Fenster", Clubs(7));
    Open();
  }
};

// Walks the template and the form's controls side by side in the same order. Ids must rise
// strictly and stay inside 106 to 193: 88 possible ids for 85 items, so exactly three ids in that
// range are unused, and 192 must be one of them.
TEST_F(Form3Opened, EveryTemplateItemIsItsControl) {
  const DialogTemplate& t = Form3DialogTemplate();
  ASSERT_EQ(t.items.size(), 85u);
  const auto controls = form->Controls();
  ASSERT_EQ(controls.size(), 85u);
  std::set<int> ids;
  for (std::size_t i = 0; i < t.items.size(); ++i) {
    const DialogItem& item = t.items[i];
    SCOPED_TRACE(item.name);
    ids.insert(item.id);
    EXPECT_GE(item.id, 106);
    EXPECT_LE(item.id, 193);
    // The order check starts at the second item, because the first has no predecessor to compare
    // with.
    if (i > 0) {
      EXPECT_GT(item.id, t.items[i - 1].id);
    }
    // Controls() yields (id, control) pairs in template order; an ASSERT here stops the loop,
    // since every later index would then compare the wrong item with the wrong control.
    ASSERT_EQ(controls[i].first, item.id);
    WControl* c = controls[i].second;
    ASSERT_NE(c->Widget(), nullptr);
    EXPECT_EQ(c->GetName(), item.name);
    EXPECT_EQ(c->Widget()->isVisible(), item.visible);
    EXPECT_EQ(c->Widget()->x(), DialogUnitsToPixelsX(item.x));
    // A one-line label that would reach into the control below it sits up
    // to two units higher, where the room is free.
    if (item.cls == ControlClass::Label && item.autoSize) {
      // For an autosized label with item.y 30, any pixel row from the conversion of 28 up to that
      // of 30 passes.
      EXPECT_LE(c->Widget()->y(), DialogUnitsToPixelsY(item.y));
      EXPECT_GE(c->Widget()->y(), DialogUnitsToPixelsY(item.y - 2));
    } else {
      EXPECT_EQ(c->Widget()->y(), DialogUnitsToPixelsY(item.y));
    }
    // A non-empty popupMenu name in the template must produce a popup with exactly that resource
    // name; an empty name must leave the control without any popup.
    if (!item.popupMenu.empty()) {
      ASSERT_NE(c->GetPopupMenu(), nullptr);
      EXPECT_EQ(c->GetPopupMenu()->GetResourceName(), item.popupMenu);
    } else {
      EXPECT_EQ(c->GetPopupMenu(), nullptr);
    }
  }
  EXPECT_EQ(ids.count(192), 0u);
  EXPECT_EQ(form->GetName(), "Form3");
  // The window text is "Ergebnisse" followed by the tournament name written in SetUp, while the
  // template's own caption, checked below, keeps its leading space.
  EXPECT_EQ(form->GetText(), "Ergebnisse Fenster");
  EXPECT_TRUE(form->IsMaximized());
  EXPECT_EQ(Form3DialogTemplate().caption, " Ergebnisse");
}

TEST_F(Form3Opened, TextsFontsAndTooltips) {
  EXPECT_EQ(form->cb_ok_Ergebnisse->GetText(), "OK");
  EXPECT_EQ(form->cb_abbrechen_Erg->GetText(), "Abbrechen");
  EXPECT_EQ(form->lbl_Aussetzer->GetText(), "Aussetzer");
  EXPECT_EQ(form->label_anzahl_mannen->GetText(), "Bis zu welchem Rang Ausdruck der Mannschaftsmitglieder?");
  EXPECT_EQ(form->label_editorBearbeitung->GetText(), "Drucken nach Bearbeitung über Editor");
  // Fonts come back as strings of size, face and, optionally, style, joined by dots.
  EXPECT_EQ(form->label_Runde->GetFont(), "14.Arial.Bold");
  EXPECT_EQ(form->richtext_endergebnis->GetFont(), "10.Courier New");
  // Only each lane row's first-shooter box is checked for font and alignment; both boxes of the
  // row are checked for their own tooltip.
  for (const Form3::LaneRow& row : form->LaneRows()) {
    SCOPED_TRACE(row.boxA->GetName());
    EXPECT_EQ(row.boxA->GetFont(), "10.Arial");
    EXPECT_EQ(row.boxA->GetToolTipText(), "Hier bitte das Ergebnis des Anschiessers eingeben");
    EXPECT_EQ(row.boxB->GetToolTipText(), "Hier bitte das Ergebnis des Gegners eingeben");
    EXPECT_EQ(row.boxA->GetAlignment(), TextAlignment::Center);
  }
  EXPECT_EQ(form->listbox_Runde->GetToolTipText(), "Wählen Sie bitte die entsprechende Runde aus.");
  EXPECT_EQ(form->cb_ok_Ergebnisse->GetToolTipText(),
            "Durch Anklicken bestätigen Sie die Eingaben für die Runde und speichern diese.");
  EXPECT_EQ(form->cb_abbrechen_Erg->GetToolTipText(),
            "Durch Anklicken verlassen Sie die Eingabe-Maske ohne Speichern.");
  // The grid's widget must be a QTableWidget; the ASSERT ends the test there, before any of the
  // grid's settings are read.
  auto* grid = qobject_cast<QTableWidget*>(form->grid_Ergebnisse->Widget());
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(form->grid_Ergebnisse->GetDefaultColumnWidth(), 85);
  EXPECT_TRUE(form->grid_Ergebnisse->GetColumnTitlesVisible());
  EXPECT_FALSE(form->grid_Ergebnisse->GetRowTitlesVisible());
}

// Tab runs through the boxes of lanes 1 to 10 and "Abbrechen", nothing else.
TEST_F(Form3Opened, TabCycle) {
  // Twenty lane boxes, then "Abbrechen", then lane 1's first box again, so the expected list of 22
  // names proves that Tab wraps around; the loop presses Tab 21 times.
  std::vector<std::string> expected;
  for (int lane = 1; lane <= 10; ++lane) {
    expected.push_back("text_ergebnis_AnschBahn" + std::to_string(lane));
    expected.push_back("text_ergebnis_GegnerBahn" + std::to_string(lane));
  }
  expected.push_back("cb_abbrechen_Erg");
  expected.push_back("text_ergebnis_AnschBahn1");
  // Activating the window first lets SetFocus and the Tab presses actually move the focus between
  // its widgets.
  form->Widget()->activateWindow();
  BoxA(1)->SetFocus();
  std::vector<std::string> seen = {Focused()};
  for (std::size_t i = 1; i < expected.size(); ++i) {
    // Each key goes to the widget that holds the focus right now, so every press continues from
    // where the previous one landed.
    QTest::keyClick(form->Widget()->focusWidget(), Qt::Key_Tab);
    seen.push_back(Focused());
  }
  EXPECT_EQ(seen, expected);
}

// Neither Escape nor Enter does anything: no question, no file, the form stays.
TEST_F(Form3Opened, EscapeAndEnterDoNothing) {
  // Typing a digit first means a key that cleared, saved or closed the form would change the box,
  // write the rounds file or show a box.
  Type(BoxA(1), "5");
  QTest::keyClick(BoxA(1)->Widget(), Qt::Key_Return);
  QTest::keyClick(BoxA(1)->Widget(), Qt::Key_Enter);
  QTest::keyClick(BoxA(1)->Widget(), Qt::Key_Escape);
  // Processing pending events lets any close or message that a key might queue happen before the
  // checks run.
  QApplication::processEvents();
  EXPECT_TRUE(form->IsValid());
  EXPECT_EQ(BoxA(1)->GetText(), "5");
  EXPECT_FALSE(RoundsFileExists("Fenster"));
  EXPECT_TRUE(MessageBox().Shown().empty());
}

// CreateWindowFromResource on a form that is already open returns false and keeps the typed text.
// Cancelling destroys the window and nulls the control members; the next Open builds new controls,
// with the round list refilled to 7 entries, an empty box and no selection.
TEST_F(Form3Opened, ASecondOpeningChangesNothingAndAReopeningMakesNewControls) {
  Type(BoxA(1), "9");
  EXPECT_FALSE(form->CreateWindowFromResource(nullptr));
  EXPECT_EQ(BoxA(1)->GetText(), "9");
  Click(form->cb_abbrechen_Erg);
  QApplication::processEvents();
  EXPECT_FALSE(form->IsValid());
  EXPECT_EQ(form->text_ergebnis_AnschBahn1, nullptr);
  Open();
  EXPECT_EQ(form->listbox_Runde->GetCount(), 7);
  EXPECT_EQ(BoxA(1)->GetText(), "");
  EXPECT_EQ(form->listbox_Runde->GetSelectedIndex(), -1);
}

// "Direkthilfe": the opponent boxes all ask for lane 1's, the first-shooter
// boxes each for their own.
TEST_F(Form3Opened, ContextHelp) {
  // menu is a pointer to the form's popup member; topics is the exact sequence of context ids that
  // one click on its help item must request.
  struct Case {
    WPopupMenu* Form3::*menu;
    std::vector<int> topics;
  };
  // The first-shooter popup sends 14 requests, all for topic 42; every other popup sends exactly
  // one request.
  const Case cases[] = {
      {&Form3::popup_erg_gegner, {43}},
      {&Form3::popup_erg_anschiesser, std::vector<int>(14, 42)},
      {&Form3::popup_list_erg, {44}},
      {&Form3::popup_ok_Ergebnisse, {45}},
      {&Form3::popup_erbebn_abbr, {46}},
  };
  for (const Case& c : cases) {
    // The recorder is cleared for each case, so the topics compared come from this menu's click
    // alone.
    Help().Clear();
    WMenuObject* item = ((*form).*c.menu)->FindItem(kForm3HelpItemId);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetText(), "Direkthilfe");
    item->FireEvent(ClickEvent);
    std::vector<int> topics;
    for (const auto& r : Help().Requests()) {
      topics.push_back(r.contextId);
      // Every request, whichever popup sent it, names the same help file.
      EXPECT_EQ(r.helpFile, "C:\\Pirol_07\\Hilfe_4.hlp");
    }
    EXPECT_EQ(topics, c.topics);
  }
  // Only lane 1's opponent box carries topic 43 itself, lane 5's has 0, while first-shooter boxes
  // carry 42 up to lane 14.
  EXPECT_EQ(form->text_ergebnis_GegnerBahn1->GetContextHelpId(), 43);
  EXPECT_EQ(form->text_ergebnis_GegnerBahn5->GetContextHelpId(), 0);
  EXPECT_EQ(form->text_ergebnis_AnschBahn14->GetContextHelpId(), 42);
}

}  // namespace
}  // namespace pirol::testing
