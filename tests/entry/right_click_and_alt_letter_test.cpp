// The results form's round list and the teams form's team list under a right
// click: the context menu opens over what is shown, which stays as typed.
// Alt with a letter that no control of the form carries types nothing into
// their text boxes. Keys and clicks go through the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <string>
#include <vector>

#include "form3_test_support.h"
#include "form4_test_support.h"
#include "support/popup.h"

namespace pirol::testing {
namespace {

// A right click on row index of list; the context menu it opened, closed
// again with Escape as a user does, or null.
WPopupMenu* RightClickRowAndEscape(WListBox* box, int index) {
  auto* list = qobject_cast<QListWidget*>(box->Widget());
  if (!list || index >= list->count()) return nullptr;
  list->scrollToItem(list->item(index));
  QWidget* viewport = list->viewport();
  WPopupMenu* popup = RightClick(viewport, list->visualItemRect(list->item(index)).center());
  if (QMenu* open = OpenPopup()) QTest::keyClick(open, Qt::Key_Escape);
  return OpenPopup() ? nullptr : popup;
}

// Alt with each letter typed into the focused box, through the window.
void AltLetters(QWidget* box, const char* letters) {
  for (const char* c = letters; *c; ++c)
    QTest::keyClick(box->window()->windowHandle(), static_cast<Qt::Key>(Qt::Key_A + (*c - 'a')),
                    Qt::AltModifier);
}

void Activate(WForm* form) {
  form->Widget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
}

class ResultsForm : public Form3Test {
 protected:
  void SetUp() override {
    Form3Test::SetUp();
    WriteScratch("Herbst", 7);
    WriteTeams("Herbst", Clubs(7));
    Open();
    Activate(form.get());
  }
};

TEST_F(ResultsForm, RightClickOnAnotherRoundKeepsTheTypedRound) {
  Type(BoxA(1), "9");
  const std::vector<std::string> lane1 = Lane(1);
  const std::vector<std::string> lane3 = Lane(3);
  const int selected = form->listbox_Runde->GetSelectedIndex();
  ASSERT_EQ(form->currentRound, 0);
  ASSERT_GE(form->listbox_Runde->GetCount(), 3);
  ASSERT_EQ(form->listbox_Runde->GetString(2), "Runde 3");

  WPopupMenu* popup = RightClickRowAndEscape(form->listbox_Runde, 2);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetResourceName(), "ID_Form3_popup_list_erg");
  EXPECT_EQ(form->currentRound, 0);
  EXPECT_EQ(form->listbox_Runde->GetSelectedIndex(), selected);
  EXPECT_EQ(Lane(1), lane1);
  EXPECT_EQ(Lane(3), lane3);
  EXPECT_EQ(BoxA(1)->GetText(), "9");

  // A left click still chooses the round.
  ChooseRound(2);
  EXPECT_EQ(form->currentRound, 2);
}

TEST_F(ResultsForm, AltWithALetterLeavesTheResultBox) {
  for (WTextBox* box : {BoxA(1), BoxB(2)}) {
    Type(box, "9");
    AltLetters(box->Widget(), "okx");
    EXPECT_EQ(box->GetText(), "9") << box->GetName();
  }
}

class TeamsForm : public Form4Test {
 protected:
  void SetUp() override {
    Form4Test::SetUp();
    WriteScratch(4, "Sommer");
    WriteTeamsFile("Sommer", TeamLines({{"1", "EC Alpha", "A1", "", "", "", ""},
                                        {"2", "ESV Beta", "B1", "", "", "", ""},
                                        {"3", "TSV Gamma", "C1", "", "", "", ""},
                                        {"4", "SC Delta", "D1", "", "", "", ""}}));
    Open();
    Activate(form.get());
  }
  static void TypeInto(WTextBox* box, const std::string& text) {
    QWidget* w = box->Widget();
    w->setFocus();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Delete);
    QTest::keyClicks(w, QString::fromStdString(text));
  }
};

TEST_F(TeamsForm, RightClickOnATeamKeepsWhatWasTyped) {
  TypeInto(form->textb_startnummer, "3");
  TypeInto(form->textb_vereinsname, "EC Neu");
  const std::vector<std::string> typed = Boxes();
  const int selected = form->listenfeld_mannsch->GetSelectedIndex();

  WPopupMenu* popup = RightClickRowAndEscape(form->listenfeld_mannsch, 1);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetResourceName(), "ID_Form4_popup_list_mannsch");
  EXPECT_EQ(Boxes(), typed);
  EXPECT_EQ(form->listenfeld_mannsch->GetSelectedIndex(), selected);
}

TEST_F(TeamsForm, AltWithALetterLeavesTheBoxes) {
  for (WTextBox* box : {form->textb_startnummer, form->textb_vereinsname, form->textb_spieler5}) {
    TypeInto(box, "9");
    AltLetters(box->Widget(), "okmx");
    EXPECT_EQ(box->GetText(), "9") << box->GetName();
  }
}

}  // namespace
}  // namespace pirol::testing
