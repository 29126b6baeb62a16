// The descriptions that forms, menus and toolbars are built from. The
// resources/ folder holds the tables; the window library reads them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pirol {

// Control classes of a dialog template.
enum class ControlClass {
  Label,         // static text
  Frame,         // static, etched frame
  CommandButton,
  CheckBox,      // auto check box
  OptionButton,  // auto radio button
  GroupBox,
  TextBox,       // single-line edit
  ListBox,
  RichTextBox,   // multi-line rich edit
  Grid,
};

enum class TextAlignment { Left, Right, Center };

struct DialogItem {
  int id = 0;
  ControlClass cls = ControlClass::Label;
  std::string name;  // the control's name, e.g. "textb_ausrichter"
  std::string text;  // text from the template
  std::string font;  // font set at creation ("10.Arial"); empty: the form's font
  bool visible = true;
  bool tabStop = false;
  bool disabled = false;
  bool autoSize = false;
  TextAlignment align = TextAlignment::Left;
  int x = 0, y = 0, w = 0, h = 0;  // dialog units
  std::string popupMenu;           // context menu attached at creation, or ""
  bool border = false;             // a thin line around the control
};

struct DialogTemplate {
  std::string name;  // "ID_Form1"
  std::string caption;
  int x = 0, y = 0, w = 0, h = 0;  // dialog units
  bool maximised = false;
  bool sizingBorder = false;
  std::string font = "8.MS Sans Serif";  // the template's dialog font
  std::vector<DialogItem> items;
};

// A menu bar or context menu. Submenus nest; a separator has id 0 and no text.
struct MenuItemResource {
  int id = 0;
  std::string text;  // with '&' marking the mnemonic
  bool inactive = false;
  bool separator = false;
  std::vector<MenuItemResource> children;  // a submenu when not empty
};

struct AcceleratorResource {
  int commandId = 0;
  char key = 0;  // Ctrl + this letter (upper case)
};

struct MenuResource {
  std::string name;  // "ID_Form1_menu_1"; the accelerator table has the same name
  std::vector<MenuItemResource> items;
  std::vector<AcceleratorResource> accelerators;
};

struct ToolbarButtonResource {
  int commandId = 0;       // 100, 101, ... in order; 0 for a separator
  std::string image;       // a standard image name, e.g. "new", "open", "save"
  std::string tooltip;
};

struct ToolbarResource {
  std::string name;  // "ID_Form1_toolb_1_data"
  std::vector<ToolbarButtonResource> buttons;
};

// Look-ups over every table that resources/ registers. Null when the
// resource does not exist.
const DialogTemplate* FindDialogTemplate(std::string_view name);
const MenuResource* FindMenuResource(std::string_view name);
const ToolbarResource* FindToolbarResource(std::string_view name);

// Called by the resource tables at start-up (static registration).
void RegisterDialogTemplate(const DialogTemplate* t);
void RegisterMenuResource(const MenuResource* m);
void RegisterToolbarResource(const ToolbarResource* t);
// For tests of a missing resource: removes a registered one.
void UnregisterDialogTemplate(std::string_view name);

}  // namespace pirol
