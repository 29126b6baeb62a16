// The tournament header panel and the mode questions: length warnings, the
// guard of an open tournament's name, the team count, the three yes/no
// questions, the header's "Speichern" and the teams command.
#include <initializer_list>
#include <string>

#include "entry/form4.h"
#include "mainwindow/application.h"
#include "mainwindow/form1.h"
#include "tournament/data_files.h"
#include "ui/core/dialogs.h"
#include "ui/core/file_io.h"
#include "ui/core/text.h"

namespace pirol {

namespace {

// The limit the four name boxes warn at, measured with CharCount on the box's text: a 21-character
// name warns, a 20-character one does not.
constexpr std::size_t kNameLimit = 20;
// A team count above this, such as 16, runs message 18 and empties the box; 15 is still accepted.
constexpr int kMaxTeamCount = 15;

// Only warns: the text stays as typed.
void WarnIfTooLong(WTextBox* box, const char* caption, const char* text) {
  // At or under the limit nothing happens. Over it, every further change warns again, because each
  // keystroke runs the box's handler while the text is still too long.
  if (CharCount(box->GetText()) <= kNameLimit) return;
  WMessageBox::Warn(caption, text);
  box->SetFocus();
}

void RefuseWithoutMode(WTextBox* teamCountBox) {
  WMessageBox::Warn("Turniermodus", "Bitte erst den Turniermodus bestimmen");
  teamCountBox->SetFocus();
}

}  // namespace

// ---- length warnings and the name guard -------------------------------------

bool Form1::textb_ausrichter_Change(WObject*, WEventData*) {
  WarnIfTooLong(textb_ausrichter, "Länge Verein", "Der Name des ausrichtenden Vereins darf nur 20 Zeichen lang sein");
  return false;
}

bool Form1::textb_turniername_Change(WObject*, WEventData*) {
  WarnIfTooLong(textb_turniername, "Länge Turniername", "Der Name des Turniers darf nur 20 Zeichen lang sein");
  // Once tournamentName is set, any edit of the name box is warned about and undone. Setting
  // nameEditGuard to 1 before restoring the text lets the restoring SetText, which runs this
  // handler again, pass without a second warning. With no name yet, every edit passes.
  if (!tournamentName.empty() && nameEditGuard != 1) {
    WMessageBox::Warn("Turniername", "Turniername darf nicht geändert werden");
    nameEditGuard = 1;
    textb_turniername->SetText(std::string(tournamentName));
    textb_datum->SetFocus();
  }
  // Each pass uses the guard up, so only the single change that follows its setting gets through
  // unwarned.
  nameEditGuard = 0;
  return false;
}

bool Form1::textb_wettkampfleiter_Change(WObject*, WEventData*) {
  WarnIfTooLong(textb_wettkampfleiter, "Länge Wettkampfleiter",
                "Der Name des Wettkampfleiters darf nur 20 Zeichen lang sein");
  return false;
}

bool Form1::textb_schiri_Change(WObject*, WEventData*) {
  WarnIfTooLong(textb_schiri, "Länge Schiedsrichter", "Der Name des Schiedsrichters darf nur 20 Zeichen lang sein");
  return false;
}

// ---- team count ---------------------------------------------------------------

void Form1::SetTeamCountBox(std::string text) {
  // The guard is restored rather than cleared, so a call made while an enclosing call holds the
  // guard leaves it raised.
  const int outer = teamCountGuard;
  teamCountGuard = 1;
  textb_anzMannsch->SetText(text);
  teamCountGuard = outer;
}

bool Form1::textb_anzMannsch_Change(WObject*, WEventData*) {
  // This counts every change, including those made by SetTeamCountBox.
  ++teamCountEdits;
  // Only an edit to a count read from a file is refused. SetTeamCountBox raises teamCountGuard, so
  // its own changes pass, including the restore below. An empty stored count still allows entry.
  if (openedFromFile == 1 && !teamCountText.empty() && teamCountGuard == 0) {
    WMessageBox::Warn("Anzahl Mannschaften",
                      "Bei einem gespeicherten Turnier kann die Anzahl der Mannschaften nicht geändert werden");
    SetTeamCountBox(teamCountText);
    return true;
  }
  teamCountText = textb_anzMannsch->GetText();
  data.teamCount = TextToInt(teamCountText);
  // For example, typing 16 stores teamCount 16 and then empties the box, and teamCountEntered is
  // not set on this pass.
  if (data.teamCount > kMaxTeamCount) {
    ShowMessage(18);
    // That change comes back here and leaves the count empty and 0.
    SetTeamCountBox("");
    return false;
  }
  teamCountEntered = 1;
  // The byes question shows only for an even count above 4, which means 6, 8, 10, 12 or 14. For 4,
  // or an odd count such as 7, it hides. This matches the even and above-5 test in
  // TakeHeaderFromBoxes.
  SetByesQuestionVisible(data.teamCount % 2 == 0 && data.teamCount > 4);
  return false;
}

// ---- the three questions ------------------------------------------------------

Form1::Answer Form1::AnswerQuestion(WCheckBox* own, int& ownLatch, WCheckBox* other, int& otherLatch, int& field,
                                    int value, int conflictCode) {
  // The value is written on every path, so even a clearing or conflicting click leaves field at
  // this box's value.
  field = value;
  // The latches record the ticks the handlers have seen. A set ownLatch means this click took the
  // tick away.
  if (ownLatch) {
    // The click has unticked the box.
    ownLatch = otherLatch = 0;
    return Answer::Cleared;
  }
  // The other answer is already latched: both boxes are unticked and both latches dropped, so the
  // question is answered afresh.
  if (otherLatch) {
    ShowMessage(conflictCode);
    own->SetCheck(false);
    other->SetCheck(false);
    ownLatch = otherLatch = 0;
    return Answer::Conflict;
  }
  ownLatch = 1;
  return Answer::Latched;
}

// The click is undone by setting the box to whether the stored byeChoice equals its value. For
// example, with byeChoice 2 the two-byes box stays ticked and the none box stays unticked. True
// tells the caller to stop.
bool Form1::RefuseByesClick(WCheckBox* own, int value) {
  if (openedFromFile != 1) return false;
  WMessageBox::Warn("Aussetzer", "Bei einem gespeicherten Turnier kann die Anzahl der Aussetzer nicht geändert werden");
  own->SetCheck(data.byeChoice == value);
  return true;
}

bool Form1::checkb_V_R_j_Click(WObject*, WEventData*) {
  // A conflict drops the "no" answer, which may have hidden the swap question, so it is shown
  // again.
  if (AnswerQuestion(checkb_V_R_j, returnYesTicked, checkb_V_R_n, returnNoTicked, data.returnRound, 1, 1) ==
      Answer::Conflict)
    SetSwapQuestionVisible(true);
  return false;
}

bool Form1::checkb_V_R_n_Click(WObject*, WEventData*) {
  // Only a latched "no" hides the swap question; the swap check in TakeHeaderFromBoxes applies
  // only when returnRound is 1.
  if (AnswerQuestion(checkb_V_R_n, returnNoTicked, checkb_V_R_j, returnYesTicked, data.returnRound, 0, 1) ==
      Answer::Latched)
    SetSwapQuestionVisible(false);
  return false;
}

bool Form1::checkb_dr_j_Click(WObject*, WEventData*) {
  AnswerQuestion(checkb_dr_j, swapYesTicked, checkb_dr_n, swapNoTicked, data.swapStarter, 1, 16);
  return false;
}

bool Form1::checkb_dr_n_Click(WObject*, WEventData*) {
  AnswerQuestion(checkb_dr_n, swapNoTicked, checkb_dr_j, swapYesTicked, data.swapStarter, 0, 16);
  return false;
}

bool Form1::checkb_auss_n_Click(WObject*, WEventData*) {
  // Refused before AnswerQuestion runs, so neither the latches nor byeChoice change.
  if (RefuseByesClick(checkb_auss_n, 0)) return true;
  AnswerQuestion(checkb_auss_n, byesNoneTicked, checkb_auss_z, byesTwoTicked, data.byeChoice, 0, 3);
  return false;
}

bool Form1::checkb_auss_z_Click(WObject*, WEventData*) {
  if (RefuseByesClick(checkb_auss_z, 2)) return true;
  AnswerQuestion(checkb_auss_z, byesTwoTicked, checkb_auss_n, byesNoneTicked, data.byeChoice, 2, 3);
  return false;
}

// ---- shown and hidden groups --------------------------------------------------

void Form1::SetSwapQuestionVisible(bool visible) {
  for (WWindow* w : std::initializer_list<WWindow*>{label_drehen, label_dr_n, label_dr_j, checkb_dr_n, checkb_dr_j,
                                                    rahmen_rueck})
    w->SetVisible(visible);
}

void Form1::SetByesQuestionVisible(bool visible) {
  for (WWindow* w : std::initializer_list<WWindow*>{label_auss, label_auss_n, label_auss_z, checkb_auss_n,
                                                    checkb_auss_z, rahmen_auss})
    w->SetVisible(visible);
}

// This hides the mode setup while the final result is shown.
void Form1::HideSetupControls() {
  for (WWindow* w : std::initializer_list<WWindow*>{label_7, textb_anzMannsch, label_8, label_9, label_10, groupb_2,
                                                    checkb_V_R_j, checkb_V_R_n})
    w->SetVisible(false);
  SetSwapQuestionVisible(false);
  SetByesQuestionVisible(false);
}

// Both dependent questions are shown again unconditionally, whatever the team count or
// return-round answer.
void Form1::ShowSetupControls() {
  for (WWindow* w : std::initializer_list<WWindow*>{label_7, textb_anzMannsch, label_8, label_9, label_10, groupb_2,
                                                    checkb_V_R_j, checkb_V_R_n})
    w->SetVisible(true);
  SetSwapQuestionVisible(true);
  SetByesQuestionVisible(true);
}

// ---- saving the header and entering the teams -------------------------------

bool Form1::NameCheck() {
  // True means refused, and the callers return it as their handled result.
  if (!tournamentName.empty()) return false;
  WMessageBox::Warn("Turniername", "Bitte erst Turnier eingeben /n oder ein bereits gespeichertes öffnen");
  textb_turniername->SetFocus();
  return true;
}

bool Form1::RefuseUnusableName() {
  const FileNameFault fault = JudgeTournamentName(tournamentName);
  // An empty name is left to the callers' own empty checks; any other fault is reported and clears
  // the name.
  if (fault == FileNameFault::kNone || fault == FileNameFault::kEmpty) return false;
  WMessageBox::Warn("Turniername", UnusableNameText(fault));
  // The name is not taken, so that the box can still be corrected.
  tournamentName.clear();
  data.tournamentName.clear();
  textb_turniername->SetFocus();
  return true;
}

// The checks run in order: name, team count, return round, byes, swap. Refused means no usable
// name, or a save that failed or was declined. Warned means an unanswered mode question whose
// message has already been shown.
Form1::HeaderTaken Form1::TakeHeaderFromBoxes() {
  CollectHeader();
  if (tournamentName.empty()) {
    WMessageBox::Warn("Turniername", "Bitte mindestens Turniername eingeben, bzw.Eingaben mit Ok-Button bestätigen");
    textb_turniername->SetFocus();
    return HeaderTaken::Refused;
  }
  if (RefuseUnusableName()) return HeaderTaken::Refused;
  if (teamCountEntered == 0) {
    ShowMessage(8);
    return HeaderTaken::Warned;
  }
  // Tournaments opened from a file skip the return-round and swap checks.
  if (!returnYesTicked && !returnNoTicked && openedFromFile == 0) {
    ShowMessage(2);
    return HeaderTaken::Warned;
  }
  // A tournament from a file keeps its stored byes and swap answers: its byes
  // boxes refuse clicks and its swap question may be hidden.
  const bool storedByes = openedFromFile == 1 && (data.byeChoice == 0 || data.byeChoice == 2);
  // For example, 8 teams with neither byes box ticked warns for a new tournament. A file's
  // tournament with byeChoice 0 or 2 passes.
  if (data.teamCount % 2 == 0 && data.teamCount > 5 && !byesNoneTicked && !byesTwoTicked && !storedByes) {
    ShowMessage(4);
    return HeaderTaken::Warned;
  }
  if (data.returnRound == 1 && !swapYesTicked && !swapNoTicked && openedFromFile == 0) {
    ShowMessage(16);
    return HeaderTaken::Warned;
  }
  // The header goes into the buffer first, because SaveTournamentFile writes out that buffer.
  WriteTournamentHeader();
  if (!SaveTournamentFile()) return HeaderTaken::Refused;
  label_1->SetText(tournamentName);
  return HeaderTaken::Saved;
}

bool Form1::cb_ok_neuesTurnier_Click(WObject*, WEventData*) {
  const HeaderTaken taken = TakeHeaderFromBoxes();
  // Refused is returned as handled and Warned as not handled. The teams question is asked only
  // after a save.
  if (taken != HeaderTaken::Saved) return taken == HeaderTaken::Refused;
  if (!WMessageBox::Ask("Mannschaften", "wollen Sie die Mannschaften eingeben?")) return false;
  // An empty or zero count, which TextToInt reads as 0, lands here.
  if (data.teamCount < 1) {
    RefuseWithoutMode(textb_anzMannsch);
    return true;
  }
  SaveAndEnterTeams();
  return false;
}

bool Form1::menu_Mannschaften_eingeben_und_aendern_Click(WObject*, WEventData*) {
  // The boxes are collected first so the name checked is the one typed. Unlike
  // TakeHeaderFromBoxes, this path skips the mode questions.
  CollectHeader();
  if (NameCheck()) return true;
  if (RefuseUnusableName()) return true;
  if (data.teamCount < 1) {
    RefuseWithoutMode(textb_anzMannsch);
    return true;
  }
  return !SaveAndEnterTeams();
}

bool Form1::SaveAndEnterTeams() {
  WriteTournamentHeader();
  // Returns false only when the save fails. After a successful save the buffer is emptied, and the
  // result is true even when no teams form exists.
  if (!SaveTournamentFile()) return false;
  Richtextbox_turnier->Buffer().Clear();
  if (!form4) return true;
  // An already open teams form is not created a second time; the user is told instead.
  if (form4->IsValid()) TellFormAlreadyOpen("Mannschaften", *form4);
  else form4->CreateWindowFromResource(this);
  return true;
}

}  // namespace pirol
