// The main window's printouts: score cards and turn cards, and the
// intermediate result of a round picked from the round list.
#include <string>

#include "mainwindow/application.h"
#include "mainwindow/form1.h"
#include "output/intermediate_result.h"
#include "output/print_frame.h"
#include "output/score_cards.h"
#include "output/turn_cards.h"
#include "tournament/data_files.h"
#include "tournament/standings.h"
#include "ui/core/dialogs.h"
#include "ui/core/text.h"

namespace pirol {

namespace {

using CardLayout = void (*)(WCanvas&, const TournamentData&);

void FillStandingsGrid(Form1& f) {
  WGrid* g = f.grid_hauptfenster;
  for (int c = 0; c < kStandingsColumns; ++c)
    g->SetColumnTitle(c, std::string(kStandingsColumnTitles[static_cast<std::size_t>(c)]));
  const std::vector<GridRowTexts> rows = StandingsGridTexts(f.data);
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (int c = 0; c < kStandingsColumns; ++c)
      g->SetCellText(static_cast<int>(r), c, rows[r][static_cast<std::size_t>(c)]);
}

void PrintCards(Form1& f, CardLayout layout) {
  if (!f.printDialog) return;
  RunPrintout(*f.printDialog, [&](WCanvas& canvas) { layout(canvas, f.data); });
}

// The two card commands differ only in their texts, layouts and answers.
struct CardCommand {
  const char* firstCaption;
  const char* firstQuestion;
  const char* halfCaption;
  const char* halfQuestion;
  CardLayout allRounds;
  CardLayout firstHalf;
  CardLayout returnHalf;
  int Form1::*separate;
  int Form1::*half;
};

const CardCommand kScoreCardCommand = {
    "Wertungskarten",
    "Sollen die Wertungskarten für die Vor- und Rückrunde getrennt ausgedruckt werden",
    "Vor- Rückrunde Wertungskarten",
    "Sollen die Wertungskarten für die Vorunde gedruckt werden\nklicken Sie  ' j a '  an\n\n"
    "Wenn Sie  ' n e i n '  anklicken, werden die Wertungskarten für die\nRückrunde gedruckt",
    &PrintScoreCards,
    &PrintScoreCardsFirstHalf,
    &PrintScoreCardsSecondHalf,
    &Form1::scoreCardsSeparate,
    &Form1::scoreCardHalf,
};

const CardCommand kTurnCardCommand = {
    "Kehrkarten",
    "Sollen die Kehrkarten für die Vor- und Rückrunde getrennt ausgedruckt werden",
    "Vor- Rückrunde Kehrkarten",
    "Sollen die Kehrkarten für die Vorunde gedruckt werden\nklicken Sie  ' j a '  an\n\n"
    "Wenn Sie  ' n e i n '  anklicken, werden die Kehrkarten für die\nRückrunde gedruckt",
    &PrintTurnCards,
    &PrintTurnCardsFirstHalf,
    &PrintTurnCardsSecondHalf,
    &Form1::turnCardsSeparate,
    &Form1::turnCardHalf,
};

bool RunCardCommand(Form1& f, const CardCommand& command) {
  if (f.NameCheck()) return true;
  // Read again: the teams form or a special event may have rewritten the
  // teams file since it was opened.
  f.ReloadTeamsAndSchedule();
  // Set afresh each time, so that no answer carries over.
  f.*command.separate = 0;
  f.*command.half = 0;
  if (f.data.returnRound != 0 && WMessageBox::Ask(command.firstCaption, command.firstQuestion)) {
    f.*command.separate = 1;
    f.*command.half = WMessageBox::Ask(command.halfCaption, command.halfQuestion) ? 1 : 2;
  }
  switch (f.*command.half) {
    case 1:
      PrintCards(f, command.firstHalf);
      break;
    case 2:
      PrintCards(f, command.returnHalf);
      break;
    default:
      PrintCards(f, command.allRounds);
      break;
  }
  return false;
}

void PrintIntermediateResultOf(Form1& f, int round) {
  if (!f.printDialog) return;
  // The main window keeps the name in its global text; the page's title
  // reads it from the record.
  f.data.tournamentName = tournamentName;
  const std::string note = f.SpecialEventNote();
  RunPrintout(*f.printDialog, [&](WCanvas& canvas) { PrintIntermediateResult(canvas, f.data, round, note); });
}

}  // namespace

bool Form1::menu_Wertungskarten_drucken_Click(WObject*, WEventData*) {
  return RunCardCommand(*this, kScoreCardCommand);
}

bool Form1::menu_Kehrkarten_drucken_Click(WObject*, WEventData*) {
  return RunCardCommand(*this, kTurnCardCommand);
}

bool Form1::menu_Zwischenergebnisse_drucken_Click(WObject*, WEventData*) {
  if (NameCheck()) return true;
  ReloadTeamsAndSchedule();
  LineBuffer& rounds = Richtextbox_Haupt_Modus->Buffer();
  LoadRoundsFile(rounds, tournamentName);
  ParseRounds(data, rounds);
  listbox_haupt->Clear();
  for (int n = 1; n <= data.Rounds(); ++n) listbox_haupt->AddString("Runde" + Format("%2d", n));
  // Every round is listed, played or not; the list stays until one is picked.
  listbox_haupt->SetVisible(true);
  listbox_haupt->SetFocus();
  listbox_haupt->BringToTop();
  return false;
}

bool Form1::listbox_haupt_Select(WObject*, WEventData*) {
  const int chosen = listbox_haupt->GetSelectedIndex();
  // A user may also take the highlight away: that picks no round.
  if (!IsRoundIndex(chosen)) return false;
  data.lastRound = chosen;
  SumResults(data);
  HideSetupControls();
  grid_hauptfenster->SetVisible(true);
  RankTeams(data);
  FillStandingsGrid(*this);
  if (WMessageBox::Ask("Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken"))
    PrintIntermediateResultOf(*this, data.lastRound);
  // The standings show only while the question and the printing last.
  listbox_haupt->SetVisible(false);
  grid_hauptfenster->SetVisible(false);
  ShowSetupControls();
  textb_ausrichter->SetFocus();
  return false;
}

bool Form1::grid_hauptfenster_Click(WObject*, WEventData*) { return false; }

}  // namespace pirol
