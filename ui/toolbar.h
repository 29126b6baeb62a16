// A toolbar and its button set. A pressed button raises ClickEvent on the
// toolbar with its command id; the toolbar data's dispatcher, bound to that
// event, calls the handler its ToolbarCommandEntry table gives for the id.
#pragma once

#include <string>
#include <vector>

#include <QPointer>

#include "ui/core/events.h"
#include "ui/core/resource_types.h"
#include "ui/window.h"

class QMainWindow;
class QToolBar;

namespace pirol {

enum class ToolbarDock { Left, Top, Right, Bottom };

class WToolbar : public WWindow {
 public:
  ~WToolbar() override;
  // Makes the toolbar window as a visible child of form, along the top edge
  // of its client area: it lies over the area's top band, and the area still
  // starts under the menu bar.
  bool Create(WForm* form);
  // Lets the user move it to another edge or float it. A dockable toolbar
  // stands beside the client area, which then starts next to it.
  void SetDockable(bool on);
  // Docks it at an edge of the form, beside the client area.
  void Dock(ToolbarDock side);
  // The caption of its frame when it floats.
  void SetFloatingCaption(const std::string& text);
  // Adds a button; images are standard image names ("new", "open", "save",
  // "cut", "copy", "paste", ...).
  void AddButton(int commandId, const std::string& image, const std::string& tooltip);
  void AddSeparator();
  void RemoveAllButtons();
  int GetButtonCount() const { return static_cast<int>(buttons_.size()); }
  std::string GetButtonTooltip(int commandId) const;
  // Presses the button as the user does: ClickEvent with its command id.
  bool PressButton(int commandId);
  // Lays the buttons out again.
  void Refresh();
  std::string GetWindowClassName() const override { return "ToolbarWindow32"; }

  QToolBar* Bar() const;

 private:
  struct Button {
    int commandId;
    std::string tooltip;
  };
  // Back into the client area, along its top edge.
  void LayInClientArea();
  void Undock();

  std::vector<Button> buttons_;
  QPointer<QMainWindow> mainWindow_;
  QPointer<QWidget> clientArea_;
  // Keeps the toolbar as wide as the client area while it lies in it.
  QPointer<QObject> edgeKeeper_;
};

class WToolbarData : public WObject {
 public:
  // Copies table up to its end entry and binds the dispatcher to the
  // toolbar's ClickEvent; the handlers are called on form.
  WToolbarData(const ToolbarCommandEntry* table, WObject* form, WToolbar* toolbar);
  ~WToolbarData() override;

  // Puts the buttons of the toolbar description on the toolbar; false when
  // there is no such description or no toolbar.
  bool Load(const std::string& resourceName);
  int GetEntryCount() const { return static_cast<int>(entries_.size()); }

  // The dispatcher: the handler of the entry for the pressed button.
  bool Dispatch(WObject* source, WEventData* data);

 private:
  std::vector<ToolbarCommandEntry> entries_;
  WObject* form_;
  std::weak_ptr<const char> formLife_;
  WToolbar* toolbar_;
  std::weak_ptr<const char> toolbarLife_;
};

}  // namespace pirol
