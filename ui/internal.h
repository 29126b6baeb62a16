// Inside the window library only: the objects that carry Qt's events to the
// W... objects.
#pragma once

#include <QMainWindow>
#include <QObject>
#include <QPointer>

#include <string>

#include "ui/window.h"

class QFrame;
class QListWidget;
class QString;
class QTableWidget;
class QWidget;

namespace pirol {

// A child of the bound widget; it outlives the W... object it serves, which
// clears owner when it lets go, so a late Qt signal reaches nobody.
class WindowBridge : public QObject {
 public:
  WindowBridge(WWindow* owner, QObject* parent) : QObject(parent), owner(owner) {}
  bool eventFilter(QObject* watched, QEvent* event) override;
  WWindow* owner;
};

// Raises an event that the user caused and then shows what the handlers
// wrote into rich-text buffers.
bool RaiseFromUser(WWindow* window, int event, WEventData* data = nullptr);

// The top-level window of a form.
class FormWindow : public QMainWindow {
 public:
  FormWindow(WForm* form, QWidget* parent);
  WForm* form;

 protected:
  void closeEvent(QCloseEvent* event) override;
};

// The form whose window holds widget, or null.
WForm* FormOfWidget(QWidget* widget);

// The widgets of a form's list boxes and etched frames (controls.cpp). A
// list box shows whole rows only: its height shrinks to the rows that fit
// the height it is given, now and after every change of size or font; its
// scroll bar keeps a thumb however short it is. An etched frame draws
// itself in two tones, whatever the style draws for frames.
QListWidget* NewListBoxWidget(QWidget* parent);
void FitListBoxToWholeRows(QWidget* list);
QFrame* NewEtchedFrame(QWidget* parent);

// Installs the application-wide filter for accelerator keys and Escape.
void InstallKeyFilter();

// Hides a widget of the library and deletes it once control is back in the
// event loop: the command that lets go of it may run inside one of the
// widget's own events (a menu's key press, a button's click), and Qt goes on
// using the widget after the handler returns.
void DisposeLater(QWidget* widget);

// The title a top-level window is given for a caption. Qt fills an empty
// title bar with the program's name; a blank keeps it empty.
QString NativeTitle(const std::string& caption);

// Makes the table's cells cut a text that is too wide in the middle; and the
// text a cell then shows.
void CutCellsInTheMiddle(QTableWidget* table);
QString ShownCellText(const QTableWidget* table, int row, int column);

}  // namespace pirol
