// The main window: the main copy of the tournament data, the window's own
// state, and every handler its menus, toolbar and controls are bound to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "mainwindow/form1_base.h"
#include "tournament/data_files.h"
#include "tournament/tournament_data.h"
#include "ui/core/file_io.h"
#include "ui/core/paths.h"

namespace pirol {

// Shows "Die Datei <path> konnte nicht geschrieben werden." (caption
// "Speichern") for every failed write from its construction to its end, and
// then puts back the report it replaced.
class WriteFailureBox {
 public:
  WriteFailureBox();
  ~WriteFailureBox();
  WriteFailureBox(const WriteFailureBox&) = delete;
  WriteFailureBox& operator=(const WriteFailureBox&) = delete;

 private:
  WriteFailureHandler previous_;
};

// Why a tournament name cannot be taken and what to do, for a name whose
// files cannot be named (JudgeTournamentName).
std::string UnusableNameText(FileNameFault fault);

class Form1 : public __Form1_Base {
 public:
  Form1();
  ~Form1() override;

  // Sets mainForm to the main window object and creates its window; null
  // (and mainForm null) when the window cannot be made.
  static Form1* CreateMainForm();
  static void ClearMainForm();

  // Menu bar.
  bool menu_Neues_Turnier_Click(WObject* source, WEventData* data);
  bool menu_Turnier_Oeffnen_Click(WObject* source, WEventData* data);
  bool menu_Speichern_Click(WObject* source, WEventData* data);
  bool menu_Beenden_Click(WObject* source, WEventData* data);
  bool menu_Wertungskarten_drucken_Click(WObject* source, WEventData* data);
  bool menu_Kehrkarten_drucken_Click(WObject* source, WEventData* data);
  bool menu_Zwischenergebnisse_drucken_Click(WObject* source, WEventData* data);
  bool menu_Siegerliste_ausgeben_Click(WObject* source, WEventData* data);
  bool menu_Ergebnisse_eingeben_und_aendern_Click(WObject* source, WEventData* data);
  bool menu_Mannschaften_eingeben_und_aendern_Click(WObject* source, WEventData* data);
  bool menu_Nichtantreten_einer_Mannschaft_Click(WObject* source, WEventData* data);
  bool menu_Disqualifikation_Click(WObject* source, WEventData* data);
  bool menu_Turnierabbruch_Click(WObject* source, WEventData* data);
  bool menu_Nachtraeglicher_Punkteabzug_Click(WObject* source, WEventData* data);
  bool menu_Hilfe_Click(WObject* source, WEventData* data);
  bool menu_Info_Click(WObject* source, WEventData* data);
  bool menu_Modus_entwickeln_Click(WObject* source, WEventData* data);
  bool menu_Vorlage_entwickeln_Click(WObject* source, WEventData* data);

  // Toolbar: the control itself, and its four buttons.
  bool toolb_1_Click(WObject* source, WEventData* data);
  bool toolbar_Neues_Turnier_Click(WObject* source, WEventData* data);
  bool toolbar_Turnier_oeffnen_Click(WObject* source, WEventData* data);
  bool toolbar_Speichern_Click(WObject* source, WEventData* data);
  bool toolbar_Beenden_Click(WObject* source, WEventData* data);

  // "Direkthilfe" of the context menus, and the two further bindings.
  bool popup_speichern_Help(WObject* source, WEventData* data);
  bool popup_Eingaben_Help(WObject* source, WEventData* data);
  bool popup_Modus_Help(WObject* source, WEventData* data);
  bool popup_Ausdruck_1_Help(WObject* source, WEventData* data);
  bool popup_Ausdruck_2_Help(WObject* source, WEventData* data);
  bool popup_Zwisch_Help(WObject* source, WEventData* data);
  bool popup_turniern_Help(WObject* source, WEventData* data);
  bool popup_datum_Help(WObject* source, WEventData* data);
  bool popup_wettk_Help(WObject* source, WEventData* data);
  bool popup_schiri_Help(WObject* source, WEventData* data);
  bool popup_aufsteiger_Help(WObject* source, WEventData* data);
  bool popup_absteiger_Help(WObject* source, WEventData* data);
  bool popup_button_ausdr_Help(WObject* source, WEventData* data);
  bool popup_druck_ohne_Help(WObject* source, WEventData* data);
  bool popup_druck_word_Help(WObject* source, WEventData* data);
  bool popup_Besonderheiten_Help(WObject* source, WEventData* data);
  bool popup_Nichtantreten_Help(WObject* source, WEventData* data);
  bool popup_Disquali_Help(WObject* source, WEventData* data);
  bool popup_Abbruch_Help(WObject* source, WEventData* data);
  bool popup_Abzug_Help(WObject* source, WEventData* data);
  bool popup_Ausdruck_1_InitPopupMenu(WObject* source, WEventData* data);
  bool popup_Zwisch_Select(WObject* source, WEventData* data);

  // Header panel and mode questions.
  bool textb_ausrichter_Change(WObject* source, WEventData* data);
  bool textb_turniername_Change(WObject* source, WEventData* data);
  bool textb_wettkampfleiter_Change(WObject* source, WEventData* data);
  bool textb_schiri_Change(WObject* source, WEventData* data);
  bool cb_ok_neuesTurnier_Click(WObject* source, WEventData* data);
  bool cb_speichern_Turnier_Click(WObject* source, WEventData* data);
  bool textb_anzMannsch_Change(WObject* source, WEventData* data);
  bool checkb_auss_n_Click(WObject* source, WEventData* data);
  bool checkb_V_R_j_Click(WObject* source, WEventData* data);
  bool checkb_auss_z_Click(WObject* source, WEventData* data);
  bool checkb_V_R_n_Click(WObject* source, WEventData* data);
  bool checkb_dr_j_Click(WObject* source, WEventData* data);
  bool checkb_dr_n_Click(WObject* source, WEventData* data);

  // Intermediate and final result.
  bool grid_hauptfenster_Click(WObject* source, WEventData* data);
  bool listbox_haupt_Select(WObject* source, WEventData* data);
  bool checkbox_mannen_ja_Click(WObject* source, WEventData* data);
  bool checkbox_mannen_nein_Click(WObject* source, WEventData* data);
  bool checkbox_aufsteiger_ja_Click(WObject* source, WEventData* data);
  bool checkbox_aufsteiger_nein_Click(WObject* source, WEventData* data);
  bool checkbox_absteiger_ja_Click(WObject* source, WEventData* data);
  bool checkbox_absteiger_nein_Click(WObject* source, WEventData* data);
  bool cb_ok_Ausdruck_Click(WObject* source, WEventData* data);
  bool optb_ohne_Click(WObject* source, WEventData* data);
  bool optb_word_Click(WObject* source, WEventData* data);
  bool optb_editor_Click(WObject* source, WEventData* data);
  bool cb_drucken_Click(WObject* source, WEventData* data);

  // Special events.
  bool checkb_n_a_neu_Click(WObject* source, WEventData* data);
  bool checkb_n_a_alles_Click(WObject* source, WEventData* data);
  bool checkb_n_a_einzeln_Click(WObject* source, WEventData* data);
  bool cb_n_a_ok_Click(WObject* source, WEventData* data);
  bool textb_n_a_Change(WObject* source, WEventData* data);
  bool textb_disk_Change(WObject* source, WEventData* data);
  bool textb_abbruch_Change(WObject* source, WEventData* data);
  bool cb_abbr_Bes_Click(WObject* source, WEventData* data);
  bool cb_ok_Bes_Click(WObject* source, WEventData* data);
  // Hides the not-appeared choices and clears them.
  void HideSpecialEventPanel();
  // The line under the standings: an entered abort, else the marked team
  // in the highest slot; empty when there is nothing to tell.
  std::string SpecialEventNote() const;

  // New, open, save and end.
  // Asks whether to save the open tournament and saves it on Yes; false when
  // that save was refused, so that the command stops.
  bool OfferToSave();
  // Saves the open tournament: a header edited in the boxes is taken first,
  // with the checks of the header's "Speichern". False when refused or when
  // the write failed.
  bool SaveTournament();
  // Empties the window for a new tournament; the commands offer to save
  // before.
  void NewTournament();
  void ResetForNewTournament();
  void ExitProgram();
  // The teams file, then the mode's row and its schedule template, as the
  // open command, the printouts and the special events need them. Returns
  // the box text for the first of the two files that is there but could not
  // be read whole.
  std::optional<std::string> ReloadTeamsAndSchedule();

  // The header files through the buffer Richtextbox_turnier.
  void CollectHeader();
  void WriteTournamentHeader();
  // False when nothing was written because the name was refused or the user
  // kept another tournament stored under it, or when a write failed.
  bool SaveTournamentFile();
  // The file dialog, then the chosen file into the read buffer; returns the
  // box text when the file is there but could not be read whole.
  std::optional<std::string> OpenTournamentDialog();
  void ReadTournamentHeader();

  // With no tournament open: says so, puts the focus on the name box and
  // returns true, so that the command reports its event as handled.
  bool NameCheck();
  // False when the save was refused and no teams form opened.
  bool SaveAndEnterTeams();
  void HideSetupControls();
  void ShowSetupControls();

  // One of the numbered warnings, by its code.
  void ShowMessage(int code);

  // The main copy of the tournament data; the name is the global
  // tournamentName.
  TournamentData data = MainWindowData();

  // The window's own state.
  int openedFromFile = 0;
  int teamCountEdits = 0;
  int teamCountEntered = 0;
  int nameEditGuard = 0;
  int returnYesTicked = 0, returnNoTicked = 0;
  int byesNoneTicked = 0, byesTwoTicked = 0;
  int swapYesTicked = 0, swapNoTicked = 0;
  int membersYesTicked = 0, membersNoTicked = 0;
  int promotionYesTicked = 0, promotionNoTicked = 0;
  int relegationYesTicked = 0, relegationNoTicked = 0;
  int specialEventMode = 0;    // 1 not appeared, 2 disqualification, 3 abort, 4 deduction
  int notAppearedChoice = 0;   // 1, 2 or 3
  std::string abortRoundText;
  int tournamentAborted = 0;   // in memory only, never stored
  int scoreCardHalf = 0, turnCardHalf = 0;  // 0 all rounds, 1 first half, 2 return half
  int scoreCardsSeparate = 0, turnCardsSeparate = 0;
  // The drive current at start-up; here always C:, the drive every path
  // without a letter lies on.
  int driveNumber = 3;
  std::string driveRoot = "C:\\";
  // 1 while the program itself sets the team-count box: such a change is
  // never refused.
  int teamCountGuard = 0;
  // The host path of the tournament file this tournament was opened from or
  // saved to; writing over any other existing tournament file is asked.
  std::string ownTournamentFile;
  // The name whose teams and rounds files the window has read: opened or
  // saved under it. "Ja" to the overwrite question never removes these.
  std::string filesReadUnder;
  // Files that cannot be written are reported in a message box while the
  // main window object lives.
  WriteFailureBox writeFailureBox;

 private:
  // A form works on the tournament it was opened for, so while one is open
  // the main window keeps that tournament: the command (its caption) is
  // refused with a box naming the open forms, and true is returned.
  bool RefuseWhileFormsOpen(const std::string& caption);
  // A command whose form is open already says so; nothing new opens.
  static void TellFormAlreadyOpen(const char* caption, const WWindow& window);
  // How taking the header from its boxes ended: saved, refused with the
  // focus put on a box, or stopped at a numbered warning.
  enum class HeaderTaken { Saved, Refused, Warned };
  HeaderTaken TakeHeaderFromBoxes();
  // True when a header box differs from the header last taken.
  bool HeaderBoxesEdited() const;
  // Before the tournament file is written over a stored tournament that is
  // not this one: asks, with No as the default. Yes replaces that tournament,
  // its teams and rounds with it; on No the name is not taken and nothing is
  // returned.
  std::optional<StoredTeamsAndRounds> AskBeforeOverwrite();
  // How a click on one of the six mode boxes ended.
  enum class Answer { Cleared, Conflict, Latched };
  Answer AnswerQuestion(WCheckBox* own, int& ownLatch, WCheckBox* other, int& otherLatch, int& field,
                        int value, int conflictCode);
  bool RefuseByesClick(WCheckBox* own, int value);
  void SetTeamCountBox(std::string text);
  void SetSwapQuestionVisible(bool visible);
  void SetByesQuestionVisible(bool visible);
  // A name that can name no file is refused with the reason before anything
  // is written, and is not taken; true when it was.
  bool RefuseUnusableName();
};

// The menu items' handlers by command id, as the window binds them.
struct MenuBinding {
  int commandId;
  bool (Form1::*handler)(WObject*, WEventData*);
};
const std::vector<MenuBinding>& Form1MenuBindings();

// The context menus with their "Direkthilfe" handlers, in the order they are made.
struct PopupBinding {
  WPopupMenu* __Form1_Base::*menu;
  const char* resourceName;
  bool (Form1::*help)(WObject*, WEventData*);
};
const std::vector<PopupBinding>& Form1PopupBindings();

// The tables WireEvents adds, in order, each for one object: a control by
// its name, "" for the form itself.
struct WiringEntry {
  const char* object;
  const EventTableEntry* table;
};
const std::vector<WiringEntry>& Form1Wiring();

// The toolbar's command table, ended by {NullEvent, nullptr, 0}.
extern const ToolbarCommandEntry Form1ToolbarCommands[];

}  // namespace pirol
