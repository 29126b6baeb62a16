// Menus, context menus and toolbar buttons driven as a user drives them:
// through Qt's own menu bar, popups and tool buttons with QTest key and mouse
// events, so that a command runs inside the popup's own event.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QWidget>
#include <QWindow>

namespace pirol::testing {

inline QMenu* OpenPopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

inline QAction* ActionNamed(QWidget* owner, const QString& text) {
  for (QAction* a : owner->actions())
    if (a->text() == text) return a;
  return nullptr;
}

// Alt with the menu's letter opens it (from the focused widget of the active
// window); the item's letter chooses.
inline void ChooseByKeys(Qt::Key menuLetter, Qt::Key itemLetter) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr) << "no widget has the focus";
  QTest::keyClick(focus, menuLetter, Qt::AltModifier);
  QMenu* popup = OpenPopup();
  ASSERT_NE(popup, nullptr) << "no menu opened";
  QTest::keyClick(popup, itemLetter);
}

// Opens a menu of the bar by a click on its title.
inline QMenu* OpenByMouse(QMenuBar* bar, const QString& menuText) {
  QAction* title = ActionNamed(bar, menuText);
  if (!title) return nullptr;
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
  return OpenPopup();
}

inline void ClickItem(QMenu* popup, const QString& itemText) {
  ASSERT_NE(popup, nullptr) << "no menu opened";
  QAction* item = ActionNamed(popup, itemText);
  ASSERT_NE(item, nullptr) << itemText.toStdString();
  QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(item).center());
}

inline void ChooseByMouse(QMenuBar* bar, const QString& menuText, const QString& itemText) {
  QMenu* popup = OpenByMouse(bar, menuText);
  ASSERT_NE(popup, nullptr) << menuText.toStdString();
  ClickItem(popup, itemText);
}

// A right click at a point of target, through its window as the platform
// delivers it, then a click on the item of the context menu that opens.
inline void ChooseFromContextMenu(QWidget* target, QPoint at, const QString& itemText) {
  QWidget* window = target->window();
  QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, target->mapTo(window, at));
  ClickItem(OpenPopup(), itemText);
}

inline void ClickToolbarButton(QToolBar* bar, int index) {
  ASSERT_LT(index, bar->actions().size());
  QTest::mouseClick(bar->widgetForAction(bar->actions().at(index)), Qt::LeftButton);
}

}  // namespace pirol::testing
