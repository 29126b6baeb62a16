// Every command that writes data files, each of its files failing in each
// way a user meets: the command stores all its files or none, the window
// keeps what the files hold, one box names the file, and a second try after
// the cause is gone stores them all.
#include <sys/stat.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "entry/form3.h"
#include "entry/form4.h"
#include "support/damaged_files.h"
#include "tests/mainwindow/first_road_fixture.h"
#include "tests/mainwindow/played_tournament.h"
#include "tournament/schedule.h"
#include "ui/core/text.h"

namespace pirol::testing {
namespace {

namespace fs = std::filesystem;

constexpr char kName[] = "Stadtmeisterschaft";
constexpr int kResults = 1014, kNotAppeared = 1018, kDisqualification = 1019, kAbort = 1020, kDeduction = 1021;
constexpr char kTypedDate[] = "13.1.2009";

// The header is written by its "Speichern", "&Speichern", the save questions
// of new, open and end, and before the teams and results forms open.
enum class Command {
  HeaderOk, Save, New, Open, End, TeamsCommand, ResultsCommand,
  TeamsForm, ResultsForm, NotAppeared, Disqualification, Abort, Deduction
};
enum class File { Tournament, Scratch, Teams, Rounds };
enum class Fault { ReadOnly, Folder, NoFolder };

std::string CommandName(Command c) {
  static const char* const names[] = {"HeaderOk",  "Save",        "New",         "Open",
                                      "End",       "TeamsCommand", "ResultsCommand", "TeamsForm",
                                      "ResultsForm", "NotAppeared", "Disqualification", "Abort",
                                      "Deduction"};
  return names[static_cast<int>(c)];
}

std::string FilePath(File f) {
  switch (f) {
    case File::Tournament: return TournamentFilePath(kName);
    case File::Scratch: return kScratchHeaderPath;
    case File::Teams: return TeamsFilePath(kName);
    case File::Rounds: return RoundsFilePath(kName);
  }
  return {};
}

bool WritesHeader(Command c) { return c <= Command::ResultsCommand; }

// The files each command writes.
std::vector<File> FilesOf(Command c) {
  if (WritesHeader(c)) return {File::Tournament, File::Scratch};
  switch (c) {
    case Command::TeamsForm:
    case Command::NotAppeared:
    case Command::Deduction: return {File::Teams};
    case Command::ResultsForm:
    case Command::Abort: return {File::Rounds};
    default: return {File::Rounds, File::Teams};
  }
}

struct Case {
  Command command;
  File file;
  Fault fault;
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  static const char* const files[] = {"TournamentFile", "Zwischen", "TeamsFile", "RoundsFile"};
  static const char* const faults[] = {"ReadOnly", "Folder", "NoFolder"};
  return CommandName(info.param.command) + files[static_cast<int>(info.param.file)] +
         faults[static_cast<int>(info.param.fault)];
}

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (int c = 0; c <= static_cast<int>(Command::Deduction); ++c)
    for (File f : FilesOf(static_cast<Command>(c)))
      for (Fault fault : {Fault::ReadOnly, Fault::Folder, Fault::NoFolder}) {
        // "zwischen" lies in the folder of all the others: without it the
        // tournament file fails first.
        if (f == File::Scratch && fault == Fault::NoFolder) continue;
        cases.push_back({static_cast<Command>(c), f, fault});
      }
  return cases;
}

class FailedWrites : public FirstRoad, public ::testing::WithParamInterface<Case> {
 protected:
  // Seven teams, every round played, stored as a save leaves them, and
  // opened.
  void SetUp() override {
    FirstRoad::SetUp();
    played_ = Played(7, 1, 0);
    std::vector<std::string> clubs(kClubs, kClubs + 7);
    const std::vector<std::string> header = {" 7", Format("%2d", played_.Lanes()), " 1", " 0", " 0", kName,
                                             "12.1.2009", "Gruber", "Maier", "EC Mühldorf"};
    Save(TournamentFilePath(kName), header);
    Save(kScratchHeaderPath, header);
    Save(TeamsFilePath(kName), TeamsLines(clubs));
    Save(RoundsFilePath(kName), RoundsLines(played_));
    FileDialog().Expect(false, TournamentFilePath(kName));
    Menu(kOpen);
    ASSERT_EQ(tournamentName, kName);
  }

  static void Save(const std::string& path, const std::vector<std::string>& lines) {
    LineBuffer buf;
    buf.SetText(Joined(lines));
    ASSERT_TRUE(buf.SaveToFile(path));
  }

  // Everything below the tournament folder and "zwischen", byte for byte.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    const fs::path pirol = drive_ / "Pirol_07";
    for (const auto& e : fs::recursive_directory_iterator(pirol)) {
      const std::string relative = fs::relative(e.path(), pirol).string();
      if (relative.rfind("Turniere", 0) == 0 || relative.rfind("zwischen", 0) == 0)
        files[relative] = e.is_directory() ? "<folder>" : Snapshot(e.path());
    }
    return files;
  }

  // The teams and the rounds as a record of these counts holds them, and as
  // the files hold them.
  struct Held {
    std::string teams, rounds;
  };
  static Held HeldBy(const TournamentData& d) {
    LineBuffer teams, rounds;
    WriteTeamsText(d, teams);
    WriteRoundsText(d, rounds);
    return {teams.Text(), rounds.Text()};
  }
  static Held HeldByFiles(const TournamentData& like) {
    TournamentData d = like;
    LineBuffer buf;
    LoadTeamsFile(buf, kName);
    ReadTeams(d, buf);
    LoadRoundsFile(buf, kName);
    ParseRounds(d, buf);
    return HeldBy(d);
  }
  // The main window's record against what the files hold, for the files the
  // command read; the rest as it was.
  void ExpectMainWindowHolds(Command c, const TournamentData& before) {
    const bool readsTeams = !WritesHeader(c) && c != Command::TeamsForm && c != Command::ResultsForm;
    const bool readsRounds = c == Command::Disqualification || c == Command::Abort;
    const Held now = HeldBy(form->data), files = HeldByFiles(form->data), old = HeldBy(before);
    EXPECT_EQ(now.teams, readsTeams ? files.teams : old.teams);
    EXPECT_EQ(now.rounds, readsRounds ? files.rounds : old.rounds);
  }

  // Opens the form a command works in; the forms are opened before the fault.
  void OpenForm(Command c) {
    if (c == Command::TeamsForm) {
      Menu(kTeams);
      ASSERT_TRUE(form->form4->IsValid());
    }
    if (c == Command::ResultsForm) {
      Menu(kResults);
      ASSERT_TRUE(form->form3->IsValid());
    }
    EXPECT_EQ(MessageBox().Pending(), 0u);
  }

  // Up to the write: what the user types and the questions before it.
  void Run(Command c) {
    switch (c) {
      case Command::HeaderOk: form->cb_ok_neuesTurnier->Click(); break;
      case Command::Save: Menu(kSave); break;
      case Command::New: Menu(kNew); break;
      case Command::Open: Menu(kOpen); break;
      case Command::End: Menu(kEnd); break;
      case Command::TeamsCommand: Menu(kTeams); break;
      case Command::ResultsCommand: Menu(kResults); break;
      case Command::TeamsForm: {
        Form4* f4 = form->form4;
        f4->textb_startnummer->SetText("1");
        f4->textb_vereinsname->SetText("ESV Aying-Nord");
        f4->textb_spielfuehrer->SetText("Kapitän 1");
        f4->cb_okMannschaften->Click();
        f4->cb_Mannschaften_speichern->Click();
        break;
      }
      case Command::ResultsForm: {
        const auto lane = form->form3->LaneRows()[0];
        lane.boxA->SetText("13");
        lane.boxB->SetText("1");
        form->form3->cb_ok_Ergebnisse->Click();
        break;
      }
      case Command::NotAppeared:
        // An entry refused at a file it could not read stays open.
        if (!form->textb_n_a->GetVisible()) {
          Menu(kNotAppeared);
          form->checkb_n_a_alles->Click();
          form->cb_n_a_ok->Click();
        }
        form->textb_n_a->SetText("2");
        form->cb_ok_Bes->Click();
        break;
      case Command::Disqualification:
        Menu(kDisqualification);
        form->textb_disk->SetText("3");
        form->cb_ok_Bes->Click();
        break;
      case Command::Abort:
        Menu(kAbort);
        form->textb_abbruch->SetText("4");
        form->cb_ok_Bes->Click();
        break;
      case Command::Deduction:
        Menu(kDeduction);
        form->textb_abzMannsch->SetText("5");
        form->textb_abzPkte->SetText("3");
        form->cb_ok_Bes->Click();
        break;
    }
    QApplication::processEvents();
  }

  // The boxes of a command that stored its files.
  void ExpectSuccessBoxes(Command c) {
    switch (c) {
      case Command::HeaderOk:
        MessageBox().Expect("Mannschaften", "wollen Sie die Mannschaften eingeben?", MessageAnswer::No);
        break;
      case Command::Open: FileDialog().Expect(false, std::nullopt); break;
      case Command::ResultsForm:
        MessageBox()
            .Expect("Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken", MessageAnswer::No)
            .Expect("Nächste Runde", "Wollen Sie die nächste Runde eingeben", MessageAnswer::No);
        break;
      case Command::NotAppeared:
        MessageBox().Expect("Information Nichtantreten", "Gewählte Mannschaft wurde gekennzeichnet: EC Mühldorf n_a");
        break;
      case Command::Disqualification:
        MessageBox().Expect("Information Disqualifikation",
                            "Gewählte Mannschaft wurde als disqualifiziert gekennzeichnet: TSV Peiting d_q");
        break;
      case Command::Abort:
        MessageBox().Expect("Hinweis Turnierabbruch",
                            "Die Berechnungen für den Turnierabbruch wurden durchgeführt.\n Sie können jetzt die "
                            "Endergebnisse ausgeben.");
        break;
      case Command::Deduction:
        MessageBox().Expect("Information Abzug Spielpunkte",
                            "Gewählter Mannschaft EV Füssen abz_3 werden (wird) 3 Punkt(e) abgezogen.");
        break;
      default: break;
    }
  }

  Tournament played_;
};

TEST_P(FailedWrites, StoreAllFilesOrNoneAndTheWindowKeepsWhatTheyHold) {
  const Case& c = GetParam();
  const bool header = WritesHeader(c.command);
  const bool asksToSave = c.command == Command::New || c.command == Command::Open || c.command == Command::End;
  OpenForm(c.command);
  if (header) form->textb_datum->SetText(kTypedDate);

  const std::string path = FilePath(c.file);
  const fs::path file = HostPath(path);
  const fs::path folder = file.parent_path();
  const fs::path aside = folder.string() + ".weg";
  const std::string original = Snapshot(file);
  switch (c.fault) {
    case Fault::ReadOnly: ASSERT_EQ(::chmod(file.c_str(), 0444), 0); break;
    case Fault::Folder: ASSERT_TRUE(DamageFile(file, Damage::kFolder)); break;
    case Fault::NoFolder: fs::rename(folder, aside); break;
  }
  const std::map<std::string, std::string> before = Files();
  const TournamentData mainBefore = form->data;
  const TournamentData resultsBefore = form->form3->data;
  const std::string noteBefore = form->SpecialEventNote();

  // A folder in a file's place cannot be read either: the events refuse at
  // once, the forms ask before they write over it.
  const bool unreadable = c.fault == Fault::Folder && !header;
  const bool formAsks = unreadable && (c.command == Command::TeamsForm || c.command == Command::ResultsForm);
  if (asksToSave) MessageBox().Expect("Speichern", "Wollen Sie das Turnier speichern?", MessageAnswer::Yes);
  if (c.command == Command::TeamsForm && formAsks)
    MessageBox().Expect("Mannschaften Speichern",
                        UnreadableFileText(path, "Wollen Sie die Datei mit den angezeigten Mannschaften "
                                                 "überschreiben?"),
                        MessageAnswer::Yes);
  if (c.command == Command::ResultsForm && formAsks)
    MessageBox().Expect("Ergebnisse",
                        UnreadableFileText(path, "Wollen Sie die Datei mit den angezeigten Ergebnissen überschreiben?"),
                        MessageAnswer::Yes);
  static const std::map<Command, std::string> kEventCaptions = {{Command::NotAppeared, "Nichtantreten einer Mannschaft"},
                                                                {Command::Disqualification, "Disqualifikation"},
                                                                {Command::Abort, "Turnierabbruch"},
                                                                {Command::Deduction, "Nachträglicher Punkteabzug"}};
  if (unreadable && !formAsks)
    MessageBox().Expect(kEventCaptions.at(c.command), UnreadableFileText(path));
  else
    MessageBox().Expect("Speichern", "Die Datei " + path + " konnte nicht geschrieben werden.");
  Run(c.command);
  EXPECT_EQ(MessageBox().Pending(), 0u);

  // Every data file as before, the window and its forms as the files are.
  EXPECT_EQ(Files(), before);
  ASSERT_TRUE(form->IsValid());
  EXPECT_EQ(tournamentName, kName);
  EXPECT_EQ(form->SpecialEventNote(), noteBefore);
  EXPECT_EQ(form->tournamentAborted, 0);
  if (c.command == Command::TeamsForm) {
    ASSERT_TRUE(form->form4->IsValid());
    EXPECT_EQ(form->form4->data.clubName[0], "ESV Aying-Nord");
  } else if (c.command == Command::ResultsForm) {
    ASSERT_TRUE(form->form3->IsValid());
    // A file it cannot read leaves the form with what it read last.
    const Held held = HeldBy(form->form3->data);
    const Held expected = c.fault == Fault::Folder ? HeldBy(resultsBefore) : HeldByFiles(form->form3->data);
    EXPECT_EQ(held.teams, expected.teams);
    EXPECT_EQ(held.rounds, expected.rounds);
  }
  ExpectMainWindowHolds(c.command, mainBefore);
  if (header) {
    // What was typed stays, and no form opens on the old "zwischen".
    EXPECT_EQ(Boxes().date, kTypedDate);
    EXPECT_EQ(Boxes().manager, "Gruber");
    EXPECT_FALSE(form->form4->IsValid());
    EXPECT_FALSE(form->form3->IsValid());
  }

  // The cause gone, the same command stores every one of its files.
  switch (c.fault) {
    case Fault::ReadOnly: ASSERT_EQ(::chmod(file.c_str(), 0644), 0); break;
    case Fault::Folder:
      RemoveDamaged(file);
      std::ofstream(file, std::ios::binary) << original;
      break;
    case Fault::NoFolder: fs::rename(aside, folder); break;
  }
  const std::map<std::string, std::string> cured = Files();
  if (asksToSave) MessageBox().Expect("Speichern", "Wollen Sie das Turnier speichern?", MessageAnswer::Yes);
  ExpectSuccessBoxes(c.command);
  Run(c.command);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  const std::map<std::string, std::string> after = Files();
  std::set<std::string> changed;
  for (const auto& [name, bytes] : after)
    if (cured.count(name) == 0 || cured.at(name) != bytes) changed.insert(name);
  // The results command writes the header as last taken, not the boxes:
  // the same bytes again.
  const bool takesBoxes = c.command != Command::ResultsCommand;
  std::set<std::string> expected;
  for (File f : FilesOf(c.command))
    if (takesBoxes) expected.insert(fs::relative(fs::path(HostPath(FilePath(f))), drive_ / "Pirol_07").string());
  EXPECT_EQ(changed, expected);
  if (header) {
    const std::string lines = Joined({" 7", Format("%2d", played_.Lanes()), " 1", " 0", " 0", kName,
                                      takesBoxes ? kTypedDate : "12.1.2009", "Gruber", "Maier", "EC Mühldorf"});
    EXPECT_EQ(FileText(TournamentFilePath(kName)), lines);
    EXPECT_EQ(FileText(kScratchHeaderPath), lines);
    // The end has closed the window and its forms.
    EXPECT_EQ(form->IsValid(), c.command != Command::End);
    if (form->IsValid()) {
      EXPECT_EQ(form->form4->IsValid(), c.command == Command::TeamsCommand);
      EXPECT_EQ(form->form3->IsValid(), c.command == Command::ResultsCommand);
    }
  }
  if (form->IsValid()) ExpectMainWindowHolds(c.command, form->data);
}

INSTANTIATE_TEST_SUITE_P(EachCommandAndFile, FailedWrites, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
}  // namespace pirol::testing
