#include "entry/form4.h"

#include <iterator>
#include <memory>
#include <optional>

#include "tournament/data_files.h"
#include "tournament/teams_merge.h"
#include "ui/core/text.h"

namespace pirol {

namespace {

constexpr char kSaveCaption[] = "Mannschaften Speichern";
constexpr char kOpenedDamaged[] =
    "Angezeigt werden die Mannschaften, soweit sie gelesen werden konnten. 'Mannschaften Speichern' fragt, "
    "bevor es die angezeigten Mannschaften über die Datei schreibt.";
constexpr char kOverwriteQuestion[] = "Wollen Sie die Datei mit den angezeigten Mannschaften überschreiben?";

// The seven values in the refusal, in the order of the teams file.
constexpr const char* kValueNouns[] = {"Die Startnummer", "Der Vereinsname", "Der Spielführer", "Der 2. Spieler",
                                       "Der 3. Spieler",  "Der 4. Spieler",  "Der 5. Spieler"};
static_assert(std::size(kValueNouns) == kTeamValues);

constexpr const char* kGridTitles[] = {"Startnummer", "Vereinsname", "Spielführer", "2. Spieler",
                                       "3. Spieler",  "4. Spieler",  "5. Spieler"};

// Warns about a name over the limit and puts the focus back into its box;
// the text itself stays as typed.
void WarnIfTooLong(WTextBox* box, const char* caption, const char* text) {
  if (!box || CharCount(box->GetText()) <= static_cast<std::size_t>(kForm4NameLimit)) return;
  WMessageBox::Warn(caption, text);
  box->SetFocus();
}

}  // namespace

Form4::Form4() = default;

Form4::~Form4() {
  // While this object is whole, so that the window's last events still find it.
  if (IsValid()) Destroy();
}

void Form4::LoadTeams() {
  LineBuffer& in = Richtextbox_turnierdaten->Buffer();
  LoadScratchFile(in);
  const TournamentHeader header = ParseTournamentHeader(in);
  data.teamCount = header.teamCount;
  data.tournamentName = header.tournamentName;
  in.Clear();
  const FileRead read = LoadTeamsFileJudged(in, data.tournamentName);
  const int linesRead = LinesReadToTheirEnd(in, read);
  ParseTeams();
  asRead_ = TakeTeamsAsRead(data, linesRead);
  FillTeamList();
  FillTeamGrid();
  ShowTeam(0);
  textb_startnummer->SetText("1");
  textb_vereinsname->SetFocus();
  if (read == FileRead::kDamaged)
    WMessageBox::Warn("Mannschaften", UnreadableFileText(TeamsFilePath(data.tournamentName), kOpenedDamaged));
}

void Form4::ParseTeams() {
  LineBuffer& in = Richtextbox_turnierdaten->Buffer();
  ReadTeams(data, in);
  in.Clear();
}

void Form4::FillTeamList() {
  listenfeld_mannsch->Clear();
  for (int slot = 0; slot < data.Teams(); ++slot) listenfeld_mannsch->AddString(data.clubName[slot]);
}

void Form4::FillTeamGrid() {
  WGrid* g = grid_mannsch;
  g->SetColumnCount(7);
  g->SetRowCount(data.Teams());
  for (int column = 0; column < 7; ++column) g->SetColumnTitle(column, kGridTitles[column]);
  for (int slot = 0; slot < data.Teams(); ++slot) {
    const std::string* values[] = {&data.startNumberText[slot], &data.clubName[slot], &data.member1[slot],
                                   &data.member2[slot],         &data.member3[slot],  &data.member4[slot],
                                   &data.member5[slot]};
    for (int column = 0; column < 7; ++column) g->SetCellText(slot, column, *values[column]);
  }
}

void Form4::ShowTeam(int slot) {
  if (slot < 0 || slot >= kMaxTeams) return;
  // Copies: filling a box can warn, and nothing may change the slot meanwhile.
  const std::string values[] = {data.startNumberText[slot], data.clubName[slot], data.member1[slot],
                                data.member2[slot],         data.member3[slot],  data.member4[slot],
                                data.member5[slot]};
  WTextBox* boxes[] = {textb_startnummer, textb_vereinsname, textb_spielfuehrer, textb_spieler2,
                       textb_spieler3,    textb_spieler4,    textb_spieler5};
  for (int i = 0; i < 7; ++i)
    if (boxes[i]) boxes[i]->SetText(values[i]);
}

int Form4::StoreTeam() {
  const int n = TextToInt(textb_startnummer->GetText());
  if (n < 1 || n > data.Teams()) {
    // No team of the tournament has it, and a slot beyond them is never
    // listed or saved: refuse and let the user correct the box.
    WMessageBox::Warn("Startnummer", Format("Bitte eine Startnummer von 1 bis %d eingeben", data.Teams()));
    textb_startnummer->SetFocus();
    return 0;
  }
  const int slot = n - 1;
  data.startNumberText[slot] = textb_startnummer->GetText();
  data.startNumber[slot] = n;
  data.clubName[slot] = textb_vereinsname->GetText();
  data.member1[slot] = textb_spielfuehrer->GetText();
  data.member2[slot] = textb_spieler2->GetText();
  data.member3[slot] = textb_spieler3->GetText();
  data.member4[slot] = textb_spieler4->GetText();
  data.member5[slot] = textb_spieler5->GetText();
  return n;
}

void Form4::PrepareNextTeam(int n) {
  if (n + 1 > data.Teams()) {
    cb_Mannschaften_speichern->SetFocus();
    return;
  }
  textb_startnummer->SetText(Format("%d", n + 1));
  for (WTextBox* box : {textb_vereinsname, textb_spielfuehrer, textb_spieler2, textb_spieler3,
                        textb_spieler4, textb_spieler5})
    box->SetText("");
  textb_vereinsname->SetFocus();
}

bool Form4::cb_okMannschaften_Click(WObject*, WEventData*) {
  const int n = StoreTeam();
  if (n == 0) return false;
  FillTeamGrid();
  PrepareNextTeam(n);
  FillTeamList();
  return false;
}

bool Form4::listenfeld_mannsch_Select(WObject*, WEventData*) {
  const int slot = listenfeld_mannsch->GetSelectedIndex();
  if (slot < 0 || slot >= data.Teams()) return false;
  ShowTeam(slot);
  textb_startnummer->SetFocus();
  return false;
}

std::unique_ptr<TournamentData> Form4::TeamsToWrite() {
  auto teams = std::make_unique<TournamentData>(data);
  LineBuffer& in = Richtextbox_turnierdaten->Buffer();
  const FileRead read = LoadTeamsFileJudged(in, data.tournamentName);
  if (read != FileRead::kWhole) in.Clear();
  // Gone: nothing was stored meanwhile, and the form's copy is the whole of
  // the teams there is.
  if (read == FileRead::kMissing) return teams;
  // Damaged: what it holds now cannot be read, and only the form's teams can
  // ever replace it. No keeps the form open with every edit.
  if (read == FileRead::kDamaged) {
    if (WMessageBox::Ask(kSaveCaption, UnreadableFileText(TeamsFilePath(data.tournamentName), kOverwriteQuestion)))
      return teams;
    return nullptr;
  }
  auto stored = std::make_unique<TournamentData>();
  stored->teamCount = data.teamCount;
  ReadTeams(*stored, in);
  in.Clear();
  const std::optional<TeamsConflict> conflict = MergeStoredTeams(asRead_, *stored, *teams);
  if (!conflict) return teams;
  const std::size_t slot = static_cast<std::size_t>(conflict->slot);
  WMessageBox::Warn(kSaveCaption,
                    Format("%s der Mannschaft %d wurde inzwischen anders gespeichert: %s\n"
                           "'Abbrechen' verwirft alle Änderungen, die Sie seit dem Öffnen der "
                           "Mannschaftseingabe gemacht haben. Notieren Sie sich diese zuerst, schließen Sie "
                           "dann die Mannschaftseingabe mit 'Abbrechen', öffnen Sie sie neu und geben Sie die "
                           "Mannschaft und Ihre übrigen Änderungen dort noch einmal ein.",
                           kValueNouns[conflict->value], conflict->slot + 1,
                           ((*stored).*kTeamValueMembers[conflict->value])[slot].c_str()));
  return nullptr;
}

bool Form4::cb_Mannschaften_speichern_Click(WObject*, WEventData*) {
  // The file may have changed since the opening: the main window marked a
  // team, or another instance of the program saved the teams.
  const std::unique_ptr<TournamentData> teams = TeamsToWrite();
  if (!teams) return false;
  LineBuffer& out = Ritchtextfeld_Turnier->Buffer();
  WriteTeamsText(*teams, out);
  // A failed write has been reported; the form stays open with every edit,
  // so that the user can free the file and save again.
  if (!SaveTeamsFile(out, data.tournamentName)) return false;
  // Closing deletes the controls, this button among them.
  Close();
  return false;
}

bool Form4::cb_abbrechen_Click(WObject*, WEventData*) {
  Close();
  return false;
}

bool Form4::textb_vereinsname_Change(WObject*, WEventData*) {
  WarnIfTooLong(textb_vereinsname, "Länge Vereinsname", "Der Vereinsname darf nur 20 Zeichen lang sein");
  return false;
}

bool Form4::textb_spielfuehrer_Change(WObject*, WEventData*) {
  WarnIfTooLong(textb_spielfuehrer, "Länge Spielführer",
                "Der Name des Spielführers darf nur 20 Zeichen lang sein");
  return false;
}

bool Form4::textb_spieler2_Update(WObject*, WEventData*) {
  WarnIfTooLong(textb_spieler2, "Länge Spieler", "Der Name des Spielers darf nur 20 Zeichen lang sein");
  return false;
}

bool Form4::textb_spieler3_Change(WObject*, WEventData*) {
  WarnIfTooLong(textb_spieler3, "Länge Spieler", "Der Name des Spielers darf nur 20 Zeichen lang sein");
  return false;
}

bool Form4::textb_spieler4_Change(WObject*, WEventData*) {
  WarnIfTooLong(textb_spieler4, "Länge Spieler", "Der Name des Spielers darf nur 20 Zeichen lang sein");
  return false;
}

bool Form4::textb_spieler5_Change(WObject*, WEventData*) {
  WarnIfTooLong(textb_spieler5, "Länge Spieler", "Der Name des Spielers darf nur 20 Zeichen lang sein");
  return false;
}

void Form4::HelpOn(WWindow* control, int contextId) {
  WHelp::SetHelpFile(driveRoot + "Pirol_07\\Hilfe_4.hlp");
  if (!control) return;
  control->SetContextHelpId(contextId);
  control->ShowContextHelp();
}

bool Form4::popup_startnummer_Help(WObject*, WEventData*) {
  HelpOn(textb_startnummer, 34);
  return false;
}

bool Form4::popup_vereinsname_Help(WObject*, WEventData*) {
  HelpOn(textb_vereinsname, 35);
  return false;
}

bool Form4::popup_spielfuehrer_Help(WObject*, WEventData*) {
  HelpOn(textb_spielfuehrer, 36);
  return false;
}

bool Form4::popup_spieler_Help(WObject*, WEventData*) {
  for (WTextBox* box : {textb_spieler2, textb_spieler3, textb_spieler4, textb_spieler5}) HelpOn(box, 37);
  return false;
}

bool Form4::popup_list_mannsch_Help(WObject*, WEventData*) {
  HelpOn(listenfeld_mannsch, 38);
  return false;
}

bool Form4::popup_ok_mannsch_Help(WObject*, WEventData*) {
  HelpOn(cb_okMannschaften, 39);
  return false;
}

bool Form4::popup_ok_mannsch_sp_Help(WObject*, WEventData*) {
  HelpOn(cb_Mannschaften_speichern, 40);
  return false;
}

bool Form4::popup_mannsch_abbr_Help(WObject*, WEventData*) {
  HelpOn(cb_abbrechen, 41);
  return false;
}

}  // namespace pirol
