// The main window's resources: dialog template "ID_Form1", menu bar
// "ID_Form1_menu_1" with its accelerators, the 20 context menus, the toolbar
// description "ID_Form1_toolb_1_data" and icon 101.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/core/resource_types.h"

class QIcon;
class QImage;

namespace pirol {

// Registers every table above with the resource look-ups. Idempotent; call it
// before the main window is created (static libraries drop self-registering
// objects, so nothing registers itself).
void RegisterMainWindowResources();

inline constexpr std::string_view kForm1Dialog = "ID_Form1";
inline constexpr std::string_view kForm1Menu = "ID_Form1_menu_1";
inline constexpr std::string_view kForm1Toolbar = "ID_Form1_toolb_1_data";
inline constexpr int kForm1IconId = 101;
inline constexpr int kDirekthilfeId = 10000;  // the one item of every context menu

// The tables themselves, for the window and for tests.
const DialogTemplate& Form1DialogTemplate();
const MenuResource& Form1MenuBar();
const ToolbarResource& Form1ToolbarResource();

// The 20 context menus in the order the window makes them.
const std::vector<MenuResource>& Form1PopupMenus();

// Tooltips the window gives its controls when it makes them.
struct ControlTooltip {
  std::string control;
  std::string tooltip;
};
const std::vector<ControlTooltip>& Form1Tooltips();

// Hint texts stored with menu items. An entry with commandId 0 is the hint of
// the top-level menu at topMenu (its position in the bar).
struct MenuHint {
  int commandId = 0;
  int topMenu = -1;
  std::string hint;
};
const std::vector<MenuHint>& Form1MenuHints();

// Icon resources by id; a null image for an unknown id. Icon 101 is a
// 32 x 32 ice stock drawn here.
QImage IconImage(int id);
QIcon IconResource(int id);

}  // namespace pirol
