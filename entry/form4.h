// The teams form: the teams of the open tournament, entered one at a time,
// listed, shown in a grid and saved to the tournament's teams file.
#pragma once

#include <memory>
#include <string>

#include "entry/form4_base.h"
#include "tournament/teams_merge.h"
#include "tournament/tournament_data.h"

namespace pirol {

class Form4 : public __Form4_Base {
 public:
  Form4();
  ~Form4() override;

  // Opening: header from "zwischen", the teams file, list, grid, first team,
  // start number "1", focus on the club name; a teams file that cannot be
  // read whole is shown as far as it was read, and the user is told so.
  void LoadTeams();
  // The teams of slots 0 .. teamCount - 1 from the read buffer, which is
  // emptied afterwards.
  void ParseTeams();
  void FillTeamList();
  void FillTeamGrid();
  // Puts the slot's seven values into the seven boxes.
  void ShowTeam(int slot);
  // Copies the seven boxes into the slot the start-number box names and
  // returns that start number; 0 when the box names no slot (nothing stored).
  int StoreTeam();
  // Proposes start number n + 1, or after the last team moves the focus to
  // the save button.
  void PrepareNextTeam(int n);

  bool cb_okMannschaften_Click(WObject* source, WEventData* data);
  bool listenfeld_mannsch_Select(WObject* source, WEventData* data);
  bool cb_Mannschaften_speichern_Click(WObject* source, WEventData* data);
  bool cb_abbrechen_Click(WObject* source, WEventData* data);

  bool textb_vereinsname_Change(WObject* source, WEventData* data);
  bool textb_spielfuehrer_Change(WObject* source, WEventData* data);
  bool textb_spieler2_Update(WObject* source, WEventData* data);
  bool textb_spieler3_Change(WObject* source, WEventData* data);
  bool textb_spieler4_Change(WObject* source, WEventData* data);
  bool textb_spieler5_Change(WObject* source, WEventData* data);

  // "Direkthilfe" of the eight context menus.
  bool popup_startnummer_Help(WObject* source, WEventData* data);
  bool popup_vereinsname_Help(WObject* source, WEventData* data);
  bool popup_spielfuehrer_Help(WObject* source, WEventData* data);
  bool popup_spieler_Help(WObject* source, WEventData* data);
  bool popup_list_mannsch_Help(WObject* source, WEventData* data);
  bool popup_ok_mannsch_Help(WObject* source, WEventData* data);
  bool popup_ok_mannsch_sp_Help(WObject* source, WEventData* data);
  bool popup_mannsch_abbr_Help(WObject* source, WEventData* data);

  // Base of the help file's path: the drive current at start-up, which is
  // always C: here.
  std::string driveRoot = "C:\\";

  // The form's copy of the teams: teamCount and tournamentName as read from
  // "zwischen" at the last opening, and the seven texts of every team slot
  // (startNumberText, clubName, member1 .. member5). Slots at or beyond
  // teamCount keep what earlier openings left in them.
  TournamentData data;

 private:
  void HelpOn(WWindow* control, int contextId);
  // The form's teams merged with the teams file as it is now, value by
  // value against what the opening read: what the user changed replaces the
  // stored value, the rest stays as stored. Null (after telling the user)
  // when the user and the file changed a value differently, or when the file
  // cannot be read and the user does not want it overwritten.
  std::unique_ptr<TournamentData> TeamsToWrite();

  // The teams as the opening read them, to tell the file's changes from the
  // form's own.
  TeamsAsRead asRead_{};
};

// Length limit of the club and member names; longer ones only draw a warning.
inline constexpr int kForm4NameLimit = 20;

}  // namespace pirol
