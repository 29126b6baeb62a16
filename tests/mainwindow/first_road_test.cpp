// The first road through the main window, driven through the window layer:
// a header, its teams in the teams form, the files on disk, a new
// tournament and the same one opened again; then the edge cases of the new,
// open, save and end commands.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "entry/form3.h"
#include "support/damaged_files.h"
#include "tests/mainwindow/first_road_fixture.h"
#include "ui/core/text.h"

namespace pirol::testing {
namespace {

struct Team {
  std::string start, club, captain, p2, p3, p4, p5;
  std::vector<std::string> Lines() const { return {start, club, captain, p2, p3, p4, p5}; }
};

// Slot order; they are typed in the order of kTypingOrder.
const Team kRoadTeams[8] = {
    {"1", "ESV Aying", "Georg Huber", "Max Maier", "Toni Sepp", "", ""},
    {"2", "EC Mühldorf", "Jürgen Bäumler", "Anna Öttl", "Rosi Weiß", "Karl Groß", ""},
    {"3", "TSV Peiting", "Hans Zach", "", "", "", ""},
    {"4", "SC Riessersee", "Udo Kiessling", "Erich Kühnhackl", "", "", ""},
    {"5", "Stockschützen Ödenkir", "Luis Fuß", "", "", "", ""},  // 21 characters
    {"6", "EV Füssen", "Sepp Fußeder", "", "", "", "Ali Überall"},
    {"7", "ESC Dorfen", "Peter Lang", "", "", "", ""},
    {"8", "FC Kreuth", "Franz Kurz", "Lisa Kurz", "", "", ""},
};
// Team 6 comes before team 5.
const int kTypingOrder[8] = {0, 1, 2, 3, 5, 4, 6, 7};

const Header kHeader = {"ESC Mühldorf e.V.", "Sommerpokal 2008", "12.01.2008", "Franz Würfl",
                                   "Josef Öhler"};
const char kTournamentFile[] = "C:\\Pirol_07\\Turniere\\Sommerpokal 2008.rtf";
const char kTeamsFile[] = "C:\\Pirol_07\\Turniere\\Mannschaften\\Mannschaften_Sommerpokal 2008.rtf";

const std::vector<std::string> kHeaderLines = {" 8", " 0", " 0", " 1", " 1", "Sommerpokal 2008", "12.01.2008",
                                               "Franz Würfl", "Josef Öhler", "ESC Mühldorf e.V."};

constexpr const char kSaveQuestion[] = "Wollen Sie das Turnier speichern?";
constexpr const char kTeamsQuestion[] = "wollen Sie die Mannschaften eingeben?";

class Road : public FirstRoad {
 protected:
  void EnterTeam(const Team& t) {
    Form4* f4 = form->form4;
    f4->textb_startnummer->SetText(t.start);
    f4->textb_vereinsname->SetText(t.club);
    f4->textb_spielfuehrer->SetText(t.captain);
    f4->textb_spieler2->SetText(t.p2);
    f4->textb_spieler3->SetText(t.p3);
    f4->textb_spieler4->SetText(t.p4);
    f4->textb_spieler5->SetText(t.p5);
    f4->cb_okMannschaften->Click();
  }

  // Header, 8 teams, return round and swap "ja", byes "null", "Speichern".
  void SaveHeader(MessageAnswer enterTeams) {
    TypeHeader(kHeader);
    form->textb_anzMannsch->SetText("8");
    form->checkb_V_R_j->Click();
    form->checkb_dr_j->Click();
    form->checkb_auss_n->Click();
    MessageBox().Expect("Mannschaften", kTeamsQuestion, enterTeams);
    form->cb_ok_neuesTurnier->Click();
    EXPECT_EQ(MessageBox().Pending(), 0u);
  }
};

TEST_F(Road, HeaderTeamsFilesNewAndOpenAgain) {
  SaveHeader(MessageAnswer::Yes);
  EXPECT_EQ(tournamentName, "Sommerpokal 2008");
  EXPECT_EQ(form->GetText(), "Sommerpokal 2008");
  EXPECT_EQ(form->label_1->GetText(), "Sommerpokal 2008");
  EXPECT_EQ(FileText(kTournamentFile), Joined(kHeaderLines));
  EXPECT_EQ(FileText(kScratchHeaderPath), Joined(kHeaderLines));

  // The teams form shows the tournament's first slot and start number 1.
  Form4* f4 = form->form4;
  ASSERT_TRUE(f4->IsValid());
  EXPECT_EQ(f4->data.teamCount, 8);
  EXPECT_EQ(f4->data.tournamentName, "Sommerpokal 2008");
  for (int i : kTypingOrder) {
    SCOPED_TRACE(kRoadTeams[i].club);
    if (kRoadTeams[i].club == "Stockschützen Ödenkir")
      MessageBox().Expect("Länge Vereinsname", "Der Vereinsname darf nur 20 Zeichen lang sein");
    EnterTeam(kRoadTeams[i]);
    EXPECT_EQ(MessageBox().Pending(), 0u);
  }
  ASSERT_NE(f4->Widget()->focusWidget(), nullptr);
  EXPECT_EQ(f4->Widget()->focusWidget()->objectName().toStdString(), "cb_Mannschaften_speichern");
  f4->cb_Mannschaften_speichern->Click();
  QApplication::processEvents();
  EXPECT_FALSE(f4->IsValid());

  std::vector<std::string> teamLines;
  for (const Team& t : kRoadTeams)
    for (const std::string& l : t.Lines()) teamLines.push_back(l);
  EXPECT_EQ(FileText(kTeamsFile), Joined(teamLines));
  EXPECT_EQ(WrittenFiles(), (std::vector<std::string>{"Mannschaften_Sommerpokal 2008.rtf", "Sommerpokal 2008.rtf",
                                                      "zwischen"}));

  // A new tournament asks to save the open one; No keeps the files as they are.
  MessageBox().Expect("Speichern", kSaveQuestion, MessageAnswer::No);
  EXPECT_FALSE(Menu(kNew));
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(tournamentName, "");
  EXPECT_EQ(form->GetText(), "Neues Turnier");
  EXPECT_EQ(form->label_1->GetText(), "Neues Turnier");
  EXPECT_EQ(Boxes().name, "");
  EXPECT_EQ(form->textb_anzMannsch->GetText(), "");
  EXPECT_EQ(form->data.teamCount, 0);
  EXPECT_EQ(Ticks(), std::vector<int>(6, 0));
  EXPECT_EQ(Latches(), std::vector<int>(6, 0));
  EXPECT_TRUE(SwapShown());
  EXPECT_TRUE(ByesShown());
  EXPECT_EQ(FileText(kTournamentFile), Joined(kHeaderLines));

  // Opening the same file restores header, count, ticks and the swap question.
  FileDialog().Expect(false, std::string(kTournamentFile));
  EXPECT_FALSE(Menu(kOpen));
  ASSERT_EQ(FileDialog().Shown().size(), 1u);
  EXPECT_EQ(FileDialog().Shown()[0].fileName, "C:\\Pirol_07\\Turniere\\*.rtf");
  EXPECT_EQ(FileDialog().Shown()[0].initialDir, "C:\\");
  EXPECT_EQ(tournamentName, "Sommerpokal 2008");
  EXPECT_EQ(form->GetText(), "Sommerpokal 2008");
  EXPECT_EQ(form->label_1->GetText(), "Sommerpokal 2008");
  const Header h = Boxes();
  EXPECT_EQ(std::vector<std::string>({h.club, h.name, h.date, h.manager, h.referee}),
            std::vector<std::string>({kHeader.club, kHeader.name, kHeader.date, kHeader.manager, kHeader.referee}));
  EXPECT_EQ(form->textb_anzMannsch->GetText(), " 8");
  EXPECT_EQ(teamCountText, " 8");
  EXPECT_EQ(Ticks(), (std::vector<int>{1, 0, 1, 0, 1, 0}));
  EXPECT_EQ(Latches(), std::vector<int>(6, 0));
  EXPECT_TRUE(SwapShown());
  EXPECT_TRUE(ByesShown());
  EXPECT_EQ(form->openedFromFile, 1);
  // The teams and the schedule of 8 teams without byes, with return round.
  EXPECT_EQ(form->data.teamCount, 8);
  EXPECT_EQ(form->data.returnRound, 1);
  EXPECT_EQ(form->data.swapStarter, 1);
  EXPECT_EQ(form->data.byeChoice, 0);
  EXPECT_EQ(form->data.laneCount, 4);
  EXPECT_EQ(form->data.roundCount, 14);
  EXPECT_EQ(form->data.clubName[4], "Stockschützen Ödenkir");
  EXPECT_EQ(form->data.member5[5], "Ali Überall");
  for (int r = 0; r < 14; ++r)
    for (int l = 0; l < 4; ++l) {
      EXPECT_GE(form->data.teamA[l][r], 1);
      EXPECT_LE(form->data.teamA[l][r], 8);
    }

  // A keystroke in the team-count box is refused and the stored count is back.
  MessageBox().Expect("Anzahl Mannschaften",
                      "Bei einem gespeicherten Turnier kann die Anzahl der Mannschaften nicht geändert werden");
  form->textb_anzMannsch->SetText(" 89");
  EXPECT_EQ(form->textb_anzMannsch->GetText(), " 8");
  EXPECT_EQ(teamCountText, " 8");
  EXPECT_EQ(form->data.teamCount, 8);

  // So is a click on either byes box; the stored answer stays ticked.
  const std::string byesRefusal = "Bei einem gespeicherten Turnier kann die Anzahl der Aussetzer nicht geändert werden";
  for (WCheckBox* box : {form->checkb_auss_n, form->checkb_auss_z}) {
    MessageBox().Expect("Aussetzer", byesRefusal);
    box->Click();
    EXPECT_EQ(MessageBox().Pending(), 0u);
    EXPECT_TRUE(form->checkb_auss_n->GetCheck());
    EXPECT_FALSE(form->checkb_auss_z->GetCheck());
    EXPECT_EQ(form->data.byeChoice, 0);
    EXPECT_EQ(Latches(), std::vector<int>(6, 0));
  }

  // The opened tournament's header is saved again without asking for the
  // byes and the swap it cannot change; the lanes now come from the mode.
  MessageBox().Expect("Mannschaften", kTeamsQuestion, MessageAnswer::No);
  form->cb_ok_neuesTurnier->Click();
  std::vector<std::string> again = kHeaderLines;
  again[1] = " 4";
  EXPECT_EQ(FileText(kTournamentFile), Joined(again));
}

// ---- new, open, save, end ---------------------------------------------------

// After the header was saved the date box is edited; a later save writes
// the header as the boxes show it.
struct SaveCase {
  const char* what;
  int command;             // kNew or kEnd or kSave
  bool asks;               // "Wollen Sie das Turnier speichern?"
  MessageAnswer answer;
  bool savesAgain;         // the tournament file is written once more
};

class SaveQuestion : public Road, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveQuestion, SavesTheHeaderAsLastTaken) {
  const SaveCase& c = GetParam();
  SaveHeader(MessageAnswer::No);
  std::filesystem::remove(drive_ / "Pirol_07/Turniere/Sommerpokal 2008.rtf");
  form->textb_datum->SetText("13.01.2008");
  if (c.asks) MessageBox().Expect("Speichern", kSaveQuestion, c.answer);
  Menu(c.command);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  std::vector<std::string> edited = kHeaderLines;
  edited[6] = "13.01.2008";
  EXPECT_EQ(FileText(kTournamentFile), c.savesAgain ? Joined(edited) : "");
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SaveQuestion,
    ::testing::Values(SaveCase{"NewYes", kNew, true, MessageAnswer::Yes, true},
                      SaveCase{"NewNo", kNew, true, MessageAnswer::No, false},
                      SaveCase{"EndYes", kEnd, true, MessageAnswer::Yes, true},
                      SaveCase{"EndNo", kEnd, true, MessageAnswer::No, false},
                      SaveCase{"Save", kSave, false, MessageAnswer::Ok, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Road, NewAndEndAskNothingWithoutATournament) {
  EXPECT_FALSE(Menu(kNew));
  EXPECT_EQ(form->GetText(), "Neues Turnier");
  EXPECT_FALSE(Menu(kEnd));
  EXPECT_FALSE(form->IsValid());
  EXPECT_EQ(MessageBox().Shown().size(), 0u);
  EXPECT_TRUE(WrittenFiles().empty());
}

TEST_F(Road, TheCloseBoxDoesNotAsk) {
  SaveHeader(MessageAnswer::No);
  EXPECT_TRUE(form->HandleCloseRequest());
  EXPECT_FALSE(form->IsValid());
  EXPECT_EQ(MessageBox().Shown().size(), 1u);  // the teams question only
}

TEST_F(Road, SaveMenuAndButtonRefuseAnEmptyNameBox) {
  form->textb_datum->SetText("1.1.2027");
  for (int i = 0; i < 2; ++i) {
    MessageBox().Expect("Turniername", "Bitte mindestens Turniername eingeben ");
    form->textb_datum->SetFocus();
    const bool handled = i == 0 ? Menu(kSave) : form->toolb_1->PressButton(102);
    EXPECT_TRUE(handled);
    EXPECT_EQ(MessageBox().Pending(), 0u);
    EXPECT_EQ(Focused(), "textb_turniername");
  }
  EXPECT_EQ(tournamentName, "");
  EXPECT_TRUE(WrittenFiles().empty());
}

// A new tournament whose header was typed but not taken with the header's
// "Speichern": the menu, the toolbar and Ctrl+S take it from the boxes with
// the same checks, and save it.
TEST_F(Road, SaveCommandsTakeANewTournamentsHeaderFromTheBoxes) {
  const Header typed = {"ESV Aying", "Neujahrscup", "1.1.2027", "Franz Würfl", "Josef Öhler"};
  const char kFile[] = "C:\\Pirol_07\\Turniere\\Neujahrscup.rtf";
  const std::vector<std::string> lines = {" 4", " 0", " 1", " 0", " 0", "Neujahrscup", "1.1.2027",
                                          "Franz Würfl", "Josef Öhler", "ESV Aying"};
  const std::function<bool()> commands[] = {
      [this] { return Menu(kSave); },
      [this] { return form->toolb_1->PressButton(102); },
      [this] {
        form->textb_schiri->SetFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        return false;
      },
  };
  for (std::size_t i = 0; i < std::size(commands); ++i) {
    SCOPED_TRACE(i);
    if (i > 0) {
      MessageBox().Expect("Speichern", kSaveQuestion, MessageAnswer::No);
      EXPECT_FALSE(Menu(kNew));
      std::filesystem::remove(drive_ / "Pirol_07/Turniere/Neujahrscup.rtf");
    }
    TypeHeader(typed);
    form->textb_anzMannsch->SetText("4");
    form->checkb_V_R_n->Click();
    const std::size_t boxes = MessageBox().Shown().size();
    commands[i]();
    EXPECT_EQ(MessageBox().Shown().size(), boxes);
    EXPECT_EQ(tournamentName, "Neujahrscup");
    EXPECT_EQ(form->GetText(), "Neujahrscup");
    EXPECT_EQ(form->label_1->GetText(), "Neujahrscup");
    EXPECT_EQ(FileText(kFile), Joined(lines));
    EXPECT_EQ(FileText(kScratchHeaderPath), Joined(lines));
  }
  // The return round unanswered: the header's check warns and nothing is written.
  MessageBox().Expect("Speichern", kSaveQuestion, MessageAnswer::No);
  EXPECT_FALSE(Menu(kNew));
  std::filesystem::remove(drive_ / "Pirol_07/Turniere/Neujahrscup.rtf");
  TypeHeader(typed);
  form->textb_anzMannsch->SetText("4");
  MessageBox().Expect("Fehler Vor- Rückrunde",
                      "Sie haben keine Angaben gemacht, ob sie mit Vor- oder Rückrunde spielen wollen");
  EXPECT_FALSE(commands[2]());
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_FALSE(Exists("Pirol_07/Turniere/Neujahrscup.rtf"));
}

TEST_F(Road, CancelledOpenLeavesAnEmptyTournamentOpenedFromFile) {
  SaveHeader(MessageAnswer::No);
  MessageBox().Expect("Speichern", kSaveQuestion, MessageAnswer::No);
  FileDialog().Expect(false, std::nullopt);
  EXPECT_FALSE(form->toolb_1->PressButton(101));
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(tournamentName, "");
  EXPECT_EQ(form->GetText(), "Neues Turnier");
  EXPECT_EQ(form->openedFromFile, 1);
  EXPECT_EQ(Boxes().name, "");
  EXPECT_EQ(form->data.teamCount, 0);
  // "nein" of the return round and "null" of the byes are ticked; the swap
  // question is hidden.
  EXPECT_EQ(Ticks(), (std::vector<int>{0, 1, 0, 0, 1, 0}));
  EXPECT_TRUE(SwapHidden());
  MessageBox().Expect("Aussetzer", "Bei einem gespeicherten Turnier kann die Anzahl der Aussetzer nicht geändert werden");
  form->checkb_auss_z->Click();
  EXPECT_FALSE(form->checkb_auss_z->GetCheck());
  // Commands that need a tournament refuse.
  MessageBox().Expect("Turniername", "Bitte erst Turnier eingeben /n oder ein bereits gespeichertes öffnen");
  EXPECT_TRUE(Menu(kTeams));
  // "Neues Turnier" ends the refusals.
  EXPECT_FALSE(Menu(kNew));
  form->textb_anzMannsch->SetText("8");
  form->checkb_auss_z->Click();
  EXPECT_TRUE(form->checkb_auss_z->GetCheck());
  EXPECT_EQ(form->data.byeChoice, 2);
}

TEST_F(Road, OpenTakesTheNameStoredInTheFile) {
  LineBuffer buf;
  buf.SetText(Joined({" 5", " 2", " 1", " 0", " 0", "Herbst", "1.10.", "", "", ""}));
  ASSERT_TRUE(buf.SaveToFile("C:\\Pirol_07\\Turniere\\Kopie.rtf"));
  FileDialog().Expect(false, std::string("C:\\Pirol_07\\Turniere\\Kopie.rtf"));
  Menu(kOpen);
  EXPECT_EQ(tournamentName, "Herbst");
  EXPECT_EQ(form->GetText(), "Kopie");
  EXPECT_EQ(form->label_1->GetText(), "Kopie");
  // Five teams leave no choice of byes: neither byes box is ticked.
  EXPECT_EQ(Ticks(), (std::vector<int>{0, 1, 0, 0, 0, 0}));
  EXPECT_TRUE(ByesHidden());
  EXPECT_EQ(form->data.laneCount, 2);
  EXPECT_EQ(form->data.roundCount, 5);
  EXPECT_FALSE(Menu(kSave));
  EXPECT_EQ(FileText("C:\\Pirol_07\\Turniere\\Herbst.rtf"),
            Joined({" 5", " 2", " 1", " 0", " 0", "Herbst", "1.10.", "", "", ""}));
}

// A tournament file cut after its date line: the open shows what it read
// and says that the header may be incomplete; the open writes nothing.
TEST_F(Road, ATournamentFileCutShortOpensWithABoxAndIsNotWritten) {
  const std::string path = "C:\\Pirol_07\\Turniere\\Herbst.rtf";
  LineBuffer buf;
  buf.SetText(Joined({" 5", " 2", " 1", " 0", " 0", "Herbst", "1.10.", "Gruber", "Maier", "ESV Aying"}));
  ASSERT_TRUE(buf.SaveToFile(path));
  const std::filesystem::path host = drive_ / "Pirol_07/Turniere/Herbst.rtf";
  std::string bytes = Snapshot(host);
  const std::size_t date = bytes.find("1.10.");
  ASSERT_NE(date, std::string::npos);
  bytes.resize(date + 5);
  { std::ofstream(host, std::ios::binary | std::ios::trunc) << bytes; }
  FileDialog().Expect(false, path);
  MessageBox().Expect("Turnier Öffnen", "Die Datei " + path +
                                            " konnte nicht gelesen werden.\nDie Turnierdaten werden angezeigt, soweit "
                                            "sie gelesen werden konnten. Bitte prüfen Sie sie vor dem Speichern.");
  Menu(kOpen);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(Boxes().name, "Herbst");
  EXPECT_EQ(Boxes().date, "1.10.");
  EXPECT_EQ(Boxes().manager, "");
  EXPECT_EQ(Snapshot(host), bytes);
  EXPECT_EQ(WrittenFiles(), (std::vector<std::string>{"Herbst.rtf"}));
}

// A name read from a file that makes no file name: every save says why and
// writes nothing, not even "zwischen"; the name is not kept, so the box takes
// a new one.
TEST_F(Road, AStoredNameThatIsNoFileNameIsNeverWritten) {
  LineBuffer buf;
  buf.SetText(Joined({" 4", " 2", " 1", " 0", " 0", "Cup 1/2", "", "", "", ""}));
  ASSERT_TRUE(buf.SaveToFile("C:\\Pirol_07\\Turniere\\Halb.rtf"));
  FileDialog().Expect(false, std::string("C:\\Pirol_07\\Turniere\\Halb.rtf"));
  Menu(kOpen);
  EXPECT_EQ(tournamentName, "Cup 1/2");
  std::filesystem::remove(drive_ / "Pirol_07/Turniere/Halb.rtf");
  MessageBox().Expect("Turniername", UnusableNameText(FileNameFault::kCharacter));
  EXPECT_FALSE(Menu(kSave));
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(MessageBox().Shown().back().icon, MessageIcon::Exclamation);
  EXPECT_TRUE(WrittenFiles().empty());
  EXPECT_EQ(tournamentName, "");
  EXPECT_EQ(Focused(), "textb_turniername");
  EXPECT_EQ(form->GetText(), "Halb");
  // The box is free again: a good name is taken and saved.
  form->textb_turniername->SetText("Cup 1-2");
  form->checkb_V_R_n->Click();
  MessageBox().Expect("Mannschaften", "wollen Sie die Mannschaften eingeben?", MessageAnswer::No);
  form->cb_ok_neuesTurnier->Click();
  EXPECT_EQ(WrittenFiles(), (std::vector<std::string>{"Cup 1-2.rtf", "zwischen"}));
}

// The end command's save question on such a name: the reason, and the
// program stays open with the name box free for a name that can be saved.
TEST_F(Road, EndWithAStoredNameThatIsNoFileNameSavesNothing) {
  LineBuffer buf;
  buf.SetText(Joined({" 4", " 2", " 1", " 0", " 0", "PRN", "", "", "", ""}));
  ASSERT_TRUE(buf.SaveToFile("C:\\Pirol_07\\Turniere\\Drucker.rtf"));
  FileDialog().Expect(false, std::string("C:\\Pirol_07\\Turniere\\Drucker.rtf"));
  Menu(kOpen);
  std::filesystem::remove(drive_ / "Pirol_07/Turniere/Drucker.rtf");
  MessageBox()
      .Expect("Speichern", "Wollen Sie das Turnier speichern?", MessageAnswer::Yes)
      .Expect("Turniername", UnusableNameText(FileNameFault::kReserved));
  Menu(kEnd);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_TRUE(WrittenFiles().empty());
  EXPECT_TRUE(form->IsValid());
  EXPECT_EQ(Focused(), "textb_turniername");
}

TEST_F(Road, TeamsFormOpenedTwiceIsOneWindowButSavedTwice) {
  SaveHeader(MessageAnswer::No);
  Menu(kTeams);
  ASSERT_TRUE(form->form4->IsValid());
  QWidget* first = form->form4->Widget();
  std::filesystem::remove(drive_ / "Pirol_07/zwischen");
  std::filesystem::remove(drive_ / "Pirol_07/Turniere/Sommerpokal 2008.rtf");
  MessageBox().Expect("Mannschaften", "Das Fenster 'Mannschaften eingeben' ist bereits geöffnet.");
  EXPECT_FALSE(Menu(kTeams));
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(form->form4->Widget(), first);
  EXPECT_EQ(FileText(kTournamentFile), Joined(kHeaderLines));
  EXPECT_EQ(FileText(kScratchHeaderPath), Joined(kHeaderLines));
  EXPECT_EQ(MessageBox().Shown().size(), 2u);
}

TEST_F(Road, TeamsCommandTakesTheNameThenWantsAMode) {
  form->textb_turniername->SetText("Frühjahr");
  MessageBox().Expect("Turniermodus", "Bitte erst den Turniermodus bestimmen");
  EXPECT_TRUE(Menu(kTeams));
  EXPECT_EQ(tournamentName, "Frühjahr");
  EXPECT_EQ(Focused(), "textb_anzMannsch");
  EXPECT_FALSE(form->form4->IsValid());
  EXPECT_TRUE(WrittenFiles().empty());
}

TEST_F(Road, InfoNamesTheProgramAndItsVersion) {
  MessageBox().Expect("Herstellerinformation", "Pirol\nVersion 0.7\n\nAuswertung eines Eisstock-Mannschaftsturniers");
  EXPECT_FALSE(Menu(kInfo));
  ASSERT_EQ(MessageBox().Shown().size(), 1u);
  EXPECT_EQ(MessageBox().Shown()[0].icon, MessageIcon::Information);
}

// ---- a stored tournament of the same name -----------------------------------

constexpr char kOverwriteQuestion[] =
    "Ein Turnier mit diesem Namen ist bereits gespeichert. Wollen Sie es überschreiben?";
constexpr char kStored[] = "Stadtmeisterschaft";

// The commands that write the header of a new tournament, each reached the
// way a user reaches it.
enum class Writer { Header, Teams, Results, Save, End, New, Open };

std::string WriterName(Writer w) {
  static const char* const names[] = {"Header", "Teams", "Results", "Save", "End", "New", "Open"};
  return names[static_cast<int>(w)];
}


class StoredTournament : public Road {
 protected:
  // A 4-team tournament with one round played: its three files.
  void StoreTournament() {
    SaveLines(TournamentFilePath(kStored), {" 4", " 2", " 1", " 0", " 0", kStored, "12.1.2009", "Gruber", "Maier",
                                            "EC Haag"});
    std::vector<std::string> teams;
    for (int s = 1; s <= 4; ++s)
      for (const std::string& l : {std::to_string(s), "Verein " + std::to_string(s), std::string("Kapitän"),
                                   std::string(), std::string(), std::string(), std::string()})
        teams.push_back(l);
    SaveLines(TeamsFilePath(kStored), teams);
    std::vector<std::string> rounds = {" 5", " 3", " 7", " 7"};
    for (const char* gp : {" 2", " 0", " 1", " 1"})
      for (const std::string& l : {std::string(gp), std::string(" 5"), std::string(" 3")}) rounds.push_back(l);
    SaveLines(RoundsFilePath(kStored), rounds);
  }
  static void SaveLines(const std::string& path, const std::vector<std::string>& lines) {
    LineBuffer buf;
    buf.SetText(Joined(lines));
    ASSERT_TRUE(buf.SaveToFile(path));
  }
  std::vector<std::string> Bytes() const {
    std::vector<std::string> bytes;
    for (const std::string& path : {TournamentFilePath(kStored), TeamsFilePath(kStored), RoundsFilePath(kStored),
                                    std::string(kScratchHeaderPath)})
      bytes.push_back(std::filesystem::exists(HostPath(path)) ? Snapshot(HostPath(path)) : "<none>");
    return bytes;
  }
  // The command as a user reaches it.
  void Run(Writer writer) {
    switch (writer) {
      case Writer::Header: form->cb_ok_neuesTurnier->Click(); break;
      case Writer::Teams: Menu(kTeams); break;
      case Writer::Results: Menu(1014); break;
      case Writer::Save: Menu(kSave); break;
      case Writer::End: Menu(kEnd); break;
      case Writer::New: Menu(kNew); break;
      case Writer::Open: Menu(kOpen); break;
    }
  }
  // A new tournament of 7 teams under the stored name, typed in the header.
  void TypeNewHeader(bool answerReturnRound) {
    TypeHeader({"ESV Aying", kStored, "3.2.2010", "Huber", "Weiß"});
    form->textb_anzMannsch->SetText("7");
    if (answerReturnRound) form->checkb_V_R_n->Click();
  }
};

class OverwriteQuestion : public StoredTournament,
                          public ::testing::WithParamInterface<std::tuple<Writer, MessageAnswer>> {};

TEST_P(OverwriteQuestion, NoKeepsTheStoredFilesYesWritesAsBefore) {
  const Writer writer = std::get<0>(GetParam());
  const MessageAnswer answer = std::get<1>(GetParam());
  const bool yes = answer == MessageAnswer::Yes;
  StoreTournament();
  const std::vector<std::string> before = Bytes();
  // The header's "Speichern" and the teams command take the name from the
  // box; the others find it taken by a header "Speichern" that stopped at
  // its warning about the return round.
  const bool fromBox = writer == Writer::Header || writer == Writer::Teams;
  TypeNewHeader(fromBox);
  if (!fromBox) {
    MessageBox().Expect("Fehler Vor- Rückrunde",
                        "Sie haben keine Angaben gemacht, ob sie mit Vor- oder Rückrunde spielen wollen");
    form->cb_ok_neuesTurnier->Click();
    ASSERT_EQ(tournamentName, kStored);
    ASSERT_EQ(Bytes(), before);
  }
  const bool asksToSave = writer == Writer::End || writer == Writer::New || writer == Writer::Open;
  if (asksToSave) MessageBox().Expect("Speichern", "Wollen Sie das Turnier speichern?", MessageAnswer::Yes);
  MessageBox().Expect("Speichern", kOverwriteQuestion, answer);
  if (yes && writer == Writer::Header) MessageBox().Expect("Mannschaften", kTeamsQuestion, MessageAnswer::No);
  if (yes && writer == Writer::Open) FileDialog().Expect(false, std::nullopt);
  // The new tournament has no teams yet; its results form says so.
  if (yes && writer == Writer::Results)
    MessageBox().Expect("Ergebnisse", "Die Datei " + TeamsFilePath(kStored) +
                                          " konnte nicht gelesen werden.\nAngezeigt werden die Mannschaften, soweit "
                                          "sie gelesen werden konnten.");
  Run(writer);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  for (const MessageBoxRequest& box : MessageBox().Shown())
    if (box.text == kOverwriteQuestion) {
      EXPECT_EQ(box.icon, MessageIcon::Question);
      EXPECT_EQ(box.buttons, MessageButtons::YesNo);
      // Return never destroys a stored tournament.
      EXPECT_EQ(box.defaultAnswer, MessageAnswer::No);
    }
  if (!yes) {
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(tournamentName, "");
    EXPECT_EQ(Focused(), "textb_turniername");
    // The window stays as it was, the boxes with it, and a new name is taken.
    ASSERT_TRUE(form->IsValid());
    EXPECT_EQ(Boxes().name, kStored);
    EXPECT_EQ(Boxes().date, "3.2.2010");
    EXPECT_FALSE(form->form4->IsValid());
    EXPECT_FALSE(form->form3->IsValid());
    form->textb_turniername->SetText("Stadtpokal");
    if (!form->returnNoTicked) form->checkb_V_R_n->Click();
    MessageBox().Expect("Mannschaften", kTeamsQuestion, MessageAnswer::No);
    form->cb_ok_neuesTurnier->Click();
    EXPECT_EQ(MessageBox().Pending(), 0u);
    const std::vector<std::string> after = Bytes();
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 3),
              std::vector<std::string>(before.begin(), before.begin() + 3));
    EXPECT_EQ(FileText(TournamentFilePath("Stadtpokal")).substr(0, 3), " 7\n");
    return;
  }
  // Yes replaces the stored tournament: its teams and rounds go with its
  // header, so that none of their lines is read with the new one.
  const std::vector<std::string> after = Bytes();
  EXPECT_NE(after[0], before[0]);
  EXPECT_EQ(after[1], "<none>");
  EXPECT_EQ(after[2], "<none>");
  EXPECT_EQ(FileText(TournamentFilePath(kStored)),
            Joined({" 7", " 0", " 1", " 0", " 0", kStored, "3.2.2010", "Huber", "Weiß", "ESV Aying"}));
  EXPECT_EQ(FileText(kScratchHeaderPath), FileText(TournamentFilePath(kStored)));
  // The end has ended the program and its forms with it.
  EXPECT_EQ(form->IsValid(), writer != Writer::End);
  if (writer == Writer::End) return;
  EXPECT_EQ(form->form4->IsValid(), writer == Writer::Teams);
  EXPECT_EQ(form->form3->IsValid(), writer == Writer::Results);
  if (writer != Writer::Results) return;
  // The results form shows the new tournament with no round played.
  EXPECT_EQ(form->form3->data.teamCount, 7);
  for (int t = 0; t < 7; ++t) EXPECT_EQ(form->form3->data.gpSum[static_cast<std::size_t>(t)], 0) << t;
}

INSTANTIATE_TEST_SUITE_P(
    Writers, OverwriteQuestion,
    ::testing::Combine(::testing::Values(Writer::Header, Writer::Teams, Writer::Results, Writer::Save, Writer::End,
                                         Writer::New, Writer::Open),
                       ::testing::Values(MessageAnswer::No, MessageAnswer::Yes)),
    [](const auto& info) {
      return WriterName(std::get<0>(info.param)) + (std::get<1>(info.param) == MessageAnswer::Yes ? "Yes" : "No");
    });

// Yes replaces the stored tournament in one step: an old teams or rounds file
// that cannot be removed (read-only, or a folder under its name) keeps the
// stored tournament whole, its header included; once it can be, a second
// save replaces it.
TEST_F(StoredTournament, AStoredFileThatCannotGoKeepsTheStoredTournamentWhole) {
  for (const bool teamsFile : {true, false})
    for (const bool folder : {false, true}) {
      SCOPED_TRACE(std::string(teamsFile ? "teams" : "rounds") + (folder ? ", folder" : ", read-only"));
      StoreTournament();
      std::filesystem::remove(drive_ / "Pirol_07/zwischen");
      const std::string path = teamsFile ? TeamsFilePath(kStored) : RoundsFilePath(kStored);
      const std::filesystem::path file = HostPath(path);
      if (folder) {
        std::filesystem::remove(file);
        std::filesystem::create_directory(file);
      } else {
        ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
      }
      const std::vector<std::string> before = Bytes();
      TypeNewHeader(true);
      MessageBox()
          .Expect("Speichern", kOverwriteQuestion, MessageAnswer::Yes)
          .Expect("Speichern", "Die Datei " + path + " konnte nicht geschrieben werden.");
      form->cb_ok_neuesTurnier->Click();
      EXPECT_EQ(MessageBox().Pending(), 0u);
      EXPECT_EQ(Bytes(), before);
      EXPECT_FALSE(form->form4->IsValid());

      std::filesystem::remove_all(file);
      MessageBox()
          .Expect("Speichern", kOverwriteQuestion, MessageAnswer::Yes)
          .Expect("Mannschaften", kTeamsQuestion, MessageAnswer::No);
      form->cb_ok_neuesTurnier->Click();
      EXPECT_EQ(MessageBox().Pending(), 0u);
      const std::vector<std::string> after = Bytes();
      EXPECT_EQ(FileText(TournamentFilePath(kStored)).substr(0, 3), " 7\n");
      EXPECT_EQ(std::vector<std::string>(after.begin() + 1, after.begin() + 3),
                (std::vector<std::string>{"<none>", "<none>"}));
      // The next case starts again from a new tournament.
      MessageBox().Expect("Speichern", "Wollen Sie das Turnier speichern?", MessageAnswer::No);
      Menu(kNew);
    }
}

// The tournament opened from its file, and one saved once in this run, are
// saved again by every command without the question; a new tournament of
// the same name is asked about again.
TEST_F(StoredTournament, TheOwnTournamentIsSavedAgainWithoutAsking) {
  StoreTournament();
  FileDialog().Expect(false, TournamentFilePath(kStored));
  Menu(kOpen);
  ASSERT_EQ(tournamentName, kStored);
  form->textb_datum->SetText("13.1.2009");
  MessageBox().Expect("Mannschaften", kTeamsQuestion, MessageAnswer::No);
  form->cb_ok_neuesTurnier->Click();
  Menu(kSave);
  Menu(kTeams);
  Menu(1014);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(FileText(TournamentFilePath(kStored)),
            Joined({" 4", " 2", " 1", " 0", " 0", kStored, "13.1.2009", "Gruber", "Maier", "EC Haag"}));
  // The forms of this tournament are closed before another one is begun.
  form->form4->cb_abbrechen->Click();
  form->form3->cb_abbrechen_Erg->Click();

  MessageBox().Expect("Speichern", "Wollen Sie das Turnier speichern?", MessageAnswer::Yes);
  Menu(kNew);
  TypeNewHeader(true);
  MessageBox().Expect("Speichern", kOverwriteQuestion, MessageAnswer::Yes)
      .Expect("Mannschaften", kTeamsQuestion, MessageAnswer::No);
  form->cb_ok_neuesTurnier->Click();
  form->textb_datum->SetText("4.2.2010");
  Menu(kSave);
  MessageBox().Expect("Speichern", "Wollen Sie das Turnier speichern?", MessageAnswer::Yes);
  Menu(kEnd);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_FALSE(form->IsValid());
  EXPECT_EQ(FileText(TournamentFilePath(kStored)),
            Joined({" 7", " 2", " 1", " 0", " 0", kStored, "4.2.2010", "Huber", "Weiß", "ESV Aying"}));
}

// A file opened from another folder, or one whose stored name is another
// tournament's, is asked about before it goes over that tournament's file.
TEST_F(StoredTournament, AFileOpenedElsewhereAsksBeforeGoingOverTheStoredOne) {
  StoreTournament();
  const std::vector<std::string> before = Bytes();
  SaveLines("C:\\Kopie.rtf", {" 4", " 2", " 1", " 0", " 0", kStored, "1.1.2000", "", "", ""});
  SaveLines("C:\\Pirol_07\\Turniere\\Kopie.rtf", {" 4", " 2", " 1", " 0", " 0", kStored, "2.1.2000", "", "", ""});
  for (const char* path : {"C:\\Kopie.rtf", "C:\\Pirol_07\\Turniere\\Kopie.rtf"}) {
    SCOPED_TRACE(path);
    if (!tournamentName.empty()) MessageBox().Expect("Speichern", "Wollen Sie das Turnier speichern?", MessageAnswer::No);
    FileDialog().Expect(false, std::string(path));
    Menu(kOpen);
    ASSERT_EQ(tournamentName, kStored);
    MessageBox().Expect("Speichern", kOverwriteQuestion, MessageAnswer::No);
    Menu(kSave);
    EXPECT_EQ(MessageBox().Pending(), 0u);
    EXPECT_EQ(Bytes(), before);
  }
  // Yes writes the header over the stored one. The teams and rounds are the
  // ones the window read under that name: they stay.
  if (!tournamentName.empty()) MessageBox().Expect("Speichern", "Wollen Sie das Turnier speichern?", MessageAnswer::No);
  FileDialog().Expect(false, std::string("C:\\Kopie.rtf"));
  Menu(kOpen);
  MessageBox().Expect("Speichern", kOverwriteQuestion, MessageAnswer::Yes);
  Menu(kSave);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  const std::vector<std::string> after = Bytes();
  EXPECT_NE(after[0], before[0]);
  EXPECT_EQ(after[1], before[1]);
  EXPECT_EQ(after[2], before[2]);
}

// ---- a header edited in the boxes -------------------------------------------

struct HeaderEdit {
  const char* what;
  WTextBox* __Form1_Base::*box;
  const char* typed;
  std::size_t line;  // of the tournament file
};

const HeaderEdit kHeaderEdits[] = {
    {"date", &__Form1_Base::textb_datum, "13.1.2009", 6},
    {"referee", &__Form1_Base::textb_schiri, "Öttl", 8},
    // The name of an open tournament is refused as it is typed.
    {"name", &__Form1_Base::textb_turniername, "Stadtpokal", 5},
};

class EditedHeader : public StoredTournament, public ::testing::WithParamInterface<std::tuple<int, int>> {};

// "Speichern" and the Yes to the save question of new, open and end save
// what the boxes show.
TEST_P(EditedHeader, IsTakenBeforeTheSave) {
  const int command = std::get<0>(GetParam());
  const HeaderEdit& e = kHeaderEdits[std::get<1>(GetParam())];
  StoreTournament();
  FileDialog().Expect(false, TournamentFilePath(kStored));
  Menu(kOpen);
  ASSERT_EQ(tournamentName, kStored);
  std::vector<std::string> expected = {" 4", " 2", " 1", " 0", " 0", kStored, "12.1.2009", "Gruber", "Maier",
                                       "EC Haag"};
  const bool name = e.box == &__Form1_Base::textb_turniername;
  if (name)
    MessageBox().Expect("Turniername", "Turniername darf nicht geändert werden");
  else
    expected[e.line] = e.typed;
  (form->*e.box)->SetText(e.typed);
  if (command != kSave) MessageBox().Expect("Speichern", "Wollen Sie das Turnier speichern?", MessageAnswer::Yes);
  if (command == kOpen) FileDialog().Expect(false, std::nullopt);
  Menu(command);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(FileText(TournamentFilePath(kStored)), Joined(expected));
  EXPECT_EQ(FileText(kScratchHeaderPath), Joined(expected));
  EXPECT_FALSE(std::filesystem::exists(HostPath(TournamentFilePath(e.typed))));
  EXPECT_EQ(form->IsValid(), command != kEnd);
}

INSTANTIATE_TEST_SUITE_P(Commands, EditedHeader,
                         ::testing::Combine(::testing::Values(kSave, kNew, kOpen, kEnd), ::testing::Values(0, 1, 2)),
                         [](const auto& info) {
                           const int c = std::get<0>(info.param);
                           return std::string(c == kSave ? "Save" : c == kNew ? "New" : c == kOpen ? "Open" : "End") +
                                  "_" + kHeaderEdits[std::get<1>(info.param)].what;
                         });

// Taking an edited header runs the checks of the header's "Speichern": one
// that refuses stops the command; nothing is written, nothing is reset and
// the program does not end.
TEST_F(StoredTournament, ARefusedHeaderStopsTheCommand) {
  TypeHeader({"", "Herbst", "1.10.", "", ""});
  form->textb_anzMannsch->SetText("8");
  form->checkb_V_R_n->Click();
  const char* const byes = "Sie haben keine Angaben gemacht, ob sie mit keinem oder zwei Aussetzer spielen wollen";
  MessageBox().Expect("Fehler Aussetzer", byes);
  form->cb_ok_neuesTurnier->Click();
  ASSERT_EQ(tournamentName, "Herbst");
  // Each command on an edit of its own: a refused take has still taken the
  // boxes, as the header's "Speichern" does.
  for (int command : {kSave, kNew, kOpen, kEnd}) {
    SCOPED_TRACE(command);
    const std::string date = std::to_string(command) + ".10.";
    form->textb_datum->SetText(date);
    if (command != kSave) MessageBox().Expect("Speichern", "Wollen Sie das Turnier speichern?", MessageAnswer::Yes);
    MessageBox().Expect("Fehler Aussetzer", byes);
    Menu(command);
    EXPECT_EQ(MessageBox().Pending(), 0u);
    ASSERT_TRUE(form->IsValid());
    EXPECT_TRUE(WrittenFiles().empty());
    EXPECT_EQ(tournamentName, "Herbst");
    EXPECT_EQ(Boxes().date, date);
    EXPECT_EQ(form->openedFromFile, 0);
  }
  EXPECT_TRUE(FileDialog().Shown().empty());
}

// ---- header files that cannot be written ---------------------------------------
// (every command against each file: failed_writes_test.cpp)

// The header files are one step: with "zwischen" read-only the tournament
// file is not written either, so that the next save, once "zwischen" is
// writable, finds no stored tournament of that name to ask about.
TEST_F(Road, AHeaderWhoseScratchFileFailsIsStoredNowhere) {
  const std::filesystem::path scratch = drive_ / "Pirol_07/zwischen";
  LineBuffer old;
  old.SetText(Joined({" 5", " 2", " 1", " 0", " 0", "Vorher", "", "", "", ""}));
  ASSERT_TRUE(old.SaveToFile(kScratchHeaderPath));
  ASSERT_EQ(::chmod(scratch.c_str(), 0444), 0);
  const std::string before = FileText(kScratchHeaderPath);
  TypeHeader({"EC Haag", "Herbstcup", "1.10.2009", "Gruber", "Maier"});
  form->textb_anzMannsch->SetText("4");
  form->checkb_V_R_n->Click();
  MessageBox().Expect("Speichern", "Die Datei C:\\Pirol_07\\zwischen konnte nicht geschrieben werden.");
  form->cb_ok_neuesTurnier->Click();
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_FALSE(Exists("Pirol_07/Turniere/Herbstcup.rtf"));
  EXPECT_EQ(FileText(kScratchHeaderPath), before);
  EXPECT_EQ(tournamentName, "Herbstcup");

  ASSERT_EQ(::chmod(scratch.c_str(), 0644), 0);
  EXPECT_FALSE(Menu(kSave));
  EXPECT_EQ(MessageBox().Pending(), 0u);
  const std::string header =
      Joined({" 4", " 0", " 1", " 0", " 0", "Herbstcup", "1.10.2009", "Gruber", "Maier", "EC Haag"});
  EXPECT_EQ(FileText("C:\\Pirol_07\\Turniere\\Herbstcup.rtf"), header);
  EXPECT_EQ(FileText(kScratchHeaderPath), header);
  EXPECT_EQ(tournamentName, "Herbstcup");
  EXPECT_EQ(form->GetText(), "Herbstcup");
}

// ---- names that cannot be file names, and long texts ------------------------

struct NameCase {
  std::string name;
  FileNameFault fault;  // kNone: taken
};

class TournamentNames : public Road, public ::testing::WithParamInterface<NameCase> {};

// The header's "Speichern" and the teams command judge the files a name
// makes: a name that can make none is refused with the reason before
// anything is written, and the box can still be corrected; any other is
// taken and all its files can be written.
TEST_P(TournamentNames, AreJudgedByTheFilesTheyMake) {
  const NameCase& c = GetParam();
  const bool tooLong = CharCount(c.name) > 20;
  auto lengthWarning = [&] {
    if (tooLong) MessageBox().Expect("Länge Turniername", "Der Name des Turniers darf nur 20 Zeichen lang sein");
  };
  lengthWarning();
  TypeHeader({"", c.name, "", "", ""});
  form->textb_anzMannsch->SetText("4");
  form->checkb_V_R_n->Click();
  if (c.fault == FileNameFault::kNone) {
    MessageBox().Expect("Mannschaften", "wollen Sie die Mannschaften eingeben?", MessageAnswer::Yes);
    form->cb_ok_neuesTurnier->Click();
    EXPECT_EQ(MessageBox().Pending(), 0u);
    EXPECT_EQ(tournamentName, c.name);
    EXPECT_EQ(FileText(TournamentFilePath(c.name)).substr(0, 2), " 4");
    EXPECT_EQ(FileText(kScratchHeaderPath), FileText(TournamentFilePath(c.name)));
    // The teams form can write the longest file name of the tournament.
    ASSERT_TRUE(form->form4->IsValid());
    LineBuffer teams;
    teams.SetText("1\nEC\n");
    EXPECT_TRUE(SaveTeamsFile(teams, c.name));
    return;
  }
  MessageBox().Expect("Turniername", UnusableNameText(c.fault));
  form->cb_ok_neuesTurnier->Click();
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(tournamentName, "");
  EXPECT_EQ(Focused(), "textb_turniername");
  EXPECT_TRUE(WrittenFiles().empty());
  // The name is not taken, so it can be corrected without a refusal.
  form->textb_turniername->SetText("Sommer");
  // The teams command refuses it the same way.
  lengthWarning();
  form->textb_turniername->SetText(c.name);
  MessageBox().Expect("Turniername", UnusableNameText(c.fault));
  EXPECT_TRUE(Menu(kTeams));
  EXPECT_EQ(Focused(), "textb_turniername");
  EXPECT_FALSE(form->form4->IsValid());
  EXPECT_TRUE(WrittenFiles().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Names, TournamentNames,
    ::testing::Values(NameCase{"A/B", FileNameFault::kCharacter}, NameCase{"..\\..\\x", FileNameFault::kCharacter},
                      NameCase{"C:Turnier", FileNameFault::kCharacter}, NameCase{"Wer?", FileNameFault::kCharacter},
                      NameCase{"a*b", FileNameFault::kCharacter}, NameCase{"<1>", FileNameFault::kCharacter},
                      NameCase{"x|y", FileNameFault::kCharacter}, NameCase{"Tab\tName", FileNameFault::kCharacter},
                      NameCase{"NUL", FileNameFault::kReserved}, NameCase{"com3.Finale", FileNameFault::kReserved},
                      NameCase{Repeat("Ö", 130), FileNameFault::kTooLong},
                      NameCase{std::string(229, 'x'), FileNameFault::kTooLong},
                      NameCase{std::string(238, 'x'), FileNameFault::kTooLong},
                      NameCase{"Herbst ", FileNameFault::kNone}, NameCase{"Cup.", FileNameFault::kNone},
                      NameCase{"..", FileNameFault::kNone}, NameCase{std::string(228, 'x'), FileNameFault::kNone},
                      NameCase{Repeat("Ö", 114), FileNameFault::kNone}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(UnusableNameTexts, SayWhyAndWhatToDo) {
  EXPECT_NE(UnusableNameText(FileNameFault::kCharacter).find("\\ / : * ? \" < > |"), std::string::npos);
  EXPECT_NE(UnusableNameText(FileNameFault::kTooLong).find("höchstens 228 Zeichen"), std::string::npos);
  EXPECT_NE(UnusableNameText(FileNameFault::kReserved).find("NUL"), std::string::npos);
  for (FileNameFault f : {FileNameFault::kCharacter, FileNameFault::kReserved, FileNameFault::kTooLong})
    EXPECT_NE(UnusableNameText(f).find("\nBitte "), std::string::npos);
}

TEST_F(Road, ThousandCharacterTextsWarnAndAreStoredWhole) {
  const std::string longText = Repeat("Zäh", 333) + "x";  // 1000 characters
  MessageBox()
      .Expect("Länge Verein", "Der Name des ausrichtenden Vereins darf nur 20 Zeichen lang sein")
      .Expect("Länge Wettkampfleiter", "Der Name des Wettkampfleiters darf nur 20 Zeichen lang sein")
      .Expect("Länge Schiedsrichter", "Der Name des Schiedsrichters darf nur 20 Zeichen lang sein");
  TypeHeader({longText, "Lang", longText, longText, longText});
  form->textb_anzMannsch->SetText(longText);  // reads as 0
  form->checkb_V_R_n->Click();
  MessageBox().Expect("Mannschaften", kTeamsQuestion, MessageAnswer::Yes)
      .Expect("Turniermodus", "Bitte erst den Turniermodus bestimmen");
  form->cb_ok_neuesTurnier->Click();
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(FileText("C:\\Pirol_07\\Turniere\\Lang.rtf"),
            Joined({" 0", " 0", " 1", " 0", " 0", "Lang", longText, longText, longText, longText}));
}

}  // namespace
}  // namespace pirol::testing
