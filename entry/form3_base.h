// The generated base of the results form: it owns the controls, the context
// menus and the print dialog, makes them when the window is created and
// deletes them when it is destroyed.
#pragma once

#include <utility>
#include <vector>

#include <QWidget>

#include "ui/ui.h"

namespace pirol {

// CreateControls and MakePopups cast this to Form3, and the event tables bind Form3 handlers, so
// every object of this class must in fact be a Form3.
class __Form3_Base : public WModelessDialog {
 public:
  // Binds the window's create, close and destroy events; no window exists until
  // CreateWindowFromResource.
  __Form3_Base();
  // Destroys a live window before removing the form-level bindings.
  ~__Form3_Base() override;

  // Makes the window from "ID_Form3" as a modeless child of parent. False,
  // and nothing happens, while the window exists.
  bool CreateWindowFromResource(WWindow* parent);

  // The form's own handlers.
  bool CreateControls(WObject* source, WEventData* data);
  // Returns at once when no controls were made; otherwise unbinds events and frees menus, controls
  // and the print dialog.
  bool DestroyControls(WObject* source, WEventData* data);
  // Bound to CloseEvent for the whole life of the object.
  bool OnClose(WObject* source, WEventData* data);
  // Escape: the form stays open.
  bool Form3_Cancel(WObject* source, WEventData* data);

  // Tab order: the controls in ascending dialog id.
  virtual void SetControlOrder();
  // Adds (true) or removes (false) the bindings of the form and its controls.
  void WireEvents(bool add);

  // The control objects with their dialog ids, ascending; empty while no
  // window exists.
  std::vector<std::pair<int, WControl*>> Controls() const;
  // Searches the freshly built Controls() list; AttachPopups checks the result for null before
  // using it.
  WControl* ControlById(int id) const;

  // Its null or non-null value decides whether Controls() is empty and whether DestroyControls
  // does anything, so it must stay the first control made.
  WLabel* lblAussetzer3 = nullptr;  // 106
  WTextBox* text_ergebnis_AnschBahn1 = nullptr;  // 108
  WTextBox* text_ergebnis_GegnerBahn1 = nullptr;  // 110
  WTextBox* text_ergebnis_AnschBahn2 = nullptr;  // 111
  WTextBox* text_ergebnis_GegnerBahn2 = nullptr;  // 112
  WTextBox* text_ergebnis_AnschBahn3 = nullptr;  // 113
  WTextBox* text_ergebnis_GegnerBahn3 = nullptr;  // 114
  WTextBox* text_ergebnis_AnschBahn4 = nullptr;  // 115
  WTextBox* text_ergebnis_GegnerBahn4 = nullptr;  // 116
  WTextBox* text_ergebnis_AnschBahn5 = nullptr;  // 117
  WTextBox* text_ergebnis_GegnerBahn5 = nullptr;  // 118
  WTextBox* text_ergebnis_AnschBahn6 = nullptr;  // 119
  WTextBox* text_ergebnis_GegnerBahn6 = nullptr;  // 120
  WTextBox* text_ergebnis_AnschBahn7 = nullptr;  // 121
  WTextBox* text_ergebnis_GegnerBahn7 = nullptr;  // 122
  WTextBox* text_ergebnis_AnschBahn8 = nullptr;  // 123
  WTextBox* text_ergebnis_GegnerBahn8 = nullptr;  // 124
  WTextBox* text_ergebnis_AnschBahn9 = nullptr;  // 125
  WTextBox* text_ergebnis_GegnerBahn9 = nullptr;  // 126
  WTextBox* text_ergebnis_AnschBahn10 = nullptr;  // 127
  WTextBox* text_ergebnis_GegnerBahn10 = nullptr;  // 128
  WLabel* label_Runde = nullptr;  // 129
  WLabel* label_AnschiesserBahn1 = nullptr;  // 130
  WLabel* label_GegnerBahn1 = nullptr;  // 131
  WLabel* label_AnschiesserBahn2 = nullptr;  // 132
  WLabel* label_GegnerBahn2 = nullptr;  // 133
  WLabel* lbl_Aussetzer = nullptr;  // 134
  WLabel* label_Aussetzer1 = nullptr;  // 135
  // Its select and double-click events go to Form3 handlers through WireEvents.
  WListBox* listbox_Runde = nullptr;  // 136
  WLabel* label_AnschiesserBahn3 = nullptr;  // 137
  WRichTextBox* richtext_ergebnisse = nullptr;  // 138
  WLabel* label_GegnerBahn3 = nullptr;  // 139
  WLabel* label_AnschiesserBahn4 = nullptr;  // 140
  WLabel* label_GegnerBahn4 = nullptr;  // 141
  WCommandButton* cb_ok_Ergebnisse = nullptr;  // 142
  WLabel* label_AnschiesserBahn5 = nullptr;  // 143
  WLabel* label_GegnerBahn5 = nullptr;  // 144
  WLabel* label_AnschiesserBahn6 = nullptr;  // 145
  WLabel* label_GegnerBahn6 = nullptr;  // 146
  WLabel* label_AnschiesserBahn7 = nullptr;  // 147
  WLabel* label_GegnerBahn7 = nullptr;  // 148
  WLabel* label_AnschiesserBahn8 = nullptr;  // 149
  WLabel* label_GegnerBahn8 = nullptr;  // 150
  WLabel* label_AnschiesserBahn9 = nullptr;  // 151
  WLabel* label_GegnerBahn9 = nullptr;  // 152
  WLabel* label_AnschiesserBahn10 = nullptr;  // 153
  WLabel* label_GegnerBahn10 = nullptr;  // 154
  WLabel* lbl_Aussetzer2 = nullptr;  // 155
  WTextBox* text_ergebnis_AnschBahn11 = nullptr;  // 156
  WTextBox* text_ergebnis_GegnerBahn11 = nullptr;  // 157
  WLabel* label_1 = nullptr;  // 158
  WLabel* label_2 = nullptr;  // 159
  WTextBox* text_ergebnis_AnschBahn12 = nullptr;  // 160
  WTextBox* text_ergebnis_GegnerBahn12 = nullptr;  // 161
  WLabel* label_3 = nullptr;  // 162
  WLabel* label_4 = nullptr;  // 163
  WTextBox* text_ergebnis_AnschBahn13 = nullptr;  // 164
  WTextBox* text_ergebnis_GegnerBahn13 = nullptr;  // 165
  WLabel* label_5 = nullptr;  // 166
  WLabel* label_6 = nullptr;  // 167
  WTextBox* text_ergebnis_AnschBahn14 = nullptr;  // 168
  WTextBox* text_ergebnis_GegnerBahn14 = nullptr;  // 169
  WLabel* label_7 = nullptr;  // 170
  WLabel* label_8 = nullptr;  // 171
  WLabel* label_drucken = nullptr;  // 172
  WLabel* label_ohneBearbeitung = nullptr;  // 173
  WLabel* label_wordBearbeitung = nullptr;  // 174
  WLabel* label_editorBearbeitung = nullptr;  // 175
  // Each option button has its own click handler in Form3.
  WOptionButton* optb_ohne = nullptr;  // 176
  WOptionButton* optb_word = nullptr;  // 177
  WOptionButton* optb_editor = nullptr;  // 178
  WCommandButton* cb_drucken = nullptr;  // 179
  WLabel* label_anzahl_mannen = nullptr;  // 180
  WTextBox* textb_anzahl_mannen = nullptr;  // 181
  WLabel* label_anzahl_aufsteiger = nullptr;  // 182
  WTextBox* textb_anzahl_aufsteiger = nullptr;  // 183
  WLabel* label_anzahl_absteiger = nullptr;  // 184
  WTextBox* textb_anzahl_absteiger = nullptr;  // 185
  WCommandButton* cb_ok_Ausdruck = nullptr;  // 186
  WRichTextBox* richtext_endergebnis = nullptr;  // 187
  // Set up by SetUpEntryGrid in ConfigureControls after its window is loaded.
  WGrid* grid_Ergebnisse = nullptr;  // 188
  WFrame* frame_1 = nullptr;  // 189
  WFrame* frame_ausdruck = nullptr;  // 190
  WCommandButton* cb_abbrechen_Erg = nullptr;  // 191
  WFrame* frame_drucken = nullptr;  // 193

  // The five menus are made in CreateControls, hung on controls by their resource names from the
  // dialog template and freed in DestroyControls after being detached.
  WPopupMenu* popup_erg_anschiesser = nullptr;
  WPopupMenu* popup_erg_gegner = nullptr;
  WPopupMenu* popup_list_erg = nullptr;
  WPopupMenu* popup_ok_Ergebnisse = nullptr;
  WPopupMenu* popup_erbebn_abbr = nullptr;

  // The printouts' dialog; the form is its owner.
  WPrintDialog* printDialog = nullptr;

 private:
  // Must run before the load loop in CreateControls, which needs lblAussetzer3 set.
  void MakeControls();
  void MakePopups();
  void ConfigureControls();
  // Needs both the loaded controls and the menus made by MakePopups.
  void AttachPopups();
  // Frees only the control objects; menus and the print dialog are freed by DestroyControls around
  // it.
  void DeleteMembers();
};

}  // namespace pirol
