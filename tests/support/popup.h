// Context menus of the window layer driven as a user drives them (through
// menu_driving.h): a right click opens the menu attached to what is under
// the mouse, a click picks one of its items by command id.
#pragma once

#include <QApplication>
#include <QMenu>
#include <QPoint>
#include <QString>
#include <QWidget>

#include "support/menu_driving.h"
#include "ui/menu.h"

namespace pirol {

// The context menu that a right click at `at` of widget opened; null when none did.
inline WPopupMenu* RightClick(QWidget* widget, QPoint at = QPoint(2, 2)) {
  if (QMenu* open = testing::OpenPopup()) open->close();
  testing::Click(widget, at, Qt::RightButton);
  WPopupMenu* shown = WPopupMenu::LastShown();
  return testing::OpenPopup() && shown && shown->IsShown() ? shown : nullptr;
}

// Clicks the item with commandId of the open context menu; false when the
// menu is not open or has no such item.
inline bool ClickPopupItem(WPopupMenu* popup, int commandId) {
  if (!popup || !popup->IsShown()) return false;
  WMenuObject* item = popup->FindItem(commandId);
  if (!item || !item->Action()) return false;
  testing::ClickItem(popup->Menu(), item->Action()->text());
  QApplication::processEvents();
  return true;
}

}  // namespace pirol
