// The controls of a dialog form. Each object is made by the form's create
// handler and bound to its dialog item by LoadWindow(form, id).
#pragma once

#include <string>
#include <vector>

#include "ui/core/line_buffer.h"
#include "ui/core/resource_types.h"
#include "ui/window.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTableWidget;

namespace pirol {

class WControl : public WWindow {
 public:
  // Binds the object to the dialog item id of form. False when the form has
  // no window, no such item, or the item is of another kind.
  bool LoadWindow(WForm* form, int dialogId);

 protected:
  // True when the widget is of the kind this class drives.
  virtual bool Accepts(QWidget* widget) const = 0;
  virtual void Bound() {}
};

// Static text. A label at least two lines high breaks its text into lines;
// a lower one shows one line, cut with an ellipsis where it is wider than
// the label. Auto-size makes it fit its text in its font, now and after
// every change of text or font: one line as wide as the text, or, when the
// text does not fit the width and the label is at least two lines high, the
// width kept and the height grown to the wrapped text. A one-line label that
// would reach into a control below it moves up by as much, where the room
// above it is free.
class WLabel : public WControl {
 public:
  void SetAutoSize(bool on);
  bool GetAutoSize() const { return autoSize_; }
  void SetText(const std::string& text) override;
  std::string GetText() const override;
  std::string GetWindowClassName() const override { return "Static"; }

 protected:
  bool Accepts(QWidget* widget) const override;
  void Bound() override;
  void OnTextOrFontChanged() override;

 private:
  void ShowText();
  void FitText();
  void KeepClearOfControlBelow();
  QLabel* Label() const;
  bool autoSize_ = false;
  int templateX_ = 0, templateY_ = 0;
  int templateWidth_ = 0, templateHeight_ = 0;
  std::string text_;  // the whole text; the label may show it cut
};

// An etched frame; holds nothing.
class WFrame : public WControl {
 public:
  std::string GetWindowClassName() const override { return "Static"; }

 protected:
  bool Accepts(QWidget* widget) const override;
};

class WGroupBox : public WControl {
 public:
  void SetText(const std::string& text) override;
  std::string GetText() const override;
  std::string GetWindowClassName() const override { return "Button"; }

 protected:
  bool Accepts(QWidget* widget) const override;
};

// Push button, check box and option button. ClickEvent on a click, after an
// automatic box has flipped its tick.
class WButton : public WControl {
 public:
  void SetText(const std::string& text) override;
  std::string GetText() const override;
  void SetAutoSize(bool on);
  bool GetAutoSize() const { return autoSize_; }
  // Simulates a click by the user (the tick flips first), as a button
  // message from the program does.
  void Click();
  std::string GetWindowClassName() const override { return "Button"; }

 protected:
  void Bound() override;
  void OnTextOrFontChanged() override;
  QAbstractButton* Button() const;

 private:
  void FitText();
  bool autoSize_ = false;
};

class WCommandButton : public WButton {
 protected:
  bool Accepts(QWidget* widget) const override;
};

class WCheckBox : public WButton {
 public:
  // Ticks or unticks; raises no event.
  void SetCheck(bool checked);
  bool GetCheck() const;

 protected:
  bool Accepts(QWidget* widget) const override;
};

class WOptionButton : public WButton {
 public:
  void SetCheck(bool checked);
  bool GetCheck() const;

 protected:
  bool Accepts(QWidget* widget) const override;
};

// Single-line text box. UpdateEvent and then ChangeEvent follow every change
// of the text, typed or set by the program. Positions count characters.
class WTextBox : public WControl {
 public:
  void SetText(const std::string& text) override;
  std::string GetText() const override;
  void SetAlignment(TextAlignment align);
  TextAlignment GetAlignment() const;

  // Selects the characters from start up to end (end -1: to the end).
  virtual void SetSelection(int start, int end);
  virtual std::string GetSelectedText() const;
  // Replaces the selection (inserts at the caret when nothing is selected).
  virtual void ReplaceSelection(const std::string& text);
  // Empties the whole text.
  virtual void Clear();
  // Clipboard operations on the selection.
  void Cut();
  void Copy();
  void Paste();
  std::string GetWindowClassName() const override { return "Edit"; }

 protected:
  bool Accepts(QWidget* widget) const override;
  void Bound() override;

 private:
  friend class WindowBridge;
  void TextChangedByQt();
  QLineEdit* Edit() const;
  bool settingText_ = false;
};

// Multi-line rich-text box; also the line store of the data files. The
// content is a LineBuffer, shown in the box. Changes made through Buffer()
// show after Refresh(), at the next event the user causes, or when the box
// is shown; typing goes into the buffer at once.
class WRichTextBox : public WTextBox {
 public:
  WRichTextBox();
  ~WRichTextBox() override;

  void SetText(const std::string& text) override;
  std::string GetText() const override;
  void Clear() override;
  void AppendText(const std::string& text);
  bool SaveToFile(const std::string& path);
  bool LoadFromFile(const std::string& path);
  std::string GetLine(int n) const;
  int LineCount() const;

  LineBuffer& Buffer() { return buffer_; }
  const LineBuffer& Buffer() const { return buffer_; }
  // Shows the buffer's content in the box when it changed.
  void Refresh();
  static void RefreshAll();

  void SetSelection(int start, int end) override;
  std::string GetSelectedText() const override;
  void ReplaceSelection(const std::string& text) override;
  void SetWordWrap(bool on);
  void SetReadOnly(bool on);
  std::string GetWindowClassName() const override { return "RICHEDIT"; }

 protected:
  bool Accepts(QWidget* widget) const override;
  void Bound() override;

 private:
  friend class WindowBridge;
  void TypedByUser();
  QPlainTextEdit* Edit() const;
  LineBuffer buffer_;
  std::string shown_;  // what the box shows
  bool pushing_ = false;
};

// Single-selection list box. SelectEvent only when the user changes the
// selection; DoubleClickEvent on a double click.
class WListBox : public WControl {
 public:
  int AddString(const std::string& text);  // returns its index
  void InsertString(int index, const std::string& text);
  void DeleteString(int index);
  void Clear();
  int GetCount() const;
  std::string GetString(int index) const;  // "" outside the list
  // The selected index, -1 for none.
  int GetSelectedIndex() const;
  // Moves the highlight; raises no event. -1 or an index outside clears it.
  void SetSelectedIndex(int index);
  std::string GetWindowClassName() const override { return "ListBox"; }

 protected:
  bool Accepts(QWidget* widget) const override;
  void Bound() override;

 private:
  friend class WindowBridge;
  void SelectionChangedByQt();
  QListWidget* List() const;
  bool selecting_ = false;
};

// A grid of texts addressed by 0-based row and column (the title row and
// column not counted). Rows and columns follow the cells set; ClickEvent on
// a click into a cell.
class WGrid : public WControl {
 public:
  // Cells beyond these bounds are refused: no grid of the program needs more.
  static constexpr int kMaxRows = 1000;
  static constexpr int kMaxColumns = 100;

  bool SetCellText(int row, int column, const std::string& text);
  std::string GetCellText(int row, int column) const;
  // The text as the cell shows it: whole, or cut in the middle with an
  // ellipsis where the cell is too narrow for it.
  std::string GetShownCellText(int row, int column) const;
  bool SetColumnTitle(int column, const std::string& text);
  std::string GetColumnTitle(int column) const;
  void SetRowCount(int rows);
  void SetColumnCount(int columns);
  int GetRowCount() const;
  int GetColumnCount() const;
  // Empties every cell; the counts stay.
  void ClearCells();

  // Settings (sizes in pixels).
  void SetDefaultColumnWidth(int px);
  void SetDefaultRowHeight(int px);
  void SetColumnTitlesVisible(bool on);
  void SetColumnTitleHeight(int px);
  void SetRowTitlesVisible(bool on);
  void SetRowTitleWidth(int px);
  void SetFullRowSelect(bool on);
  void SetRangeSelection(bool on);
  void SetReadOnly(bool on);
  void SetResizable(bool columns, bool rows);
  void SetGridLines(bool vertical, bool horizontal);
  void SetTabMovesBetweenCells(bool on);
  void SetThumbTracking(bool on);
  void SetSystemWindowBackground();
  int GetDefaultColumnWidth() const;
  int GetDefaultRowHeight() const;
  bool GetColumnTitlesVisible() const;
  bool GetRowTitlesVisible() const;
  bool GetReadOnly() const;

  std::string GetWindowClassName() const override { return "WGrid"; }

 protected:
  bool Accepts(QWidget* widget) const override;
  void Bound() override;

 private:
  QTableWidget* Table() const;
};

}  // namespace pirol
