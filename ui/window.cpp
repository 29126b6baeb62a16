/*
 * The base window wrapper, the form window and the Qt plumbing between them. A WWindow holds a
 * QPointer to its widget and a WindowBridge filter that turns focus and context-menu events into
 * library events. WForm builds a FormWindow, a QMainWindow, from a dialog template, makes the
 * controls in its central client widget, fires CreateEvent and shows the window. Closing goes
 * through the form: FormWindow ignores Qt's close and asks the form, which raises CloseEvent and
 * destroys itself unless a handler takes the event. An application-wide KeyFilter takes
 * accelerators, Escape and stray Alt keys before the controls see them. Weak life tokens detect
 * objects deleted inside handlers.
 */
#include "ui/window.h"

#include <algorithm>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>

#include "ui/application.h"
#include "ui/controls.h"
#include "ui/core/dialogs.h"
#include "ui/core/layout_units.h"
#include "ui/font.h"
#include "ui/internal.h"
#include "ui/menu.h"

namespace pirol {

namespace {

// Each WForm adds itself on construction and removes itself on destruction; DestroyWindow searches
// it for owned forms.
std::vector<WForm*>& Forms() {
  static std::vector<WForm*> forms;
  return forms;
}

// Null until SetIconProvider is called; SetIcon(int) does nothing while it is null.
IconProvider& Icons() {
  static IconProvider provider = nullptr;
  return provider;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void SetIconProvider(IconProvider provider) { Icons() = provider; }
const std::vector<WForm*>& AllForms() { return Forms(); }

// ---- bridge ----------------------------------------------------------------

bool RaiseFromUser(WWindow* window, int event, WEventData* data) {
  // Every rich text box is refreshed after the event, whatever it returned; the event's result is
  // passed back unchanged.
  const bool handled = window->Raise(event, data);
  WRichTextBox::RefreshAll();
  return handled;
}

bool WindowBridge::eventFilter(QObject* watched, QEvent* event) {
  // After Detach the owner is null and the bridge lets every event pass.
  if (!owner) return false;
  switch (event->type()) {
    case QEvent::FocusIn:
      // Focus is reported but not consumed, so the widget still takes it.
      RaiseFromUser(owner, GotFocusEvent);
      return false;
    case QEvent::ContextMenu: {
      WPopupMenu* popup = owner->GetPopupMenu();
      // Without a loaded popup the event passes on. During the form's destruction it is swallowed
      // without showing anything.
      if (!popup || !popup->IsLoaded()) return false;
      if (WForm* f = owner->GetForm(); f && f->IsDestroying()) return true;
      auto* e = static_cast<QContextMenuEvent*>(event);
      popup->Show(e->globalPos().x(), e->globalPos().y());
      return true;
    }
    default:
      break;
  }
  (void)watched;
  return false;
}

// ---- form window -----------------------------------------------------------

FormWindow::FormWindow(WForm* f, QWidget* parent) : QMainWindow(parent, Qt::Window), form(f) {}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The form decides; the window is destroyed through it, never by Qt.
  event->ignore();
  if (form) form->HandleCloseRequest();
}

// Null when the top-level window is not a FormWindow, or once DestroyWindow has cleared its form.
WForm* FormOfWidget(QWidget* widget) {
  if (!widget) return nullptr;
  auto* fw = dynamic_cast<FormWindow*>(widget->window());
  return fw ? fw->form : nullptr;
}

namespace {

// Accelerator keys of the active form's menu, Escape of a dialog form and
// Alt with a letter that is no mnemonic, taken before the focused control
// sees the key, as the message loop does.
class KeyFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys go untouched while a popup or modal window is active, or when the widget has no form or
    // its form is being destroyed.
    if (!widget || QApplication::activePopupWidget() || QApplication::activeModalWidget())
      return false;
    WForm* form = FormOfWidget(widget);
    if (!form || form->IsDestroying()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is dropped, so the same keys from the keypad match.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    // Only Ctrl with a letter and no other modifier: Qt::Key_S gives 'S'. The key is consumed only
    // when the menu translates it; otherwise the control receives it.
    if (mods == Qt::ControlModifier && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z) {
      WMenu* menu = form->GetMenu();
      const char letter = static_cast<char>('A' + (key->key() - Qt::Key_A));
      if (menu && menu->TranslateAccelerator(letter)) {
        WRichTextBox::RefreshAll();
        return true;
      }
      return false;
    }
    // Escape raises CancelEvent only on modeless dialog forms, and is consumed whatever the
    // handler returns.
    if (mods == Qt::NoModifier && key->key() == Qt::Key_Escape &&
        dynamic_cast<WModelessDialog*>(form)) {
      RaiseFromUser(form, CancelEvent);
      return true;
    }
    // A mnemonic of the window (a button's or the menu bar's letter) never
    // gets here: Qt's shortcuts took it. Any other Alt+letter would be typed
    // into a text box or search a list; it does nothing but beep.
    if (IsAltLetter(mods, key->key())) {
      QApplication::beep();
      return true;
    }
    return false;
  }

 private:
  // AltGr, which types @ { [ ] } \ ~ | on a German keyboard, comes as
  // Alt+Ctrl on some systems, and what it types is no letter.
  static bool IsAltLetter(Qt::KeyboardModifiers mods, int key) {
    // Alt with Ctrl or Meta is left alone; otherwise letters, digits, the umlauts and ß count.
    if (!(mods & Qt::AltModifier) || (mods & (Qt::ControlModifier | Qt::MetaModifier))) return false;
    return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) ||
           key == Qt::Key_Adiaeresis || key == Qt::Key_Odiaeresis || key == Qt::Key_Udiaeresis ||
           key == Qt::Key_ssharp;
  }
};

}  // namespace

// Nothing happens before qApp exists. The filter is parented to qApp, so it dies with the
// application; the QPointer then reads null and a later call installs a new one.
void InstallKeyFilter() {
  static QPointer<KeyFilter> filter;
  if (filter || !qApp) return;
  filter = new KeyFilter;
  filter->setParent(qApp);
  qApp->installEventFilter(filter);
}

// ---- WWindow ---------------------------------------------------------------

WWindow::WWindow() = default;

WWindow::~WWindow() { Detach(); }

bool WWindow::IsValid() const { return !widget_.isNull(); }

// Any earlier widget is detached first. Scroll areas get the filter on their viewport too, since
// their events arrive there.
void WWindow::Attach(QWidget* widget, WForm* form, int dialogId) {
  Detach();
  widget_ = widget;
  form_ = form;
  // An empty token when there is no form.
  formLife_ = form ? form->LifeToken() : std::weak_ptr<const char>();
  dialogId_ = dialogId;
  if (!widget) return;
  bridge_ = new WindowBridge(this, widget);
  widget->installEventFilter(bridge_);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
    area->viewport()->installEventFilter(bridge_);
}

void WWindow::Detach() {
  // The bridge dies with its widget; while the widget lives it only forgets us.
  if (!widget_.isNull() && bridge_) {
    bridge_->owner = nullptr;
    widget_->removeEventFilter(bridge_);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget_.data()))
      area->viewport()->removeEventFilter(bridge_);
  }
  bridge_ = nullptr;
  widget_ = nullptr;
}

bool WWindow::CanDeliver(int event) const {
  (void)event;
  // Nothing is delivered once the widget or its form is gone. A window without a form, and the
  // form itself, always qualify. Otherwise the form must not be mid-destruction, must still have
  // its window and must contain the widget.
  if (widget_.isNull()) return false;
  if (form_ && formLife_.expired()) return false;
  WForm* f = GetForm();
  if (!f || f == this) return true;
  if (f->IsDestroying() || !f->Widget()) return false;
  // Only while the widget still belongs to the form's present window.
  for (QWidget* w = widget_.data(); w; w = w->parentWidget())
    if (w == f->Widget()) return true;
  return false;
}

bool WWindow::Raise(int event, WEventData* data) { return FireEvent(event, data); }

bool WWindow::SetFont(const std::string& description) {
  // An unknown description returns false and leaves both the stored font and the widget unchanged.
  std::optional<QFont> f = WidgetFont(description);
  if (!f) return false;
  // Stored even without a widget.
  font_ = description;
  if (widget_) {
    widget_->setFont(*f);
    OnTextOrFontChanged();
  }
  return true;
}

void WWindow::SetText(const std::string& text) {
  if (widget_) widget_->setWindowTitle(Q(text));
}

std::string WWindow::GetText() const {
  return widget_ ? widget_->windowTitle().toStdString() : std::string();
}

void WWindow::SetVisible(bool visible) {
  if (!widget_) return;
  widget_->setVisible(visible);
  if (visible) WRichTextBox::RefreshAll();
}

// isHidden reports the window's own flag, so this is true for a shown control inside a hidden
// form.
bool WWindow::GetVisible() const { return widget_ && !widget_->isHidden(); }

void WWindow::SetEnabled(bool enabled) {
  if (widget_) widget_->setEnabled(enabled);
}

bool WWindow::GetEnabled() const { return widget_ && widget_->isEnabled(); }

void WWindow::SetFocus() {
  if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

bool WWindow::HasFocus() const { return widget_ && widget_->hasFocus(); }

void WWindow::BringToTop() {
  if (widget_) widget_->raise();
}

void WWindow::SetToolTipText(const std::string& text) {
  if (widget_) widget_->setToolTip(Q(text));
}

std::string WWindow::GetToolTipText() const {
  return widget_ ? widget_->toolTip().toStdString() : std::string();
}

void WWindow::ShowContextHelp() {
  if (widget_) WHelp::ShowContextOf(contextHelpId_, GetName());
}

void WWindow::SetPopupMenu(WPopupMenu* menu) {
  // Kept with the menu's life token, so GetPopupMenu returns null once the menu is destroyed.
  popup_ = menu;
  popupLife_ = menu ? menu->LifeToken() : std::weak_ptr<const char>();
}

WPopupMenu* WWindow::GetPopupMenu() const { return popupLife_.expired() ? nullptr : popup_; }

void WWindow::Move(int x, int y, int w, int h) {
  // Negative sizes become 0.
  if (widget_) widget_->setGeometry(x, y, std::max(0, w), std::max(0, h));
}

WRect WWindow::GetRect() const {
  if (!widget_) return {};
  // In the parent's coordinates; for a top-level window the frame is excluded.
  const QRect r = widget_->geometry();
  return {r.x(), r.y(), r.width(), r.height()};
}

// ---- WForm -----------------------------------------------------------------

WForm::WForm() { Forms().push_back(this); }

WForm::~WForm() {
  // The derived parts, whose handlers DestroyEvent would call, are gone by
  // now: a window that still exists goes without the event.
  if (IsValid()) DestroyWindow(false);
  // Taken out of the registry, so DestroyWindow of other forms never sees it again.
  auto& f = Forms();
  f.erase(std::remove(f.begin(), f.end(), this), f.end());
}

bool WForm::CanDeliver(int event) const {
  // CreateEvent goes out only while Create runs and DestroyEvent only while DestroyWindow runs;
  // every other event is blocked during destruction and needs the widget.
  if (event == CreateEvent) return creating_;
  if (event == DestroyEvent) return destroying_;
  if (destroying_) return false;
  return !widget_.isNull();
}

bool WForm::LoadWindow(const std::string& templateName, WWindow* parent) {
  if (IsValid()) return false;
  const DialogTemplate* t = FindDialogTemplate(templateName);
  // The found template is used in place: template_ points at it.
  if (!t) return false;
  return Create(*t, parent);
}

bool WForm::LoadWindow(const DialogTemplate& dialog, WWindow* parent) {
  if (IsValid()) return false;
  // The copy is owned by the form, so the caller's template may go away.
  ownTemplate_ = std::make_unique<DialogTemplate>(dialog);
  return Create(*ownTemplate_, parent);
}

QWidget* WForm::MakeItem(const pirol::DialogItem& item, QWidget* client) {
  QWidget* w = nullptr;
  const QString text = Q(item.text);
  switch (item.cls) {
    case ControlClass::Label: {
      auto* l = new QLabel(text, client);
      l->setTextFormat(Qt::PlainText);
      if (item.border) l->setFrameStyle(QFrame::Box | QFrame::Plain);
      l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      // Right and centre replace the default left alignment; text stays at the top either way.
      if (item.align == TextAlignment::Right) l->setAlignment(Qt::AlignRight | Qt::AlignTop);
      if (item.align == TextAlignment::Center) l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      w = l;
      break;
    }
    case ControlClass::Frame:
      w = NewEtchedFrame(client);
      break;
    case ControlClass::CommandButton: {
      auto* b = new QPushButton(text, client);
      // Neither flag is set, so Enter presses no button by itself.
      b->setAutoDefault(false);
      b->setDefault(false);
      w = b;
      break;
    }
    case ControlClass::CheckBox:
      w = new QCheckBox(text, client);
      break;
    case ControlClass::OptionButton:
      w = new QRadioButton(text, client);
      break;
    case ControlClass::GroupBox:
      w = new QGroupBox(text, client);
      break;
    case ControlClass::TextBox: {
      auto* e = new QLineEdit(text, client);
      Qt::Alignment a = Qt::AlignLeft;
      if (item.align == TextAlignment::Right) a = Qt::AlignRight;
      if (item.align == TextAlignment::Center) a = Qt::AlignHCenter;
      e->setAlignment(a | Qt::AlignVCenter);
      w = e;
      break;
    }
    case ControlClass::ListBox: {
      auto* l = NewListBoxWidget(client);
      l->setSelectionMode(QAbstractItemView::SingleSelection);
      // A list box scrolls up and down only; a long entry is cut at its edge.
      l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      w = l;
      break;
    }
    case ControlClass::RichTextBox: {
      auto* e = new QPlainTextEdit(client);
      e->setPlainText(text);
      w = e;
      break;
    }
    case ControlClass::Grid: {
      auto* g = new QTableWidget(client);
      // A cell shows one line, cut in the middle where it is too narrow.
      g->setWordWrap(false);
      CutCellsInTheMiddle(g);
      g->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      g->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      w = g;
      break;
    }
  }
  w->setObjectName(Q(item.name));
  w->setGeometry(DialogUnitsToPixelsX(item.x), DialogUnitsToPixelsY(item.y),
                 DialogUnitsToPixelsX(item.w), DialogUnitsToPixelsY(item.h));
  if (!item.font.empty())
    if (std::optional<QFont> f = WidgetFont(item.font)) w->setFont(*f);
  // Called after the font is set, since the row height depends on it.
  if (item.cls == ControlClass::ListBox) FitListBoxToWholeRows(w);
  // Only a label with room for two lines breaks its text into lines.
  if (auto* l = qobject_cast<QLabel*>(w)) l->setWordWrap(LabelHoldsTwoLines(l->font(), l->height()));
  const bool focusable = item.cls != ControlClass::Label && item.cls != ControlClass::Frame &&
                         item.cls != ControlClass::GroupBox;
  // Labels, frames and group boxes never take focus; tab stops take it by tab and click, all other
  // items by click only.
  w->setFocusPolicy(!focusable ? Qt::NoFocus : item.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
  if (item.disabled) w->setEnabled(false);
  if (!item.visible) w->setVisible(false);
  return w;
}

bool WForm::Create(const DialogTemplate& dialog, WWindow* parent) {
  EnsureQtApplication();
  InstallKeyFilter();
  QWidget* parentWidget = parent ? parent->Widget() : nullptr;
  auto* window = new FormWindow(this, parentWidget);
  // Qt must never delete the window on close; DestroyWindow disposes of it.
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  window->setContextMenuPolicy(Qt::PreventContextMenu);
  window->setWindowTitle(NativeTitle(dialog.caption));
  caption_ = dialog.caption;
  if (std::optional<QFont> f = WidgetFont(dialog.font)) window->setFont(*f);
  auto* client = new QWidget(window);
  client->setObjectName("client");
  window->setCentralWidget(client);
  window->resize(DialogUnitsToPixelsX(dialog.w), DialogUnitsToPixelsY(dialog.h));
  // Only windows without a parent take the template's position.
  if (!parentWidget)
    window->move(DialogUnitsToPixelsX(dialog.x), DialogUnitsToPixelsY(dialog.y));

  items_.clear();
  QWidget* previous = nullptr;
  std::vector<QWidget*> behind;
  for (const pirol::DialogItem& item : dialog.items) {
    QWidget* w = MakeItem(item, client);
    items_[item.id] = w;
    if (item.cls == ControlClass::GroupBox || item.cls == ControlClass::Frame) behind.push_back(w);
    // Tab order follows the template's item order, skipping unfocusable items.
    if (w->focusPolicy() != Qt::NoFocus) {
      if (previous) QWidget::setTabOrder(previous, w);
      previous = w;
    }
  }
  // Frames and group boxes are drawn under the controls they surround.
  for (auto it = behind.rbegin(); it != behind.rend(); ++it) (*it)->lower();

  template_ = &dialog;
  parent_ = parent;
  parentLife_ = parent ? parent->LifeToken() : std::weak_ptr<const char>();
  // Attached before CreateEvent, so handlers can reach the window and its items.
  Attach(window, this, 0);
  // The client area carries the form's context menu.
  auto* clientBridge = new WindowBridge(this, client);
  client->installEventFilter(clientBridge);

  const std::weak_ptr<const char> self = LifeToken();
  // A CreateEvent handler may delete the form, which returns false, or destroy the window, which
  // also returns false.
  creating_ = true;
  FireEvent(CreateEvent);
  if (self.expired()) return false;
  creating_ = false;
  if (!IsValid()) return false;
  // Shown only when no handler showed it and none started destroying it.
  if (window->isHidden() && !destroying_) Show();
  return IsValid();
}

void WForm::Show() {
  QWidget* w = Widget();
  if (!w) return;
  // The template's maximised flag applies only when the window is not yet visible.
  if (template_ && template_->maximised && !w->isVisible()) w->showMaximized();
  else w->show();
  // Centred before it showed, the window had no frame yet: centre it again
  // at the size it shows with.
  if (centreWhenShown_) {
    centreWhenShown_ = false;
    CenterOverParent();
  }
  WRichTextBox::RefreshAll();
  // As a dialog does: the first tab stop gets the focus.
  if (!w->focusWidget()) {
    // The first item in items_ order that is a tab stop, visible within the form and enabled.
    for (const auto& [id, item] : items_) {
      (void)id;
      if (item && item->focusPolicy() == Qt::StrongFocus && item->isVisibleTo(w) &&
          item->isEnabled()) {
        item->setFocus(Qt::TabFocusReason);
        break;
      }
    }
  }
}

void WForm::ShowMaximized() {
  if (Widget()) Widget()->showMaximized();
}

bool WForm::IsMaximized() const { return Widget() && Widget()->isMaximized(); }

void WForm::CenterOverParent() {
  QWidget* w = Widget();
  if (!w) return;
  QRect area;
  // The parent is used only while it lives. The screen comes from the parent or the window, then
  // the primary screen, and a 1280 x 1024 area is assumed as a last resort.
  QWidget* p = parent_ && !parentLife_.expired() ? parent_->Widget() : nullptr;
  QScreen* screen = p ? p->screen() : w->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
  area = p ? p->frameGeometry() : work;
  QRect r = w->frameGeometry();
  r.moveCenter(area.center());
  // Keep the window inside the work area.
  if (r.right() > work.right()) r.moveRight(work.right());
  if (r.bottom() > work.bottom()) r.moveBottom(work.bottom());
  if (r.left() < work.left()) r.moveLeft(work.left());
  if (r.top() < work.top()) r.moveTop(work.top());
  w->move(r.topLeft());
  // The frame size differs once the window shows, so Show centres it again.
  centreWhenShown_ = !w->isVisible();
}

void WForm::SetText(const std::string& text) {
  if (!Widget()) return;
  Widget()->setWindowTitle(NativeTitle(text));
  // The exact text is kept: an empty caption reads back empty, though the title shows a space.
  caption_ = text;
}

std::string WForm::GetText() const { return Widget() ? caption_ : std::string(); }

bool WForm::SetFont(const std::string& description) { return WWindow::SetFont(description); }

void WForm::SetIcon(int resourceId) {
  if (Icons()) SetIcon(Icons()(resourceId));
}

void WForm::SetIcon(const QIcon& icon) {
  if (Widget()) Widget()->setWindowIcon(icon);
}

void WForm::SetMenu(WMenu* menu) {
  // The old menu is removed even when the new one turns out unusable.
  RemoveMenu();
  auto* mw = MainWindow();
  if (!mw || !menu || !menu->Bar()) return;
  menu_ = menu;
  menuLife_ = menu->LifeToken();
  mw->setMenuBar(menu->Bar());
  menu->Bar()->show();
}

void WForm::RemoveMenu() {
  if (menu_ && !menuLife_.expired() && menu_->Bar()) {
    QMenuBar* bar = menu_->Bar();
    // Taken out of the window again, so that the menu object keeps it.
    bar->hide();
    bar->setParent(nullptr);
  }
  menu_ = nullptr;
  menuLife_.reset();
}

void WForm::SetWindowOrder(const std::vector<WWindow*>& order) {
  QWidget* previous = nullptr;
  for (WWindow* w : order) {
    // Null entries, entries without widgets and unfocusable entries are skipped; the rest are
    // chained in the given order.
    if (!w || !w->Widget() || w->Widget()->focusPolicy() == Qt::NoFocus) continue;
    if (previous) QWidget::setTabOrder(previous, w->Widget());
    previous = w->Widget();
  }
}

QWidget* WForm::ItemWidget(int id) const {
  auto it = items_.find(id);
  // Null for an unknown id or a widget already deleted.
  return it == items_.end() ? nullptr : it->second.data();
}

const pirol::DialogItem* WForm::DialogItemInfo(int id) const {
  if (!template_) return nullptr;
  for (const pirol::DialogItem& item : template_->items)
    if (item.id == id) return &item;
  return nullptr;
}

QMainWindow* WForm::MainWindow() const { return qobject_cast<QMainWindow*>(Widget()); }

QWidget* WForm::ClientArea() const {
  QMainWindow* mw = MainWindow();
  return mw ? mw->centralWidget() : nullptr;
}

bool WForm::HandleCloseRequest() { return Close(); }

bool WForm::Close() {
  // Returns whether the window is gone: true when it already was, false while it is being
  // destroyed.
  if (!IsValid() || destroying_) return !IsValid();
  const std::weak_ptr<const char> self = LifeToken();
  const bool handled = RaiseFromUser(this, CloseEvent);
  // A handler that deleted the form counts as closed.
  if (self.expired()) return true;
  // A handler that returns true keeps the window open.
  if (!handled && IsValid()) Destroy();
  return !IsValid();
}

bool WForm::Destroy() { return DestroyWindow(true); }

bool WForm::DestroyWindow(bool fireEvent) {
  // destroying_ blocks reentry from handlers.
  if (!IsValid() || destroying_) return false;
  const std::weak_ptr<const char> self = LifeToken();
  destroying_ = true;
  // Owned windows first, as the platform destroys them.
  std::vector<WForm*> owned;
  // Collected before any is destroyed, since destroying them may change the registry.
  for (WForm* f : Forms())
    if (f != this && f->parent_ == this && f->IsValid()) owned.push_back(f);
  for (WForm* f : owned) {
    const auto alive = f->LifeToken();
    // Each is checked again: destroying an earlier one may already have deleted it.
    if (!alive.expired()) f->Destroy();
  }
  if (fireEvent) FireEvent(DestroyEvent);
  if (self.expired()) return true;
  RemoveMenu();
  QPointer<QWidget> window = Widget();
  // Later close events on the window no longer reach this form.
  if (auto* fw = dynamic_cast<FormWindow*>(window.data())) fw->form = nullptr;
  Detach();
  items_.clear();
  template_ = nullptr;
  centreWhenShown_ = false;
  destroying_ = false;
  // Deletion waits for the event loop, so a call made from one of the window's own event handlers
  // does not delete the window under that handler.
  DisposeLater(window.data());
  return true;
}

QString NativeTitle(const std::string& caption) {
  // A caption is never passed to Qt as an empty title.
  return caption.empty() ? QStringLiteral(" ") : QString::fromStdString(caption);
}

void DisposeLater(QWidget* widget) {
  if (!widget) return;
  // Hidden at once and deleted when control returns to the event loop; null is ignored.
  widget->hide();
  widget->deleteLater();
}

}  // namespace pirol
