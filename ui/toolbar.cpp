/*
 * Places a QToolBar either across the top band of the form's client area, where a TopEdgeKeeper
 * keeps it stretched, or in the form's QMainWindow dock areas once it is made dockable or docked.
 * Each button is a QAction whose triggered signal, through the window bridge, calls PressButton.
 * PressButton raises ClickEvent with the command id, but only for ids recorded in buttons_.
 * WToolbarData copies a handler table, hooks its Dispatch to that ClickEvent and calls the
 * matching member handler on the form. Each side checks the other's life token before using it.
 */
#include "ui/toolbar.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

#include "ui/internal.h"
#include "ui/standard_images.h"

namespace pirol {

namespace {

// Any value outside the enum docks at the top.
Qt::ToolBarArea Area(ToolbarDock side) {
  switch (side) {
    case ToolbarDock::Left: return Qt::LeftToolBarArea;
    case ToolbarDock::Top: return Qt::TopToolBarArea;
    case ToolbarDock::Right: return Qt::RightToolBarArea;
    case ToolbarDock::Bottom: return Qt::BottomToolBarArea;
  }
  return Qt::TopToolBarArea;
}

// Keeps a toolbar that lies in a client area across the area's top edge,
// as wide as the area and as high as its buttons need.
class TopEdgeKeeper : public QObject {
 public:
  // Parented to the bar, so it goes when the bar goes. It fits the bar at once, so the geometry is
  // right before the first event arrives. Both pointers are QPointers because either widget may be
  // deleted first.
  TopEdgeKeeper(QToolBar* bar, QWidget* area) : QObject(bar), bar_(bar), area_(area) {
    area->installEventFilter(this);
    bar->installEventFilter(this);
    Fit();
  }
  ~TopEdgeKeeper() override {
    // Filters are removed only from widgets that still exist.
    if (area_) area_->removeEventFilter(this);
    if (bar_) bar_->removeEventFilter(this);
  }
  void Fit() {
    // Full width at the top, with the hinted height: an area 640 wide and a hint of 38 give (0, 0,
    // 640, 38).
    if (bar_ && area_) bar_->setGeometry(0, 0, area_->width(), bar_->sizeHint().height());
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool resized = watched == area_ && event->type() == QEvent::Resize;
    const bool relaid = watched == bar_ && event->type() == QEvent::LayoutRequest;
    if (resized || relaid) Fit();
    // Returns false, so every event still reaches its target.
    return false;
  }

 private:
  QPointer<QToolBar> bar_;
  QPointer<QWidget> area_;
};

}  // namespace

// data() is null once the keeper has gone with its bar, and deleting null does nothing.
WToolbar::~WToolbar() { delete edgeKeeper_.data(); }

QToolBar* WToolbar::Bar() const { return qobject_cast<QToolBar*>(Widget()); }

// Fails when the toolbar already exists or the form lacks a main window or client area. The bar
// stays fixed until SetDockable(true).
bool WToolbar::Create(WForm* form) {
  if (IsValid() || !form || !form->MainWindow() || !form->ClientArea()) return false;
  mainWindow_ = form->MainWindow();
  clientArea_ = form->ClientArea();
  auto* bar = new QToolBar(clientArea_);
  bar->setIconSize(QSize(24, 24));
  bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  bar->setMovable(false);
  bar->setFloatable(false);
  Attach(bar, form, 0);
  LayInClientArea();
  return true;
}

void WToolbar::LayInClientArea() {
  QToolBar* b = Bar();
  if (!b || !clientArea_) return;
  // If it sits in a dock area, it is taken out first; otherwise the main window would keep laying
  // it out.
  if (mainWindow_ && mainWindow_->toolBarArea(b) != Qt::NoToolBarArea) mainWindow_->removeToolBar(b);
  if (b->parentWidget() != clientArea_) b->setParent(clientArea_);
  b->setOrientation(Qt::Horizontal);
  // Created only once. Undock deletes it, and the QPointer then reads null, so a later call here
  // makes a new one.
  if (!edgeKeeper_) edgeKeeper_ = new TopEdgeKeeper(b, clientArea_);
  // Over the controls of the area, as a child window made after them.
  b->raise();
  b->show();
}

void WToolbar::Undock() {
  // Without its keeper the bar is no longer stretched across the client area.
  delete edgeKeeper_.data();
}

void WToolbar::SetDockable(bool on) {
  QToolBar* b = Bar();
  if (!b) return;
  b->setMovable(on);
  b->setFloatable(on);
  // Switching off always brings the bar back into the client area, even from a dock. Switching on
  // moves it to the top dock only when it is not docked already, so a bar docked at another edge
  // stays there.
  if (!on) {
    LayInClientArea();
  } else if (mainWindow_ && mainWindow_->toolBarArea(b) == Qt::NoToolBarArea) {
    Undock();
    mainWindow_->addToolBar(Qt::TopToolBarArea, b);
    b->show();
  }
}

void WToolbar::Dock(ToolbarDock side) {
  QToolBar* b = Bar();
  if (!b || !mainWindow_) return;
  // The keeper goes first, so it stops resizing the bar once the main window lays it out.
  Undock();
  mainWindow_->addToolBar(Area(side), b);
  b->show();
}

void WToolbar::SetFloatingCaption(const std::string& text) {
  if (QToolBar* b = Bar()) b->setWindowTitle(QString::fromStdString(text));
}

void WToolbar::AddButton(int commandId, const std::string& image, const std::string& tooltip) {
  QToolBar* b = Bar();
  if (!b) return;
  QAction* a = b->addAction(StandardToolbarIcon(image), QString());
  a->setToolTip(QString::fromStdString(tooltip));
  a->setData(commandId);
  WindowBridge* bridge = bridge_.data();
  // The owner is looked up when the button fires, so after Detach (owner null) a press does
  // nothing. The connection ends when the bridge is deleted.
  QObject::connect(a, &QAction::triggered, bridge, [bridge, commandId] {
    if (auto* t = dynamic_cast<WToolbar*>(bridge->owner)) t->PressButton(commandId);
  });
  if (QWidget* w = b->widgetForAction(a)) w->setFixedSize(31, 30);
  // Ids may repeat; GetButtonTooltip returns the tooltip of the first match.
  buttons_.push_back({commandId, tooltip});
}

void WToolbar::AddSeparator() {
  if (QToolBar* b = Bar()) b->addSeparator();
}

void WToolbar::RemoveAllButtons() {
  if (QToolBar* b = Bar()) b->clear();
  buttons_.clear();
}

std::string WToolbar::GetButtonTooltip(int commandId) const {
  for (const Button& b : buttons_)
    if (b.commandId == commandId) return b.tooltip;
  return {};
}

bool WToolbar::PressButton(int commandId) {
  bool known = false;
  // Only ids added through AddButton can be pressed; any other id returns false without an event.
  for (const Button& b : buttons_) known = known || b.commandId == commandId;
  if (!known) return false;
  WEventData d;
  d.commandId = commandId;
  return RaiseFromUser(this, ClickEvent, &d);
}

void WToolbar::Refresh() {
  if (QToolBar* b = Bar()) b->updateGeometry();
}

// ---- WToolbarData ----------------------------------------------------------

WToolbarData::WToolbarData(const ToolbarCommandEntry* table, WObject* form, WToolbar* toolbar)
    : form_(form), toolbar_(toolbar) {
  // The life tokens let later calls tell whether the form or the toolbar was destroyed since.
  if (form) formLife_ = form->LifeToken();
  if (toolbar) toolbarLife_ = toolbar->LifeToken();
  // Entries are copied up to the first one with a null handler; a null table gives none.
  for (const ToolbarCommandEntry* e = table; e && e->handler; ++e) entries_.push_back(*e);
  if (toolbar) toolbar->AddEventHandler(ClickEvent, this, WHandler(&WToolbarData::Dispatch));
}

WToolbarData::~WToolbarData() {
  // The handler is unhooked only from a toolbar that still exists.
  if (toolbar_ && !toolbarLife_.expired())
    toolbar_->RemoveEventHandler(ClickEvent, this, WHandler(&WToolbarData::Dispatch));
}

bool WToolbarData::Load(const std::string& resourceName) {
  if (!toolbar_ || toolbarLife_.expired()) return false;
  const ToolbarResource* r = FindToolbarResource(resourceName);
  if (!r) return false;
  for (const ToolbarButtonResource& b : r->buttons) {
    // Command id 0 marks a separator in the description.
    if (b.commandId == 0) toolbar_->AddSeparator();
    else toolbar_->AddButton(b.commandId, b.image, b.tooltip);
  }
  return true;
}

bool WToolbarData::Dispatch(WObject* source, WEventData* data) {
  if (!data || !form_ || formLife_.expired()) return false;
  // The first entry matching both the event and the command id wins, and its member handler is
  // called on form.
  for (const ToolbarCommandEntry& e : entries_)
    if (e.event == data->event && e.buttonId == data->commandId)
      return (form_->*e.handler)(source, data);
  return false;
}

}  // namespace pirol
