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

// Keys and clicks go to the window, as the platform delivers them: Qt then
// goes on using the receiving widget after its handler has returned.
inline void PressKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QTest::keyClick(w->window()->windowHandle(), key, mods);
}
inline void Click(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  QWidget* window = w->window();
  QTest::mouseClick(window->windowHandle(), button, {}, w->mapTo(window, at));
}

// Alt with the menu's letter opens it (in the active window); the item's
// letter chooses.
inline void ChooseByKeys(Qt::Key menuLetter, Qt::Key itemLetter) {
  QWidget* active = QApplication::activeWindow();
  ASSERT_NE(active, nullptr) << "no active window";
  PressKey(active, menuLetter, Qt::AltModifier);
  QMenu* popup = OpenPopup();
  ASSERT_NE(popup, nullptr) << "no menu opened";
  PressKey(popup, itemLetter);
}

// Opens a menu of the bar by a click on its title.
inline QMenu* OpenByMouse(QMenuBar* bar, const QString& menuText) {
  QAction* title = ActionNamed(bar, menuText);
  if (!title) return nullptr;
  Click(bar, bar->actionGeometry(title).center());
  return OpenPopup();
}

inline void ClickItem(QMenu* popup, const QString& itemText) {
  ASSERT_NE(popup, nullptr) << "no menu opened";
  QAction* item = ActionNamed(popup, itemText);
  ASSERT_NE(item, nullptr) << itemText.toStdString();
  Click(popup, popup->actionGeometry(item).center());
}

inline void ChooseByMouse(QMenuBar* bar, const QString& menuText, const QString& itemText) {
  QMenu* popup = OpenByMouse(bar, menuText);
  ASSERT_NE(popup, nullptr) << menuText.toStdString();
  ClickItem(popup, itemText);
}

// A right click at a point of target, through its window as the platform
// delivers it, then a click on the item of the context menu that opens.
inline void ChooseFromContextMenu(QWidget* target, QPoint at, const QString& itemText) {
  Click(target, at, Qt::RightButton);
  ClickItem(OpenPopup(), itemText);
}

inline void ClickToolbarButton(QToolBar* bar, int index) {
  ASSERT_LT(index, bar->actions().size());
  QWidget* button = bar->widgetForAction(bar->actions().at(index));
  Click(button, button->rect().center());
}

}  // namespace pirol::testing
