// The main window's menu bar with its accelerator table, its hints and its
// 20 context menus.
#include "resources/main_window_resources.h"

namespace pirol {

namespace {

// Makes a command entry. The text is moved in, and inactive defaults to false, so only the two
// developer items pass true.
MenuItemResource Item(int id, std::string text, bool inactive = false) {
  MenuItemResource i;
  i.id = id;
  i.text = std::move(text);
  i.inactive = inactive;
  return i;
}

// Only the separator flag is set; id, text and children keep MenuItemResource's defaults.
MenuItemResource Separator() {
  MenuItemResource i;
  i.separator = true;
  return i;
}

// A heading gets text and children but no id is set for it.
MenuItemResource Submenu(std::string text, std::vector<MenuItemResource> children) {
  MenuItemResource i;
  i.text = std::move(text);
  i.children = std::move(children);
  return i;
}

// Builds seven submenus in menu-bar order. The numbers missing from the id sequence, 1000, 1003,
// 1005, 1007 and so on up to 1025, fall exactly on the headings and separators. The bar's ids
// therefore rise by one per position.
MenuResource MakeMenuBar() {
  MenuResource m;
  m.name = std::string(kForm1Menu);
  m.items = {
      Submenu("&Datei", {Item(1001, "&Neues Turnier"), Item(1002, "Turnier Ö&ffnen"), Separator(),
                         Item(1004, "&Speichern"), Separator(), Item(1006, "&Beenden")}),
      Submenu("&Ausgeben", {Item(1008, "&Wertungskarten drucken"), Item(1009, "&Kehrkarten drucken"),
                            Separator(), Item(1011, "&Zwischenergebnisse drucken"),
                            Item(1012, "&Siegerliste ausgeben")}),
      Submenu("&Ergebnisse", {Item(1014, "Ergebnisse &eingeben und ändern")}),
      Submenu("&Mannschaften", {Item(1016, "Mannschaften &eingeben und ändern")}),
      Submenu("&Besonderheiten", {Item(1018, "&Nichtantreten einer Mannschaft"), Item(1019, "&Disqualifikation"),
                                  Item(1020, "&Turnierabbruch"), Item(1021, "Nachträglicher &Punkteabzug")}),
      Submenu("&?", {Item(1023, "&Hilfe"), Item(1024, "&Info")}),
      // Developer tools: inactive in the resource and never made active.
      Submenu("entwickeln", {Item(1026, "Modus entwickeln", true), Item(1027, "Vorlage entwickeln", true)}),
  };
  // Each pair binds a command id from the bar to a key letter, e.g. 'N' to 1001 '&Neues Turnier',
  // so the ids here must stay equal to the items' ids.
  m.accelerators = {{1001, 'N'}, {1002, 'O'}, {1004, 'S'}, {1019, 'D'}, {1020, 'T'}, {1026, 'E'}};
  return m;
}

// Name suffixes of the context menus, in the order the window makes them.
constexpr const char* kPopupNames[] = {
    "speichern",  "Eingaben",      "Modus",        "Ausdruck_1",     "Ausdruck_2",
    "Zwisch",     "turniern",      "datum",        "wettk",          "schiri",
    "aufsteiger", "absteiger",     "button_ausdr", "druck_ohne",     "druck_word",
    "Besonderheiten", "Nichtantreten", "Disquali", "Abbruch",        "Abzug",
};

// Makes one context menu per suffix in kPopupNames order. Every menu holds the same single
// 'Direkthilfe' item with kDirekthilfeId, so all twenty send one and the same command id.
std::vector<MenuResource> MakePopups() {
  std::vector<MenuResource> menus;
  for (const char* n : kPopupNames) {
    MenuResource m;
    m.name = std::string("ID_Form1_popup_") + n;
    // A context menu is the first submenu of its resource.
    m.items = {Submenu(n, {Item(kDirekthilfeId, "Direkthilfe")})};
    menus.push_back(std::move(m));
  }
  return menus;
}

}  // namespace

const MenuResource& Form1MenuBar() {
  static const MenuResource m = MakeMenuBar();
  return m;
}

const std::vector<MenuResource>& Form1PopupMenus() {
  static const std::vector<MenuResource> menus = MakePopups();
  return menus;
}

// Each hint holds an id, a position and a text. The first has id 0 and position 4, which in
// MakeMenuBar's order is the '&Besonderheiten' submenu whose commands its text names. The rest
// name a command id, with position -1.
const std::vector<MenuHint>& Form1MenuHints() {
  static const std::vector<MenuHint> hints = {
      {0, 4, "z.B. Turnierabbruch, Disqualifikation"},
      {1018, -1, "Mannschaft tritt nicht an"},
      {1019, -1, "Mannschaft wird disqulifiziert"},
      {1020, -1, "Vorzeitiges Turnierende"},
      {1021, -1, "Nachträglicher Spielpunktabzug"},
      {1026, -1, "Nur im Entwicklungsstatium"},
  };
  return hints;
}

}  // namespace pirol
