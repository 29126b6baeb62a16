// Windows: the common base of forms and controls, and the forms made from
// dialog templates. The forms and the rest of the program see only these
// classes; the Qt widgets behind them stay inside the window library.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "ui/core/events.h"
#include "ui/core/resource_types.h"

class QIcon;
class QMainWindow;

namespace pirol {

class WForm;
class WMenu;
class WPopupMenu;
class WindowBridge;

struct WRect {
  int x = 0, y = 0, w = 0, h = 0;
};

class WWindow : public WEventGenerator {
 public:
  WWindow();
  ~WWindow() override;

  // True while the object is bound to a window.
  bool IsValid() const;

  void SetName(const std::string& name) { name_ = name; }
  const std::string& GetName() const { return name_; }

  // A description such as "10.Arial"; false for one that cannot be read
  // (the font then stays as it was).
  virtual bool SetFont(const std::string& description);
  const std::string& GetFont() const { return font_; }

  virtual void SetText(const std::string& text);
  virtual std::string GetText() const;

  void SetVisible(bool visible);
  bool GetVisible() const;  // the window's own flag, whether or not its form shows
  void SetEnabled(bool enabled);
  bool GetEnabled() const;

  void SetFocus();
  bool HasFocus() const;
  // Brings the window to the top of its siblings.
  void BringToTop();

  void SetToolTipText(const std::string& text);
  std::string GetToolTipText() const;

  // Context help: the id, and a request for the help topic of that id with
  // the application's help file.
  void SetContextHelpId(int id) { contextHelpId_ = id; }
  int GetContextHelpId() const { return contextHelpId_; }
  void ShowContextHelp();

  // The context menu shown on a right click (not owned; null removes it).
  void SetPopupMenu(WPopupMenu* menu);
  WPopupMenu* GetPopupMenu() const;

  // Position and size in pixels, relative to the parent's client area.
  void Move(int x, int y, int w, int h);
  WRect GetRect() const;

  // The dialog id the object is bound to (0 for forms and unbound objects).
  int GetDialogId() const { return dialogId_; }
  // The form this window belongs to (itself for a form).
  virtual WForm* GetForm() const { return formLife_.expired() ? nullptr : form_; }

  // The class name of the window, as the platform calls it.
  virtual std::string GetWindowClassName() const { return "Window"; }

  // The widget behind the window, for the library and for tests; null while
  // unbound.
  QWidget* Widget() const { return widget_.data(); }

  // Raises event on this window as the platform does: only while the window
  // exists and its form is not being destroyed. Returns whether a handler
  // handled it.
  bool Raise(int event, WEventData* data = nullptr);

 protected:
  bool CanDeliver(int event) const override;
  void Attach(QWidget* widget, WForm* form, int dialogId);
  void Detach();
  // Called by the library when the window's text or font changed.
  virtual void OnTextOrFontChanged() {}

  friend class WindowBridge;
  friend class WForm;
  QPointer<QWidget> widget_;
  WForm* form_ = nullptr;
  std::weak_ptr<const char> formLife_;
  QPointer<WindowBridge> bridge_;  // lives as a child of widget_
  int dialogId_ = 0;
  std::string name_;
  std::string font_;
  int contextHelpId_ = 0;
  std::weak_ptr<const char> popupLife_;
  WPopupMenu* popup_ = nullptr;
};

// A top-level window made from a dialog template. The form object lives
// without a window until LoadWindow and keeps living after Destroy.
class WForm : public WWindow {
 public:
  WForm();
  // Destroys a window that still exists, without DestroyEvent: a derived
  // form destroys its window itself while its handlers still exist.
  ~WForm() override;

  // Makes the window from the registered template name under parent (null
  // for none): the dialog items are made, CreateEvent is fired (its handler
  // binds the control objects with LoadWindow on the items) and the window
  // is shown as the template says (maximised or at its size). False, and
  // nothing changes, when the window exists or the template is missing.
  bool LoadWindow(const std::string& templateName, WWindow* parent = nullptr);
  bool LoadWindow(const DialogTemplate& dialog, WWindow* parent = nullptr);

  // Close request: fires CloseEvent; when no handler handles it the window
  // is destroyed. Returns whether the window is gone afterwards.
  bool Close();
  // Destroys the window and keeps the object: first the windows of forms
  // whose parent this is, then DestroyEvent, then the window. During
  // DestroyEvent no other event of the form or its controls is delivered.
  // False when there is no window.
  bool Destroy();
  bool IsDestroying() const { return destroying_; }

  void Show();
  void ShowMaximized();
  bool IsMaximized() const;
  // Centres the window over its parent (or the screen), inside the work area;
  // called before the window shows, it is centred again as it shows.
  void CenterOverParent();
  WWindow* GetParent() const { return parent_; }

  // Caption.
  void SetText(const std::string& text) override;
  std::string GetText() const override;
  bool SetFont(const std::string& description) override;

  // The icon by resource id through the icon provider, or as a Qt icon.
  void SetIcon(int resourceId);
  void SetIcon(const QIcon& icon);

  // The menu bar (not owned) with its accelerator table, active while the
  // window is the active window. RemoveMenu detaches it again.
  void SetMenu(WMenu* menu);
  void RemoveMenu();
  WMenu* GetMenu() const { return menu_; }

  // The tab order of the given windows (null entries are skipped). The
  // windows keep their places and sizes.
  void SetWindowOrder(const std::vector<WWindow*>& order);

  // The dialog item of id, null when the template has none.
  QWidget* ItemWidget(int id) const;
  const pirol::DialogItem* DialogItemInfo(int id) const;
  const DialogTemplate* Template() const { return template_; }
  // The client area the dialog items sit in.
  QWidget* ClientArea() const;
  QMainWindow* MainWindow() const;

  WForm* GetForm() const override { return const_cast<WForm*>(this); }
  std::string GetWindowClassName() const override { return "Form"; }

  // Called by the library: Escape, the close box.
  bool HandleCloseRequest();

 protected:
  bool CanDeliver(int event) const override;

 private:
  bool Create(const DialogTemplate& dialog, WWindow* parent);
  bool DestroyWindow(bool fireEvent);
  QWidget* MakeItem(const pirol::DialogItem& item, QWidget* client);

  const DialogTemplate* template_ = nullptr;
  std::unique_ptr<DialogTemplate> ownTemplate_;
  WWindow* parent_ = nullptr;
  std::weak_ptr<const char> parentLife_;
  std::map<int, QPointer<QWidget>> items_;
  WMenu* menu_ = nullptr;
  std::weak_ptr<const char> menuLife_;
  std::string caption_;
  bool destroying_ = false;
  bool creating_ = false;
  bool centreWhenShown_ = false;
};

// A modeless dialog form; the main window and every other form of the
// program are such forms.
class WModelessDialog : public WForm {
 public:
  std::string GetWindowClassName() const override { return "Dialog"; }
};

// Icons of the program's resources by id. resources/ installs its look-up.
using IconProvider = QIcon (*)(int resourceId);
void SetIconProvider(IconProvider provider);

// Every form object that exists, in order of construction (for the library
// and for tests).
const std::vector<WForm*>& AllForms();

}  // namespace pirol
