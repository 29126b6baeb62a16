#include "ui/toolbar.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

#include "ui/internal.h"
#include "ui/standard_images.h"

namespace pirol {

namespace {

Qt::ToolBarArea Area(ToolbarDock side) {
  switch (side) {
    case ToolbarDock::Left: return Qt::LeftToolBarArea;
    case ToolbarDock::Top: return Qt::TopToolBarArea;
    case ToolbarDock::Right: return Qt::RightToolBarArea;
    case ToolbarDock::Bottom: return Qt::BottomToolBarArea;
  }
  return Qt::TopToolBarArea;
}

}  // namespace

WToolbar::~WToolbar() = default;

QToolBar* WToolbar::Bar() const { return qobject_cast<QToolBar*>(Widget()); }

bool WToolbar::Create(WForm* form) {
  if (IsValid() || !form || !form->MainWindow()) return false;
  QMainWindow* mw = form->MainWindow();
  auto* bar = new QToolBar(mw);
  bar->setIconSize(QSize(24, 24));
  bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  bar->setMovable(false);
  bar->setFloatable(false);
  mw->addToolBar(Qt::TopToolBarArea, bar);
  Attach(bar, form, 0);
  bar->show();
  return true;
}

void WToolbar::SetDockable(bool on) {
  if (QToolBar* b = Bar()) {
    b->setMovable(on);
    b->setFloatable(on);
  }
}

void WToolbar::Dock(ToolbarDock side) {
  QToolBar* b = Bar();
  auto* mw = b ? qobject_cast<QMainWindow*>(b->parentWidget()) : nullptr;
  if (!mw) return;
  mw->addToolBar(Area(side), b);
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
  QObject::connect(a, &QAction::triggered, bridge, [bridge, commandId] {
    if (auto* t = dynamic_cast<WToolbar*>(bridge->owner)) t->PressButton(commandId);
  });
  if (QWidget* w = b->widgetForAction(a)) w->setFixedSize(31, 30);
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
  if (form) formLife_ = form->LifeToken();
  if (toolbar) toolbarLife_ = toolbar->LifeToken();
  for (const ToolbarCommandEntry* e = table; e && e->handler; ++e) entries_.push_back(*e);
  if (toolbar) toolbar->AddEventHandler(ClickEvent, this, WHandler(&WToolbarData::Dispatch));
}

WToolbarData::~WToolbarData() {
  if (toolbar_ && !toolbarLife_.expired())
    toolbar_->RemoveEventHandler(ClickEvent, this, WHandler(&WToolbarData::Dispatch));
}

bool WToolbarData::Load(const std::string& resourceName) {
  if (!toolbar_ || toolbarLife_.expired()) return false;
  const ToolbarResource* r = FindToolbarResource(resourceName);
  if (!r) return false;
  for (const ToolbarButtonResource& b : r->buttons) {
    if (b.commandId == 0) toolbar_->AddSeparator();
    else toolbar_->AddButton(b.commandId, b.image, b.tooltip);
  }
  return true;
}

bool WToolbarData::Dispatch(WObject* source, WEventData* data) {
  if (!data || !form_ || formLife_.expired()) return false;
  for (const ToolbarCommandEntry& e : entries_)
    if (e.event == data->event && e.buttonId == data->commandId)
      return (form_->*e.handler)(source, data);
  return false;
}

}  // namespace pirol
