// The results form's resources: dialog template "ID_Form3", its five context
// menus and the tooltips its controls get when the window is made.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/core/resource_types.h"

namespace pirol {

// Registers the tables above with the resource look-ups. Idempotent; call it
// before the results form's window is first created.
void RegisterForm3Resources();

inline constexpr std::string_view kForm3Dialog = "ID_Form3";
inline constexpr int kForm3IconId = 101;
inline constexpr int kForm3HelpItemId = 10000;  // the one item of every context menu

const DialogTemplate& Form3DialogTemplate();

// The five context menus, in the order the window makes them.
const std::vector<MenuResource>& Form3PopupMenus();

struct Form3Tooltip {
  std::string control;
  std::string tooltip;
};
const std::vector<Form3Tooltip>& Form3Tooltips();

}  // namespace pirol
