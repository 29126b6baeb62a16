// The main window's winners list: the options panel with its three yes/no
// pairs, the standings over all rounds from the stored files, the result
// text, and the output on the printer or through the clipboard.
#include <initializer_list>
#include <string>
#include <vector>

#include "mainwindow/application.h"
#include "mainwindow/form1.h"
#include "output/final_result.h"
#include "output/print_frame.h"
#include "output/result_text.h"
#include "tournament/data_files.h"
#include "tournament/mode_table.h"
#include "tournament/standings.h"
#include "ui/core/text.h"

namespace pirol {

namespace {

// One yes/no pair of the options panel with the record's option and count.
struct OptionPair {
  WCheckBox* __Form1_Base::*yes;
  WCheckBox* __Form1_Base::*no;
  WLabel* __Form1_Base::*countLabel;
  WTextBox* __Form1_Base::*countBox;
  int Form1::*yesLatch;
  int Form1::*noLatch;
  int TournamentData::*option;
  int TournamentData::*count;
};

const OptionPair kMembers = {&__Form1_Base::checkbox_mannen_ja,  &__Form1_Base::checkbox_mannen_nein,
                             &__Form1_Base::label_anzahl_mannen, &__Form1_Base::textb_anzahl_mannen,
                             &Form1::membersYesTicked,           &Form1::membersNoTicked,
                             &TournamentData::printMembers,      &TournamentData::membersCount};
const OptionPair kPromotion = {&__Form1_Base::checkbox_aufsteiger_ja,  &__Form1_Base::checkbox_aufsteiger_nein,
                               &__Form1_Base::label_anzahl_aufsteiger, &__Form1_Base::textb_anzahl_aufsteiger,
                               &Form1::promotionYesTicked,             &Form1::promotionNoTicked,
                               &TournamentData::promotionLine,         &TournamentData::promotionCount};
const OptionPair kRelegation = {&__Form1_Base::checkbox_absteiger_ja,  &__Form1_Base::checkbox_absteiger_nein,
                                &__Form1_Base::label_anzahl_absteiger, &__Form1_Base::textb_anzahl_absteiger,
                                &Form1::relegationYesTicked,           &Form1::relegationNoTicked,
                                &TournamentData::relegationLine,       &TournamentData::relegationCount};

void ShowCount(Form1& f, const OptionPair& p, bool visible) {
  (f.*p.countLabel)->SetVisible(visible);
  (f.*p.countBox)->SetVisible(visible);
}

// The box has already flipped its own tick when this runs.
void ClickYes(Form1& f, const OptionPair& p) {
  int& yesLatch = f.*p.yesLatch;
  int& noLatch = f.*p.noLatch;
  int& option = f.data.*p.option;
  if (noLatch != 0) {
    // Ticking the other box withdraws the answer.
    (f.*p.yes)->SetCheck(false);
    (f.*p.no)->SetCheck(false);
    yesLatch = noLatch = 0;
  } else if (yesLatch != 0) {
    yesLatch = noLatch = 0;
    ShowCount(f, p, false);
    option = 0;
  } else {
    option = 1;
    yesLatch = 1;
    ShowCount(f, p, true);
    (f.*p.countBox)->SetFocus();
  }
}

void ClickNo(Form1& f, const OptionPair& p) {
  int& yesLatch = f.*p.yesLatch;
  int& noLatch = f.*p.noLatch;
  int& option = f.data.*p.option;
  if (yesLatch != 0) {
    (f.*p.yes)->SetCheck(false);
    (f.*p.no)->SetCheck(false);
    ShowCount(f, p, false);
    yesLatch = noLatch = 0;
    option = 0;
  } else if (noLatch != 0) {
    yesLatch = noLatch = 0;
  } else {
    noLatch = 1;
    option = 0;
  }
}

std::vector<WWindow*> OptionsPanel(Form1& f) {
  return {f.frame_ausdruck,         f.label_ausdruck,          f.label_Mannen,
          f.label_mannen_ja,        f.checkbox_mannen_ja,      f.label_mannen_nein,
          f.checkbox_mannen_nein,   f.label_linie_aufsteiger,  f.label_aufsteiger_ja,
          f.checkbox_aufsteiger_ja, f.label_aufsteiger_nein,   f.checkbox_aufsteiger_nein,
          f.label_linie_absteiger,  f.label_absteiger_ja,      f.checkbox_absteiger_ja,
          f.label_absteiger_nein,   f.checkbox_absteiger_nein, f.cb_ok_Ausdruck};
}

std::vector<WWindow*> OutputPanel(Form1& f) {
  return {f.frame_drucken,         f.label_drucken,           f.label_ohneBearbeitung,
          f.label_wordBearbeitung, f.label_editorBearbeitung, f.optb_ohne,
          f.optb_word,             f.optb_editor,             f.cb_drucken};
}

void SetAllVisible(const std::vector<WWindow*>& windows, bool visible) {
  for (WWindow* w : windows) w->SetVisible(visible);
}

}  // namespace

bool Form1::menu_Siegerliste_ausgeben_Click(WObject*, WEventData*) {
  if (NameCheck()) return true;
  // The count boxes stay hidden; only a click on "ja" shows them.
  SetAllVisible(OptionsPanel(*this), true);
  return false;
}

bool Form1::checkbox_mannen_ja_Click(WObject*, WEventData*) {
  ClickYes(*this, kMembers);
  return false;
}
bool Form1::checkbox_mannen_nein_Click(WObject*, WEventData*) {
  ClickNo(*this, kMembers);
  return false;
}
bool Form1::checkbox_aufsteiger_ja_Click(WObject*, WEventData*) {
  ClickYes(*this, kPromotion);
  return false;
}
bool Form1::checkbox_aufsteiger_nein_Click(WObject*, WEventData*) {
  ClickNo(*this, kPromotion);
  return false;
}
bool Form1::checkbox_absteiger_ja_Click(WObject*, WEventData*) {
  ClickYes(*this, kRelegation);
  return false;
}
bool Form1::checkbox_absteiger_nein_Click(WObject*, WEventData*) {
  ClickNo(*this, kRelegation);
  return false;
}

bool Form1::cb_ok_Ausdruck_Click(WObject*, WEventData*) {
  // Only the counts of the mode are needed, not the schedule.
  SelectModeTemplate(data);
  // The teams form and the results form may have written both files since
  // the tournament was opened: the stored names, members and markers count.
  LineBuffer& teams = Richtextbox_turnier->Buffer();
  LoadTeamsFile(teams, tournamentName);
  ReadTeams(data, teams);
  LineBuffer& rounds = Richtextbox_Haupt_Modus->Buffer();
  LoadRoundsFile(rounds, tournamentName);
  ParseRounds(data, rounds);

  data.lastRound = data.roundCount - 1;
  SumResults(data);
  RankTeams(data);

  // A count whose option is off keeps what it held.
  for (const OptionPair* p : {&kMembers, &kPromotion, &kRelegation})
    if (data.*p->option == 1) data.*p->count = TextToInt((this->*p->countBox)->GetText());

  HideSetupControls();

  data.tournamentName = tournamentName;
  richtext_endergebnis->SetVisible(true);
  richtext_endergebnis->SetText(FinalResultText(data, SpecialEventNote()));
  richtext_endergebnis->SetFocus();
  richtext_endergebnis->BringToTop();

  // The editor's choice stays greyed as the template made it.
  SetAllVisible(OutputPanel(*this), true);
  optb_ohne->SetFocus();
  return false;
}

bool Form1::optb_ohne_Click(WObject*, WEventData*) {
  data.outputTarget = 1;
  return false;
}
bool Form1::optb_word_Click(WObject*, WEventData*) {
  data.outputTarget = 2;
  return false;
}
bool Form1::optb_editor_Click(WObject*, WEventData*) {
  data.outputTarget = 3;
  return false;
}

bool Form1::cb_drucken_Click(WObject*, WEventData*) {
  if (data.outputTarget == 1) {
    if (printDialog) {
      data.tournamentName = tournamentName;
      const std::string note = SpecialEventNote();
      RunPrintout(*printDialog, [&](WCanvas& canvas) { PrintFinalResult(canvas, data, note); });
    }
  } else if (data.outputTarget == 2) {
    // What the box holds now goes out, as the user sees it.
    richtext_endergebnis->SetSelection(0, -1);
    OutputViaWord(richtext_endergebnis->GetText());
  }

  richtext_endergebnis->SetVisible(false);
  SetAllVisible(OptionsPanel(*this), false);
  for (const OptionPair* p : {&kMembers, &kPromotion, &kRelegation}) ShowCount(*this, *p, false);
  SetAllVisible(OutputPanel(*this), false);
  ShowSetupControls();
  return false;
}

}  // namespace pirol
