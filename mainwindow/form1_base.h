// The generated base of the main window: it owns the controls, the menus,
// the toolbar and the objects of the other forms, makes them when the window
// is created and deletes them when it is destroyed.
#pragma once

#include <utility>
#include <vector>

#include <QAction>  // before the window library: its inline accessors need them
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidget>

#include "ui/ui.h"

namespace pirol {

class Form2;
class Form3;
class Form4;
class Form5;

class __Form1_Base : public WModelessDialog {
 public:
  __Form1_Base();
  ~__Form1_Base() override;

  // Makes the window from "ID_Form1" under parent (none for the main window).
  bool CreateWindowFromResource(WWindow* parent);

  // The form's own handlers.
  bool CreateControls(WObject* source, WEventData* data);
  bool DestroyControls(WObject* source, WEventData* data);
  bool OnClose(WObject* source, WEventData* data);
  bool Form1_GotFocus(WObject* source, WEventData* data);

  // Tab order: label_1, toolb_1, then the controls in ascending dialog id.
  virtual void SetControlOrder();
  // Adds (true) or removes (false) the bindings of the form and its controls.
  void WireEvents(bool add);

  // The control objects with their dialog ids, ascending; empty while no
  // window exists.
  std::vector<std::pair<int, WControl*>> Controls() const;
  WControl* ControlById(int id) const;
  WPopupMenu* PopupByName(const std::string& resourceName) const;

  // Controls, in ascending dialog id.
  WLabel* label_1 = nullptr;  // 122
  WTextBox* textb_ausrichter = nullptr;  // 124
  WLabel* label_2 = nullptr;  // 125
  WTextBox* textb_turniername = nullptr;  // 126
  WLabel* label_5 = nullptr;  // 127
  WTextBox* textb_datum = nullptr;  // 128
  WLabel* label_4 = nullptr;  // 129
  WTextBox* textb_wettkampfleiter = nullptr;  // 130
  WLabel* label_6 = nullptr;  // 131
  WTextBox* textb_schiri = nullptr;  // 132
  WLabel* label_3 = nullptr;  // 133
  WCommandButton* cb_ok_neuesTurnier = nullptr;  // 134
  WRichTextBox* Richtextbox_Haupt_Modus = nullptr;  // 135
  WRichTextBox* Richtextbox_turnier = nullptr;  // 139
  WCommandButton* cb_speichern_Turnier = nullptr;  // 141
  WGrid* grid_hauptfenster = nullptr;  // 146
  WRichTextBox* richtext_endergebnis = nullptr;  // 147
  WFrame* frame_ausdruck = nullptr;  // 148
  WLabel* label_ausdruck = nullptr;  // 149
  WLabel* label_Mannen = nullptr;  // 150
  WLabel* label_mannen_ja = nullptr;  // 151
  WCheckBox* checkbox_mannen_ja = nullptr;  // 152
  WLabel* label_mannen_nein = nullptr;  // 153
  WCheckBox* checkbox_mannen_nein = nullptr;  // 154
  WLabel* label_anzahl_mannen = nullptr;  // 155
  WTextBox* textb_anzahl_mannen = nullptr;  // 156
  WLabel* label_linie_aufsteiger = nullptr;  // 157
  WLabel* label_aufsteiger_ja = nullptr;  // 158
  WCheckBox* checkbox_aufsteiger_ja = nullptr;  // 159
  WLabel* label_aufsteiger_nein = nullptr;  // 160
  WCheckBox* checkbox_aufsteiger_nein = nullptr;  // 161
  WLabel* label_anzahl_aufsteiger = nullptr;  // 162
  WTextBox* textb_anzahl_aufsteiger = nullptr;  // 163
  WLabel* label_linie_absteiger = nullptr;  // 164
  WLabel* label_absteiger_ja = nullptr;  // 165
  WCheckBox* checkbox_absteiger_ja = nullptr;  // 166
  WLabel* label_absteiger_nein = nullptr;  // 167
  WCheckBox* checkbox_absteiger_nein = nullptr;  // 168
  WLabel* label_anzahl_absteiger = nullptr;  // 169
  WTextBox* textb_anzahl_absteiger = nullptr;  // 170
  WCommandButton* cb_ok_Ausdruck = nullptr;  // 171
  WFrame* frame_drucken = nullptr;  // 172
  WLabel* label_drucken = nullptr;  // 173
  WLabel* label_ohneBearbeitung = nullptr;  // 174
  WLabel* label_wordBearbeitung = nullptr;  // 175
  WLabel* label_editorBearbeitung = nullptr;  // 176
  WOptionButton* optb_ohne = nullptr;  // 177
  WOptionButton* optb_word = nullptr;  // 178
  WOptionButton* optb_editor = nullptr;  // 179
  WCommandButton* cb_drucken = nullptr;  // 180
  WListBox* listbox_haupt = nullptr;  // 181
  WLabel* label_7 = nullptr;  // 182
  WTextBox* textb_anzMannsch = nullptr;  // 183
  WLabel* label_8 = nullptr;  // 184
  WLabel* label_9 = nullptr;  // 185
  WLabel* label_10 = nullptr;  // 186
  WGroupBox* groupb_2 = nullptr;  // 187
  WLabel* label_drehen = nullptr;  // 188
  WLabel* label_dr_n = nullptr;  // 189
  WLabel* label_dr_j = nullptr;  // 190
  WGroupBox* rahmen_rueck = nullptr;  // 191
  WLabel* label_auss = nullptr;  // 192
  WGroupBox* rahmen_auss = nullptr;  // 193
  WLabel* label_auss_n = nullptr;  // 194
  WLabel* label_auss_z = nullptr;  // 195
  WCheckBox* checkb_auss_n = nullptr;  // 196
  WCheckBox* checkb_V_R_j = nullptr;  // 197
  WCheckBox* checkb_auss_z = nullptr;  // 198
  WCheckBox* checkb_V_R_n = nullptr;  // 199
  WCheckBox* checkb_dr_j = nullptr;  // 200
  WCheckBox* checkb_dr_n = nullptr;  // 201
  WLabel* label_n_a_allg = nullptr;  // 202
  WLabel* label_n_a_neu = nullptr;  // 203
  WLabel* label_n_a_alles = nullptr;  // 204
  WLabel* label_n_a_einzeln = nullptr;  // 205
  WCheckBox* checkb_n_a_neu = nullptr;  // 206
  WCheckBox* checkb_n_a_alles = nullptr;  // 207
  WCheckBox* checkb_n_a_einzeln = nullptr;  // 208
  WCommandButton* cb_n_a_ok = nullptr;  // 209
  WGroupBox* rahmen_n_a = nullptr;  // 210
  WLabel* label_n_a = nullptr;  // 211
  WTextBox* textb_n_a = nullptr;  // 212
  WLabel* label_disk = nullptr;  // 213
  WTextBox* textb_disk = nullptr;  // 214
  WLabel* label_abbruch = nullptr;  // 215
  WTextBox* textb_abbruch = nullptr;  // 216
  WCommandButton* cb_abbr_Bes = nullptr;  // 217
  WCommandButton* cb_ok_Bes = nullptr;  // 218
  WLabel* label_abzug = nullptr;  // 219
  WLabel* label_abzMannsch = nullptr;  // 220
  WLabel* label_abzPkte = nullptr;  // 221
  WTextBox* textb_abzMannsch = nullptr;  // 222
  WTextBox* textb_abzPkte = nullptr;  // 223

  WToolbar* toolb_1 = nullptr;
  WToolbarData* toolb_1_data = nullptr;

  WMenu* menu_1 = nullptr;
  WPopupMenu* popup_speichern = nullptr;
  WPopupMenu* popup_Eingaben = nullptr;
  WPopupMenu* popup_Modus = nullptr;
  WPopupMenu* popup_Ausdruck_1 = nullptr;
  WPopupMenu* popup_Ausdruck_2 = nullptr;
  WPopupMenu* popup_Zwisch = nullptr;
  WPopupMenu* popup_turniern = nullptr;
  WPopupMenu* popup_datum = nullptr;
  WPopupMenu* popup_wettk = nullptr;
  WPopupMenu* popup_schiri = nullptr;
  WPopupMenu* popup_aufsteiger = nullptr;
  WPopupMenu* popup_absteiger = nullptr;
  WPopupMenu* popup_button_ausdr = nullptr;
  WPopupMenu* popup_druck_ohne = nullptr;
  WPopupMenu* popup_druck_word = nullptr;
  WPopupMenu* popup_Besonderheiten = nullptr;
  WPopupMenu* popup_Nichtantreten = nullptr;
  WPopupMenu* popup_Disquali = nullptr;
  WPopupMenu* popup_Abbruch = nullptr;
  WPopupMenu* popup_Abzug = nullptr;

  // Made with the window, between the controls 141 and 146.
  Form4* form4 = nullptr;  // teams form
  Form2* form2 = nullptr;  // mode editor
  WFileDialog* fileDialog = nullptr;
  Form3* form3 = nullptr;  // results form
  WPrintDialog* printDialog = nullptr;
  Form5* form5 = nullptr;  // template editor

 private:
  void MakeMenus();
  void ConfigureControls();
  void DeleteMembers();
};

// The other forms' objects. Each folder that brings a form supplies its pair
// (mainwindow/other_forms.cpp); a form not yet built is null.
Form2* NewForm2();
Form3* NewForm3();
Form4* NewForm4();
Form5* NewForm5();
void DeleteForm(Form2* form);
void DeleteForm(Form3* form);
void DeleteForm(Form4* form);
void DeleteForm(Form5* form);

}  // namespace pirol
