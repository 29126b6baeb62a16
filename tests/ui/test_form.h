// A small form of our own, made from a test template, with the binding
// pattern of the program's forms.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/core/resource_types.h"
#include "ui/menu.h"
#include "ui/toolbar.h"
#include "ui/window.h"

namespace pirol::testing {

// Names under which RegisterTestResources registers the dialog, menu bar and toolbar, and by which
// the form loads them.
inline constexpr const char* kTestDialog = "TEST_Form";
inline constexpr const char* kTestMenu = "TEST_menu";
inline constexpr const char* kTestToolbar = "TEST_toolb_data";

// Each id matches one DialogItem in the template and is passed to that control's LoadWindow.
enum TestIds {
  kLabel = 10, kEdit = 11, kCheck = 12, kList = 13, kButton = 14, kRich = 15, kGrid = 16,
  kOption = 17, kGroup = 18, kLongLabel = 19, kHiddenEdit = 20, kEdit2 = 21,
};

// Calls after the first do nothing.
void RegisterTestResources();

class TestForm : public WModelessDialog {
 public:
  TestForm();
  ~TestForm() override;

  bool OnCreate(WObject*, WEventData*);
  bool OnClose(WObject*, WEventData*);
  bool OnDestroy(WObject*, WEventData*);
  bool OnCancel(WObject*, WEventData*);

  bool edit_Change(WObject*, WEventData*);
  bool edit_Update(WObject*, WEventData*);
  bool edit_GotFocus(WObject*, WEventData*);
  bool check_Click(WObject*, WEventData*);
  bool list_Select(WObject*, WEventData*);
  bool button_Click(WObject*, WEventData*);
  bool menu_New_Click(WObject*, WEventData*);
  bool menu_Save_Click(WObject*, WEventData*);
  bool menu_Develop_Click(WObject*, WEventData*);
  bool popup_Help(WObject*, WEventData*);
  bool toolb_Click(WObject*, WEventData*);
  bool toolbar_New_Click(WObject*, WEventData*);
  bool toolbar_Open_Click(WObject*, WEventData*);

  // true adds the form's and the controls' event tables, and false removes them; it needs the
  // controls built by OnCreate.
  void WireEvents(bool add);

  // Each handler appends one entry in call order; tests clear the log and compare it whole.
  std::vector<std::string> log;
  bool checkSeenTicked = false;
  bool closeOnButton = false;
  // "&Speichern", the form's "Direkthilfe" and the toolbar's open button close the form.
  bool closeOnCommand = false;
  // false makes OnCreate log "create" and stop, without building controls, menus or toolbar and
  // without showing the form.
  bool loadControls = true;

  // Created in OnCreate and reset in OnDestroy; null before creation, after destruction, or when
  // loadControls is false.
  std::unique_ptr<WLabel> label, longLabel;
  std::unique_ptr<WTextBox> edit, hiddenEdit, edit2;
  std::unique_ptr<WCheckBox> check;
  std::unique_ptr<WListBox> list;
  std::unique_ptr<WCommandButton> button;
  std::unique_ptr<WRichTextBox> rich;
  std::unique_ptr<WGrid> grid;
  std::unique_ptr<WOptionButton> option;
  std::unique_ptr<WGroupBox> group;
  std::unique_ptr<WMenu> menu;
  std::unique_ptr<WPopupMenu> formPopup, editPopup;
  std::unique_ptr<WToolbar> toolbar;
  std::unique_ptr<WToolbarData> toolbarData;
};

// A second form, opened with the first as its parent.
class ChildForm : public WModelessDialog {
 public:
  ChildForm();
  ~ChildForm() override;
  bool OnDestroy(WObject*, WEventData*);
  // Not owned; when it is null, OnDestroy records nothing.
  std::vector<std::string>* log = nullptr;
};

}  // namespace pirol::testing
