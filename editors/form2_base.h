// The generated base of the mode editor: it owns the controls and the save
// dialog, makes them when the window is created and deletes them when it is
// destroyed.
#pragma once

#include <vector>

#include "ui/form_helpers.h"
#include "ui/ui.h"

namespace pirol {

class __Form2_Base : public WModelessDialog {
 public:
  __Form2_Base();
  ~__Form2_Base() override;

  // Makes the window from "ID_Form2" as a modeless child of parent. False,
  // and nothing happens, while the window exists.
  bool CreateWindowFromResource(WWindow* parent);

  bool CreateControls(WObject* source, WEventData* data);
  bool DestroyControls(WObject* source, WEventData* data);
  bool OnClose(WObject* source, WEventData* data);

  // Adds (true) or removes (false) the bindings of the buttons.
  void WireEvents(bool add);

  // The control objects with their dialog ids, ascending; empty while no
  // window exists.
  ControlList Controls() const;
  WControl* ControlById(int id) const;

  WTextBox* txt_anzBahnen = nullptr;       // 102
  WTextBox* txt_anzRunden = nullptr;       // 103
  WTextBox* txt_anzAussetzer = nullptr;    // 104
  WCommandButton* cb_Eingaben_Modus = nullptr;  // 105
  WTextBox* txt_Runde = nullptr;           // 106
  WTextBox* txt_bahn = nullptr;            // 107
  WTextBox* txt_ansch = nullptr;           // 108
  WTextBox* txt_gegner = nullptr;          // 109
  WCommandButton* cb_Bahn = nullptr;       // 110
  WTextBox* txt_aussetzer1 = nullptr;      // 111
  WTextBox* txt_aussetzer2 = nullptr;      // 112
  WTextBox* txt_aussetzer3 = nullptr;      // 113
  WCommandButton* cb_Modus = nullptr;      // 114
  WCommandButton* cb_speichern = nullptr;  // 115
  WLabel* lbl_bahn1 = nullptr;             // 116
  WLabel* label_1 = nullptr;               // 117
  WRichTextBox* rtb_5_einf = nullptr;      // 119
  WLabel* lbl_ansch1 = nullptr;            // 120
  WLabel* lbl_gegner1 = nullptr;           // 121
  WLabel* lbl_aussetzer1 = nullptr;        // 122
  WGroupBox* groupb_2 = nullptr;           // 123
  WFrame* frame_1 = nullptr;               // 124
  WLabel* lblAnzBahnen = nullptr;          // 125
  WLabel* lblAnzRunden = nullptr;          // 126
  WLabel* lbl_AnzAussetzer = nullptr;      // 127
  WLabel* lbl_aussetzer2 = nullptr;        // 128
  WFrame* frame_2 = nullptr;               // 129
  WLabel* lbl_aussetzer3 = nullptr;        // 130

  WFileDialog* saveDialog = nullptr;

 private:
  template <class F>
  void ForEachMember(F f);
};

}  // namespace pirol
