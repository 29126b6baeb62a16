#include "resources/form5_resources.h"

#include <iterator>
#include <string>

namespace pirol {

namespace {

// Little-endian fields: length, id, x, y, width, height, style, extended
// style, then the text with its NUL and padding.
const unsigned char kDescription[] = {
    // The form: 40 bytes, "Vorlage"; a top-level window with caption,
    // system menu, sizing border, minimise and maximise boxes.
    0x28, 0x00, 0x00, 0x00,  0x00, 0x00, 0x00, 0x00,  0xFD, 0xFF, 0xFF, 0xFF,  0xFE, 0xFF, 0xFF, 0xFF,
    0xB0, 0x02, 0x00, 0x00,  0xCC, 0x01, 0x00, 0x00,  0x00, 0x00, 0xCF, 0x10,  0x00, 0x00, 0x00, 0x00,
    'V', 'o', 'r', 'l', 'a', 'g', 'e', 0x00,
    // Richtext_vorlage: 36 bytes, id 103; a child with both scroll bars,
    // multi-line, Enter for new lines, scroll bars disabled when not
    // needed; sunken edge; no text.
    0x24, 0x00, 0x00, 0x00,  0x67, 0x00, 0x00, 0x00,  0x37, 0x00, 0x00, 0x00,  0x1E, 0x00, 0x00, 0x00,
    0xF0, 0x01, 0x00, 0x00,  0xFA, 0x00, 0x00, 0x00,  0x04, 0x30, 0x30, 0x50,  0x00, 0x02, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00,
};

MenuItemResource Item(int id, std::string text) {
  MenuItemResource i;
  i.id = id;
  i.text = std::move(text);
  return i;
}

MenuItemResource Submenu(std::string text, std::vector<MenuItemResource> children) {
  MenuItemResource i;
  i.text = std::move(text);
  i.children = std::move(children);
  return i;
}

}  // namespace

std::string_view Form5DescriptionBytes() {
  return std::string_view(reinterpret_cast<const char*>(kDescription), std::size(kDescription));
}

const MenuResource& Form5MenuBar() {
  static const MenuResource m = [] {
    MenuResource r;
    r.name = std::string(kForm5Menu);
    r.items = {
        Submenu("&Datei", {Item(1001, "&Neu"), Item(1002, "S&chließen"), Item(1003, "Ö&ffnen"),
                           Item(1004, "&Speichern"), Item(1005, "Speichern &unter"), Item(1006, "&Drucken")}),
        Submenu("&Bearbeiten", {Item(1008, "&Ausschneiden"), Item(1009, "&Kopieren"), Item(1010, "&Einfügen")}),
    };
    r.accelerators = {{1001, 'N'}, {1003, 'O'}, {1006, 'P'}, {1008, 'X'}, {1009, 'C'}, {1010, 'V'}};
    return r;
  }();
  return m;
}

const MenuResource& Form5PopupMenu() {
  static const MenuResource m = [] {
    MenuResource r;
    r.name = std::string(kForm5Popup);
    // A context menu is the first submenu of its resource.
    r.items = {Submenu("popup_1", {Item(10000, "ausschneiden"), Item(10001, "kopieren"), Item(10002, "einfügen")})};
    return r;
  }();
  return m;
}

const ToolbarResource& Form5ToolbarResource() {
  static const ToolbarResource t = [] {
    ToolbarResource r;
    r.name = std::string(kForm5Toolbar);
    r.buttons = {{100, "cut", "Ausschneiden"}, {101, "copy", "Kopieren"}, {102, "paste", "Einfügen"}};
    return r;
  }();
  return t;
}

void RegisterForm5Resources() {
  if (!FindMenuResource(kForm5Menu)) RegisterMenuResource(&Form5MenuBar());
  if (!FindMenuResource(kForm5Popup)) RegisterMenuResource(&Form5PopupMenu());
  if (!FindToolbarResource(kForm5Toolbar)) RegisterToolbarResource(&Form5ToolbarResource());
}

}  // namespace pirol
