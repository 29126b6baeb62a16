/*
 * Builds the test form's resources in code and registers them once per process, so that LoadWindow
 * can make the form from kTestDialog. The resources are a dialog template with twelve controls, a
 * menu bar with accelerators, two popup menus and a toolbar. TestForm binds its create, close and
 * destroy handlers in its constructor. OnCreate then builds every control, menu, popup and
 * toolbar, loads each one from the template by id, wires the per-control event tables and shows
 * the form. Each handler appends a short string to log, which the tests compare, and OnDestroy
 * unwires the tables and releases every member.
 */
#include "test_form.h"

namespace pirol::testing {

namespace {

// Fills a DialogItem field by field. tabStop defaults to off and visible to on, so only kRich and
// kHiddenEdit, which pass false, are invisible.
DialogItem Item(int id, ControlClass cls, const char* name, const char* text, int x, int y, int w,
                int h, bool tabStop = false, bool visible = true) {
  DialogItem i;
  i.id = id;
  i.cls = cls;
  i.name = name;
  i.text = text;
  i.x = x;
  i.y = y;
  i.w = w;
  i.h = h;
  i.tabStop = tabStop;
  i.visible = visible;
  return i;
}

// Built once, on the first call, into a static, so the reference stays valid for the whole
// program; RegisterDialogTemplate keeps the address it is given.
const DialogTemplate& Dialog() {
  static const DialogTemplate t = [] {
    DialogTemplate d;
    d.name = kTestDialog;
    d.caption = "Prüfform";
    d.x = 10;
    d.y = 10;
    d.w = 300;
    d.h = 200;
    using C = ControlClass;
    d.items = {
        Item(kLabel, C::Label, "label_1", "Turniername", 10, 10, 40, 10),
        Item(kEdit, C::TextBox, "textb_1", "", 60, 10, 80, 15, true),
        Item(kCheck, C::CheckBox, "checkb_1", "", 60, 30, 10, 10, true),
        Item(kList, C::ListBox, "listbox_1", "", 150, 10, 60, 40),
        Item(kButton, C::CommandButton, "cb_1", "ok", 60, 50, 40, 14, true),
        Item(kRich, C::RichTextBox, "Richtextbox_1", "", 150, 60, 100, 60, false, false),
        Item(kGrid, C::Grid, "grid_1", "", 10, 130, 200, 60),
        Item(kOption, C::OptionButton, "optb_1", "", 10, 70, 13, 12),
        Item(kGroup, C::GroupBox, "groupb_1", "", 5, 25, 50, 20),
        Item(kLongLabel, C::Label, "label_lang",
             "Geben Sie hier die Startnummer der Mannschaft ein, die nicht angetreten ist.", 10,
             90, 100, 30),
        Item(kHiddenEdit, C::TextBox, "textb_versteckt", "", 60, 110, 20, 15, true, false),
        Item(kEdit2, C::TextBox, "textb_2", "", 120, 110, 20, 15, true),
    };
    // These indexes follow the order of d.items above: 0 is the label, 1 the edit and 9 the long
    // label. Reordering that list moves these settings to other controls.
    d.items[0].font = "10.Arial";
    d.items[0].autoSize = true;
    d.items[1].align = TextAlignment::Right;
    d.items[9].autoSize = true;
    return d;
  }();
  return t;
}

// A leaf item with a command id. Of the items below, only 1026 passes inactive as true.
MenuItemResource MI(int id, const char* text, bool inactive = false) {
  MenuItemResource i;
  i.id = id;
  i.text = text;
  i.inactive = inactive;
  return i;
}

// A submenu entry with no id of its own; the children are moved in.
MenuItemResource Sub(const char* text, std::vector<MenuItemResource> children) {
  MenuItemResource i;
  i.text = text;
  i.children = std::move(children);
  return i;
}

// Static like Dialog(), so the address given to RegisterMenuResource stays valid.
const MenuResource& MenuBar() {
  static const MenuResource m = [] {
    MenuResource r;
    r.name = kTestMenu;
    MenuItemResource sep;
    sep.separator = true;
    r.items = {Sub("&Datei", {MI(1001, "&Neues Turnier"), sep, MI(1004, "&Speichern")}),
               Sub("entwickeln", {MI(1026, "Modus entwickeln", true)})};
    // Pairs of command id and key. 1001, 1004 and 1026 name the items above, while 4711 names no
    // item in this menu.
    r.accelerators = {{1001, 'N'}, {1004, 'S'}, {1026, 'E'}, {4711, 'Q'}};
    return r;
  }();
  return m;
}

// Makes a new resource on every call, even for a name seen before. The static vector holds
// unique_ptrs, so the returned reference stays valid after later push_backs reallocate the vector.
// Each popup has one submenu "x" with item 10000.
const MenuResource& Popup(const char* name) {
  static std::vector<std::unique_ptr<MenuResource>> all;
  auto r = std::make_unique<MenuResource>();
  r->name = name;
  r->items = {Sub("x", {MI(10000, "Direkthilfe")})};
  all.push_back(std::move(r));
  return *all.back();
}

// Button ids 100 to 102 are the ids that kToolbarCommands refers to.
const ToolbarResource& Toolbar() {
  static const ToolbarResource t = [] {
    ToolbarResource r;
    r.name = kTestToolbar;
    r.buttons = {{100, "new", "Neues Turnier"}, {101, "open", "Turnier öffnen"},
                 {102, "cut", "Beenden"}};
    return r;
  }();
  return t;
}

// Each event table ends with a NullEvent entry. This one binds the form's own lifecycle events;
// the constructor adds it and the destructor removes it.
const EventTableEntry kOwnTable[] = {
    {CreateEvent, WHandler(&TestForm::OnCreate), nullptr, 0},
    {CloseEvent, WHandler(&TestForm::OnClose), nullptr, 0},
    {DestroyEvent, WHandler(&TestForm::OnDestroy), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};

// Maps toolbar button ids to handlers. Only 100 and 101 appear, so button 102 gets no handler of
// its own from this table.
const ToolbarCommandEntry kToolbarCommands[] = {
    {ClickEvent, WHandler(&TestForm::toolbar_New_Click), 100},
    {ClickEvent, WHandler(&TestForm::toolbar_Open_Click), 101},
    {NullEvent, nullptr, 0},  // 102 has no entry
};

// The per-control tables below are added and removed together by WireEvents.
const EventTableEntry kFormTable[] = {{CancelEvent, WHandler(&TestForm::OnCancel), nullptr, 0},
                                      {NullEvent, nullptr, nullptr, 0}};
const EventTableEntry kEditTable[] = {
    {ChangeEvent, WHandler(&TestForm::edit_Change), nullptr, 0},
    {UpdateEvent, WHandler(&TestForm::edit_Update), nullptr, 0},
    {GotFocusEvent, WHandler(&TestForm::edit_GotFocus), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0}};
const EventTableEntry kCheckTable[] = {{ClickEvent, WHandler(&TestForm::check_Click), nullptr, 0},
                                       {NullEvent, nullptr, nullptr, 0}};
const EventTableEntry kListTable[] = {{SelectEvent, WHandler(&TestForm::list_Select), nullptr, 0},
                                      {NullEvent, nullptr, nullptr, 0}};
const EventTableEntry kButtonTable[] = {
    {ClickEvent, WHandler(&TestForm::button_Click), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0}};
const EventTableEntry kToolbarTable[] = {
    {ClickEvent, WHandler(&TestForm::toolb_Click), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0}};

}  // namespace

// The done flag makes every call after the first do nothing, so calling this from each test's
// SetUp registers each resource only once. The two Popup calls create the popups that OnCreate
// later loads by name.
void RegisterTestResources() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterDialogTemplate(&Dialog());
  RegisterMenuResource(&MenuBar());
  RegisterMenuResource(&Popup("TEST_popup_form"));
  RegisterMenuResource(&Popup("TEST_popup_edit"));
  RegisterToolbarResource(&Toolbar());
}

// The handlers are bound before LoadWindow builds the window, so CreateEvent can reach OnCreate.
TestForm::TestForm() { WEventGenerator::AddEventHandlers(this, kOwnTable, this); }

// Destroy is called only while the form is still valid, which skips forms that OnClose already
// destroyed. The table is removed afterwards, so OnDestroy still runs during this Destroy.
TestForm::~TestForm() {
  if (IsValid()) Destroy();
  WEventGenerator::RemoveEventHandlers(this, kOwnTable, this);
}

// "create" is logged even when loadControls is false. In that case every member pointer stays null
// and the form is never shown.
bool TestForm::OnCreate(WObject*, WEventData*) {
  log.push_back("create");
  if (!loadControls) return false;
  label = std::make_unique<WLabel>();
  longLabel = std::make_unique<WLabel>();
  edit = std::make_unique<WTextBox>();
  hiddenEdit = std::make_unique<WTextBox>();
  edit2 = std::make_unique<WTextBox>();
  check = std::make_unique<WCheckBox>();
  list = std::make_unique<WListBox>();
  button = std::make_unique<WCommandButton>();
  rich = std::make_unique<WRichTextBox>();
  grid = std::make_unique<WGrid>();
  option = std::make_unique<WOptionButton>();
  group = std::make_unique<WGroupBox>();
  toolbar = std::make_unique<WToolbar>();
  // toolbarData is given the toolbar before toolbar->Create runs; Load fills it from kTestToolbar
  // only after the toolbar is created and docked.
  toolbarData = std::make_unique<WToolbarData>(kToolbarCommands, this, toolbar.get());

  menu = std::make_unique<WMenu>(kTestMenu);
  // Handlers are attached by id, so FindItem must find 1001, 1004 and 1026; these are the ids that
  // MenuBar() defines.
  menu->FindItem(1001)->AddEventHandler(ClickEvent, this, WHandler(&TestForm::menu_New_Click));
  menu->FindItem(1004)->AddEventHandler(ClickEvent, this, WHandler(&TestForm::menu_Save_Click));
  menu->FindItem(1026)->AddEventHandler(ClickEvent, this,
                                        WHandler(&TestForm::menu_Develop_Click));
  // Index 1 is the second top-level entry, "entwickeln".
  menu->GetItemAt(1)->SetHint("Nur im Entwicklungsstatium");
  SetMenu(menu.get());
  formPopup = std::make_unique<WPopupMenu>("TEST_popup_form");
  editPopup = std::make_unique<WPopupMenu>("TEST_popup_edit");
  // Only formPopup's item 10000 gets a handler; the same item in editPopup has none.
  formPopup->FindItem(10000)->AddEventHandler(ClickEvent, this, WHandler(&TestForm::popup_Help));

  label->LoadWindow(this, kLabel);
  toolbar->Create(this);
  toolbar->SetDockable(true);
  toolbar->Dock(ToolbarDock::Left);
  toolbarData->Load(kTestToolbar);
  longLabel->LoadWindow(this, kLongLabel);
  edit->LoadWindow(this, kEdit);
  hiddenEdit->LoadWindow(this, kHiddenEdit);
  edit2->LoadWindow(this, kEdit2);
  check->LoadWindow(this, kCheck);
  list->LoadWindow(this, kList);
  button->LoadWindow(this, kButton);
  rich->LoadWindow(this, kRich);
  grid->LoadWindow(this, kGrid);
  option->LoadWindow(this, kOption);
  group->LoadWindow(this, kGroup);
  edit->SetToolTipText("Hier eingeben");
  // Runs only after every control is loaded, because WireEvents dereferences toolbar, edit, check,
  // list and button.
  WireEvents(true);
  SetPopupMenu(formPopup.get());
  edit->SetPopupMenu(editPopup.get());
  Show();
  return false;
}

// apply points to one of two functions with the same signature, so the tables removed always match
// the tables added. The function must run only while the controls built by OnCreate exist.
void TestForm::WireEvents(bool add) {
  auto apply = add ? &WEventGenerator::AddEventHandlers : &WEventGenerator::RemoveEventHandlers;
  apply(this, kFormTable, this);
  apply(toolbar.get(), kToolbarTable, this);
  apply(edit.get(), kEditTable, this);
  apply(check.get(), kCheckTable, this);
  apply(list.get(), kListTable, this);
  apply(button.get(), kButtonTable, this);
}

bool TestForm::OnClose(WObject*, WEventData*) {
  log.push_back("close");
  // Destroy raises DestroyEvent from inside this handler, so OnDestroy's "destroy" entry follows
  // "close" in log.
  Destroy();
  return true;
}

bool TestForm::OnDestroy(WObject*, WEventData*) {
  log.push_back("destroy");
  // With no edit, as when loadControls was false, nothing after the log entry runs.
  if (!edit) return false;
  // What a form's destroy handler does; the text set here must reach nobody.
  edit->SetText("weg");
  // Handlers are still bound when the text is set above, and are unwired before the members they
  // point at are reset.
  WireEvents(false);
  // The menu is detached from the form before menu.reset() below releases it.
  RemoveMenu();
  label.reset(); longLabel.reset(); edit.reset(); hiddenEdit.reset(); edit2.reset();
  check.reset(); list.reset(); button.reset(); rich.reset(); grid.reset(); option.reset();
  group.reset(); toolbar.reset(); toolbarData.reset(); menu.reset(); formPopup.reset();
  editPopup.reset();
  return false;
}

bool TestForm::OnCancel(WObject*, WEventData*) { log.push_back("cancel"); return false; }
// Reads edit at the time of the event, so it logs the new text, e.g. "change:9".
bool TestForm::edit_Change(WObject*, WEventData*) { log.push_back("change:" + edit->GetText()); return false; }
bool TestForm::edit_Update(WObject*, WEventData*) { log.push_back("update"); return false; }
bool TestForm::edit_GotFocus(WObject*, WEventData*) { log.push_back("focus"); return false; }
bool TestForm::check_Click(WObject*, WEventData*) {
  // Stores the check state as it reads inside the click handler.
  checkSeenTicked = check->GetCheck();
  log.push_back(checkSeenTicked ? "click:ticked" : "click:unticked");
  return false;
}
// d->index is the selected row, giving entries such as "select:0" and "select:2".
bool TestForm::list_Select(WObject*, WEventData* d) { log.push_back("select:" + std::to_string(d->index)); return false; }
bool TestForm::button_Click(WObject*, WEventData*) {
  log.push_back("button");
  // With closeOnButton set, the form closes from within its own click handler.
  if (closeOnButton) Close();
  return false;
}
bool TestForm::menu_New_Click(WObject*, WEventData*) { log.push_back("menu:new"); return false; }
bool TestForm::menu_Save_Click(WObject*, WEventData*) {
  log.push_back("menu:save");
  if (closeOnCommand) Close();
  return false;
}
bool TestForm::menu_Develop_Click(WObject*, WEventData*) { log.push_back("menu:develop"); return false; }
bool TestForm::popup_Help(WObject*, WEventData*) {
  log.push_back("popup:help");
  if (closeOnCommand) Close();
  return false;
}
// Logs the clicked button's command id, e.g. "toolb:100".
bool TestForm::toolb_Click(WObject*, WEventData* d) { log.push_back("toolb:" + std::to_string(d->commandId)); return false; }
bool TestForm::toolbar_New_Click(WObject*, WEventData*) { log.push_back("toolbar:new"); return false; }
bool TestForm::toolbar_Open_Click(WObject*, WEventData*) {
  log.push_back("toolbar:open");
  if (closeOnCommand) Close();
  return true;
}

const EventTableEntry kChildTable[] = {{DestroyEvent, WHandler(&ChildForm::OnDestroy), nullptr, 0},
                                       {NullEvent, nullptr, nullptr, 0}};

ChildForm::ChildForm() { WEventGenerator::AddEventHandlers(this, kChildTable, this); }
ChildForm::~ChildForm() {
  if (IsValid()) Destroy();
  WEventGenerator::RemoveEventHandlers(this, kChildTable, this);
}
// log is optional. When it points at another form's log, "child destroy" lands among that form's
// entries; when it is null, nothing is recorded.
bool ChildForm::OnDestroy(WObject*, WEventData*) {
  if (log) log->push_back("child destroy");
  return false;
}

}  // namespace pirol::testing
