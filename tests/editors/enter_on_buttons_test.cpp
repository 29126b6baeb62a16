// Enter and Return on a focused command button click it, in every form, as
// Space does; Enter in a text box still does nothing. Real key presses on the
// widget that has the focus.
#include <QApplication>
#include <QPointer>
#include <QPushButton>

#include "editors/form2.h"
#include "entry/form3_test_support.h"
#include "entry/form4_test_support.h"
#include "mainwindow/first_road_fixture.h"

namespace pirol::testing {
namespace {

// Makes the window of w the active one and gives w the focus.
bool FocusIn(QWidget* w) {
  w->window()->activateWindow();
  QApplication::setActiveWindow(w->window());
  if (!QTest::qWaitForWindowActive(w->window())) return false;
  w->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  return QApplication::focusWidget() == w;
}

// Focuses control in its active window and presses key on whatever then has the focus.
void PressOn(WWindow* control, Qt::Key key) {
  QWidget* w = control->Widget();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(FocusIn(w));
  ASSERT_EQ(QApplication::focusWidget(), w);
  QTest::keyClick(QApplication::focusWidget(), key);
}

// Tab from control and press key on the widget Tab reached; its name.
std::string TabAndPress(WWindow* control, Qt::Key key) {
  if (!FocusIn(control->Widget())) return "(no focus)";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QWidget* reached = QApplication::focusWidget();
  if (!reached) return "(no focus)";
  const std::string name = reached->objectName().toStdString();
  QTest::keyClick(reached, key);
  return name;
}

using MainWindowEnter = FirstRoad;

TEST_F(MainWindowEnter, EnterClicksTheFocusedButtonAndDoesNothingInABox) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(key);
    // The header's "ok" without a name asks for one and puts the focus there.
    MessageBox().Expect("Turniername",
                                "Bitte mindestens Turniername eingeben, bzw.Eingaben mit Ok-Button bestätigen");
    PressOn(form->cb_ok_neuesTurnier, key);
    EXPECT_EQ(MessageBox().Pending(), 0u);
    EXPECT_EQ(Focused(), "textb_turniername");
    // Enter in that box shows nothing and leaves the focus where it is.
    Type(form->textb_turniername, "Cup");
    QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_EQ(Focused(), "textb_turniername");
    EXPECT_EQ(form->textb_turniername->GetText(), "Cup");
    form->textb_turniername->SetText("");
  }
}

TEST_F(MainWindowEnter, ModeEditorButtonsClickOnEnterAfterTab) {
  ASSERT_FALSE(form->menu_Modus_entwickeln_Click(nullptr, nullptr));
  Form2* f2 = form->form2;
  ASSERT_TRUE(f2->IsValid());
  // The counts outlive the window: start from none.
  f2->laneCount = f2->roundCount = f2->byeCount = 0;
  f2->txt_anzBahnen->SetText("2");
  f2->txt_anzRunden->SetText("3");
  f2->txt_anzAussetzer->SetText("1");
  // Enter in a count box takes nothing over.
  PressOn(f2->txt_anzAussetzer, Qt::Key_Return);
  EXPECT_EQ(f2->laneCount, 0);
  EXPECT_EQ(f2->txt_anzAussetzer->GetText(), "1");
  // Tab leads from the last count box to "ok"; Return there takes the counts.
  EXPECT_EQ(TabAndPress(f2->txt_anzAussetzer, Qt::Key_Return), "cb_Eingaben_Modus");
  EXPECT_EQ(f2->laneCount, 2);
  EXPECT_EQ(f2->roundCount, 3);
  EXPECT_EQ(f2->byeCount, 1);
}

TEST_F(MainWindowEnter, AKeyHeldDownClicksOnce) {
  MessageBox().Expect("Turniername",
                              "Bitte mindestens Turniername eingeben, bzw.Eingaben mit Ok-Button bestätigen");
  PressOn(form->cb_ok_neuesTurnier, Qt::Key_Return);
  form->cb_ok_neuesTurnier->Widget()->setFocus();
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString("\r"), true);
  QApplication::sendEvent(form->cb_ok_neuesTurnier->Widget(), &repeat);
  EXPECT_EQ(MessageBox().Shown().size(), 1u);
}

class ResultsFormEnter : public Form3Test {
 protected:
  void SetUp() override {
    Form3Test::SetUp();
    WriteScratch("Taste", 7);
    WriteTeams("Taste", Clubs(7));
    Open();
  }
};

TEST_F(ResultsFormEnter, EnterInAResultBoxDoesNothing) {
  Type(BoxA(1), "13");
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_TRUE(form->IsValid());
    EXPECT_EQ(Focused(), "text_ergebnis_AnschBahn1");
    EXPECT_EQ(BoxA(1)->GetText(), "13");
  }
  EXPECT_FALSE(RoundsFileExists("Taste"));
}

TEST_F(ResultsFormEnter, EnterOnAbbrechenClosesTheFormSafely) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(key);
    if (!form->IsValid()) Open();
    QPointer<QWidget> button = form->cb_abbrechen_Erg->Widget();
    PressOn(form->cb_abbrechen_Erg, key);
    EXPECT_FALSE(form->IsValid());
    // The button outlived its own key press and goes with the window.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(button.isNull());
  }
  EXPECT_FALSE(RoundsFileExists("Taste"));
}

class TeamsFormEnter : public Form4Test {
 protected:
  void SetUp() override {
    Form4Test::SetUp();
    WriteScratch(7, "Taste");
    Open();
  }
};

TEST_F(TeamsFormEnter, EnterInABoxDoesNothingAndOnAbbrechenCloses) {
  form->textb_vereinsname->SetText("ESV");
  PressOn(form->textb_vereinsname, Qt::Key_Return);
  EXPECT_TRUE(form->IsValid());
  EXPECT_EQ(Focused(), "textb_vereinsname");
  EXPECT_EQ(form->textb_vereinsname->GetText(), "ESV");
  PressOn(form->cb_abbrechen, Qt::Key_Return);
  EXPECT_FALSE(form->IsValid());
  QApplication::processEvents();
  EXPECT_FALSE(TeamsFileExists("Taste"));
}

}  // namespace
}  // namespace pirol::testing
