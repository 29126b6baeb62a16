// Menu bars and context menus made from menu resources. Every item is an
// event generator: choosing it raises ClickEvent on the item, highlighting
// it SelectEvent; a menu about to open raises InitPopupMenuEvent on its
// menu object. An inactive item delivers nothing, neither by mouse nor by
// its accelerator key.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "ui/core/events.h"
#include "ui/core/resource_types.h"


namespace pirol {

class WForm;

class WMenuObject : public WEventGenerator {
 public:
  ~WMenuObject() override;

  int GetId() const { return id_; }
  const std::string& GetText() const { return text_; }
  bool IsSeparator() const { return separator_; }
  bool IsSubmenu() const { return !children_.empty() || menu_ != nullptr; }

  // Stored with the item; nothing shows it.
  void SetHint(const std::string& hint) { hint_ = hint; }
  const std::string& GetHint() const { return hint_; }

  // An inactive item is drawn like the others but cannot be chosen.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }

  // The item with command id, searching submenus; null when none.
  WMenuObject* FindItem(int commandId);
  // The item at position (separators count); null outside.
  WMenuObject* GetItemAt(int position);
  int GetItemCount() const { return static_cast<int>(children_.size()); }

  // Chooses the item as the user does: ClickEvent when it is enabled.
  // Returns whether a handler handled it.
  bool Choose();

  QAction* Action() const { return action_.data(); }
  QMenu* Menu() const { return menu_.data(); }

 protected:
  WMenuObject() = default;
  void Build(const MenuItemResource& item, QMenu* into, QWidget* menuParent);
  void BuildChildren(const std::vector<MenuItemResource>& items, QMenu* into, QWidget* menuParent);
  void Connect();
  // Shows enabled_ on the Qt action: an inactive command looks like the
  // others and delivers nothing; an inactive submenu is greyed.
  void ShowState();

  int id_ = 0;
  std::string text_;
  std::string hint_;
  bool separator_ = false;
  bool enabled_ = true;
  std::vector<std::unique_ptr<WMenuObject>> children_;
  QPointer<QAction> action_;
  QPointer<QMenu> menu_;
};

// A menu bar with the accelerator table of the same name.
class WMenu : public WMenuObject {
 public:
  WMenu() = default;
  explicit WMenu(const std::string& resourceName) { Load(resourceName); }
  ~WMenu() override;
  // False when the resource does not exist.
  bool Load(const std::string& resourceName);
  bool IsLoaded() const { return bar_ != nullptr; }
  const std::vector<AcceleratorResource>& Accelerators() const { return accelerators_; }
  // The item the accelerator Ctrl+key names, when it is enabled; null otherwise.
  WMenuObject* AcceleratorItem(char key);
  // Runs the accelerator Ctrl+key; true when it named an item (even an
  // inactive one, which then delivers nothing).
  bool TranslateAccelerator(char key);
  QMenuBar* Bar() const { return bar_.data(); }

 private:
  QPointer<QMenuBar> bar_;
  std::vector<AcceleratorResource> accelerators_;
};

// A context menu: the first submenu of its resource.
class WPopupMenu : public WMenuObject {
 public:
  WPopupMenu() = default;
  explicit WPopupMenu(const std::string& resourceName) { Load(resourceName); }
  ~WPopupMenu() override;
  bool Load(const std::string& resourceName);
  bool IsLoaded() const { return menu_ != nullptr; }
  const std::string& GetResourceName() const { return resourceName_; }
  // Opens the menu at a global screen position, without waiting for it.
  void Show(int globalX, int globalY);
  bool IsShown() const;

  // The popup menu shown last (null when it no longer exists), for tests.
  static WPopupMenu* LastShown();

 private:
  std::string resourceName_;
};

}  // namespace pirol
