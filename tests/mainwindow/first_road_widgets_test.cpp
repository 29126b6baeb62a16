// The first road once more, typed and clicked into the widgets with QTest,
// so that the signals of the boxes, buttons, check boxes and keys reach
// their handlers.
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "tests/mainwindow/first_road_fixture.h"

namespace pirol::testing {
namespace {

// Drives the main form with real QTest keystrokes and clicks. It fills the tournament header,
// ticks options and confirms a new tournament. It then enters eight teams in the second form,
// saves them, and clears and reopens the file through keyboard shortcuts. Each expected message
// box or file dialog is queued before the action that raises it, and a Pending() count of zero
// afterwards shows it was consumed. TypedRoad adds window activation and a clearing retype to the
// fixture's Type, Click and Tick helpers.
struct TypedTeam {
  const char* start;
  const char* club;
  const char* captain;
};

// Start number 6 comes before 5 here, so the saved team file is checked in a rebuilt start order.
// The club with start number 5 has 21 characters, one more than the form accepts without a
// warning.
const TypedTeam kTyped[] = {
    {"1", "ESV Aying", "Huber"},  {"2", "EC Mühldorf", "Bäumler"}, {"3", "TSV Peiting", "Zach"},
    {"4", "SC Riessersee", "Kühn"}, {"6", "EV Füssen", "Fußeder"}, {"5", "Stockschützen Ödenkir", "Fuß"},
    {"7", "ESC Dorfen", "Lang"},  {"8", "FC Kreuth", "Kurz"},
};

class TypedRoad : public FirstRoad {
 protected:
  // Keyboard shortcuts reach only the active window, so the test waits here until activation is
  // confirmed before sending keys.
  void Activate(WForm* f) {
    f->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f->Widget()));
  }
  // Ctrl+A followed by Delete empties the box first, so each team's text replaces the previous
  // team's text instead of being appended to it.
  void Retype(WTextBox* box, const std::string& text) {
    QTest::keyClick(box->Widget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box->Widget(), Qt::Key_Delete);
    Type(box, text);
  }
};

TEST_F(TypedRoad, HeaderTeamsNewAndOpenByKeyboardAndMouse) {
  Type(form->textb_ausrichter, "ESC Mühldorf");
  Type(form->textb_turniername, "Herbstcup");
  Type(form->textb_datum, "3.10.2008");
  Type(form->textb_wettkampfleiter, "Würfl");
  Type(form->textb_schiri, "Öhler");
  Type(form->textb_anzMannsch, "8");
  EXPECT_EQ(form->data.teamCount, 8);
  EXPECT_TRUE(ByesShown());
  Tick(form->checkb_V_R_j);
  Tick(form->checkb_dr_j);
  Tick(form->checkb_auss_n);
  EXPECT_EQ(Ticks(), (std::vector<int>{1, 0, 1, 0, 1, 0}));
  EXPECT_EQ(Latches(), (std::vector<int>{1, 0, 1, 0, 1, 0}));

  // Answering Yes is what opens the team-entry form checked below.
  MessageBox().Expect("Mannschaften", "wollen Sie die Mannschaften eingeben?", MessageAnswer::Yes);
  Click(form->cb_ok_neuesTurnier);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  // The same header lines are expected both in the tournament file and at the scratch path.
  const std::vector<std::string> header = {" 8", " 0", " 0", " 1", " 1", "Herbstcup", "3.10.2008",
                                           "Würfl", "Öhler", "ESC Mühldorf"};
  EXPECT_EQ(FileText("C:\\Pirol_07\\Turniere\\Herbstcup.rtf"), Joined(header));
  EXPECT_EQ(FileText(kScratchHeaderPath), Joined(header));

  Form4* f4 = form->form4;
  ASSERT_TRUE(f4->IsValid());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f4->Widget()));
  for (const TypedTeam& t : kTyped) {
    SCOPED_TRACE(t.club);
    Retype(f4->textb_startnummer, t.start);
    const std::string club = t.club;
    if (club == "Stockschützen Ödenkir") {
      // The 21st character warns; the name keeps it.
      Retype(f4->textb_vereinsname, club.substr(0, club.size() - 1));
      MessageBox().Expect("Länge Vereinsname", "Der Vereinsname darf nur 20 Zeichen lang sein");
      Type(f4->textb_vereinsname, "r");
    } else {
      Retype(f4->textb_vereinsname, club);
    }
    Retype(f4->textb_spielfuehrer, t.captain);
    Click(f4->cb_okMannschaften);
    EXPECT_EQ(MessageBox().Pending(), 0u);
  }
  Click(f4->cb_Mannschaften_speichern);
  QApplication::processEvents();
  // Saving closes the team form, and processing events lets that close take effect before IsValid
  // is checked.
  EXPECT_FALSE(f4->IsValid());
  std::vector<std::string> teams;
  // Each team adds seven lines: start, club, captain and four empty lines. That gives 56 lines in
  // start order, so slot 5 takes the sixth kTyped entry.
  for (int slot = 1; slot <= 8; ++slot)
    for (const TypedTeam& t : kTyped)
      if (std::stoi(t.start) == slot)
        for (const std::string& l : {std::string(t.start), std::string(t.club), std::string(t.captain),
                                     std::string(), std::string(), std::string(), std::string()})
          teams.push_back(l);
  EXPECT_EQ(FileText("C:\\Pirol_07\\Turniere\\Mannschaften\\Mannschaften_Herbstcup.rtf"), Joined(teams));

  // Ctrl+N asks to save, Ctrl+O opens the same file again.
  Activate(form);
  // Answering No discards the tournament, which leaves the fields and ticks empty.
  MessageBox().Expect("Speichern", "Wollen Sie das Turnier speichern?", MessageAnswer::No);
  QTest::keyClick(form->textb_datum->Widget(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(form->textb_turniername->GetText(), "");
  EXPECT_EQ(Ticks(), std::vector<int>(6, 0));

  FileDialog().Expect(false, std::string("C:\\Pirol_07\\Turniere\\Herbstcup.rtf"));
  QTest::keyClick(form->textb_datum->Widget(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(FileDialog().Shown().size(), 1u);
  EXPECT_EQ(form->textb_turniername->GetText(), "Herbstcup");
  EXPECT_EQ(form->textb_schiri->GetText(), "Öhler");
  // The count reads back padded, as it was written in the header.
  EXPECT_EQ(form->textb_anzMannsch->GetText(), " 8");
  EXPECT_EQ(Ticks(), (std::vector<int>{1, 0, 1, 0, 1, 0}));
  EXPECT_TRUE(SwapShown());
  // The team with start number 5 is expected at index 4, with its full 21-character name intact
  // after the round trip.
  EXPECT_EQ(form->data.clubName[4], "Stockschützen Ödenkir");

  // A keystroke in the team-count box and a click on "zwei" or "null" are refused.
  MessageBox().Expect("Anzahl Mannschaften",
                      "Bei einem gespeicherten Turnier kann die Anzahl der Mannschaften nicht geändert werden");
  // End puts the cursor after " 8", so a digit that was accepted would be appended.
  QTest::keyClick(form->textb_anzMannsch->Widget(), Qt::Key_End);
  Type(form->textb_anzMannsch, "9");
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(form->textb_anzMannsch->GetText(), " 8");
  // Both boxes are tried, and after each refusal the ticks must be unchanged.
  for (WCheckBox* box : {form->checkb_auss_z, form->checkb_auss_n}) {
    MessageBox().Expect("Aussetzer",
                        "Bei einem gespeicherten Turnier kann die Anzahl der Aussetzer nicht geändert werden");
    Tick(box);
    EXPECT_EQ(MessageBox().Pending(), 0u);
    EXPECT_EQ(Ticks(), (std::vector<int>{1, 0, 1, 0, 1, 0}));
  }

  // Typing into the open tournament's name is refused; the focus goes to the date.
  MessageBox().Expect("Turniername", "Turniername darf nicht geändert werden");
  Type(form->textb_turniername, "x");
  EXPECT_EQ(form->textb_turniername->GetText(), "Herbstcup");
  EXPECT_EQ(Focused(), "textb_datum");
}

}  // namespace
}  // namespace pirol::testing
