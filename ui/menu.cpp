/*
 * Builds Qt menu bars and context menus from menu resources and turns their Qt signals into
 * ClickEvent, SelectEvent and InitPopupMenuEvent on WMenuObject trees. Build creates each item's
 * QAction, or a QMenu for an item with children, and recurses through BuildChildren, so children_
 * follows resource order. An inactive command keeps its action enabled and carries a property
 * instead. An event filter installed once per QMenu swallows clicks and keys aimed at such items.
 * Every signal lambda checks a weak life token, so signals that arrive after the object's token
 * has expired do nothing. Two function-local statics remember the popup shown last.
 */
#include "ui/menu.h"

#include <cctype>

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include "ui/application.h"
#include "ui/controls.h"
#include "ui/internal.h"

namespace pirol {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

// An inactive command item is drawn like the others; its action stays enabled
// and carries this mark, and nothing it does reaches a handler.
constexpr char kInactive[] = "pirolInactive";

// A null action, such as a click outside every item, counts as active, so the event passes on to
// Qt.
bool IsInactive(const QAction* a) { return a && a->property(kInactive).toBool(); }

// Keeps a menu open, as the platform does, when the user clicks an inactive
// item or presses Enter or the item's letter on it.
class InactiveItemFilter : public QObject {
 public:
  using QObject::QObject;
  // Returning true swallows the event, so Qt neither triggers the item nor closes the menu; false
  // hands it to QMenu unchanged.
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* menu = qobject_cast<QMenu*>(watched);
    if (!menu) return false;
    if (event->type() == QEvent::MouseButtonRelease) {
      auto* e = static_cast<QMouseEvent*>(event);
      return IsInactive(menu->actionAt(e->position().toPoint()));
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* e = static_cast<QKeyEvent*>(event);
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space)
      return IsInactive(menu->activeAction());
    // Only a single character typed without Ctrl or Alt is taken as an item's letter; "F" becomes
    // "f" so case does not matter.
    const QString typed = e->text().toLower();
    if (typed.size() != 1 || e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    // The letter only of inactive items does nothing.
    bool inactiveHit = false;
    // The key is swallowed only when every item with that letter is inactive: with an inactive
    // "&File" and an active "&Find", typing f reaches Find and returns false there.
    for (QAction* a : menu->actions()) {
      const QString text = a->text();
      const qsizetype amp = text.indexOf('&');
      // The letter is the character after the first '&'; text without one, or ending in '&', has
      // no letter.
      if (amp < 0 || amp + 1 >= text.size() || text.at(amp + 1).toLower() != typed.at(0)) continue;
      if (!IsInactive(a)) return false;
      inactiveHit = true;
    }
    return inactiveHit;
  }
};

// Build calls this for every item added to a menu; the property keeps it to one filter per menu,
// and the filter's parent is the menu.
void GuardInactiveItems(QMenu* menu) {
  constexpr char kGuarded[] = "pirolGuarded";
  if (!menu || menu->property(kGuarded).toBool()) return;
  menu->setProperty(kGuarded, true);
  menu->installEventFilter(new InactiveItemFilter(menu));
}

// Show stores the pointer and the life token together; LastShown trusts the pointer only while
// that token is alive.
WPopupMenu*& LastPopup() {
  static WPopupMenu* last = nullptr;
  return last;
}
std::weak_ptr<const char>& LastPopupLife() {
  static std::weak_ptr<const char> life;
  return life;
}
}  // namespace

// The actions belong to their Qt menus; the connections check the life token.
WMenuObject::~WMenuObject() = default;

void WMenuObject::SetEnabled(bool enabled) {
  enabled_ = enabled;
  ShowState();
}

// Separators and objects without an action have no state to show.
void WMenuObject::ShowState() {
  if (!action_ || separator_) return;
  if (menu_) {
    // A whole menu cannot be kept from opening otherwise.
    action_->setEnabled(enabled_);
    return;
  }
  // A command stays enabled so Qt draws it like the others; the filter reads the property.
  action_->setEnabled(true);
  action_->setProperty(kInactive, !enabled_);
}

// Searches depth first, each child before its own descendants, so the first match wins among
// duplicate ids; submenu entries never match.
WMenuObject* WMenuObject::FindItem(int commandId) {
  for (auto& child : children_) {
    if (!child->IsSeparator() && !child->IsSubmenu() && child->id_ == commandId) return child.get();
    if (WMenuObject* found = child->FindItem(commandId)) return found;
  }
  return nullptr;
}

WMenuObject* WMenuObject::GetItemAt(int position) {
  if (position < 0 || position >= static_cast<int>(children_.size())) return nullptr;
  return children_[static_cast<std::size_t>(position)].get();
}

// The rich text boxes are refreshed after the event whether or not a handler took it.
bool WMenuObject::Choose() {
  if (!enabled_ || separator_ || IsSubmenu()) return false;
  WEventData d;
  d.commandId = id_;
  const bool handled = FireEvent(ClickEvent, &d);
  WRichTextBox::RefreshAll();
  return handled;
}

// Each lambda holds a weak copy of the life token; once it expires, signals still wired to this
// object are ignored.
void WMenuObject::Connect() {
  const std::weak_ptr<const char> life = LifeToken();
  if (menu_) {
    QObject::connect(menu_.data(), &QMenu::aboutToShow, [this, life] {
      if (!life.expired()) FireEvent(InitPopupMenuEvent);
    });
  } else if (action_ && !separator_) {
    // Choose checks enabled_ again, so a triggered inactive action still delivers nothing.
    QObject::connect(action_.data(), &QAction::triggered, [this, life] {
      if (!life.expired()) Choose();
    });
    // Hovering raises SelectEvent with the command id even on inactive items.
    QObject::connect(action_.data(), &QAction::hovered, [this, life] {
      if (life.expired()) return;
      WEventData d;
      d.commandId = id_;
      FireEvent(SelectEvent, &d);
    });
  }
}

// The item's action is parented to menuParent and appended, so Qt owns it and its position matches
// this object's index in the parent's children_.
void WMenuObject::Build(const MenuItemResource& item, QMenu* into, QWidget* menuParent) {
  id_ = item.id;
  text_ = item.text;
  separator_ = item.separator;
  enabled_ = !item.inactive;
  (void)into;
  if (separator_) {
    action_ = new QAction(menuParent);
    action_->setSeparator(true);
  } else if (!item.children.empty()) {
    menu_ = new QMenu(Q(item.text), menuParent);
    action_ = menu_->menuAction();
    // The children's actions are parented to the new submenu.
    BuildChildren(item.children, menu_, menu_);
  } else {
    action_ = new QAction(Q(item.text), menuParent);
  }
  menuParent->addAction(action_);
  ShowState();
  // For a menu bar the cast gives null and no filter is installed.
  GuardInactiveItems(qobject_cast<QMenu*>(menuParent));
  Connect();
}

void WMenuObject::BuildChildren(const std::vector<MenuItemResource>& items, QMenu* into,
                                QWidget* menuParent) {
  for (const MenuItemResource& item : items) {
    auto child = std::unique_ptr<WMenuObject>(new WMenuObject);
    child->Build(item, into, menuParent);
    children_.push_back(std::move(child));
  }
}

// ---- WMenu -----------------------------------------------------------------

WMenu::~WMenu() {
  children_.clear();
  // The bar's menus leave it along with the bar.
  DisposeLater(bar_.data());
}

bool WMenu::Load(const std::string& resourceName) {
  // A menu loads once; a loaded one returns false.
  if (bar_) return false;
  const MenuResource* r = FindMenuResource(resourceName);
  if (!r) return false;
  EnsureQtApplication();
  bar_ = new QMenuBar;
  text_ = r->name;
  BuildChildren(r->items, nullptr, bar_);
  accelerators_ = r->accelerators;
  return true;
}

WMenuObject* WMenu::AcceleratorItem(char key) {
  // The key is widened through unsigned char before toupper, so 'n' and 'N' match; only the first
  // table entry with that key is looked at.
  const char k = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  for (const AcceleratorResource& a : accelerators_) {
    if (std::toupper(static_cast<unsigned char>(a.key)) != k) continue;
    WMenuObject* item = FindItem(a.commandId);
    return item && item->IsEnabled() ? item : nullptr;
  }
  return nullptr;
}

// Unlike AcceleratorItem, it returns true once the key is in the table: an accelerator for an
// inactive Save consumes the key and fires nothing.
bool WMenu::TranslateAccelerator(char key) {
  const char k = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  for (const AcceleratorResource& a : accelerators_) {
    if (std::toupper(static_cast<unsigned char>(a.key)) != k) continue;
    // An inactive item takes its key and delivers nothing.
    if (WMenuObject* item = FindItem(a.commandId); item && item->IsEnabled()) item->Choose();
    return true;
  }
  return false;
}

// ---- WPopupMenu ------------------------------------------------------------

WPopupMenu::~WPopupMenu() {
  // Signals are cut before disposal, so no lambda capturing this runs while the QMenu lives on.
  if (LastPopup() == this) LastPopup() = nullptr;
  children_.clear();
  QMenu* m = menu_.data();
  if (m) m->disconnect();
  menu_ = nullptr;
  DisposeLater(m);
}

bool WPopupMenu::Load(const std::string& resourceName) {
  if (menu_) return false;
  const MenuResource* r = FindMenuResource(resourceName);
  if (!r) return false;
  const MenuItemResource* sub = nullptr;
  // Only the first top-level item with children counts; without one nothing is built and Load
  // returns false.
  for (const MenuItemResource& item : r->items)
    if (!item.children.empty()) {
      sub = &item;
      break;
    }
  if (!sub) return false;
  EnsureQtApplication();
  resourceName_ = resourceName;
  text_ = sub->text;
  menu_ = new QMenu(Q(sub->text));
  BuildChildren(sub->children, menu_, menu_);
  Connect();
  const std::weak_ptr<const char> life = LifeToken();
  // Any hover also raises SelectEvent, with no command id, on the popup object itself.
  QObject::connect(menu_.data(), &QMenu::hovered, [this, life] {
    if (!life.expired()) FireEvent(SelectEvent);
  });
  return true;
}

void WPopupMenu::Show(int globalX, int globalY) {
  if (!menu_) return;
  LastPopup() = this;
  LastPopupLife() = LifeToken();
  // popup returns at once; the menu stays open after Show returns.
  menu_->popup(QPoint(globalX, globalY));
}

bool WPopupMenu::IsShown() const { return menu_ && menu_->isVisible(); }

WPopupMenu* WPopupMenu::LastShown() {
  return LastPopupLife().expired() ? nullptr : LastPopup();
}

}  // namespace pirol
