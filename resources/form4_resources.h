// The teams form's resources: dialog template "ID_Form4", its eight context
// menus and the tooltips its controls get when the window is made.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/core/resource_types.h"

namespace pirol {

// Registers the tables above with the resource look-ups. Idempotent; call it
// before the teams form's window is first created (nothing registers itself).
void RegisterForm4Resources();

inline constexpr std::string_view kForm4Dialog = "ID_Form4";
inline constexpr int kForm4IconId = 101;
inline constexpr int kForm4HelpItemId = 10000;  // the one item of every context menu

const DialogTemplate& Form4DialogTemplate();

// The eight context menus, in the order the window makes them.
const std::vector<MenuResource>& Form4PopupMenus();

struct Form4Tooltip {
  std::string control;
  std::string tooltip;
};
const std::vector<Form4Tooltip>& Form4Tooltips();

}  // namespace pirol
