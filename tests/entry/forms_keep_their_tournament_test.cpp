// A teams or results form works on the tournament it was opened for. While
// one is open the main window keeps that tournament: "Neues Turnier" and
// "Turnier Öffnen" refuse with a box naming the open forms and change
// nothing, so that no form writes another tournament's files and no event of
// another tournament refuses what the form stores.
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "entry/form3.h"
#include "tests/mainwindow/first_road_fixture.h"
#include "ui/core/text.h"

namespace pirol::testing {
namespace {

constexpr int kResults = 1014, kAbort = 1020;
constexpr char kSaveQuestion[] = "Wollen Sie das Turnier speichern?";
constexpr char kTeamsQuestion[] = "wollen Sie die Mannschaften eingeben?";

class FormsKeepTheirTournament : public FirstRoad {
 protected:
  // A stored tournament without return round: its header and the teams
  // "<name> 1" ...; no rounds are stored yet.
  void Store(const std::string& name, int teams) {
    LineBuffer buf;
    buf.SetText(Joined({Format("%2d", teams), Format("%2d", teams / 2), " 1", " 0", " 0", name, "3.10.2009",
                        "Gruber", "Maier", "EC Haag"}));
    ASSERT_TRUE(buf.SaveToFile(TournamentFilePath(name)));
    std::vector<std::string> lines;
    for (int t = 1; t <= teams; ++t)
      for (const std::string& l : {std::to_string(t), name + " " + std::to_string(t), std::string("K"),
                                   std::string(), std::string(), std::string(), std::string()})
        lines.push_back(l);
    buf.SetText(Joined(lines));
    ASSERT_TRUE(buf.SaveToFile(TeamsFilePath(name)));
  }
  void OpenStored(const std::string& name) {
    if (!tournamentName.empty()) MessageBox().Expect("Speichern", kSaveQuestion, MessageAnswer::No);
    FileDialog().Expect(false, TournamentFilePath(name));
    Menu(kOpen);
    ASSERT_EQ(MessageBox().Pending(), 0u);
    ASSERT_EQ(tournamentName, name);
  }
  std::vector<std::string> Files(const std::string& name) const {
    return {FileText(TournamentFilePath(name)), FileText(TeamsFilePath(name)), FileText(RoundsFilePath(name)),
            FileText(kScratchHeaderPath)};
  }
  Form3* Results() const { return form->form3; }
  Form4* Teams() const { return form->form4; }
};

std::string Refusal(const std::vector<std::string>& forms, const std::string& name) {
  if (forms.size() == 1)
    return "Das Fenster '" + forms[0] + "' des Turniers " + name +
           " ist noch geöffnet.\nBitte schließen Sie es, bevor Sie ein anderes Turnier beginnen oder öffnen.";
  return "Die Fenster '" + forms[0] + "' und '" + forms[1] + "' des Turniers " + name +
         " sind noch geöffnet.\nBitte schließen Sie sie, bevor Sie ein anderes Turnier beginnen oder öffnen.";
}

// Every command that puts another tournament into the main window, by menu,
// toolbar and key, with each set of open forms: the box names the forms, no
// save question and no file dialog come, and the window, the forms and the
// files stay as they were. Closed, the forms let the command run.
TEST_F(FormsKeepTheirTournament, NewAndOpenRefuseWhileAFormIsOpen) {
  const char kName[] = "Stadtpokal";
  Store(kName, 4);
  struct Command {
    const char* what;
    const char* caption;
    std::function<void()> run;
  };
  const auto key = [this](Qt::Key k) {
    return [this, k] {
      form->textb_datum->SetFocus();
      QTest::keyClick(QApplication::focusWidget(), k, Qt::ControlModifier);
    };
  };
  const Command commands[] = {
      {"menu Neues Turnier", "Neues Turnier", [this] { Menu(kNew); }},
      {"toolbar Neues Turnier", "Neues Turnier", [this] { form->toolb_1->PressButton(100); }},
      {"Ctrl+N", "Neues Turnier", key(Qt::Key_N)},
      {"menu Turnier Öffnen", "Turnier Öffnen", [this] { Menu(kOpen); }},
      {"toolbar Turnier öffnen", "Turnier Öffnen", [this] { form->toolb_1->PressButton(101); }},
      {"Ctrl+O", "Turnier Öffnen", key(Qt::Key_O)},
  };
  enum Open { kTeamsOnly, kResultsOnly, kBoth };
  for (Open open : {kTeamsOnly, kResultsOnly, kBoth}) {
    for (const Command& c : commands) {
      SCOPED_TRACE(std::string(c.what) + " with forms " + std::to_string(open));
      OpenStored(kName);
      std::vector<std::string> names;
      if (open != kResultsOnly) {
        Menu(kTeams);
        ASSERT_TRUE(Teams()->IsValid());
        names.push_back("Mannschaften eingeben");
        Retype(Teams()->textb_spielfuehrer, "Neuer Kapitän");
      }
      if (open != kTeamsOnly) {
        Menu(kResults);
        ASSERT_TRUE(Results()->IsValid());
        names.push_back("Ergebnisse Stadtpokal");
        Retype(Results()->text_ergebnis_AnschBahn1, "9");
      }
      form->Widget()->activateWindow();
      // An edit of the header that a reset would throw away.
      form->textb_datum->SetText("4.10.2009");
      const std::vector<std::string> files = Files(kName);
      const std::size_t dialogs = FileDialog().Shown().size();
      MessageBox().Expect(c.caption, Refusal(names, kName));
      c.run();
      EXPECT_EQ(MessageBox().Pending(), 0u);
      EXPECT_EQ(MessageBox().Shown().back().icon, MessageIcon::Exclamation);
      EXPECT_EQ(FileDialog().Shown().size(), dialogs);
      EXPECT_EQ(tournamentName, kName);
      EXPECT_EQ(form->GetText(), kName);
      EXPECT_EQ(Boxes().name, kName);
      EXPECT_EQ(Boxes().date, "4.10.2009");
      EXPECT_EQ(Files(kName), files);
      EXPECT_EQ(Teams()->IsValid(), open != kResultsOnly);
      EXPECT_EQ(Results()->IsValid(), open != kTeamsOnly);
      if (Teams()->IsValid()) {
        EXPECT_EQ(Teams()->textb_spielfuehrer->GetText(), "Neuer Kapitän");
      }
      if (Results()->IsValid()) {
        EXPECT_EQ(Results()->text_ergebnis_AnschBahn1->GetText(), "9");
      }
      // With the forms closed the command runs: it asks about the open tournament.
      if (Teams()->IsValid()) Click(Teams()->cb_abbrechen);
      if (Results()->IsValid()) Click(Results()->cb_abbrechen_Erg);
      QApplication::processEvents();
      form->Widget()->activateWindow();
      MessageBox().Expect("Speichern", kSaveQuestion, MessageAnswer::No);
      if (std::string(c.caption) == "Turnier Öffnen") FileDialog().Expect(false, std::nullopt);
      c.run();
      EXPECT_EQ(MessageBox().Pending(), 0u);
      EXPECT_EQ(tournamentName, "");
      EXPECT_EQ(Files(kName), files);
    }
  }
}

// The teams form of "Stadtpokal" stays open: "Neues Turnier" is refused, the
// teams typed there go into Stadtpokal's file, and once it is closed the new
// tournament's "Ja" to entering its teams opens the form on its own teams
// file. The header's "Ja" while the form is open says that it is.
TEST_F(FormsKeepTheirTournament, TheTeamsFormWritesOnlyItsOwnTournamentsTeams) {
  Store("Stadtpokal", 4);
  OpenStored("Stadtpokal");
  Menu(kTeams);
  ASSERT_TRUE(Teams()->IsValid());
  EXPECT_EQ(Teams()->data.tournamentName, "Stadtpokal");

  form->Widget()->activateWindow();
  MessageBox().Expect("Mannschaften", kTeamsQuestion, MessageAnswer::Yes)
      .Expect("Mannschaften", "Das Fenster 'Mannschaften eingeben' ist bereits geöffnet.");
  Click(form->cb_ok_neuesTurnier);
  MessageBox().Expect("Neues Turnier", Refusal({"Mannschaften eingeben"}, "Stadtpokal"));
  Menu(kNew);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(tournamentName, "Stadtpokal");

  Retype(Teams()->textb_vereinsname, "ESV Aying");
  Click(Teams()->cb_okMannschaften);
  Click(Teams()->cb_Mannschaften_speichern);
  QApplication::processEvents();
  ASSERT_FALSE(Teams()->IsValid());
  EXPECT_EQ(FileLines(TeamsFilePath("Stadtpokal"))[1], "ESV Aying");
  const std::string stadtpokal = FileText(TeamsFilePath("Stadtpokal"));

  form->Widget()->activateWindow();
  MessageBox().Expect("Speichern", kSaveQuestion, MessageAnswer::No);
  Menu(kNew);
  TypeHeader({"EC Haag", "Vereinsmeister 2027", "1.1.2027", "Huber", "Weiß"});
  form->textb_anzMannsch->SetText("4");
  Tick(form->checkb_V_R_n);
  MessageBox().Expect("Mannschaften", kTeamsQuestion, MessageAnswer::Yes);
  Click(form->cb_ok_neuesTurnier);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  ASSERT_TRUE(Teams()->IsValid());
  EXPECT_EQ(Teams()->data.tournamentName, "Vereinsmeister 2027");
  EXPECT_EQ(Teams()->textb_vereinsname->GetText(), "");
  Retype(Teams()->textb_vereinsname, "TSV Peiting");
  Click(Teams()->cb_okMannschaften);
  Click(Teams()->cb_Mannschaften_speichern);
  QApplication::processEvents();
  EXPECT_FALSE(Teams()->IsValid());
  EXPECT_EQ(FileLines(TeamsFilePath("Vereinsmeister 2027"))[1], "TSV Peiting");
  EXPECT_EQ(FileText(TeamsFilePath("Stadtpokal")), stadtpokal);
}

// The results form of "A" stays open with round 1 typed: "Turnier Öffnen" of
// "B" is refused, so no abort of B can reach A's form, and A's "OK" stores
// the round. B's abort, entered after A's form was closed, leaves A's
// results form free to store its round again when A is opened again.
TEST_F(FormsKeepTheirTournament, NoAbortOfAnotherTournamentRefusesTheResults) {
  Store("A", 7);
  Store("B", 7);
  OpenStored("A");
  Menu(kResults);
  ASSERT_TRUE(Results()->IsValid());
  const auto typeRound = [this](const char* a1, const char* b1, const char* a2, const char* b2, const char* a3,
                                const char* b3) {
    Retype(Results()->text_ergebnis_AnschBahn1, a1);
    Retype(Results()->text_ergebnis_GegnerBahn1, b1);
    Retype(Results()->text_ergebnis_AnschBahn2, a2);
    Retype(Results()->text_ergebnis_GegnerBahn2, b2);
    Retype(Results()->text_ergebnis_AnschBahn3, a3);
    Retype(Results()->text_ergebnis_GegnerBahn3, b3);
  };
  typeRound("9", "1", "8", "2", "7", "3");

  form->Widget()->activateWindow();
  MessageBox().Expect("Turnier Öffnen", Refusal({"Ergebnisse A"}, "A"));
  Menu(kOpen);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(tournamentName, "A");

  MessageBox()
      .Expect("Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken", MessageAnswer::No)
      .Expect("Nächste Runde", "Wollen Sie die nächste Runde eingeben", MessageAnswer::No);
  Click(Results()->cb_ok_Ergebnisse);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  QApplication::processEvents();
  EXPECT_FALSE(Results()->IsValid());
  std::vector<std::string> rounds = FileLines(RoundsFilePath("A"));
  ASSERT_GE(rounds.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(rounds.begin(), rounds.begin() + 6),
            (std::vector<std::string>{" 9", " 1", " 8", " 2", " 7", " 3"}));

  // B open, its abort in round 2.
  OpenStored("B");
  MessageBox().Expect("Hinweis Turnierabbruch",
                      "Die Berechnungen für den Turnierabbruch wurden durchgeführt.\n Sie können jetzt die "
                      "Endergebnisse ausgeben.");
  Menu(kAbort);
  Retype(form->textb_abbruch, "2");
  Click(form->cb_ok_Bes);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  ASSERT_EQ(form->tournamentAborted, 1);

  // A again: its form opens on round 1, and "OK" stores it anew.
  OpenStored("A");
  Menu(kResults);
  ASSERT_TRUE(Results()->IsValid());
  typeRound("6", "4", "5", "5", "4", "6");
  MessageBox()
      .Expect("Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken", MessageAnswer::No)
      .Expect("Nächste Runde", "Wollen Sie die nächste Runde eingeben", MessageAnswer::No);
  Click(Results()->cb_ok_Ergebnisse);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  rounds = FileLines(RoundsFilePath("A"));
  ASSERT_GE(rounds.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(rounds.begin(), rounds.begin() + 6),
            (std::vector<std::string>{" 6", " 4", " 5", " 5", " 4", " 6"}));
}

}  // namespace
}  // namespace pirol::testing
