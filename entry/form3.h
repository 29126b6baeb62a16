// The results form: the stock points of each round entered lane by lane,
// confirmed, scored, ranked and stored in the rounds file, and the final
// result put out from the form's own copy of the tournament.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "entry/form3_base.h"
#include "tournament/tournament_data.h"

namespace pirol {

// The form reads and writes lanes 1 to 7 only.
inline constexpr int kForm3Lanes = 7;

class Form3 : public __Form3_Base {
 public:
  Form3();
  ~Form3() override;

  // Opening: the files into the form's data, the round list, round 1 with
  // its totals.
  void Open();
  void FillRoundList();
  // Loads and reads the rounds file into the data; the stored results
  // replace those in memory (a missing file: every round unplayed). A file
  // that is there but cannot be read whole leaves them, and the answer is
  // false: what is in memory must then not be written over it.
  bool ReloadRounds();
  // The same for the teams file: the names with every marker stored since
  // they were last read; a file that cannot be read whole leaves them.
  bool ReloadTeams();
  void GoToRound(int round);
  void ShowRound(int round);
  void ShowLane(WLabel* labelA, WLabel* labelB, WTextBox* boxA, WTextBox* boxB, int lane, int roundNumber);

  // The two views of the standings in grid_Ergebnisse.
  void FillTotalsGrid();
  void FillStandingsGrid();
  // Ranks the teams from the current sums and shows the ranked rows.
  void RankTeams();

  // Takes the boxes into the data for currentRound. False, with nothing
  // taken in, when a box holds no result from 0 to 100.
  bool ReadCurrentEntries();
  bool ReadEntries();
  void ReadLaneEntry(WTextBox* boxA, WTextBox* boxB, int lane, int round);
  void NextRound();

  // The main window entered an abort while this form is open: no further
  // round may be confirmed, as after an abort no results form opens.
  void NoteAbort() { abortEntered_ = true; }

  void AskFinalOptions();
  void WriteFinalResultText();
  void OutputViaWord();
  void PrintIntermediateResult(int round);
  void PrintFinalResult();

  bool label_AnschiesserBahn1_Create(WObject* source, WEventData* data);
  bool listbox_Runde_DoubleClick(WObject* source, WEventData* data);
  bool listbox_Runde_Select(WObject* source, WEventData* data);
  bool cb_ok_Ergebnisse_Click(WObject* source, WEventData* data);
  bool cb_abbrechen_Erg_Click(WObject* source, WEventData* data);
  bool optb_ohne_Click(WObject* source, WEventData* data);
  bool optb_word_Click(WObject* source, WEventData* data);
  bool optb_editor_Click(WObject* source, WEventData* data);
  bool cb_drucken_Click(WObject* source, WEventData* data);
  bool cb_ok_Ausdruck_Click(WObject* source, WEventData* data);

  // "Direkthilfe" of the five context menus.
  bool popup_erg_anschiesser_Help(WObject* source, WEventData* data);
  bool popup_erg_gegner_Help(WObject* source, WEventData* data);
  bool popup_list_erg_Help(WObject* source, WEventData* data);
  bool popup_ok_Ergebnisse_Help(WObject* source, WEventData* data);
  bool popup_erbebn_abbr_Help(WObject* source, WEventData* data);

  // The lane rows 1 to 14 (index 0 to 13); null while no window exists.
  struct LaneRow {
    WLabel* labelA;
    WLabel* labelB;
    WTextBox* boxA;
    WTextBox* boxB;
  };
  std::array<LaneRow, 14> LaneRows() const;

  // The form's own copy of the tournament; it outlives the window.
  TournamentData data;
  // The shown round, 0-based; the standings run up to it.
  int& currentRound = data.lastRound;
  int gpTotal = 0;
  // The drive current when the object was made; here always C:.
  int driveNumber = 3;
  std::string driveRoot = "C:\\";

 private:
  // After "OK" could not write the rounds file: the data as the files hold
  // them, the round's boxes as typed, no question.
  void KeepRoundAfterFailedWrite(const TournamentData& stored);
  // Every shown box holds nothing or a whole number from 0 to 100; else the
  // user is told which lane and the focus goes to that box.
  bool EntriesAreResults();
  void RaiseOutputControls();
  void HelpOn(WWindow* control, int contextId);
  // Applies the disqualifications of the names just read again to the round
  // just scored, and to no other, so that a
  // confirmation cannot undo one the main window stored while the form was
  // open, nor rewrite rounds another event changed.
  void KeepStoredDisqualifications();
  // Says that a data file could not be read; what follows is the caller's
  // second sentence.
  static void TellFileUnreadable(const std::string& path, const std::string& consequence);
  // Before a round is shown: both files again, so that it shows what is
  // stored now; a file that cannot be read is said and the last read stays.
  void ReloadFilesToShow();
  // The shown lanes (1-based) on which, by the names read again, a team has
  // a name, or no longer has one (names), or is marked, or no longer is
  // (not names), against what the lane was filled in with.
  std::vector<int> LanesShownOtherwise(bool names) const;
  // The round again as the files hold it now: the changed lanes with their
  // stored results, the others as typed; then the box: what, the lane
  // numbers and verb tell what was changed.
  void ShowAgainForChangedLanes(const std::vector<int>& lanes, const char* what, const char* verb);

  // Whether each team of a shown lane was marked, and had a name, when the
  // lane was filled in.
  struct ShownMarks {
    bool a = false;
    bool b = false;
    bool namedA = false;
    bool namedB = false;
  };
  std::array<ShownMarks, kForm3Lanes> shownMarks_{};
  bool abortEntered_ = false;
  // The mode template, when the schedule was read from it only in part (or
  // not at all): no round is stored on that schedule.
  std::string unreadSchedule_;
};

}  // namespace pirol
