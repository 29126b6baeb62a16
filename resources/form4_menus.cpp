// The teams form's eight context menus and their registration.
#include "resources/form4_resources.h"

namespace pirol {

namespace {

struct PopupRow {
  const char* suffix;
  const char* helpText;
};

// The player boxes' menu is spelled differently from the others, and stays so.
constexpr PopupRow kPopups[] = {
    {"startnummer", "Direkthilfe"}, {"vereinsname", "Direkthilfe"},
    {"spielfuehrer", "Direkthilfe"}, {"spieler", "Direkhilfe"},
    {"list_mannsch", "Direkthilfe"}, {"ok_mannsch", "Direkthilfe"},
    {"ok_mannsch_sp", "Direkthilfe"}, {"mannsch_abbr", "Direkthilfe"},
};

std::vector<MenuResource> MakePopups() {
  std::vector<MenuResource> menus;
  for (const PopupRow& p : kPopups) {
    MenuItemResource item;
    item.id = kForm4HelpItemId;
    item.text = p.helpText;
    // A context menu is the first submenu of its resource.
    MenuItemResource sub;
    sub.text = p.suffix;
    sub.children = {item};
    MenuResource m;
    m.name = std::string("ID_Form4_popup_") + p.suffix;
    m.items = {sub};
    menus.push_back(std::move(m));
  }
  return menus;
}

}  // namespace

const std::vector<MenuResource>& Form4PopupMenus() {
  static const std::vector<MenuResource> menus = MakePopups();
  return menus;
}

void RegisterForm4Resources() {
  if (!FindDialogTemplate(kForm4Dialog)) RegisterDialogTemplate(&Form4DialogTemplate());
  for (const MenuResource& m : Form4PopupMenus())
    if (!FindMenuResource(m.name)) RegisterMenuResource(&m);
}

}  // namespace pirol
