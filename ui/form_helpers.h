// What the generated form bases share: making and deleting their member
// objects, finding a control by dialog id, giving the controls what their
// dialog template and tooltip table say, making context menus whose one item
// asks for help, and the settings of an entry grid.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ui/ui.h"

namespace pirol {

template <class T>
void MakeMember(T*& p) {
  p = new T;
}

template <class T>
void FreeMember(T*& p) {
  delete p;
  p = nullptr;
}

using ControlList = std::vector<std::pair<int, WControl*>>;

inline WControl* FindControl(const ControlList& controls, int id) {
  for (const auto& [i, c] : controls)
    if (i == id) return c;
  return nullptr;
}

// The font, automatic size and name each control's template item gives it.
inline void ApplyDialogItems(const DialogTemplate& dialog, const ControlList& controls) {
  for (const DialogItem& item : dialog.items) {
    WControl* c = FindControl(controls, item.id);
    if (!c) continue;
    if (!item.font.empty()) c->SetFont(item.font);
    if (item.autoSize) {
      if (auto* label = dynamic_cast<WLabel*>(c)) label->SetAutoSize(true);
      if (auto* button = dynamic_cast<WButton*>(c)) button->SetAutoSize(true);
    }
    c->SetName(item.name);
  }
}

// Tooltips name their control; Tooltip has members control and tooltip.
template <class Tooltip>
void ApplyTooltips(const std::vector<Tooltip>& tooltips, const ControlList& controls) {
  for (const Tooltip& t : tooltips)
    for (const auto& [id, c] : controls)
      if (c->GetName() == t.control) c->SetToolTipText(t.tooltip);
}

// Makes each binding's context menu into its member of base and binds the
// menu's help item to the binding's handler of form. Binding has members
// menu (a member pointer of the base), resourceName and help.
template <class Bindings, class Base, class Form>
void MakeHelpPopups(const Bindings& bindings, Base* base, Form* form, int helpItemId) {
  for (const auto& p : bindings) {
    WPopupMenu* menu = new WPopupMenu(p.resourceName);
    base->*p.menu = menu;
    if (WMenuObject* item = menu->FindItem(helpItemId))
      item->AddEventHandler(ClickEvent, form, WHandler(p.help));
  }
}

// "Direkthilfe": helpFile becomes the application's help file, then each
// control in turn gets the context id and asks for the topic of that id.
inline void AskForContextHelp(const std::string& helpFile, std::initializer_list<WWindow*> controls,
                              int contextId) {
  WHelp::SetHelpFile(helpFile);
  for (WWindow* control : controls) {
    if (!control) continue;
    control->SetContextHelpId(contextId);
    control->ShowContextHelp();
  }
}

// An editable grid as the forms show it: column titles, no row titles,
// lines, resizable, range selection, Tab moving between cells.
inline void SetUpEntryGrid(WGrid* g, int columnWidth, int rowTitleWidth) {
  g->SetDefaultColumnWidth(columnWidth);
  g->SetDefaultRowHeight(24);
  g->SetColumnTitlesVisible(true);
  g->SetColumnTitleHeight(26);
  g->SetRowTitlesVisible(false);
  g->SetRowTitleWidth(rowTitleWidth);
  g->SetFullRowSelect(false);
  g->SetThumbTracking(false);
  g->SetRangeSelection(true);
  g->SetReadOnly(false);
  g->SetResizable(true, true);
  g->SetGridLines(true, true);
  g->SetTabMovesBetweenCells(true);
  g->SetSystemWindowBackground();
}

}  // namespace pirol
