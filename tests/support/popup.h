// Context menus as a user meets them: a right click on a widget opens the
// menu attached to it, and a mouse click picks one of its items.
#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPoint>
#include <QTest>
#include <QWidget>

#include "ui/menu.h"

namespace pirol {

// The context menu the right click at `at` opened; null when none opened.
inline WPopupMenu* RightClick(QWidget* widget, QPoint at = QPoint(2, 2)) {
  WPopupMenu* before = WPopupMenu::LastShown();
  if (before && before->Menu()) before->Menu()->close();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &event);
  WPopupMenu* shown = WPopupMenu::LastShown();
  return shown && shown->IsShown() ? shown : nullptr;
}

// Clicks the item with commandId of an open context menu with the left
// mouse button; false when the menu is not open or has no such item.
inline bool ClickPopupItem(WPopupMenu* popup, int commandId) {
  if (!popup || !popup->IsShown()) return false;
  WMenuObject* item = popup->FindItem(commandId);
  if (!item || !item->Action()) return false;
  QMenu* menu = popup->Menu();
  const QRect where = menu->actionGeometry(item->Action());
  if (where.isEmpty()) return false;
  QTest::mouseMove(menu, where.center());
  QTest::mouseClick(menu, Qt::LeftButton, {}, where.center());
  QApplication::processEvents();
  return true;
}

}  // namespace pirol
