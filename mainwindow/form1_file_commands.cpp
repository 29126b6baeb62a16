// The commands on the tournament as a whole: new, open, save, end and the
// information box, with the header files they read and write.
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "entry/form3.h"
#include "entry/form4.h"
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
constexpr const char kOverwriteQuestion[] =
    "Ein Turnier mit diesem Namen ist bereits gespeichert. Wollen Sie es überschreiben?";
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

// The host path of a file in one spelling, so that two names of one file
// compare equal.
std::string NormalHostPath(const std::string& path) {
  return std::filesystem::path(HostPath(path)).lexically_normal().string();
}

}  // namespace

// ---- commands ---------------------------------------------------------------

bool Form1::menu_Neues_Turnier_Click(WObject*, WEventData*) {
  if (RefuseWhileFormsOpen("Neues Turnier")) return false;
  // The save runs on the state of the tournament it saves.
  if (!OfferToSave()) return false;
  openedFromFile = 0;
  teamCountEdits = 0;
  nameEditGuard = 1;
  NewTournament();
  return false;
}

bool Form1::menu_Turnier_Oeffnen_Click(WObject*, WEventData*) {
  if (RefuseWhileFormsOpen("Turnier Öffnen")) return false;
  if (!OfferToSave()) return false;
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
    // A new tournament's header typed but not yet taken is taken as the
    // header's "Speichern" takes it, with its checks.
    if (!textb_turniername->GetText().empty()) return TakeHeaderFromBoxes() == HeaderTaken::Refused;
    WMessageBox::Warn("Turniername", "Bitte mindestens Turniername eingeben ");
    textb_turniername->SetFocus();
    return true;
  }
  SaveTournament();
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

bool Form1::RefuseWhileFormsOpen(const std::string& caption) {
  std::vector<std::string> open;
  std::string owner;  // the tournament the forms were opened for
  if (form4 && form4->IsValid()) {
    open.push_back("'" + form4->GetText() + "'");
    owner = form4->data.tournamentName;
  }
  if (form3 && form3->IsValid()) {
    open.push_back("'" + form3->GetText() + "'");
    owner = form3->data.tournamentName;
  }
  if (open.empty()) return false;
  const std::string text =
      open.size() == 1
          ? "Das Fenster " + open[0] + " des Turniers " + owner +
                " ist noch geöffnet.\nBitte schließen Sie es, bevor Sie ein anderes Turnier beginnen oder öffnen."
          : "Die Fenster " + open[0] + " und " + open[1] + " des Turniers " + owner +
                " sind noch geöffnet.\nBitte schließen Sie sie, bevor Sie ein anderes Turnier beginnen oder öffnen.";
  WMessageBox::Warn(caption, text);
  return true;
}

void Form1::TellFormAlreadyOpen(const char* caption, const WWindow& window) {
  WMessageBox::Warn(caption, "Das Fenster '" + window.GetText() + "' ist bereits geöffnet.");
}

bool Form1::OfferToSave() {
  if (tournamentName.empty() || !WMessageBox::Ask(kSaveCaption, kSaveQuestion)) return true;
  return SaveTournament();
}

bool Form1::SaveTournament() {
  // The user saves what the boxes show.
  if (HeaderBoxesEdited()) return TakeHeaderFromBoxes() == HeaderTaken::Saved;
  WriteTournamentHeader();
  return SaveTournamentFile();
}

void Form1::NewTournament() {
  listbox_haupt->Clear();
  ResetForNewTournament();
  label_1->SetText("Neues Turnier");
  tournamentName.clear();
  data.tournamentName.clear();
}

void Form1::ResetForNewTournament() {
  tournamentAborted = 0;
  ownTournamentFile.clear();
  filesReadUnder.clear();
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
  if (!OfferToSave()) return;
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
  // A mode without a template reads no file. A template the mode names is
  // installed: missing or cut, its schedule lacks lanes, and an event would
  // store walkovers and results on what is left. No command writes the
  // template, so its text tells of the schedule instead.
  if (!templateName.empty() && !scheduleWhole)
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

bool Form1::SaveTournamentFile() {
  LineBuffer& buf = Richtextbox_turnier->Buffer();
  // A name read from a file may make no file name, and a new tournament's
  // name may be a stored one's: then nothing is written, not even
  // "zwischen", and the user learns why or keeps the stored tournament.
  const std::optional<StoredTeamsAndRounds> stored =
      RefuseUnusableName() ? std::nullopt : AskBeforeOverwrite();
  if (!stored) {
    buf.Clear();
    return false;
  }
  // A failed write has been reported and has changed no file. The command
  // stops there: ending or resetting the window would throw away what the
  // user typed, and a form opened now would read an old "zwischen".
  if (!pirol::SaveTournamentFile(buf, tournamentName, *stored)) return false;
  ownTournamentFile = NormalHostPath(TournamentFilePath(tournamentName));
  filesReadUnder = tournamentName;
  SetText(tournamentName);
  return true;
}

std::optional<StoredTeamsAndRounds> Form1::AskBeforeOverwrite() {
  const std::string target = NormalHostPath(TournamentFilePath(tournamentName));
  std::error_code ec;
  if (target == ownTournamentFile || !std::filesystem::exists(target, ec)) return StoredTeamsAndRounds::kKeep;
  // The old teams and rounds would be read with the new header, unless they
  // are the ones this window read under the name (a copy of the header opened).
  if (WMessageBox::AskNoByDefault(kSaveCaption, kOverwriteQuestion))
    return tournamentName == filesReadUnder ? StoredTeamsAndRounds::kKeep : StoredTeamsAndRounds::kRemove;
  // The name is not taken, so that the box takes a new one.
  tournamentName.clear();
  data.tournamentName.clear();
  textb_turniername->SetFocus();
  return std::nullopt;
}

bool Form1::HeaderBoxesEdited() const {
  return textb_ausrichter->GetText() != data.organisingClub || textb_turniername->GetText() != tournamentName ||
         textb_datum->GetText() != data.tournamentDate ||
         textb_wettkampfleiter->GetText() != data.competitionManager || textb_schiri->GetText() != data.referee;
}

std::optional<std::string> Form1::OpenTournamentDialog() {
  fileDialog->SetFileName("C:\\Pirol_07\\Turniere\\*.rtf");
  if (!fileDialog->ShowOpen()) return std::nullopt;
  const std::string path = fileDialog->GetFileName();
  const bool whole = Richtextbox_turnier->Buffer().LoadFromFile(path);
  tournamentName = BaseName(path);
  data.tournamentName = tournamentName;
  // Saving it again under the name it holds asks nothing.
  ownTournamentFile = NormalHostPath(path);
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
  filesReadUnder = h.tournamentName;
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
