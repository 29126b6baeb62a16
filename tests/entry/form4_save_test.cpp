// "Mannschaften Speichern" over a teams file that changed while the form was
// open: only what the user changed goes into the file, value by value; and a
// save whose write fails keeps the form open with every edit.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "form3_test_support.h"
#include "form4_test_support.h"
#include "support/damaged_files.h"
#include "ui/core/text.h"

namespace pirol::testing {
namespace {

constexpr char kName[] = "Vierer";
constexpr int kTeams = 4;

// Team t's start number, club, captain and players: "Spieler tA" to "Spieler tE".
std::vector<std::string> FourTeams() {
  std::vector<std::string> lines;
  for (int t = 1; t <= kTeams; ++t) {
    const std::string n = std::to_string(t);
    lines.insert(lines.end(), {n, t == 4 ? "Verein 4 abz_2" : "Verein " + n, "Spieler " + n + "A",
                               "Spieler " + n + "B", "Spieler " + n + "C", "Spieler " + n + "D",
                               "Spieler " + n + "E"});
  }
  return lines;
}

std::string Refusal(const std::string& value, int team, const std::string& stored) {
  return Format("%s der Mannschaft %d wurde inzwischen anders gespeichert: %s\n"
                "'Abbrechen' verwirft alle Änderungen, die Sie seit dem Öffnen der Mannschaftseingabe gemacht "
                "haben. Notieren Sie sich diese zuerst, schließen Sie dann die Mannschaftseingabe mit "
                "'Abbrechen', öffnen Sie sie neu und geben Sie die Mannschaft und Ihre übrigen Änderungen dort "
                "noch einmal ein.",
                value.c_str(), team, stored.c_str());
}

class Form4Save : public Form4Test {
 public:
  std::filesystem::path File() const { return HostPath(TeamsFilePath(kName)); }
  std::filesystem::path TeamsFolder() const { return drive_ / "Pirol_07/Turniere/Mannschaften"; }
  std::vector<std::string> Stored() const { return SplitLines(TeamsFileText(kName)); }
  void Store(const std::vector<std::string>& lines) { WriteTeamsFile(kName, lines); }
  // Cuts the file through the text of the line that holds text: the lines
  // before it are read whole, it and all after it are lost.
  void CutAt(const std::string& text) {
    const std::string bytes = Snapshot(File());
    const std::size_t at = bytes.find(text);
    ASSERT_NE(at, std::string::npos);
    std::filesystem::resize_file(File(), at + text.size() - 1);
  }
  // Cuts the file the given number of bytes after the text of a line.
  void CutAfter(const std::string& text, std::size_t bytes) {
    const std::size_t at = Snapshot(File()).find(text);
    ASSERT_NE(at, std::string::npos);
    std::filesystem::resize_file(File(), at + text.size() + bytes);
  }
  // Shows the team, puts text into one of its boxes and confirms it.
  void Edit(int team, WTextBox* __Form4_Base::*box, const std::string& text) {
    form->ShowTeam(team - 1);
    (form.get()->*box)->SetText(text);
    form->cb_okMannschaften->Click();
  }
  void Save() { form->cb_Mannschaften_speichern->Click(); }
};

const std::string kOpenedDamaged =
    "Die Datei " + TeamsFilePath(kName) +
    " konnte nicht gelesen werden.\nAngezeigt werden die Mannschaften, soweit sie gelesen werden konnten. "
    "'Mannschaften Speichern' fragt, bevor es die angezeigten Mannschaften über die Datei schreibt.";
const std::string kOverwrite = "Die Datei " + TeamsFilePath(kName) +
                               " konnte nicht gelesen werden.\nWollen Sie die Datei mit den angezeigten "
                               "Mannschaften überschreiben?";

enum class Opening { kWhole, kRepaired, kStillDamaged };
enum class Change { kNone, kForm, kFile, kAlike, kDiffer };

// One value of team 4: its box, its line in the file, its noun in the
// refusal, the value read, and the values the form and the file change it to
// (alike: both the first; differently: the form the first, the file the second).
struct Field {
  const char* what;
  WTextBox* __Form4_Base::*box;
  std::size_t line;
  const char* noun;
  std::string formValue, fileValue;
  bool readWhenCut;  // the cut before team 4's third player spares it
};

// field × change × opening read: the file after the save, and whether a box came.
TEST_F(Form4Save, OnlyWhatTheUserChangedIsWrittenOverTheFileAsItIsNow) {
  const std::vector<Field> fields = {
      {"club name", &__Form4_Base::textb_vereinsname, 22, "Der Vereinsname", "Verein Vier abz_2", "Verein IV abz_2", true},
      {"marker", &__Form4_Base::textb_vereinsname, 22, "Der Vereinsname", "Verein 4", "Verein 4 abz_5", true},
      {"captain", &__Form4_Base::textb_spielfuehrer, 23, "Der Spielführer", "Neu A", "Anders A", true},
      {"player", &__Form4_Base::textb_spieler3, 25, "Der 3. Spieler", "Neu C", "Anders C", false},
  };
  struct Expect {
    Change change;
    Opening opening;
    bool read;                    // the value was read at the opening
    std::optional<bool> refused;  // the refusal box; nothing: the overwrite question, answered Yes
  };
  const Expect expectations[] = {
      {Change::kNone, Opening::kWhole, true, false},
      {Change::kForm, Opening::kWhole, true, false},
      {Change::kFile, Opening::kWhole, true, false},
      {Change::kAlike, Opening::kWhole, true, false},
      {Change::kDiffer, Opening::kWhole, true, true},
      {Change::kNone, Opening::kRepaired, true, false},
      {Change::kForm, Opening::kRepaired, true, false},
      {Change::kFile, Opening::kRepaired, true, false},
      {Change::kAlike, Opening::kRepaired, true, false},
      {Change::kDiffer, Opening::kRepaired, true, true},
      // Never read, so never written over what the file holds.
      {Change::kNone, Opening::kRepaired, false, false},
      {Change::kForm, Opening::kRepaired, false, true},
      {Change::kFile, Opening::kRepaired, false, false},
      {Change::kAlike, Opening::kRepaired, false, false},
      {Change::kDiffer, Opening::kRepaired, false, true},
      {Change::kNone, Opening::kStillDamaged, true, std::nullopt},
      {Change::kForm, Opening::kStillDamaged, true, std::nullopt},
      {Change::kNone, Opening::kStillDamaged, false, std::nullopt},
      {Change::kForm, Opening::kStillDamaged, false, std::nullopt},
  };
  const char* changes[] = {"unchanged", "in the form only", "in the file only", "in both alike",
                           "in both differently"};
  const char* openings[] = {"read whole", "damaged and since repaired", "still damaged"};
  WriteScratch(kTeams, kName);
  for (const Field& f : fields)
    for (const Expect& e : expectations) {
      if (e.opening != Opening::kWhole && e.read != f.readWhenCut) continue;
      SCOPED_TRACE(std::string(f.what) + ", " + changes[static_cast<int>(e.change)] + ", " +
                   openings[static_cast<int>(e.opening)]);
      if (form->IsValid()) form->cb_abbrechen->Click();  // left open by a refusal
      RemoveDamaged(File());
      Store(FourTeams());
      if (e.opening != Opening::kWhole) {
        CutAt("Spieler 4C");
        MessageBox().Expect("Mannschaften", kOpenedDamaged);
      }
      Open();
      MessageBox().VerifyAllShown();
      // Another team is edited as well; it goes in whatever team 4 does.
      Edit(1, &__Form4_Base::textb_spielfuehrer, "Neu 1A");
      const bool formChanges = e.change == Change::kForm || e.change == Change::kAlike || e.change == Change::kDiffer;
      if (formChanges) Edit(4, f.box, f.formValue);
      std::vector<std::string> file = FourTeams();
      if (e.change == Change::kFile || e.change == Change::kAlike || e.change == Change::kDiffer)
        file[f.line] = e.change == Change::kDiffer ? f.fileValue : e.change == Change::kAlike ? f.formValue : f.fileValue;
      if (e.opening != Opening::kStillDamaged) Store(file);
      const std::string before = Snapshot(File());

      std::vector<std::string> expected = file;
      expected[2] = "Neu 1A";
      if (formChanges) expected[f.line] = f.formValue;
      if (!e.refused) {
        // Yes to the question writes the form's teams as they are shown.
        MessageBox().Expect("Mannschaften Speichern", kOverwrite, MessageAnswer::Yes);
        form->ShowTeam(3);
        const std::vector<std::string> shown = Boxes();
        std::copy(shown.begin(), shown.end(), expected.begin() + 21);
      } else if (*e.refused) {
        MessageBox().Expect("Mannschaften Speichern", Refusal(f.noun, 4, file[f.line]));
      }
      Save();
      MessageBox().VerifyAllShown();
      if (e.refused && *e.refused) {
        EXPECT_EQ(Snapshot(File()), before);
        EXPECT_TRUE(form->IsValid());
        continue;
      }
      EXPECT_FALSE(form->IsValid());
      EXPECT_EQ(Stored(), expected);
    }
}

// The markers are the club name's own case: stored meanwhile, they join the
// form's new name; a deduction summed meanwhile and dropped by the form is
// refused (above).
TEST_F(Form4Save, AMarkerStoredMeanwhileJoinsTheNameTheFormChanged) {
  WriteScratch(kTeams, kName);
  Store(FourTeams());
  Open();
  Edit(4, &__Form4_Base::textb_vereinsname, "Verein Vier abz_2");
  std::vector<std::string> file = FourTeams();
  file[22] = "Verein 4 abz_2 d_q";
  Store(file);
  Save();
  EXPECT_EQ(MessageBox().Pending(), 0u);
  file[22] = "Verein Vier abz_2 d_q";
  EXPECT_EQ(Stored(), file);
}

// The start numbers go as every other value: a line the form could not read
// is not written over the line the file holds now.
TEST_F(Form4Save, AStartNumberNeverReadIsNotWrittenOverTheStoredOne) {
  WriteScratch(kTeams, kName);
  Store(FourTeams());
  CutAt("Verein 3");  // team 3 from its club name on is lost; its start number "3" is read
  MessageBox().Expect("Mannschaften", kOpenedDamaged);
  Open();
  ASSERT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(form->data.startNumberText[3], "");
  Edit(2, &__Form4_Base::textb_spieler2, "Neu 2B");
  std::vector<std::string> file = FourTeams();
  Store(file);
  Save();
  EXPECT_EQ(MessageBox().Pending(), 0u);
  file[10] = "Neu 2B";
  EXPECT_EQ(Stored(), file);
}

// A line the cut left whole, its paragraph mark read, was read: the user's
// edit of it goes over what the repaired file holds. A line without its
// mark may have gone on, so the edit is refused as one over a line never read.
TEST_F(Form4Save, ALineWhoseParagraphMarkWasReadBeforeTheCutCountsAsRead) {
  struct Cut {
    const char* what;
    std::size_t after;  // bytes after the text "Spieler 4B"
    bool refused;
  };
  const Cut cuts[] = {
      {"right before the mark", 0, true},
      {"right after the mark", 4, false},
      {"after the mark's line end", 6, false},
      {"one byte into the next line", 7, false},
  };
  WriteScratch(kTeams, kName);
  for (const Cut& c : cuts) {
    SCOPED_TRACE(c.what);
    if (form->IsValid()) form->cb_abbrechen->Click();  // left open by a refusal
    Store(FourTeams());
    CutAfter("Spieler 4B", c.after);
    MessageBox().Expect("Mannschaften", kOpenedDamaged);
    Open();
    MessageBox().VerifyAllShown();
    EXPECT_EQ(form->data.member2[3], "Spieler 4B");
    Store(FourTeams());
    Edit(4, &__Form4_Base::textb_spieler2, "Neu 4B");
    if (c.refused) MessageBox().Expect("Mannschaften Speichern", Refusal("Der 2. Spieler", 4, "Spieler 4B"));
    Save();
    MessageBox().VerifyAllShown();
    std::vector<std::string> expected = FourTeams();
    if (!c.refused) expected[24] = "Neu 4B";
    EXPECT_EQ(Stored(), expected);
    EXPECT_EQ(form->IsValid(), c.refused);
  }
}

// A cut between two markers leaves a name that looks whole: its line never
// ended, so the markers after the cut may have been anything, and a new
// name is not merged with them but refused.
TEST_F(Form4Save, ANameCutBetweenItsMarkersIsNotTakenAsRead) {
  WriteScratch(kTeams, kName);
  std::vector<std::string> file = FourTeams();
  file[22] = "Verein 4 n_a abz_2";
  Store(file);
  CutAfter("Verein 4 n_a", 0);
  MessageBox().Expect("Mannschaften", kOpenedDamaged);
  Open();
  MessageBox().VerifyAllShown();
  ASSERT_EQ(form->data.clubName[3], "Verein 4 n_a");
  Store(file);
  Edit(4, &__Form4_Base::textb_vereinsname, "Eisfreunde n_a");
  MessageBox().Expect("Mannschaften Speichern", Refusal("Der Vereinsname", 4, "Verein 4 n_a abz_2"));
  Save();
  MessageBox().VerifyAllShown();
  EXPECT_EQ(Stored(), file);
  EXPECT_TRUE(form->IsValid());
}

// Each way a write fails: the box, the form open with the edit in its list,
// grid and arrays, the file as it was; once the cause is gone a second save
// writes the edit and closes the form.
TEST_F(Form4Save, AFailedWriteKeepsTheFormOpenWithEveryEditUntilASecondSaveWritesThem) {
  struct Case {
    const char* what;
    void (*fail)(Form4Save&);
    void (*free)(Form4Save&);
    bool asks;  // the save first asks whether to write over what it cannot read
  };
  const Case cases[] = {
      {"read-only file", [](Form4Save& t) { ::chmod(t.File().c_str(), 0444); },
       [](Form4Save& t) { ::chmod(t.File().c_str(), 0644); }, false},
      {"a folder in place of the file", [](Form4Save& t) { DamageFile(t.File(), Damage::kFolder); },
       [](Form4Save& t) { RemoveDamaged(t.File()); }, true},
      {"no teams folder",
       [](Form4Save& t) { std::filesystem::remove_all(t.TeamsFolder()); },
       [](Form4Save& t) { std::filesystem::create_directories(t.TeamsFolder()); }, false},
  };
  WriteScratch(kTeams, kName);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    failedWrites.clear();
    std::filesystem::create_directories(TeamsFolder());
    RemoveDamaged(File());
    Store(FourTeams());
    Open();
    Edit(1, &__Form4_Base::textb_vereinsname, "Umbenannt");
    c.fail(*this);
    const std::string before = Snapshot(File());
    if (c.asks) MessageBox().Expect("Mannschaften Speichern", kOverwrite, MessageAnswer::Yes);
    Save();
    EXPECT_EQ(MessageBox().Pending(), 0u);
    EXPECT_EQ(failedWrites, std::vector<std::string>{TeamsFilePath(kName)});
    ASSERT_TRUE(form->IsValid());
    EXPECT_EQ(form->data.clubName[0], "Umbenannt");
    EXPECT_EQ(ListItems()[0], "Umbenannt");
    EXPECT_EQ(GridRow(0)[1], "Umbenannt");
    EXPECT_EQ(Snapshot(File()), before);

    c.free(*this);
    Save();
    EXPECT_EQ(MessageBox().Pending(), 0u);
    EXPECT_FALSE(form->IsValid());
    std::vector<std::string> expected = FourTeams();
    expected[1] = "Umbenannt";
    EXPECT_EQ(Stored(), expected);
  }
}

}  // namespace
}  // namespace pirol::testing
