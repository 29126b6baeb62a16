/*
 * Binds the program's control objects to Qt widgets that a form has already created, and adds
 * behaviour those widgets lack. LoadWindow finds the form's widget by dialog id and checks its
 * kind with the class's Accepts. It then attaches the widget, fills name and font from the dialog
 * item, and calls the class's Bound. Bound connects Qt signals through the window bridge, so
 * events reach the owner only while the bridge has one. Flags such as settingText_, pushing_ and
 * selecting_ wrap changes the program makes, so signal handlers can tell them from the user's.
 * Helper widgets and filters add ellipsis and auto-size to labels, etched frames, Enter on
 * buttons, whole-row list boxes with short scroll bars that still work, and Tab that leaves a
 * grid.
 */
#include "ui/controls.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>

#include "ui/core/dialogs.h"
#include "ui/core/text.h"
#include "ui/font.h"
#include "ui/internal.h"

namespace pirol {

namespace {

// UTF-8 std::string to QString and back; every text crossing into or out of a widget goes through
// these two.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// A position in characters (code points) as a QString index.
int ToQtIndex(const QString& text, int chars) {
  // A negative count stands for the end of the text.
  if (chars < 0) return static_cast<int>(text.size());
  int i = 0;
  while (i < text.size() && chars > 0) {
    // A surrogate pair is one character but two QChars. For "a", one emoji and "b", character 2 is
    // index 3. A high surrogate at the very end counts as one, and counts past the text stop at
    // its size.
    i += (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
    --chars;
  }
  return i;
}

template <class T>
T* As(const QPointer<QWidget>& w) {
  // Null both when the widget is gone, which QPointer tracks, and when it is of another type.
  return qobject_cast<T*>(w.data());
}

// Tab moves from cell to cell, and from the last cell on to the next control
// (Shift+Tab from the first cell back to the one before): Qt's table would
// start over at its first cell and never let the keyboard out.
class GridTabFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* table = qobject_cast<QTableWidget*>(watched);
    // Any key this filter does not handle returns false, so the table still gets it and moves
    // within its cells.
    if (!table || event->type() != QEvent::KeyPress || !table->tabKeyNavigation()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    const bool backward = key->key() == Qt::Key_Backtab ||
                          (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if (!forward && !backward) return false;
    const int row = table->currentRow(), column = table->currentColumn();
    // Having no current cell counts as an edge, so Tab from an empty grid leaves it at once.
    const bool atEdge = row < 0 || column < 0 ||
                        (forward ? row == table->rowCount() - 1 && column == table->columnCount() - 1
                                 : row == 0 && column == 0);
    if (!atEdge) return false;
    // Walks the focus chain in the key's direction until it comes back to the table. It skips the
    // table's own children, such as its cell editor and scroll bars, and widgets of other windows.
    // The first visible, enabled widget that takes Tab focus gets the focus and the key is eaten.
    // If none is found, the table keeps the key.
    for (QWidget* w = forward ? table->nextInFocusChain() : table->previousInFocusChain();
         w && w != table; w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
      if (table->isAncestorOf(w) || w->window() != table->window()) continue;
      if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) {
        w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
      }
    }
    return false;
  }
};

}  // namespace

// ---- WControl --------------------------------------------------------------

bool WControl::LoadWindow(WForm* form, int dialogId) {
  // Binds nothing when there is no form, no widget with this id, or a widget of a kind the class
  // does not accept.
  if (!form) return false;
  QWidget* w = form->ItemWidget(dialogId);
  if (!w || !Accepts(w)) return false;
  Attach(w, form, dialogId);
  // The dialog item fills name and font only where the program has not already set them.
  if (const DialogItem* item = form->DialogItemInfo(dialogId)) {
    if (name_.empty()) name_ = item->name;
    if (font_.empty()) font_ = item->font;
  }
  // Bound runs only after Attach and after name and font are filled, so each class can set itself
  // up from the bound widget.
  Bound();
  return true;
}

// ---- WLabel ----------------------------------------------------------------

bool WLabel::Accepts(QWidget* w) const { return qobject_cast<QLabel*>(w) != nullptr; }
QLabel* WLabel::Label() const { return As<QLabel>(widget_); }

void WLabel::Bound() {
  // The place and size from the form are kept as a template. Auto-size, word wrap and the move
  // clear of controls below are measured against them, not against a size the label later gets.
  templateX_ = widget_->x();
  templateY_ = widget_->y();
  templateWidth_ = widget_->width();
  templateHeight_ = widget_->height();
  // text_ keeps the full text, because the label itself may show a copy cut short with an
  // ellipsis.
  text_ = S(Label()->text());
  const DialogItem* item = form_ ? form_->DialogItemInfo(dialogId_) : nullptr;
  autoSize_ = item && item->autoSize;
  ShowText();
}

void WLabel::SetAutoSize(bool on) {
  autoSize_ = on;
  ShowText();
}

void WLabel::SetText(const std::string& text) {
  text_ = text;
  ShowText();
}

std::string WLabel::GetText() const { return text_; }

void WLabel::OnTextOrFontChanged() { ShowText(); }

namespace {

// The room around the text inside a label: frame, margin, and the indent
// that a framed label keeps on its aligned sides.
QMargins TextInsets(const QLabel* l) {
  // Frame width plus margin on all four sides.
  const int m = l->frameWidth() + l->margin();
  QMargins in(m, m, m, m);
  int indent = l->indent();
  // A negative indent on a framed label becomes half the width of an "x" in the label's font, less
  // the margin.
  if (indent < 0 && l->frameWidth()) indent = QFontMetrics(l->font()).horizontalAdvance(QLatin1Char('x')) / 2 - l->margin();
  // Indent is added only on the sides the alignment names, so a centred label gains none on the
  // left or right.
  if (indent > 0) {
    const Qt::Alignment a = l->alignment();
    if (a & Qt::AlignLeft) in.setLeft(in.left() + indent);
    if (a & Qt::AlignRight) in.setRight(in.right() + indent);
    if (a & Qt::AlignTop) in.setTop(in.top() + indent);
    if (a & Qt::AlignBottom) in.setBottom(in.bottom() + indent);
  }
  return in;
}

// Frames and group boxes lie around other controls; nothing is kept clear of them.
bool SurroundsOthers(const QWidget* w) {
  // The exact meta-object test leaves out QFrame subclasses that declare their own, such as QLabel
  // or QListWidget. EtchedFrame declares none, so it counts as a plain frame.
  return qobject_cast<const QGroupBox*>(w) || w->metaObject() == &QFrame::staticMetaObject;
}

}  // namespace

void WLabel::ShowText() {
  QLabel* l = Label();
  if (!l) return;
  // Wraps only when the template height holds two lines. A label without a template height uses
  // its current one.
  l->setWordWrap(LabelHoldsTwoLines(l->font(), templateHeight_ > 0 ? templateHeight_ : l->height()));
  const QString text = Q(text_);
  if (autoSize_) {
    l->setText(text);
    FitText();
    return;
  }
  // One line cut with an ellipsis rather than drawn over the label's edge.
  const QMargins in = TextInsets(l);
  // The ellipsis applies only to single-line text on a label without wrap that is wider than the
  // room inside the insets. For example, a 120-pixel label with 2-pixel insets on each side has
  // 116 pixels.
  const int room = l->width() - in.left() - in.right();
  const QFontMetrics fm(l->font());
  if (!l->wordWrap() && !text.contains('\n') && fm.horizontalAdvance(text) > room)
    l->setText(fm.elidedText(text, Qt::ElideRight, room));
  else
    l->setText(text);
}

void WLabel::FitText() {
  QLabel* l = Label();
  if (!l) return;
  const QFontMetrics fm(l->font());
  const QMargins in = TextInsets(l);
  const QString text = l->text();
  // Measured without wrapping in a huge box, so the width is that of the text's widest line as
  // given.
  const QRect line = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text);
  const int oneLine = line.width() + in.left() + in.right();
  const int width = templateWidth_ > 0 ? templateWidth_ : l->width();
  // Several lines when the text holds line breaks, or when it is wider than the template width and
  // the label wraps.
  const bool manyLines = text.contains('\n') || (oneLine > width && l->wordWrap());
  if (!manyLines) {
    // One line: the label takes the text's own size, at least one pixel wide, and may then rise
    // clear of a control below it.
    l->resize(std::max(oneLine, 1), fm.height() + in.top() + in.bottom());
    KeepClearOfControlBelow();
    return;
  }
  // A text of several lines keeps its width and grows downwards.
  const QRect r = fm.boundingRect(QRect(0, 0, width - in.left() - in.right(), 100000),
                                  Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
  l->resize(width, r.height() + in.top() + in.bottom());
}

void WLabel::KeepClearOfControlBelow() {
  QLabel* l = Label();
  QWidget* parent = l ? l->parentWidget() : nullptr;
  if (!parent) return;
  // Starts from the template position, not the current one, so fitting again and again never moves
  // the label up step by step.
  const QRect at(QPoint(templateX_, templateY_), l->size());
  std::vector<QRect> others;
  for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w != l && !SurroundsOthers(w) && !w->isWindow()) others.push_back(w->geometry());
  // A control the label lies on at its place (a grid it shows over) is
  // neither in its way nor room it could take.
  int up = 0;
  for (const QRect& r : others)
    if (r.top() > at.top() && r.intersects(at)) up = std::max(up, at.bottom() - r.top() + 1);
  QRect moved = at.translated(0, -up);
  // While the raised label stays at or below the parent's top, meeting any sibling it did not
  // already lie on at its place sends it back to the template position.
  if (up > 0 && moved.top() >= 0)
    for (const QRect& r : others)
      if (r.intersects(moved) && !(r.top() <= at.top() && r.intersects(at))) moved = at;
  l->move(moved.topLeft());
}

// ---- WFrame, WGroupBox -----------------------------------------------------

namespace {

// The classic etched edge: a shadow line with a light line one pixel below
// and right of it, on each side; a frame no more than two pixels high or
// wide is an etched line. Drawn here rather than by the style, which may
// draw a frame in one tone.
class EtchedFrame : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    const int w = width(), h = height();
    // A frame at most two pixels thick on one side is drawn as a line: shadow first, then light,
    // across when at least as wide as high.
    if (h <= 2 || w <= 2) {
      const bool across = w >= h;
      p.fillRect(across ? QRect(0, 0, w, 1) : QRect(0, 0, 1, h), shadow);
      p.fillRect(across ? QRect(0, 1, w, 1) : QRect(1, 0, 1, h), light);
      return;
    }
    // The light rectangle first, one pixel down and right; the shadow one over it.
    p.fillRect(1, 1, w - 1, 1, light);
    p.fillRect(1, 1, 1, h - 1, light);
    p.fillRect(0, h - 1, w, 1, light);
    p.fillRect(w - 1, 0, 1, h, light);
    // Shadow lines go on the outer top and left edges and one pixel inside the bottom and right.
    // The light line remains visible outside each of them.
    p.fillRect(0, 0, w - 1, 1, shadow);
    p.fillRect(0, 0, 1, h - 1, shadow);
    p.fillRect(0, h - 2, w - 1, 1, shadow);
    p.fillRect(w - 2, 0, 1, h - 1, shadow);
  }
};

}  // namespace

QFrame* NewEtchedFrame(QWidget* parent) {
  auto* f = new EtchedFrame(parent);
  // NoFrame keeps QFrame's frame width at zero; all the drawing is done in paintEvent.
  f->setFrameStyle(QFrame::NoFrame);
  return f;
}

bool WFrame::Accepts(QWidget* w) const {
  // Labels and scroll areas are QFrame subclasses too; they are left to other control classes.
  return qobject_cast<QFrame*>(w) && !qobject_cast<QLabel*>(w) &&
         !qobject_cast<QAbstractScrollArea*>(w);
}

bool WGroupBox::Accepts(QWidget* w) const { return qobject_cast<QGroupBox*>(w) != nullptr; }
void WGroupBox::SetText(const std::string& text) {
  if (auto* g = As<QGroupBox>(widget_)) g->setTitle(Q(text));
}
std::string WGroupBox::GetText() const {
  auto* g = As<QGroupBox>(widget_);
  return g ? S(g->title()) : std::string();
}

// ---- buttons ---------------------------------------------------------------

QAbstractButton* WButton::Button() const { return As<QAbstractButton>(widget_); }

namespace {

// Enter and Return click the command button that has the focus, as Space
// does: users press Enter after Tab. A text box keeps Enter to itself. A
// click that closes the window is safe: the window is only hidden then and
// deleted once the key press is over.
class EnterClicksButton : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // Keypad Enter still counts; any other modifier, such as Ctrl+Enter, lets the key pass.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button || !button->isEnabled()) return false;
    // A key held down clicks once.
    if (!key->isAutoRepeat()) button->click();
    // The key is eaten every time, repeats included, so it goes no further to the button or its
    // window.
    return true;
  }
};

}  // namespace

void WButton::Bound() {
  QAbstractButton* b = Button();
  WindowBridge* bridge = bridge_.data();
  // Clicks raise ClickEvent only while the bridge has an owner. The connection ends when the
  // bridge is destroyed, because the bridge is its context object.
  QObject::connect(b, &QAbstractButton::clicked, bridge, [bridge] {
    if (bridge->owner) RaiseFromUser(bridge->owner, ClickEvent);
  });
  // Once per button, however often an object binds to it.
  static const QString kEnterFilter = QStringLiteral("enterClicksButton");
  // The filter is found again by its object name among the button's direct children, so binding
  // twice installs it once. Only push buttons get it.
  if (qobject_cast<QPushButton*>(b) && !b->findChild<QObject*>(kEnterFilter, Qt::FindDirectChildrenOnly)) {
    auto* filter = new EnterClicksButton(b);
    filter->setObjectName(kEnterFilter);
    b->installEventFilter(filter);
  }
  const DialogItem* item = form_ ? form_->DialogItemInfo(dialogId_) : nullptr;
  // Auto-size from the form is switched on only after the connections exist, and it sizes the
  // button at once.
  if (item && item->autoSize) SetAutoSize(true);
}

void WButton::SetText(const std::string& text) {
  if (QAbstractButton* b = Button()) {
    b->setText(Q(text));
    if (autoSize_) FitText();
  }
}

std::string WButton::GetText() const { return Button() ? S(Button()->text()) : std::string(); }

void WButton::SetAutoSize(bool on) {
  autoSize_ = on;
  if (on) FitText();
}

void WButton::OnTextOrFontChanged() {
  if (autoSize_) FitText();
}

void WButton::FitText() {
  QAbstractButton* b = Button();
  if (!b) return;
  if (qobject_cast<QPushButton*>(b)) {
    const QFontMetrics fm(b->font());
    QString shown = b->text();
    // Mnemonic ampersands are not drawn, so they are left out of the width. Twelve pixels of width
    // and six of height give room for the edges, and the height never drops below the current one.
    shown.remove('&');
    b->resize(fm.horizontalAdvance(shown) + 12, std::max(fm.height() + 6, b->height()));
  } else {
    // Check boxes and option buttons take Qt's size hint.
    b->resize(b->sizeHint());
  }
}

void WButton::Click() {
  // A disabled button ignores Click as it would a mouse click. click() emits clicked, so
  // ClickEvent is raised through Bound's connection.
  if (QAbstractButton* b = Button(); b && b->isEnabled()) b->click();
}

bool WCommandButton::Accepts(QWidget* w) const { return qobject_cast<QPushButton*>(w) != nullptr; }
bool WCheckBox::Accepts(QWidget* w) const { return qobject_cast<QCheckBox*>(w) != nullptr; }
bool WOptionButton::Accepts(QWidget* w) const { return qobject_cast<QRadioButton*>(w) != nullptr; }

void WCheckBox::SetCheck(bool checked) {
  if (QAbstractButton* b = Button()) b->setChecked(checked);
}
bool WCheckBox::GetCheck() const { return Button() && Button()->isChecked(); }

void WOptionButton::SetCheck(bool checked) {
  if (QAbstractButton* b = Button()) b->setChecked(checked);
}
bool WOptionButton::GetCheck() const { return Button() && Button()->isChecked(); }

// ---- WTextBox --------------------------------------------------------------

bool WTextBox::Accepts(QWidget* w) const { return qobject_cast<QLineEdit*>(w) != nullptr; }
QLineEdit* WTextBox::Edit() const { return As<QLineEdit>(widget_); }

void WTextBox::Bound() {
  WindowBridge* bridge = bridge_.data();
  // textChanged fires both for typing and for setText; the flag in TextChangedByQt tells them
  // apart.
  QObject::connect(Edit(), &QLineEdit::textChanged, bridge, [bridge] {
    if (auto* box = dynamic_cast<WTextBox*>(bridge->owner)) box->TextChangedByQt();
  });
}

void WTextBox::TextChangedByQt() {
  // SetText raises its own events after the change, so the signal during it raises none.
  if (settingText_) return;
  // The life token shows whether an UpdateEvent handler destroyed this box; ChangeEvent is then
  // not raised.
  const std::weak_ptr<const char> self = LifeToken();
  RaiseFromUser(this, UpdateEvent);
  if (self.expired()) return;
  RaiseFromUser(this, ChangeEvent);
}

void WTextBox::SetText(const std::string& text) {
  QLineEdit* e = Edit();
  if (!e) return;
  // One UpdateEvent and one ChangeEvent per change from the program, as for
  // typing, even when the new text equals the old one.
  settingText_ = true;
  e->setText(Q(text));
  settingText_ = false;
  const std::weak_ptr<const char> self = LifeToken();
  Raise(UpdateEvent);
  if (self.expired()) return;
  Raise(ChangeEvent);
}

std::string WTextBox::GetText() const { return Edit() ? S(Edit()->text()) : std::string(); }

void WTextBox::SetAlignment(TextAlignment align) {
  QLineEdit* e = Edit();
  if (!e) return;
  // Any value other than Right or Center aligns left, and the text always stays vertically
  // centred.
  Qt::Alignment a = Qt::AlignLeft;
  if (align == TextAlignment::Right) a = Qt::AlignRight;
  if (align == TextAlignment::Center) a = Qt::AlignHCenter;
  e->setAlignment(a | Qt::AlignVCenter);
}

TextAlignment WTextBox::GetAlignment() const {
  QLineEdit* e = Edit();
  if (!e) return TextAlignment::Left;
  if (e->alignment() & Qt::AlignRight) return TextAlignment::Right;
  if (e->alignment() & Qt::AlignHCenter) return TextAlignment::Center;
  return TextAlignment::Left;
}

void WTextBox::SetSelection(int start, int end) {
  QLineEdit* e = Edit();
  if (!e) return;
  const QString t = e->text();
  // Positions are in characters. A negative start counts as 0 and a negative end as the end of the
  // text, so start 2 and end -1 on "hello" select three characters. An end before the start only
  // puts the cursor at the start.
  const int b = ToQtIndex(t, std::max(start, 0));
  const int f = ToQtIndex(t, end);
  e->setSelection(b, std::max(f - b, 0));
}

std::string WTextBox::GetSelectedText() const {
  return Edit() ? S(Edit()->selectedText()) : std::string();
}

void WTextBox::ReplaceSelection(const std::string& text) {
  // insert replaces the selection, or inserts at the cursor when nothing is selected. It emits
  // textChanged, so the box raises its events as for typing.
  if (QLineEdit* e = Edit()) e->insert(Q(text));
}

void WTextBox::Clear() { SetText(std::string()); }

void WTextBox::Cut() {
  const std::string s = GetSelectedText();
  // With nothing selected, the clipboard keeps what it holds.
  if (s.empty()) return;
  WClipboard::SetText(s);
  ReplaceSelection(std::string());
}

void WTextBox::Copy() {
  const std::string s = GetSelectedText();
  if (!s.empty()) WClipboard::SetText(s);
}

// An empty clipboard text simply removes the selection.
void WTextBox::Paste() { ReplaceSelection(WClipboard::GetText()); }

// ---- WRichTextBox ----------------------------------------------------------

namespace {
// Every rich text box alive, in construction order, so RefreshAll can show each one's buffered
// text.
std::vector<WRichTextBox*>& RichBoxes() {
  static std::vector<WRichTextBox*> boxes;
  return boxes;
}
}  // namespace

WRichTextBox::WRichTextBox() { RichBoxes().push_back(this); }

WRichTextBox::~WRichTextBox() {
  auto& b = RichBoxes();
  b.erase(std::remove(b.begin(), b.end(), this), b.end());
}

bool WRichTextBox::Accepts(QWidget* w) const { return qobject_cast<QPlainTextEdit*>(w) != nullptr; }
QPlainTextEdit* WRichTextBox::Edit() const { return As<QPlainTextEdit>(widget_); }

void WRichTextBox::Bound() {
  QPlainTextEdit* e = Edit();
  // The buffer starts from the widget's text. shown_ records what the widget shows, so Refresh can
  // skip a text that is already there.
  buffer_.SetText(S(e->toPlainText()));
  shown_ = buffer_.Text();
  WindowBridge* bridge = bridge_.data();
  QObject::connect(e, &QPlainTextEdit::textChanged, bridge, [bridge] {
    if (auto* box = dynamic_cast<WRichTextBox*>(bridge->owner)) box->TypedByUser();
  });
}

void WRichTextBox::TypedByUser() {
  // Text pushed by Refresh is not typing; the buffer already holds it.
  if (pushing_) return;
  QPlainTextEdit* e = Edit();
  if (!e) return;
  buffer_.SetText(S(e->toPlainText()));
  shown_ = buffer_.Text();
  RaiseFromUser(this, ChangeEvent);
}

void WRichTextBox::Refresh() {
  QPlainTextEdit* e = Edit();
  // Only a buffer that differs from what is shown is set, since setPlainText replaces the whole
  // text each time.
  if (!e || shown_ == buffer_.Text()) return;
  pushing_ = true;
  e->setPlainText(Q(buffer_.Text()));
  // New text lands at the end, in view.
  e->moveCursor(QTextCursor::End);
  pushing_ = false;
  shown_ = buffer_.Text();
}

void WRichTextBox::RefreshAll() {
  // Boxes whose widget already shows their buffer return at once from Refresh.
  for (WRichTextBox* b : RichBoxes()) b->Refresh();
}

void WRichTextBox::SetText(const std::string& text) {
  buffer_.SetText(text);
  Refresh();
}

std::string WRichTextBox::GetText() const { return buffer_.Text(); }

void WRichTextBox::Clear() {
  buffer_.Clear();
  Refresh();
}

void WRichTextBox::AppendText(const std::string& text) {
  buffer_.AppendText(text);
  // A hidden box only buffers, and the next Refresh or RefreshAll shows the text.
  if (GetVisible()) Refresh();
}

bool WRichTextBox::SaveToFile(const std::string& path) { return buffer_.SaveToFile(path); }

bool WRichTextBox::LoadFromFile(const std::string& path) {
  // Refreshes even when loading fails, so the widget shows whatever the buffer holds afterwards.
  const bool ok = buffer_.LoadFromFile(path);
  Refresh();
  return ok;
}

std::string WRichTextBox::GetLine(int n) const { return buffer_.GetLine(n); }
int WRichTextBox::LineCount() const { return buffer_.LineCount(); }

void WRichTextBox::SetSelection(int start, int end) {
  // Refresh first, so the character positions refer to the buffer's text and not to an older
  // display.
  Refresh();
  QPlainTextEdit* e = Edit();
  if (!e) return;
  const QString t = e->toPlainText();
  QTextCursor c = e->textCursor();
  c.setPosition(ToQtIndex(t, std::max(start, 0)));
  // The end never falls before the start: start 5 and end 2 give an empty selection at 5, and end
  // -1 selects to the end.
  c.setPosition(std::max(ToQtIndex(t, end), c.position()), QTextCursor::KeepAnchor);
  e->setTextCursor(c);
}

std::string WRichTextBox::GetSelectedText() const {
  QPlainTextEdit* e = Edit();
  if (!e) return {};
  QString s = e->textCursor().selectedText();
  // The cursor's selected text marks paragraph breaks as U+2029; they come back as '\n' like the
  // rest of the program's text.
  s.replace(QChar(0x2029), '\n');
  return S(s);
}

void WRichTextBox::ReplaceSelection(const std::string& text) {
  // Refresh first, so the insertion lands in the buffer's current text. The change signal then
  // copies the whole widget text back and raises ChangeEvent.
  Refresh();
  QPlainTextEdit* e = Edit();
  if (!e) return;
  e->textCursor().insertText(Q(text));  // the edit's change signal fills the buffer
}

void WRichTextBox::SetWordWrap(bool on) {
  if (QPlainTextEdit* e = Edit())
    e->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void WRichTextBox::SetReadOnly(bool on) {
  if (QPlainTextEdit* e = Edit()) e->setReadOnly(on);
}

// ---- WListBox --------------------------------------------------------------

namespace {

// A vertical scroll bar that keeps a thumb when it is short. Qt's style
// makes the arrows as long as the bar is wide and gives the thumb a minimum
// length of its own: in a list a few rows high the thumb then fills the
// groove and cannot move, or finds no room at all. Here the arrows share a
// bar too short for both, and the thumb's minimum length is at most half
// the groove; only a groove of less than two pixels has no thumb.
class ShortScrollBarStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // Horizontal bars and every other control keep the base style's layout.
    if (control != CC_ScrollBar || !bar || bar->orientation != Qt::Vertical)
      return QProxyStyle::subControlRect(control, option, part, widget);
    const QRect r = bar->rect;
    // Arrows take at most half the bar each. A 16-pixel extent on a 24-pixel bar gives 12-pixel
    // arrows and a groove of 0, so there is no thumb.
    const int arrow = std::min(pixelMetric(PM_ScrollBarExtent, option, widget), r.height() / 2);
    const QRect groove(r.x(), r.y() + arrow, r.width(), r.height() - 2 * arrow);
    QRect thumb;
    if (groove.height() >= 2) {
      int length = groove.height();
      // Computed in 64 bits because maximum minus minimum can overflow int.
      const qint64 range = qint64(bar->maximum) - bar->minimum;
      if (range > 0) {
        const int least = std::min(pixelMetric(PM_ScrollBarSliderMin, option, widget), groove.height() / 2);
        // The thumb takes the page's share of the groove. pageStep 10, range 30 and an 80-pixel
        // groove give 80 * 10 / 40 = 20 pixels. The result is raised to the minimum, which is at
        // most half the groove, and kept within 1 and the groove's height.
        length = static_cast<int>(std::max<qint64>(qint64(bar->pageStep) * groove.height() / (range + bar->pageStep), least));
        length = std::clamp(length, 1, groove.height());
      }
      // Places the thumb by scaling the slider position over the groove's free length.
      const int offset = sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition,
                                                 groove.height() - length, bar->upsideDown);
      thumb = QRect(groove.x(), groove.y() + offset, groove.width(), length);
    }
    switch (part) {
      case SC_ScrollBarSubLine: return QRect(r.x(), r.y(), r.width(), arrow);
      case SC_ScrollBarAddLine: return QRect(r.x(), r.y() + r.height() - arrow, r.width(), arrow);
      case SC_ScrollBarGroove: return groove;
      case SC_ScrollBarSlider: return thumb;
      case SC_ScrollBarSubPage:
        // Without a thumb, the whole groove pages up and nothing pages down.
        return thumb.isNull() ? groove : QRect(groove.topLeft(), QPoint(groove.right(), thumb.top() - 1));
      case SC_ScrollBarAddPage:
        return thumb.isNull() ? QRect() : QRect(QPoint(groove.left(), thumb.bottom() + 1), groove.bottomRight());
      default: return QRect();
    }
  }
};

QStyle* ShortScrollBarStyleOfApplication() {
  // One style for the application, built from the application style's name and parented to qApp,
  // so it is deleted with it. The QPointer notices that, and a later call builds a new one; a
  // QApplication must exist.
  static QPointer<QStyle> style;
  if (!style) {
    style = new ShortScrollBarStyle(QApplication::style()->name());
    style->setParent(qApp);
  }
  return style;
}

// Shows whole rows only: the height shrinks from the bottom to the frame and
// as many rows as fit in the height it was given, one row at least. The
// given height is kept, so that a smaller font shows more rows again. No
// list box of the forms asks for a height other than whole rows.
class ListBoxWidget : public QListWidget {
 public:
  explicit ListBoxWidget(QWidget* parent) : QListWidget(parent) {
    verticalScrollBar()->setStyle(ShortScrollBarStyleOfApplication());
  }

  // True when it resized the list.
  bool FitWholeRows() {
    // A height other than the one last fitted came from outside and becomes the new given height.
    // The fitted height never replaces it.
    if (height() != fitted_) given_ = height();
    const int frame = 2 * frameWidth();
    // At least 1, so a zero row height cannot divide by zero.
    const int row = std::max(RowHeight(), 1);
    // Given 100 with a one-pixel frame and 16-pixel rows: (100 - 2) / 16 = 6 rows, fitted to 98.
    const int rows = std::max((given_ - frame) / row, 1);
    fitted_ = frame + rows * row;
    if (fitted_ == height()) return false;
    resize(width(), fitted_);
    return true;
  }

 protected:
  // Fitted before the scroll area lays out its viewport: a shown list has
  // then had the event of its new size, and the stale one is dropped.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::Resize) {
      const bool shown = testAttribute(Qt::WA_WState_Visible);
      if (FitWholeRows() && shown) return true;
    }
    return QListWidget::event(event);
  }
  void changeEvent(QEvent* event) override {
    QListWidget::changeEvent(event);
    // Row height depends on font and style, so a change to either refits from the kept given
    // height.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) FitWholeRows();
  }
  // Only the left button selects. A right click opens the context menu over
  // the selection as it is: Qt's view would select the row first, and the
  // list's SelectEvent would run before the menu appears.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) QListWidget::mousePressEvent(event);
    else event->accept();
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) QListWidget::mouseDoubleClickEvent(event);
    else event->accept();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) QListWidget::mouseReleaseEvent(event);
    else event->accept();
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    // Moves with no button pass on for hover, as do drags with the left button; drags with only
    // other buttons are eaten so they cannot select.
    if (event->buttons() == Qt::NoButton || (event->buttons() & Qt::LeftButton)) QListWidget::mouseMoveEvent(event);
    else event->accept();
  }

 private:
  // The height of a row of one line of text in the list's font, as the
  // list's delegate lays it out.
  int RowHeight() const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    // A sample with a capital and a descender, so the style measures a full line of text.
    option.text = QStringLiteral("Ag");
    return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
  }
  int given_ = 0;   // the height the list was given
  // Starts at -1 so the first fit always takes the current height as the given one.
  int fitted_ = -1;  // the height it was shrunk to
};

}  // namespace

QListWidget* NewListBoxWidget(QWidget* parent) { return new ListBoxWidget(parent); }

void FitListBoxToWholeRows(QWidget* list) {
  // Other list widgets are left as they are.
  if (auto* l = dynamic_cast<ListBoxWidget*>(list)) l->FitWholeRows();
}

bool WListBox::Accepts(QWidget* w) const { return qobject_cast<QListWidget*>(w) != nullptr; }
QListWidget* WListBox::List() const { return As<QListWidget>(widget_); }

void WListBox::Bound() {
  QListWidget* l = List();
  WindowBridge* bridge = bridge_.data();
  QObject::connect(l, &QListWidget::itemSelectionChanged, bridge, [bridge] {
    if (auto* box = dynamic_cast<WListBox*>(bridge->owner)) box->SelectionChangedByQt();
  });
  QObject::connect(l, &QListWidget::itemDoubleClicked, bridge, [bridge] {
    if (auto* box = dynamic_cast<WListBox*>(bridge->owner)) {
      WEventData d;
      // The index is that of the first selected row, -1 when none.
      d.index = box->GetSelectedIndex();
      RaiseFromUser(box, DoubleClickEvent, &d);
    }
  });
}

void WListBox::SelectionChangedByQt() {
  // Selections caused by the program's own adding, inserting, deleting, clearing or selecting
  // raise no SelectEvent.
  if (selecting_) return;
  WEventData d;
  d.index = GetSelectedIndex();
  RaiseFromUser(this, SelectEvent, &d);
}

int WListBox::AddString(const std::string& text) {
  QListWidget* l = List();
  if (!l) return -1;
  selecting_ = true;
  l->addItem(Q(text));
  selecting_ = false;
  return l->count() - 1;
}

void WListBox::InsertString(int index, const std::string& text) {
  QListWidget* l = List();
  if (!l) return;
  selecting_ = true;
  // An index below zero or past the end appends.
  l->insertItem(index < 0 || index > l->count() ? l->count() : index, Q(text));
  selecting_ = false;
}

void WListBox::DeleteString(int index) {
  QListWidget* l = List();
  if (!l || index < 0 || index >= l->count()) return;
  selecting_ = true;
  // takeItem hands back ownership, so the item is deleted here.
  delete l->takeItem(index);
  selecting_ = false;
}

void WListBox::Clear() {
  QListWidget* l = List();
  if (!l) return;
  selecting_ = true;
  l->clear();
  selecting_ = false;
}

int WListBox::GetCount() const { return List() ? List()->count() : 0; }

std::string WListBox::GetString(int index) const {
  QListWidget* l = List();
  if (!l || index < 0 || index >= l->count()) return {};
  return S(l->item(index)->text());
}

int WListBox::GetSelectedIndex() const {
  QListWidget* l = List();
  if (!l) return -1;
  const QList<QListWidgetItem*> selected = l->selectedItems();
  // With several rows selected, the first of selectedItems is reported.
  return selected.isEmpty() ? -1 : l->row(selected.first());
}

void WListBox::SetSelectedIndex(int index) {
  QListWidget* l = List();
  if (!l) return;
  selecting_ = true;
  // Out of range, including -1, clears both the selection and the current row.
  if (index < 0 || index >= l->count()) {
    l->clearSelection();
    l->setCurrentRow(-1);
  } else {
    l->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    // The chosen row is scrolled into view.
    l->scrollToItem(l->item(index));
  }
  selecting_ = false;
}

// ---- WGrid -----------------------------------------------------------------

bool WGrid::Accepts(QWidget* w) const { return qobject_cast<QTableWidget*>(w) != nullptr; }
QTableWidget* WGrid::Table() const { return As<QTableWidget>(widget_); }

void WGrid::Bound() {
  QTableWidget* t = Table();
  WindowBridge* bridge = bridge_.data();
  QObject::connect(t, &QTableWidget::cellClicked, bridge, [bridge](int row, int column) {
    if (!bridge->owner) return;
    WEventData d;
    // ClickEvent carries the cell: its row in index and its column in column.
    d.index = row;
    d.column = column;
    RaiseFromUser(bridge->owner, ClickEvent, &d);
  });
}

bool WGrid::SetCellText(int row, int column, const std::string& text) {
  QTableWidget* t = Table();
  // The grid grows on demand up to kMaxRows and kMaxColumns; writing row 5 of a 2-row grid makes
  // it 6 rows.
  if (!t || row < 0 || column < 0 || row >= kMaxRows || column >= kMaxColumns) return false;
  if (row >= t->rowCount()) t->setRowCount(row + 1);
  if (column >= t->columnCount()) t->setColumnCount(column + 1);
  // An existing item only changes its text; a missing cell gets a new item, which the table owns.
  if (QTableWidgetItem* item = t->item(row, column)) item->setText(Q(text));
  else t->setItem(row, column, new QTableWidgetItem(Q(text)));
  return true;
}

std::string WGrid::GetCellText(int row, int column) const {
  QTableWidget* t = Table();
  if (!t || row < 0 || column < 0 || row >= t->rowCount() || column >= t->columnCount()) return {};
  QTableWidgetItem* item = t->item(row, column);
  return item ? S(item->text()) : std::string();
}

std::string WGrid::GetShownCellText(int row, int column) const {
  QTableWidget* t = Table();
  if (!t || row < 0 || column < 0 || row >= t->rowCount() || column >= t->columnCount()) return {};
  return S(ShownCellText(t, row, column));
}

bool WGrid::SetColumnTitle(int column, const std::string& text) {
  QTableWidget* t = Table();
  if (!t || column < 0 || column >= kMaxColumns) return false;
  // Setting a title beyond the last column grows the grid up to kMaxColumns.
  if (column >= t->columnCount()) t->setColumnCount(column + 1);
  if (QTableWidgetItem* item = t->horizontalHeaderItem(column)) item->setText(Q(text));
  else t->setHorizontalHeaderItem(column, new QTableWidgetItem(Q(text)));
  return true;
}

std::string WGrid::GetColumnTitle(int column) const {
  QTableWidget* t = Table();
  if (!t || column < 0 || column >= t->columnCount()) return {};
  QTableWidgetItem* item = t->horizontalHeaderItem(column);
  return item ? S(item->text()) : std::string();
}

void WGrid::SetRowCount(int rows) {
  // Clamped to 0..kMaxRows, so a negative count empties the grid.
  if (QTableWidget* t = Table()) t->setRowCount(std::clamp(rows, 0, kMaxRows));
}
void WGrid::SetColumnCount(int columns) {
  if (QTableWidget* t = Table()) t->setColumnCount(std::clamp(columns, 0, kMaxColumns));
}
int WGrid::GetRowCount() const { return Table() ? Table()->rowCount() : 0; }
int WGrid::GetColumnCount() const { return Table() ? Table()->columnCount() : 0; }

void WGrid::ClearCells() {
  // clearContents keeps rows, columns and header titles.
  if (QTableWidget* t = Table()) t->clearContents();
}

void WGrid::SetDefaultColumnWidth(int px) {
  if (QTableWidget* t = Table()) t->horizontalHeader()->setDefaultSectionSize(px);
}
void WGrid::SetDefaultRowHeight(int px) {
  if (QTableWidget* t = Table()) t->verticalHeader()->setDefaultSectionSize(px);
}
void WGrid::SetColumnTitlesVisible(bool on) {
  if (QTableWidget* t = Table()) t->horizontalHeader()->setVisible(on);
}
void WGrid::SetColumnTitleHeight(int px) {
  if (QTableWidget* t = Table()) t->horizontalHeader()->setFixedHeight(px);
}
void WGrid::SetRowTitlesVisible(bool on) {
  if (QTableWidget* t = Table()) t->verticalHeader()->setVisible(on);
}
void WGrid::SetRowTitleWidth(int px) {
  if (QTableWidget* t = Table()) t->verticalHeader()->setFixedWidth(px);
}
void WGrid::SetFullRowSelect(bool on) {
  if (QTableWidget* t = Table())
    t->setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}
void WGrid::SetRangeSelection(bool on) {
  if (QTableWidget* t = Table())
    t->setSelectionMode(on ? QAbstractItemView::ContiguousSelection
                           : QAbstractItemView::SingleSelection);
}
void WGrid::SetReadOnly(bool on) {
  // Editable cells start editing on double click, on the platform's edit key, or on any typed key.
  if (QTableWidget* t = Table())
    t->setEditTriggers(on ? QAbstractItemView::NoEditTriggers
                          : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
}
void WGrid::SetResizable(bool columns, bool rows) {
  QTableWidget* t = Table();
  if (!t) return;
  t->horizontalHeader()->setSectionResizeMode(columns ? QHeaderView::Interactive
                                                      : QHeaderView::Fixed);
  t->verticalHeader()->setSectionResizeMode(rows ? QHeaderView::Interactive : QHeaderView::Fixed);
}
void WGrid::SetGridLines(bool vertical, bool horizontal) {
  // Qt's table draws both or none.
  if (QTableWidget* t = Table()) t->setShowGrid(vertical || horizontal);
}
void WGrid::SetTabMovesBetweenCells(bool on) {
  QTableWidget* t = Table();
  if (!t) return;
  t->setTabKeyNavigation(on);
  // The property marks a table that already has the filter, so switching on twice installs it
  // once. Switching off leaves it installed, where it does nothing because it checks
  // tabKeyNavigation.
  constexpr char kFiltered[] = "pirolGridTab";
  if (on && !t->property(kFiltered).toBool()) {
    t->setProperty(kFiltered, true);
    t->installEventFilter(new GridTabFilter(t));
  }
}
void WGrid::SetThumbTracking(bool on) {
  QTableWidget* t = Table();
  if (!t) return;
  // With tracking off, the view moves only when the thumb is released.
  t->verticalScrollBar()->setTracking(on);
  t->horizontalScrollBar()->setTracking(on);
}
void WGrid::SetSystemWindowBackground() {
  QTableWidget* t = Table();
  if (!t) return;
  QPalette p = t->palette();
  // Only the Base colour comes from the application palette; the table's other colours stay as
  // they are.
  p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
  t->setPalette(p);
}
int WGrid::GetDefaultColumnWidth() const {
  return Table() ? Table()->horizontalHeader()->defaultSectionSize() : 0;
}
int WGrid::GetDefaultRowHeight() const {
  return Table() ? Table()->verticalHeader()->defaultSectionSize() : 0;
}
bool WGrid::GetColumnTitlesVisible() const {
  // isHidden rather than isVisible, so a grid not yet shown reports what was set.
  return Table() && !Table()->horizontalHeader()->isHidden();
}
bool WGrid::GetRowTitlesVisible() const {
  return Table() && !Table()->verticalHeader()->isHidden();
}
bool WGrid::GetReadOnly() const {
  // Only the exact NoEditTriggers set counts as read-only.
  return Table() && Table()->editTriggers() == QAbstractItemView::NoEditTriggers;
}

}  // namespace pirol
