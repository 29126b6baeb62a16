// The commands on the tournament as a whole: new, open, save, end and the
// information box, with the header files they read and write.
#include <optional>
#include <string>

#include "mainwindow/application.h"
#include "mainwindow/form1.h"
#include "tournament/data_files.h"
#include "tournament/mode_table.h"
#include "tournament/schedule.h"
#include "ui/core/dialogs.h"
#include "ui/core/file_io.h"
#include "ui/core/text.h"

namespace pirol {

namespace {

constexpr const char kSaveCaption[] = "Speichern";
constexpr const char kSaveQuestion[] = "Wollen Sie das Turnier speichern?";
constexpr const char kScheduleIncomplete[] = "Der Spielplan ist unvollständig; es wurde nichts gespeichert.";
constexpr const char kHeaderShownAsRead[] =
    "Die Turnierdaten werden angezeigt, soweit sie gelesen werden konnten. Bitte prüfen Sie sie vor dem "
    "Speichern.";

// The file's name without its folder and its extension.
std::string BaseName(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

}  // namespace

// ---- commands ---------------------------------------------------------------

bool Form1::menu_Neues_Turnier_Click(WObject*, WEventData*) {
  openedFromFile = 0;
  teamCountEdits = 0;
  nameEditGuard = 1;
  NewTournament();
  return false;
}

bool Form1::menu_Turnier_Oeffnen_Click(WObject*, WEventData*) {
  openedFromFile = 1;
  teamCountEdits = 0;
  nameEditGuard = 1;
  NewTournament();
  // The reset has used the guard up on emptying the name box.
  nameEditGuard = 1;
  const std::optional<std::string> damaged = OpenTournamentDialog();
  // Also after Cancel: the emptied buffer then reads as an empty tournament.
  ReadTournamentHeader();
  ReloadTeamsAndSchedule();
  // A later save writes the boxes back, so the user sees them before being
  // told that they may be incomplete.
  if (damaged) WMessageBox::Warn("Turnier Öffnen", *damaged);
  return false;
}

bool Form1::menu_Speichern_Click(WObject*, WEventData*) {
  if (tournamentName.empty()) {
    WMessageBox::Warn("Turniername", "Bitte mindestens Turniername eingeben ");
    textb_turniername->SetFocus();
    return true;
  }
  // What the record holds is saved; the boxes are not read again.
  WriteTournamentHeader();
  SaveTournamentFile();
  return false;
}

bool Form1::menu_Beenden_Click(WObject*, WEventData*) {
  ExitProgram();
  return false;
}

bool Form1::menu_Info_Click(WObject*, WEventData*) {
  WMessageBox::Inform("Herstellerinformation",
                      "Pirol\nVersion 0.7\n\nAuswertung eines Eisstock-Mannschaftsturniers");
  return false;
}

// ---- helpers ----------------------------------------------------------------

void Form1::NewTournament() {
  if (!tournamentName.empty() && WMessageBox::Ask(kSaveCaption, kSaveQuestion)) {
    WriteTournamentHeader();
    SaveTournamentFile();
  }
  listbox_haupt->Clear();
  ResetForNewTournament();
  label_1->SetText("Neues Turnier");
  tournamentName.clear();
  data.tournamentName.clear();
}

void Form1::ResetForNewTournament() {
  tournamentAborted = 0;
  SetText("Neues Turnier");
  // Each of these changes runs its box's handler: the name box passes under
  // nameEditGuard, the team-count box leaves the count empty and 0.
  for (WTextBox* box : {textb_ausrichter, textb_turniername, textb_datum, textb_wettkampfleiter, textb_schiri})
    box->SetText("");
  SetTeamCountBox("");
  Richtextbox_turnier->Buffer().Clear();
  Richtextbox_Haupt_Modus->Buffer().Clear();
  for (WCheckBox* box : {checkb_V_R_j, checkb_V_R_n, checkb_dr_j, checkb_dr_n, checkb_auss_n, checkb_auss_z})
    box->SetCheck(false);
  returnYesTicked = returnNoTicked = 0;
  swapYesTicked = swapNoTicked = 0;
  byesNoneTicked = byesTwoTicked = 0;
  SetSwapQuestionVisible(true);
  SetByesQuestionVisible(true);
  grid_hauptfenster->ClearCells();
}

void Form1::ExitProgram() {
  if (!tournamentName.empty() && WMessageBox::Ask(kSaveCaption, kSaveQuestion)) {
    WriteTournamentHeader();
    SaveTournamentFile();
  }
  listbox_haupt->Clear();
  Close();
}

std::optional<std::string> Form1::ReloadTeamsAndSchedule() {
  LineBuffer& teams = Richtextbox_turnier->Buffer();
  const FileRead teamsRead = LoadTeamsFileJudged(teams, tournamentName);
  ReadTeams(data, teams);
  const std::string templateName = SelectModeTemplate(data);
  LineBuffer& schedule = Richtextbox_Haupt_Modus->Buffer();
  const bool scheduleWhole = LoadModeTemplate(schedule, templateName);
  ReadModeTemplate(data, schedule);
  if (teamsRead == FileRead::kDamaged) return UnreadableFileText(TeamsFilePath(tournamentName));
  // A mode without a template reads no file. No command writes the template,
  // so its text tells of the schedule instead.
  if (!templateName.empty() && JudgeRead(scheduleWhole, ModeTemplatePath(templateName)) == FileRead::kDamaged)
    return UnreadableFileText(ModeTemplatePath(templateName), kScheduleIncomplete);
  return std::nullopt;
}

// ---- header files -----------------------------------------------------------

void Form1::CollectHeader() {
  data.organisingClub = textb_ausrichter->GetText();
  tournamentName = textb_turniername->GetText();
  // The printouts take the name from the record.
  data.tournamentName = tournamentName;
  data.tournamentDate = textb_datum->GetText();
  data.competitionManager = textb_wettkampfleiter->GetText();
  data.referee = textb_schiri->GetText();
}

void Form1::WriteTournamentHeader() { pirol::WriteTournamentHeader(data, tournamentName, Richtextbox_turnier->Buffer()); }

void Form1::SaveTournamentFile() {
  LineBuffer& buf = Richtextbox_turnier->Buffer();
  // A name read from a file may make no file name: nothing is written, not
  // even "zwischen", and the user learns why.
  if (RefuseUnusableName()) {
    buf.Clear();
    return;
  }
  pirol::SaveTournamentFile(buf, tournamentName);
  SetText(tournamentName);
}

std::optional<std::string> Form1::OpenTournamentDialog() {
  fileDialog->SetFileName("C:\\Pirol_07\\Turniere\\*.rtf");
  if (!fileDialog->ShowOpen()) return std::nullopt;
  const std::string path = fileDialog->GetFileName();
  const bool whole = Richtextbox_turnier->Buffer().LoadFromFile(path);
  tournamentName = BaseName(path);
  data.tournamentName = tournamentName;
  SetText(tournamentName);
  label_1->SetText(tournamentName);
  if (JudgeRead(whole, path) != FileRead::kDamaged) return std::nullopt;
  return UnreadableFileText(path, kHeaderShownAsRead);
}

void Form1::ReadTournamentHeader() {
  const TournamentHeader h = ParseTournamentHeader(Richtextbox_turnier->Buffer());
  teamCountText = h.teamCountText;

  data.swapStarter = h.swapStarter;
  if (h.swapStarter == 1) {
    checkb_dr_j->SetCheck(true);
    SetSwapQuestionVisible(true);
  } else {
    checkb_dr_n->SetCheck(false);
    SetSwapQuestionVisible(false);
  }

  // The name stored in the file wins over the file's own name.
  tournamentName = h.tournamentName;
  data.tournamentName = h.tournamentName;
  data.tournamentDate = h.tournamentDate;
  data.competitionManager = h.competitionManager;
  data.referee = h.referee;
  data.organisingClub = h.organisingClub;

  // Filling the boxes runs their handlers as typing would.
  textb_ausrichter->SetText(h.organisingClub);
  textb_turniername->SetText(h.tournamentName);
  textb_datum->SetText(h.tournamentDate);
  textb_wettkampfleiter->SetText(h.competitionManager);
  textb_schiri->SetText(h.referee);
  SetTeamCountBox(teamCountText);

  data.teamCount = TextToInt(teamCountText);
  data.laneCount = h.laneCount;
  data.byeChoice = h.byeChoice;
  data.returnRound = h.returnRound;

  // Ticked without their click handlers: no latch is set.
  (data.returnRound == 1 ? checkb_V_R_j : checkb_V_R_n)->SetCheck(true);
  if (data.byeChoice == 0) checkb_auss_n->SetCheck(true);
  if (data.byeChoice == 2) checkb_auss_z->SetCheck(true);
}

}  // namespace pirol
