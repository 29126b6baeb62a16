// The generated base of the teams form: it owns the controls and the context
// menus, makes them when the window is created and deletes them when it is
// destroyed.
#pragma once

#include <utility>
#include <vector>

#include <QWidget>

#include "ui/ui.h"

namespace pirol {

class __Form4_Base : public WModelessDialog {
 public:
  __Form4_Base();
  ~__Form4_Base() override;

  // Makes the window from "ID_Form4" as a modeless child of parent (null for
  // none). False, and nothing happens, while the window exists.
  bool CreateWindowFromResource(WWindow* parent);

  // The form's own handlers.
  bool CreateControls(WObject* source, WEventData* data);
  bool DestroyControls(WObject* source, WEventData* data);
  bool OnClose(WObject* source, WEventData* data);

  // Tab order: the controls in ascending dialog id.
  virtual void SetControlOrder();
  // Adds (true) or removes (false) the bindings of the controls.
  void WireEvents(bool add);

  // The control objects with their dialog ids, ascending; empty while no
  // window exists.
  std::vector<std::pair<int, WControl*>> Controls() const;
  WControl* ControlById(int id) const;

  WLabel* label_1 = nullptr;                      // 109
  WTextBox* textb_startnummer = nullptr;          // 110
  WLabel* label_2 = nullptr;                      // 111
  WTextBox* textb_vereinsname = nullptr;          // 112
  WTextBox* textb_spielfuehrer = nullptr;         // 113
  WLabel* label_3 = nullptr;                      // 114
  WTextBox* textb_spieler2 = nullptr;             // 115
  WLabel* label_8 = nullptr;                      // 116
  WTextBox* textb_spieler3 = nullptr;             // 117
  WLabel* label_7 = nullptr;                      // 118
  WTextBox* textb_spieler4 = nullptr;             // 119
  WLabel* label_6 = nullptr;                      // 120
  WTextBox* textb_spieler5 = nullptr;             // 121
  WLabel* label_5 = nullptr;                      // 122
  WCommandButton* cb_okMannschaften = nullptr;    // 123
  WGrid* grid_mannsch = nullptr;                  // 124
  WRichTextBox* Ritchtextfeld_Turnier = nullptr;  // 125: write buffer
  WCommandButton* cb_Mannschaften_speichern = nullptr;  // 126
  WRichTextBox* Richtextbox_turnierdaten = nullptr;     // 127: read buffer
  WListBox* listenfeld_mannsch = nullptr;         // 128
  WCommandButton* cb_abbrechen = nullptr;         // 129

  WPopupMenu* popup_startnummer = nullptr;
  WPopupMenu* popup_vereinsname = nullptr;
  WPopupMenu* popup_spielfuehrer = nullptr;
  WPopupMenu* popup_spieler = nullptr;
  WPopupMenu* popup_list_mannsch = nullptr;
  WPopupMenu* popup_ok_mannsch = nullptr;
  WPopupMenu* popup_ok_mannsch_sp = nullptr;
  WPopupMenu* popup_mannsch_abbr = nullptr;

 private:
  void MakeControls();
  void MakePopups();
  void ConfigureControls();
  void AttachPopups();
  void DeleteMembers();
};

}  // namespace pirol
