// The teams form open while the main window enters a special event: the
// form's "Mannschaften Speichern" keeps every marker the main window stored
// meanwhile, in each order of the two windows, and refuses where the two
// cannot both be kept.
#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "entry/form3.h"
#include "support/damaged_files.h"
#include "tests/mainwindow/first_road_fixture.h"
#include "ui/core/text.h"

namespace pirol::testing {
namespace {

constexpr char kName[] = "Herbstturnier";
constexpr int kResults = 1014, kNotAppeared = 1018, kDisqualification = 1019, kDeduction = 1021;
constexpr int kTeams7 = 7, kLanes = 3, kRounds = 7;

// Team 3 did not appear and team 5 has a deduction before the form opens.
const char* const kClubs[kTeams7] = {"ESV Aying",     "EC Mühldorf",     "TSV Peiting n_a", "SC Riessersee",
                                     "EV Füssen abz_2", "ESC Dorfen",      "FC Kreuth"};

// Line of slot's club name and captain in the teams file.
std::size_t ClubLine(int team) { return static_cast<std::size_t>(7 * (team - 1) + 1); }
std::size_t CaptainLine(int team) { return ClubLine(team) + 1; }

class TwoWindows : public FirstRoad {
 public:
  // A 7-team tournament with one bye per round, opened through the main
  // window, every round played 5:3 for the first-shooting team.
  void Prepare() {
    LineBuffer buf;
    buf.SetText(Joined({Format("%2d", kTeams7), Format("%2d", kLanes), " 1", " 0", " 0", kName, "3.10.2009",
                        "Gruber", "Maier", "EC Mühldorf"}));
    ASSERT_TRUE(buf.SaveToFile(TournamentFilePath(kName)));
    std::vector<std::string> teams;
    for (int t = 1; t <= kTeams7; ++t)
      for (const std::string& l : {std::to_string(t), std::string(kClubs[t - 1]), "Kapitän " + std::to_string(t),
                                   "Zweiter " + std::to_string(t), std::string(), std::string(), std::string()})
        teams.push_back(l);
    buf.SetText(Joined(teams));
    ASSERT_TRUE(buf.SaveToFile(TeamsFilePath(kName)));
    std::vector<std::string> rounds;
    for (int r = 0; r < kRounds; ++r) {
      for (int l = 0; l < kLanes; ++l) rounds.insert(rounds.end(), {" 5", " 3"});
      for (int t = 0; t < kTeams7; ++t) rounds.insert(rounds.end(), {" 1", " 4", " 4"});
    }
    buf.SetText(Joined(rounds));
    ASSERT_TRUE(buf.SaveToFile(RoundsFilePath(kName)));
    if (!tournamentName.empty())
      MessageBox().Expect("Speichern", "Wollen Sie das Turnier speichern?", MessageAnswer::No);
    FileDialog().Expect(false, TournamentFilePath(kName));
    Menu(1002);
    ASSERT_EQ(tournamentName, kName);
  }

  Form4* Teams() const { return form->form4; }
  void OpenTeamsForm() {
    Menu(1016);
    ASSERT_TRUE(Teams()->IsValid());
  }
  std::vector<std::string> TeamsFile() const { return FileLines(TeamsFilePath(kName)); }

  // ---- the main window's special events, through its panels ----

  void Disqualify(int team) {
    const std::string club = TeamsFile()[ClubLine(team)];
    MessageBox().Expect("Information Disqualifikation",
                        "Gewählte Mannschaft wurde als disqualifiziert gekennzeichnet: " + club + " d_q");
    Menu(kDisqualification);
    Retype(form->textb_disk, std::to_string(team));
    Click(form->cb_ok_Bes);
    ASSERT_EQ(MessageBox().Pending(), 0u);
  }
  // marked: the club name as the deduction leaves it.
  void Deduct(int team, int points, const std::string& marked) {
    Menu(kDeduction);
    Retype(form->textb_abzMannsch, std::to_string(team));
    Retype(form->textb_abzPkte, std::to_string(points));
    MessageBox().Expect("Information Abzug Spielpunkte", "Gewählter Mannschaft " + marked + " werden (wird) " +
                                                             std::to_string(points) + " Punkt(e) abgezogen.");
    Click(form->cb_ok_Bes);
    ASSERT_EQ(MessageBox().Pending(), 0u);
  }
  void MarkNotAppeared(int team) {
    Menu(kNotAppeared);
    Tick(form->checkb_n_a_alles);
    Click(form->cb_n_a_ok);
    Retype(form->textb_n_a, std::to_string(team));
    const std::string club = TeamsFile()[ClubLine(team)];
    MessageBox().Expect("Information Nichtantreten", "Gewählte Mannschaft wurde gekennzeichnet: " + club + " n_a");
    Click(form->cb_ok_Bes);
    ASSERT_EQ(MessageBox().Pending(), 0u);
  }

  // ---- the teams form, through its controls ----

  // Chooses the team in the list, puts text into one of its boxes and confirms.
  void EditTeam(int team, WTextBox* __Form4_Base::*box, const std::string& text) {
    auto* list = qobject_cast<QListWidget*>(Teams()->listenfeld_mannsch->Widget());
    ASSERT_NE(list, nullptr);
    list->setCurrentRow(team - 1);
    ASSERT_EQ(Teams()->textb_startnummer->GetText(), std::to_string(team));
    Retype(Teams()->*box, text);
    Click(Teams()->cb_okMannschaften);
  }
  void Save() { Click(Teams()->cb_Mannschaften_speichern); }
};

// What the user does in the teams form: nothing, or one box of one team.
struct Edit {
  int team = 0;  // 0: nothing
  WTextBox* __Form4_Base::*box = nullptr;
  std::string text;
};

struct OrderCase {
  const char* what;
  std::function<void(TwoWindows&)> event;
  Edit edit;
  bool editFirst;   // the edit before the event, else after it
  int marked;       // the team the event marks
  std::string club; // its club name in the file after the form's save
};

// The file after the save: as the main window left it, with the form's edit,
// and the marked team's club name as the case says.
TEST_F(TwoWindows, SavingTheTeamsKeepsEveryMarkerStoredMeanwhile) {
  const auto disq = [](int team) { return [team](TwoWindows& t) { t.Disqualify(team); }; };
  const auto deduct = [](int team, int points, std::string marked) {
    return [team, points, marked](TwoWindows& t) { t.Deduct(team, points, marked); };
  };
  const auto absent = [](int team) { return [team](TwoWindows& t) { t.MarkNotAppeared(team); }; };
  const Edit none{};
  const Edit captain2{2, &__Form4_Base::textb_spielfuehrer, "Neuer Kapitän"};
  const Edit captain4{4, &__Form4_Base::textb_spielfuehrer, "Neuer Kapitän"};
  const Edit rename4{4, &__Form4_Base::textb_vereinsname, "SC Riessersee 1"};
  const OrderCase cases[] = {
      {"disqualification, form untouched", disq(4), none, false, 4, "SC Riessersee d_q"},
      {"deduction, form untouched", deduct(4, 3, "SC Riessersee abz_3"), none, false, 4, "SC Riessersee abz_3"},
      {"not appeared, form untouched", absent(4), none, false, 4, "SC Riessersee n_a"},
      {"another team edited before the disqualification", disq(4), captain2, true, 4, "SC Riessersee d_q"},
      {"another team edited after the deduction", deduct(4, 3, "SC Riessersee abz_3"), captain2, false, 4, "SC Riessersee abz_3"},
      {"the team's captain edited before the disqualification", disq(4), captain4, true, 4, "SC Riessersee d_q"},
      {"the team's captain edited after the disqualification", disq(4), captain4, false, 4, "SC Riessersee d_q"},
      {"the team renamed before the disqualification", disq(4), rename4, true, 4, "SC Riessersee 1 d_q"},
      {"the team renamed after the deduction", deduct(4, 3, "SC Riessersee abz_3"), rename4, false, 4, "SC Riessersee 1 abz_3"},
      {"the team renamed before it is marked absent", absent(4), rename4, true, 4, "SC Riessersee 1 n_a"},
      // The form cancels a marker while the main window sets another.
      {"form removes n_a before the disqualification", disq(3),
       {3, &__Form4_Base::textb_vereinsname, "TSV Peiting"}, true, 3, "TSV Peiting d_q"},
      {"form removes n_a after the disqualification", disq(3),
       {3, &__Form4_Base::textb_vereinsname, "TSV Peiting"}, false, 3, "TSV Peiting d_q"},
      // A further deduction sums up with the one the form read.
      {"deduction added to the stored one, form untouched", deduct(5, 3, "EV Füssen abz_5"), none, false, 5, "EV Füssen abz_5"},
      {"deduction added to the stored one, team renamed", deduct(5, 3, "EV Füssen abz_5"),
       {5, &__Form4_Base::textb_vereinsname, "EV Füssen 2 abz_2"}, false, 5, "EV Füssen 2 abz_5"},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.what);
    Prepare();
    const std::vector<std::string> before = TeamsFile();
    OpenTeamsForm();
    if (c.edit.team && c.editFirst) EditTeam(c.edit.team, c.edit.box, c.edit.text);
    form->Widget()->activateWindow();
    c.event(*this);
    std::vector<std::string> expected = TeamsFile();
    ASSERT_NE(expected, before) << "the event stored nothing";
    if (c.edit.team && !c.editFirst) EditTeam(c.edit.team, c.edit.box, c.edit.text);
    if (c.edit.team && c.edit.box == &__Form4_Base::textb_spielfuehrer) expected[CaptainLine(c.edit.team)] = c.edit.text;
    expected[ClubLine(c.marked)] = c.club;
    Save();
    EXPECT_EQ(MessageBox().Pending(), 0u);
    EXPECT_FALSE(Teams()->IsValid());
    EXPECT_EQ(TeamsFile(), expected);
  }
}

// The road: a disqualification and a deduction entered in the main
// window while the teams form is open; after its save the results form still
// sees the disqualified team and gives it no points back.
TEST_F(TwoWindows, ADisqualificationSurvivesTheTeamsFormAndTheNextRound) {
  Prepare();
  OpenTeamsForm();
  EditTeam(1, &__Form4_Base::textb_spielfuehrer, "Sepp Huber");
  form->Widget()->activateWindow();
  Disqualify(4);
  Deduct(2, 3, "EC Mühldorf abz_3");
  Save();
  ASSERT_FALSE(Teams()->IsValid());
  const std::vector<std::string> file = TeamsFile();
  EXPECT_EQ(file[ClubLine(4)], "SC Riessersee d_q");
  EXPECT_EQ(file[ClubLine(2)], "EC Mühldorf abz_3");
  EXPECT_EQ(file[CaptainLine(1)], "Sepp Huber");

  // Round 1 of the 7-team template: 7-2, 3-6, 5-4; team 4 scheduled second on lane 3.
  Menu(kResults);
  Form3* results = form->form3;
  ASSERT_TRUE(results->IsValid());
  MessageBox()
      .Expect("Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken", MessageAnswer::No)
      .Expect("Nächste Runde", "Wollen Sie die nächste Runde eingeben", MessageAnswer::No);
  Retype(results->text_ergebnis_GegnerBahn3, "9");
  Retype(results->text_ergebnis_AnschBahn3, "1");
  Click(results->cb_ok_Ergebnisse);
  ASSERT_EQ(MessageBox().Pending(), 0u);
  const std::vector<std::string> rounds = FileLines(RoundsFilePath(kName));
  const std::size_t block = 2 * kLanes + 3 * kTeams7;
  ASSERT_EQ(rounds.size(), kRounds * block);
  // Team 4 keeps 0 game points in every round it plays, round 1 too.
  for (int r = 0; r < kRounds; ++r) {
    SCOPED_TRACE(r);
    if (form->data.bye1[static_cast<std::size_t>(r)] == 4) continue;
    EXPECT_EQ(rounds[static_cast<std::size_t>(r) * block + 2 * kLanes + 3 * 3], " 0");
  }
}

TEST_F(TwoWindows, AChangedMarkerTheFormAlsoChangedIsRefusedAndNamesTheWindowToClose) {
  Prepare();
  OpenTeamsForm();
  // The form cancels the deduction of 2 that the main window meanwhile raises to 5.
  EditTeam(5, &__Form4_Base::textb_vereinsname, "EV Füssen");
  form->Widget()->activateWindow();
  Deduct(5, 3, "EV Füssen abz_5");
  const std::vector<std::string> stored = TeamsFile();
  ASSERT_EQ(stored[ClubLine(5)], "EV Füssen abz_5");
  MessageBox().Expect("Mannschaften Speichern",
                      "Der Vereinsname der Mannschaft 5 wurde inzwischen anders gespeichert: EV Füssen abz_5\n"
                      "'Abbrechen' verwirft alle Änderungen, die Sie seit dem Öffnen der Mannschaftseingabe "
                      "gemacht haben. Notieren Sie sich diese zuerst, schließen Sie dann die Mannschaftseingabe "
                      "mit 'Abbrechen', öffnen Sie sie neu und geben Sie die Mannschaft und Ihre übrigen "
                      "Änderungen dort noch einmal ein.");
  Save();
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(TeamsFile(), stored);
  ASSERT_TRUE(Teams()->IsValid());
  // Closed and opened again, the form shows what the main window stored.
  Click(Teams()->cb_abbrechen);
  EXPECT_FALSE(Teams()->IsValid());
  OpenTeamsForm();
  EXPECT_EQ(Teams()->data.clubName[4], "EV Füssen abz_5");
  Save();
  EXPECT_EQ(TeamsFile(), stored);
}

TEST_F(TwoWindows, ATeamsFileGoneBeforeTheSaveIsWrittenFromTheForm) {
  Prepare();
  const std::vector<std::string> before = TeamsFile();
  OpenTeamsForm();
  std::filesystem::remove(drive_ / "Pirol_07/Turniere/Mannschaften" / ("Mannschaften_" + std::string(kName) + ".rtf"));
  ASSERT_TRUE(TeamsFile().empty());
  Save();
  EXPECT_FALSE(Teams()->IsValid());
  EXPECT_EQ(TeamsFile(), before);
}

// A damaged teams file, found at the opening or only at the save: the save
// asks before it writes the form's teams over it. No leaves the file byte
// for byte and the form open with its edits; Yes writes the form's teams,
// after which the file reads whole and the main window marks teams again. A
// folder or a file without permission cannot be replaced: the write fails,
// says so, and the form stays open.
TEST_F(TwoWindows, ADamagedTeamsFileIsOverwrittenOnlyWhenTheUserSaysSo) {
  const std::filesystem::path file = HostPath(TeamsFilePath(kName));
  const std::string unreadable = "Die Datei " + TeamsFilePath(kName) + " konnte nicht gelesen werden.\n";
  const std::string question = unreadable + "Wollen Sie die Datei mit den angezeigten Mannschaften überschreiben?";
  for (const bool atOpening : {true, false})
    for (const DamageCase& damage : DamageCases()) {
      SCOPED_TRACE(std::string(damage.what) + (atOpening ? ", before the opening" : ", while the form is open"));
      RemoveDamaged(file);
      Prepare();
      std::vector<std::string> expected = TeamsFile();
      if (atOpening) {
        if (!DamageFile(file, damage.damage)) {
          std::cout << "skipped: " << damage.what << " does not stop this user from reading\n";
          continue;
        }
        MessageBox().Expect("Mannschaften",
                            unreadable + "Angezeigt werden die Mannschaften, soweit sie gelesen werden konnten. "
                                         "'Mannschaften Speichern' fragt, bevor es die angezeigten Mannschaften "
                                         "über die Datei schreibt.");
      }
      OpenTeamsForm();
      ASSERT_EQ(MessageBox().Pending(), 0u);
      if (atOpening && damage.damage == Damage::kCut) {
        EXPECT_EQ(Teams()->data.clubName[0], kClubs[0]);
      }
      // What the opening could not read is typed anew.
      Retype(Teams()->textb_startnummer, "2");
      Retype(Teams()->textb_vereinsname, kClubs[1]);
      Retype(Teams()->textb_spielfuehrer, "Neuer Kapitän");
      Retype(Teams()->textb_spieler2, "Zweiter 2");
      Click(Teams()->cb_okMannschaften);
      expected[CaptainLine(2)] = "Neuer Kapitän";
      if (!atOpening && !DamageFile(file, damage.damage)) {
        std::cout << "skipped: " << damage.what << " does not stop this user from reading\n";
        Click(Teams()->cb_abbrechen);
        continue;
      }
      const std::string damaged = Snapshot(file);

      MessageBox().Expect("Mannschaften Speichern", question, MessageAnswer::No);
      Save();
      EXPECT_EQ(MessageBox().Pending(), 0u);
      EXPECT_EQ(Snapshot(file), damaged);
      ASSERT_TRUE(Teams()->IsValid());
      EXPECT_EQ(Teams()->data.member1[1], "Neuer Kapitän");

      const bool replaceable = damage.damage == Damage::kCut || damage.damage == Damage::kNoRtf;
      MessageBox().Expect("Mannschaften Speichern", question, MessageAnswer::Yes);
      if (!replaceable) MessageBox().Expect("Speichern", "Die Datei " + TeamsFilePath(kName) + " konnte nicht geschrieben werden.");
      Save();
      EXPECT_EQ(MessageBox().Pending(), 0u);
      // A write that failed keeps the form open with what was typed.
      EXPECT_EQ(Teams()->IsValid(), !replaceable);
      if (!replaceable) {
        EXPECT_EQ(Snapshot(file), damaged);
        EXPECT_EQ(Teams()->data.member1[1], "Neuer Kapitän");
        Click(Teams()->cb_abbrechen);
        continue;
      }
      LineBuffer read;
      EXPECT_EQ(LoadTeamsFileJudged(read, kName), FileRead::kWhole);
      const std::vector<std::string> written = TeamsFile();
      ASSERT_EQ(written.size(), expected.size());
      EXPECT_EQ(written[ClubLine(2)], kClubs[1]);
      EXPECT_EQ(written[CaptainLine(2)], "Neuer Kapitän");
      // Nothing was lost while the form was open.
      if (!atOpening) {
        EXPECT_EQ(written, expected);
      }
      Disqualify(2);
      EXPECT_EQ(TeamsFile()[ClubLine(2)], std::string(kClubs[1]) + " d_q");
    }
}

}  // namespace
}  // namespace pirol::testing
