#include "entry/form3.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "output/final_result.h"
#include "output/intermediate_result.h"
#include "output/print_frame.h"
#include "output/result_text.h"
#include "output/special_event_note.h"
#include "tournament/data_files.h"
#include "tournament/markers.h"
#include "tournament/mode_table.h"
#include "tournament/schedule.h"
#include "tournament/scoring.h"
#include "tournament/special_events.h"
#include "tournament/standings.h"
#include "ui/core/dialogs.h"
#include "ui/core/paths.h"
#include "ui/core/text.h"

namespace pirol {

namespace {

constexpr char kWalkoverText[] = "100";

constexpr char kShowsLastRead[] = "Angezeigt werden die Ergebnisse, wie sie zuletzt gelesen wurden.";
constexpr char kOverwriteRounds[] = "Wollen Sie die Datei mit den angezeigten Ergebnissen überschreiben?";
constexpr char kOpenedRounds[] =
    "Angezeigt werden die Ergebnisse, soweit sie gelesen werden konnten. 'OK' fragt, bevor es die angezeigten "
    "Ergebnisse über die Datei schreibt.";
constexpr char kOpenedTeams[] = "Angezeigt werden die Mannschaften, soweit sie gelesen werden konnten.";
constexpr char kShowsTeamsLastRead[] = "Angezeigt werden die Mannschaften, wie sie zuletzt gelesen wurden.";
constexpr char kTeamsNotKnown[] = "Die Runde wurde nicht gespeichert.";
constexpr char kCheckAgain[] =
    " inzwischen geändert.\nDie Runde wurde nicht gespeichert. Bitte prüfen Sie die Ergebnisse und bestätigen Sie "
    "erneut mit OK.";
constexpr char kOpenedSchedule[] =
    "Angezeigt wird der Spielplan, soweit er gelesen werden konnte. 'OK' speichert mit ihm keine Runde.";

// The lanes a round shows: none for a lane count the rows cannot hold.
int ShownLanes(const TournamentData& d) { return d.laneCount >= 2 && d.laneCount <= kForm3Lanes ? d.laneCount : 0; }

// The club name of a team of this tournament; empty for 0 and for any
// number past teamCount, whose slot may still hold an earlier tournament's.
const std::string& TeamName(const TournamentData& d, int teamNumber) {
  static const std::string kNone;
  return teamNumber >= 1 && teamNumber <= d.Teams() ? d.clubName[static_cast<std::size_t>(teamNumber - 1)] : kNone;
}

bool IsMarked(std::string_view clubName) {
  return IsMarkedNotAppeared(clubName) || IsMarkedDisqualified(clubName);
}

// A result as the boxes take it: blanks around it, then nothing or a whole
// number from 0 to 100.
bool IsResultEntry(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return true;
  const std::string_view number = text.substr(first, text.find_last_not_of(' ') - first + 1);
  int value = 0;
  for (char c : number) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    if (value > kWalkover) return false;
  }
  return true;
}

void SetColumnTitles(WGrid* g) {
  for (int c = 0; c < kStandingsColumns; ++c)
    g->SetColumnTitle(c, std::string(kStandingsColumnTitles[static_cast<std::size_t>(c)]));
}

}  // namespace

Form3::Form3() = default;

Form3::~Form3() {
  // While this object is whole, so that the window's last events still find it.
  if (IsValid()) Destroy();
}

std::array<Form3::LaneRow, 14> Form3::LaneRows() const {
  return {{
      {label_AnschiesserBahn1, label_GegnerBahn1, text_ergebnis_AnschBahn1, text_ergebnis_GegnerBahn1},
      {label_AnschiesserBahn2, label_GegnerBahn2, text_ergebnis_AnschBahn2, text_ergebnis_GegnerBahn2},
      {label_AnschiesserBahn3, label_GegnerBahn3, text_ergebnis_AnschBahn3, text_ergebnis_GegnerBahn3},
      {label_AnschiesserBahn4, label_GegnerBahn4, text_ergebnis_AnschBahn4, text_ergebnis_GegnerBahn4},
      {label_AnschiesserBahn5, label_GegnerBahn5, text_ergebnis_AnschBahn5, text_ergebnis_GegnerBahn5},
      {label_AnschiesserBahn6, label_GegnerBahn6, text_ergebnis_AnschBahn6, text_ergebnis_GegnerBahn6},
      {label_AnschiesserBahn7, label_GegnerBahn7, text_ergebnis_AnschBahn7, text_ergebnis_GegnerBahn7},
      {label_AnschiesserBahn8, label_GegnerBahn8, text_ergebnis_AnschBahn8, text_ergebnis_GegnerBahn8},
      {label_AnschiesserBahn9, label_GegnerBahn9, text_ergebnis_AnschBahn9, text_ergebnis_GegnerBahn9},
      {label_AnschiesserBahn10, label_GegnerBahn10, text_ergebnis_AnschBahn10, text_ergebnis_GegnerBahn10},
      {label_1, label_2, text_ergebnis_AnschBahn11, text_ergebnis_GegnerBahn11},
      {label_3, label_4, text_ergebnis_AnschBahn12, text_ergebnis_GegnerBahn12},
      {label_5, label_6, text_ergebnis_AnschBahn13, text_ergebnis_GegnerBahn13},
      {label_7, label_8, text_ergebnis_AnschBahn14, text_ergebnis_GegnerBahn14},
  }};
}

// ---- opening and showing ----------------------------------------------------

void Form3::Open() {
  ResetResults(data);
  // A mode without a template and a tournament without rounds file read
  // none of these: they must not show the last tournament's games.
  ClearScheduleAndLaneResults(data);
  abortEntered_ = false;
  LineBuffer& buf = richtext_ergebnisse->Buffer();
  LoadScratchFile(buf);
  data.teamCount = TextToInt(buf.GetLine(0));
  currentRound = 0;
  data.tournamentName = buf.GetLine(5);
  ReadTournamentHeader(data, buf);
  SetText("Ergebnisse " + data.tournamentName);
  // Without a teams file no lane shows a team, and "OK" would store 0:0 draws
  // from the empty boxes, over stored results too: said as a damaged one.
  const bool teamsWhole = LoadTeamsFileJudged(buf, data.tournamentName) == FileRead::kWhole;
  ReadTeams(data, buf);
  // A mode without a template keeps these: not the last tournament's.
  data.roundCount = 0;
  data.byesPerRound = 0;
  const std::string templateName = SelectModeTemplate(data);
  // A template the mode names is installed; missing or cut, its schedule
  // lacks lanes, and a round confirmed on it would store 0:0 on them.
  const bool scheduleWhole = LoadModeTemplate(buf, templateName) || templateName.empty();
  unreadSchedule_ = scheduleWhole ? std::string() : ModeTemplatePath(templateName);
  ReadModeTemplate(data, buf);
  FillRoundList();
  const bool roundsWhole = LoadRoundsFileJudged(buf, data.tournamentName) != FileRead::kDamaged;
  ParseRounds(data, buf);
  buf.Clear();
  SumResults(data);
  GoToRound(currentRound);
  FillTotalsGrid();
  // Said at once, before anybody types a round that "OK" could not store.
  if (!teamsWhole) TellFileUnreadable(TeamsFilePath(data.tournamentName), kOpenedTeams);
  if (!unreadSchedule_.empty()) TellFileUnreadable(unreadSchedule_, kOpenedSchedule);
  if (!roundsWhole) TellFileUnreadable(RoundsFilePath(data.tournamentName), kOpenedRounds);
}

void Form3::FillRoundList() {
  for (int n = 1; n <= data.Rounds(); ++n) listbox_Runde->AddString("Runde" + Format("%2d", n));
}

bool Form3::ReloadRounds() {
  LineBuffer& buf = richtext_ergebnisse->Buffer();
  // Without a file every round reads as unplayed.
  // What is there but cannot be read whole leaves what the form holds.
  const bool read = LoadRoundsFileJudged(buf, data.tournamentName) != FileRead::kDamaged;
  if (read) ParseRounds(data, buf);
  buf.Clear();
  return read;
}

bool Form3::ReloadTeams() {
  LineBuffer& buf = richtext_ergebnisse->Buffer();
  const bool read = LoadTeamsFileJudged(buf, data.tournamentName) == FileRead::kWhole;
  if (read) ReadTeams(data, buf);
  buf.Clear();
  return read;
}

void Form3::TellFileUnreadable(const std::string& path, const std::string& consequence) {
  WMessageBox::Warn("Ergebnisse", UnreadableFileText(path, consequence));
}

void Form3::ReloadFilesToShow() {
  if (!ReloadRounds()) TellFileUnreadable(RoundsFilePath(data.tournamentName), kShowsLastRead);
  if (!ReloadTeams()) TellFileUnreadable(TeamsFilePath(data.tournamentName), kShowsTeamsLastRead);
}

void Form3::GoToRound(int round) { ShowRound(round); }

void Form3::ShowRound(int round) {
  if (!IsRoundIndex(round)) return;
  const std::size_t r = static_cast<std::size_t>(round);
  label_Runde->SetText(Format("%d", round + 1) + ". Runde");
  shownMarks_ = {};
  const auto rows = LaneRows();
  for (int lane = 0; lane < ShownLanes(data); ++lane) {
    const LaneRow& row = rows[static_cast<std::size_t>(lane)];
    ShowLane(row.labelA, row.labelB, row.boxA, row.boxB, lane, round + 1);
  }
  label_Aussetzer1->SetText(TeamName(data, data.bye1[r]));
  lbl_Aussetzer2->SetText(TeamName(data, data.bye2[r]));
}

void Form3::ShowLane(WLabel* labelA, WLabel* labelB, WTextBox* boxA, WTextBox* boxB, int lane, int roundNumber) {
  const int round = roundNumber - 1;
  if (lane < 0 || lane >= kMaxLanes || !IsRoundIndex(round)) return;
  const std::size_t l = static_cast<std::size_t>(lane);
  const std::size_t r = static_cast<std::size_t>(round);
  label_Runde->SetText(Format("%d", roundNumber) + ". Spiel");
  const std::string nameA = TeamName(data, data.teamA[l][r]);
  const std::string nameB = TeamName(data, data.teamB[l][r]);
  labelA->SetText(nameA);
  labelB->SetText(nameB);
  if (lane < kForm3Lanes) shownMarks_[l] = {IsMarked(nameA), IsMarked(nameB), !nameA.empty(), !nameB.empty()};

  std::string& a = data.resultTextA[l][r];
  std::string& b = data.resultTextB[l][r];
  if (IsMarked(nameA)) b = kWalkoverText;
  if (IsMarked(nameB)) a = kWalkoverText;
  if (!(a == kWalkoverText && b == kWalkoverText)) {
    if (a == kWalkoverText) b = "0";
    if (b == kWalkoverText) a = "0";
  }
  boxA->SetText(nameA.empty() ? std::string() : a);
  boxB->SetText(nameB.empty() ? std::string() : b);
}

void Form3::FillTotalsGrid() {
  WGrid* g = grid_Ergebnisse;
  SetColumnTitles(g);
  const TotalsView view = TotalsGridTexts(data);
  gpTotal = view.gpTotal;
  for (std::size_t r = 0; r < view.rows.size(); ++r)
    for (int c = 0; c < kStandingsColumns; ++c)
      g->SetCellText(static_cast<int>(r), c, view.rows[r][static_cast<std::size_t>(c)]);
}

void Form3::FillStandingsGrid() {
  WGrid* g = grid_Ergebnisse;
  SetColumnTitles(g);
  const std::vector<GridRowTexts> rows = StandingsGridTexts(data);
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (int c = 0; c < kStandingsColumns; ++c)
      g->SetCellText(static_cast<int>(r), c, rows[r][static_cast<std::size_t>(c)]);
}

void Form3::RankTeams() {
  pirol::RankTeams(data);
  FillStandingsGrid();
}

bool Form3::listbox_Runde_Select(WObject*, WEventData*) {
  const int chosen = listbox_Runde->GetSelectedIndex();
  // Taking the highlight away picks no round.
  if (!IsRoundIndex(chosen)) return false;
  currentRound = chosen;
  text_ergebnis_AnschBahn1->SetFocus();
  ReloadFilesToShow();
  SumResults(data);
  GoToRound(currentRound);
  FillTotalsGrid();
  return false;
}

bool Form3::listbox_Runde_DoubleClick(WObject*, WEventData*) { return false; }

bool Form3::label_AnschiesserBahn1_Create(WObject*, WEventData*) { return false; }

// ---- confirming ---------------------------------------------------------------

bool Form3::ReadCurrentEntries() { return ReadEntries(); }

bool Form3::EntriesAreResults() {
  const auto rows = LaneRows();
  for (int lane = 0; lane < kForm3Lanes && lane < data.Lanes(); ++lane) {
    const LaneRow& row = rows[static_cast<std::size_t>(lane)];
    for (WTextBox* box : {row.boxA, row.boxB}) {
      if (IsResultEntry(box->GetText())) continue;
      WMessageBox::Warn("Ergebnis", Format("Bitte auf Bahn %d ein Ergebnis von 0 bis 100 eingeben", lane + 1));
      box->SetFocus();
      return false;
    }
  }
  return true;
}

bool Form3::ReadEntries() {
  const int round = currentRound;
  if (!IsRoundIndex(round)) return false;
  // Refused before anything is taken in: a wrong result must never be stored.
  if (!EntriesAreResults()) return false;
  const auto rows = LaneRows();
  for (int lane = 0; lane < kForm3Lanes; ++lane) {
    const LaneRow& row = rows[static_cast<std::size_t>(lane)];
    ReadLaneEntry(row.boxA, row.boxB, lane, round);
  }
  const std::size_t r = static_cast<std::size_t>(round);
  for (std::size_t l = 0; l < static_cast<std::size_t>(data.Lanes()); ++l) {
    data.laneResultA[l][r] = TextToInt(data.resultTextA[l][r]);
    data.laneResultB[l][r] = TextToInt(data.resultTextB[l][r]);
  }
  return true;
}

void Form3::ReadLaneEntry(WTextBox* boxA, WTextBox* boxB, int lane, int round) {
  if (lane < 0 || lane >= kMaxLanes || !IsRoundIndex(round)) return;
  data.resultTextA[static_cast<std::size_t>(lane)][static_cast<std::size_t>(round)] = boxA->GetText();
  data.resultTextB[static_cast<std::size_t>(lane)][static_cast<std::size_t>(round)] = boxB->GetText();
}

void Form3::KeepStoredDisqualifications() { DisqualifyInRound(data, currentRound, DisqualifiedTeams(data)); }

std::vector<int> Form3::LanesShownOtherwise(bool names) const {
  std::vector<int> lanes;
  if (!IsRoundIndex(currentRound)) return lanes;
  const std::size_t r = static_cast<std::size_t>(currentRound);
  for (std::size_t l = 0; l < static_cast<std::size_t>(ShownLanes(data)); ++l) {
    const std::string& a = TeamName(data, data.teamA[l][r]);
    const std::string& b = TeamName(data, data.teamB[l][r]);
    const ShownMarks& shown = shownMarks_[l];
    const bool changed = names ? a.empty() == shown.namedA || b.empty() == shown.namedB
                               : IsMarked(a) != shown.a || IsMarked(b) != shown.b;
    if (changed) lanes.push_back(static_cast<int>(l) + 1);
  }
  return lanes;
}

void Form3::ShowAgainForChangedLanes(const std::vector<int>& lanes, const char* what, const char* verb) {
  // The rounds were just read again: a changed lane keeps its stored
  // result, every other one takes what was typed.
  const auto rows = LaneRows();
  for (int lane = 0; lane < kForm3Lanes; ++lane) {
    if (std::find(lanes.begin(), lanes.end(), lane + 1) != lanes.end()) continue;
    const LaneRow& row = rows[static_cast<std::size_t>(lane)];
    ReadLaneEntry(row.boxA, row.boxB, lane, currentRound);
  }
  SumResults(data);
  GoToRound(currentRound);
  FillTotalsGrid();
  std::string numbers;
  for (int lane : lanes) numbers += (numbers.empty() ? "" : ", ") + Format("%d", lane);
  const std::weak_ptr<const char> self = LifeToken();
  WMessageBox::Warn("Ergebnisse", what + numbers + verb + kCheckAgain);
  if (!self.expired() && IsValid()) LaneRows()[static_cast<std::size_t>(lanes.front() - 1)].boxA->SetFocus();
}

bool Form3::cb_ok_Ergebnisse_Click(WObject*, WEventData*) {
  // The abort cancelled rounds and took results from the teams that sit
  // out; any round confirmed now could give them back.
  if (abortEntered_) {
    WMessageBox::Warn("Info Turnierabbruch",
                      "Es wurde ein Turnierabbruch eingegeben, Sie können keine weiteren Ergebniseingaben machen");
    return false;
  }
  // The lanes the template lost show no teams: nothing typed there is a result.
  if (!unreadSchedule_.empty()) {
    TellFileUnreadable(unreadSchedule_, kScheduleIncomplete);
    return false;
  }
  // Checked first, so that a refusal leaves even the memory as it was.
  if (!EntriesAreResults()) return false;
  // What the main window stored meanwhile (a disqualification, an abort)
  // stays: only the confirmed round is taken from the boxes.
  // A rounds file that cannot be read whole is written over only when the
  // user says so: refusing for ever would leave the tournament stuck.
  if (!ReloadRounds()) {
    const std::weak_ptr<const char> self = LifeToken();
    if (!WMessageBox::Ask("Ergebnisse", UnreadableFileText(RoundsFilePath(data.tournamentName), kOverwriteRounds)))
      return false;
    if (self.expired() || !IsValid()) return false;
  }
  // The round is scored, summed and put out with the names and markers as
  // stored now, not as the form read them at its opening.
  if (!ReloadTeams()) {
    TellFileUnreadable(TeamsFilePath(data.tournamentName), kTeamsNotKnown);
    return false;
  }
  // A lane shown without names (the teams could not be read then) has
  // empty boxes that are no results; a walkover the boxes do not show yet,
  // or show for a mark taken back: each must be seen before it is stored.
  if (const std::vector<int> lanes = LanesShownOtherwise(true); !lanes.empty()) {
    ShowAgainForChangedLanes(lanes, "Die Namen der Mannschaften auf Bahn ", " wurden");
    return false;
  }
  if (const std::vector<int> lanes = LanesShownOtherwise(false); !lanes.empty()) {
    ShowAgainForChangedLanes(lanes, "Die Kennzeichnung der Mannschaften auf Bahn ", " wurde");
    return false;
  }
  // What the files hold, to go back to when the round cannot be stored.
  const TournamentData stored = data;
  if (!ReadCurrentEntries()) return false;
  ScoreRound(data);
  KeepStoredDisqualifications();
  SumResults(data);
  FillTotalsGrid();
  RankTeams();
  LineBuffer& buf = richtext_ergebnisse->Buffer();
  WriteRoundsText(data, buf);
  const std::weak_ptr<const char> self = LifeToken();
  if (!SaveRoundsFile(buf, data.tournamentName)) {
    if (self.expired() || !IsValid()) return false;
    KeepRoundAfterFailedWrite(stored);
    return false;
  }

  if (currentRound < data.roundCount - 1) {
    if (WMessageBox::Ask("Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken"))
      PrintIntermediateResult(currentRound);
    if (self.expired() || !IsValid()) return false;
    if (WMessageBox::Ask("Nächste Runde", "Wollen Sie die nächste Runde eingeben"))
      NextRound();
    else
      Close();
  } else {
    if (WMessageBox::Ask("Endergebnis", "Wollen Sie das Endergebnis ausgeben"))
      AskFinalOptions();
    else
      Close();
  }
  return false;
}

void Form3::KeepRoundAfterFailedWrite(const TournamentData& stored) {
  // Neither the memory nor the grid may pass the round off as stored: an
  // intermediate result or another round would show standings no file
  // holds. The boxes keep what was typed, so that the next "OK" tries again.
  data = stored;
  SumResults(data);
  FillTotalsGrid();
}

void Form3::NextRound() {
  if (!IsValid()) return;
  currentRound = currentRound + 1;
  ReloadFilesToShow();
  SumResults(data);
  GoToRound(currentRound);
  FillTotalsGrid();
  if (TextToInt(text_ergebnis_AnschBahn1->GetText()) == 0) {
    text_ergebnis_AnschBahn1->SetText("");
    text_ergebnis_AnschBahn1->SetFocus();
  }
  listbox_Runde->SetSelectedIndex(currentRound);
}

bool Form3::cb_abbrechen_Erg_Click(WObject*, WEventData*) {
  Close();
  return false;
}

// ---- printouts and the final result -------------------------------------------

void Form3::PrintIntermediateResult(int round) {
  if (!printDialog) return;
  const std::string note = SpecialEventNote(data);
  RunPrintout(*printDialog, [&](WCanvas& canvas) { pirol::PrintIntermediateResult(canvas, data, round, note); });
}

void Form3::PrintFinalResult() {
  if (!printDialog) return;
  const std::string note = SpecialEventNote(data);
  RunPrintout(*printDialog, [&](WCanvas& canvas) { pirol::PrintFinalResult(canvas, data, note); });
}

void Form3::AskFinalOptions() {
  grid_Ergebnisse->SetVisible(false);
  frame_ausdruck->SetVisible(true);
  RankTeams();
  if (WMessageBox::Ask("Mannschaftsmitglieder", "Wollen Sie die Namen der Mannschaftsmitglieder ausdrucken?")) {
    data.printMembers = 1;
    label_anzahl_mannen->SetVisible(true);
    textb_anzahl_mannen->SetVisible(true);
    textb_anzahl_mannen->SetFocus();
  } else {
    data.printMembers = 0;
  }
  if (WMessageBox::Ask("Aufsteiger", "Trennlinie 'Aufsteiger' drucken?")) {
    data.promotionLine = 1;
    label_anzahl_aufsteiger->SetVisible(true);
    textb_anzahl_aufsteiger->SetVisible(true);
  } else {
    data.promotionLine = 0;
  }
  if (WMessageBox::Ask("Absteiger", "Trennlinie 'Absteiger' drucken?")) {
    data.relegationLine = 1;
    label_anzahl_absteiger->SetVisible(true);
    textb_anzahl_absteiger->SetVisible(true);
  } else {
    data.relegationLine = 0;
  }
  frame_ausdruck->SetVisible(true);
  cb_ok_Ausdruck->SetVisible(true);
}

bool Form3::cb_ok_Ausdruck_Click(WObject*, WEventData*) {
  data.membersCount = TextToInt(textb_anzahl_mannen->GetText());
  data.promotionCount = TextToInt(textb_anzahl_aufsteiger->GetText());
  data.relegationCount = TextToInt(textb_anzahl_absteiger->GetText());
  WriteFinalResultText();
  for (WWindow* w : std::initializer_list<WWindow*>{label_drucken, label_ohneBearbeitung, label_wordBearbeitung,
                                                    optb_ohne, optb_word, cb_drucken})
    w->SetVisible(true);
  optb_ohne->SetFocus();
  frame_drucken->SetVisible(true);
  RaiseOutputControls();
  return false;
}

// The grid, shown again after an output, lies over the output controls; what
// is shown of them must stay in reach, so the options' "ok" can be pressed again.
void Form3::RaiseOutputControls() {
  for (WWindow* w : std::initializer_list<WWindow*>{
           frame_ausdruck, frame_drucken, richtext_endergebnis, label_anzahl_mannen, textb_anzahl_mannen,
           label_anzahl_aufsteiger, textb_anzahl_aufsteiger, label_anzahl_absteiger, textb_anzahl_absteiger,
           cb_ok_Ausdruck, label_drucken, label_ohneBearbeitung, label_wordBearbeitung, optb_ohne, optb_word,
           cb_drucken})
    w->BringToTop();
}

void Form3::WriteFinalResultText() {
  richtext_endergebnis->SetVisible(true);
  richtext_endergebnis->SetFocus();
  richtext_endergebnis->SetText(FinalResultText(data, SpecialEventNote(data)));
}

void Form3::OutputViaWord() {
  richtext_endergebnis->SetSelection(0, -1);
  pirol::OutputViaWord(richtext_endergebnis->GetText());
}

bool Form3::optb_ohne_Click(WObject*, WEventData*) {
  data.outputTarget = 1;
  return false;
}

bool Form3::optb_word_Click(WObject*, WEventData*) {
  data.outputTarget = 2;
  return false;
}

bool Form3::optb_editor_Click(WObject*, WEventData*) {
  data.outputTarget = 3;
  return false;
}

bool Form3::cb_drucken_Click(WObject*, WEventData*) {
  if (data.outputTarget == 1) PrintFinalResult();
  if (data.outputTarget == 2) OutputViaWord();
  if (!IsValid()) return false;
  richtext_endergebnis->SetVisible(false);
  grid_Ergebnisse->SetVisible(true);
  frame_ausdruck->SetVisible(false);
  frame_drucken->SetVisible(false);
  cb_drucken->SetVisible(false);
  RaiseOutputControls();
  return false;
}

// ---- context help -------------------------------------------------------------

void Form3::HelpOn(WWindow* control, int contextId) {
  if (!control) return;
  control->SetContextHelpId(contextId);
  control->ShowContextHelp();
}

bool Form3::popup_erg_anschiesser_Help(WObject*, WEventData*) {
  WHelp::SetHelpFile(driveRoot + "Pirol_07\\Hilfe_4.hlp");
  for (const LaneRow& row : LaneRows()) HelpOn(row.boxA, 42);
  return false;
}

bool Form3::popup_erg_gegner_Help(WObject*, WEventData*) {
  WHelp::SetHelpFile(driveRoot + "Pirol_07\\Hilfe_4.hlp");
  HelpOn(text_ergebnis_GegnerBahn1, 43);
  return false;
}

bool Form3::popup_list_erg_Help(WObject*, WEventData*) {
  WHelp::SetHelpFile(driveRoot + "Pirol_07\\Hilfe_4.hlp");
  HelpOn(listbox_Runde, 44);
  return false;
}

bool Form3::popup_ok_Ergebnisse_Help(WObject*, WEventData*) {
  WHelp::SetHelpFile(driveRoot + "Pirol_07\\Hilfe_4.hlp");
  HelpOn(cb_ok_Ergebnisse, 45);
  return false;
}

bool Form3::popup_erbebn_abbr_Help(WObject*, WEventData*) {
  WHelp::SetHelpFile(driveRoot + "Pirol_07\\Hilfe_4.hlp");
  HelpOn(cb_abbrechen_Erg, 46);
  return false;
}

}  // namespace pirol
