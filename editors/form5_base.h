// The generated base of the template editor, a plain form made from its form
// description: it owns the rich-text box, the menu bar, the context menu,
// the toolbar and the file dialog, makes them when the window is created and
// deletes them when it is destroyed.
#pragma once

#include "ui/rich_edit.h"
#include "ui/ui.h"

namespace pirol {

class __Form5_Base : public WForm {
 public:
  __Form5_Base();
  ~__Form5_Base() override;

  // Makes the window from record 0 of "ID_Form5" as a child of parent. False,
  // and nothing happens, while the window exists or when the description
  // cannot be read.
  bool CreateWindowFromResource(WWindow* parent);

  bool CreateControls(WObject* source, WEventData* data);
  bool DestroyControls(WObject* source, WEventData* data);
  bool OnClose(WObject* source, WEventData* data);

  WRichEdit* Richtext_vorlage = nullptr;  // 103
  WFileDialog* fileDialog = nullptr;
  WToolbar* toolb_1 = nullptr;
  WToolbarData* toolb_1_data = nullptr;
  WMenu* menu_vorlage = nullptr;
  WPopupMenu* popup_1 = nullptr;

 private:
  void BindMenus(bool add);
};

}  // namespace pirol
