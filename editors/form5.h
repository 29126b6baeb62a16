// The template editor: a small rich-text editor that opens, edits and saves
// RTF documents, with cut, copy and paste through the clipboard.
#pragma once

#include <string>

#include "editors/form5_base.h"

namespace pirol {

class Form5 : public __Form5_Base {
 public:
  Form5() = default;
  // The window goes while the object is still a Form5: closing it unbinds
  // this class's menu handlers.
  ~Form5() {
    if (IsValid()) Destroy();
  }

  // The toolbar's command table, filled once on first use.
  static const ToolbarCommandEntry* StaticInit();

  void Open();
  void Save();
  void SaveAs();
  void CloseForm();
  void CutText();
  void CopyText();
  void PasteText();
  // Box at 20, 50, 800 x 600 pixels of the client area, with the focus.
  void PlaceEditor();
  // Called when the window is made: an empty document, no current file.
  void StartDocument();

  bool menu_Schliessen_Click(WObject* source, WEventData* data);
  bool menu_Oeffnen_Click(WObject* source, WEventData* data);
  bool menu_Speichern_Click(WObject* source, WEventData* data);
  bool menu_Speichern_unter_Click(WObject* source, WEventData* data);
  bool menu_Ausschneiden_Click(WObject* source, WEventData* data);
  bool menu_Kopieren_Click(WObject* source, WEventData* data);
  bool menu_Einfuegen_Click(WObject* source, WEventData* data);
  bool popup_1_ausschneiden_Click(WObject* source, WEventData* data);
  bool popup_1_kopieren_Click(WObject* source, WEventData* data);
  bool popup_1_einfuegen_Click(WObject* source, WEventData* data);
  bool toolbar_Ausschneiden_Click(WObject* source, WEventData* data);
  bool toolbar_Kopieren_Click(WObject* source, WEventData* data);
  bool toolbar_Einfuegen_Click(WObject* source, WEventData* data);

  std::string captionText;
  std::string fileBaseName;
  std::string currentFile;

 private:
  // Caption from the current file's name.
  void ShowFileName();
};

}  // namespace pirol
