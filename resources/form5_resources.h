// The template editor's resources: the form description "ID_Form5", the menu
// bar "ID_Form5_menu_vorlage" with its accelerators, the context menu
// "ID_Form5_popup_1" and the toolbar description "ID_Form5_toolb_1_data".
#pragma once

#include <string_view>

#include "ui/core/resource_types.h"

namespace pirol {

// Registers the menus and the toolbar description with the resource
// look-ups. Idempotent; call it before the editor's window is first created.
void RegisterForm5Resources();

inline constexpr std::string_view kForm5Description = "ID_Form5";
inline constexpr std::string_view kForm5Menu = "ID_Form5_menu_vorlage";
inline constexpr std::string_view kForm5Popup = "ID_Form5_popup_1";
inline constexpr std::string_view kForm5Toolbar = "ID_Form5_toolb_1_data";
inline constexpr int kForm5EditorId = 103;

// The bytes of the form description (two records).
std::string_view Form5DescriptionBytes();

const MenuResource& Form5MenuBar();
const MenuResource& Form5PopupMenu();
const ToolbarResource& Form5ToolbarResource();

}  // namespace pirol
