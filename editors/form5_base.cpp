/*
 * Builds the template editor's window from a form description read from embedded bytes.
 * CreateWindowFromResource takes the dialog's caption and size from the first record. The create
 * event then makes the editor box, file dialog, toolbar, menu and popup. It binds the menu items
 * to Form5's handlers and has Form5 reset the document and place the editor. The destroy event
 * unbinds and frees all of this, and closing destroys only the window; the handlers are reached by
 * casting this to Form5, so the code relies on the object being a Form5.
 */
#include "editors/form5_base.h"

#include "editors/form5.h"
#include "resources/form5_resources.h"
#include "ui/core/form_description.h"
#include "ui/form_helpers.h"

namespace pirol {

namespace {

const EventTableEntry kFormEvents[] = {
    {CreateEvent, WHandler(&__Form5_Base::CreateControls), nullptr, 0},
    {CloseEvent, WHandler(&__Form5_Base::OnClose), nullptr, 0},
    {DestroyEvent, WHandler(&__Form5_Base::DestroyControls), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};

// Pairs a menu item's id with the Form5 handler that its click calls.
struct CommandBinding {
  int id;
  bool (Form5::*handler)(WObject*, WEventData*);
};

// "&Neu" (1001) and "&Drucken" (1006) are bound to nothing.
constexpr CommandBinding kMenuBindings[] = {
    {1002, &Form5::menu_Schliessen_Click},    {1003, &Form5::menu_Oeffnen_Click},
    {1004, &Form5::menu_Speichern_Click},     {1005, &Form5::menu_Speichern_unter_Click},
    {1008, &Form5::menu_Ausschneiden_Click},  {1009, &Form5::menu_Kopieren_Click},
    {1010, &Form5::menu_Einfuegen_Click},
};

constexpr CommandBinding kPopupBindings[] = {
    {10000, &Form5::popup_1_ausschneiden_Click},
    {10001, &Form5::popup_1_kopieren_Click},
    {10002, &Form5::popup_1_einfuegen_Click},
};

const FormDescription& Description() {
  // Read once, on the first call, and shared by every window after it; a failed read stays failed.
  static const FormDescription d = ReadFormDescription(Form5DescriptionBytes());
  return d;
}

}  // namespace

__Form5_Base::__Form5_Base() { AddEventHandlers(this, kFormEvents, this); }

__Form5_Base::~__Form5_Base() {
  if (IsValid()) Destroy();
  RemoveEventHandlers(this, kFormEvents, this);
}

bool __Form5_Base::CreateWindowFromResource(WWindow* parent) {
  if (IsValid()) return false;
  const FormDescription& d = Description();
  // With no readable description, no window is made.
  if (!d.ok) return false;
  RegisterForm5Resources();
  const FormRecord& form = d.records.front();
  DialogTemplate t;
  t.name = std::string(kForm5Description);
  t.caption = form.text;
  // The form is centred over its parent: the record's position plays no part.
  t.w = form.w;
  t.h = form.h;
  // The sizing border is on only when the record's style has that bit set.
  t.sizingBorder = (form.style & form_style::kSizingBorder) != 0;
  t.font = "8.MS Sans Serif";
  return LoadWindow(t, parent);
}

void __Form5_Base::BindMenus(bool add) {
  Form5* self = static_cast<Form5*>(this);
  for (const CommandBinding& b : kMenuBindings)
    if (WMenuObject* item = menu_vorlage->FindItem(b.id)) {
      if (add) item->AddEventHandler(ClickEvent, self, WHandler(b.handler));
      else item->RemoveEventHandler(ClickEvent, self, WHandler(b.handler));
    }
  for (const CommandBinding& b : kPopupBindings)
    if (WMenuObject* item = popup_1->FindItem(b.id)) {
      if (add) item->AddEventHandler(ClickEvent, self, WHandler(b.handler));
      else item->RemoveEventHandler(ClickEvent, self, WHandler(b.handler));
    }
}

bool __Form5_Base::CreateControls(WObject*, WEventData*) {
  CenterOverParent();
  MakeMember(Richtext_vorlage);
  MakeMember(fileDialog);
  MakeMember(toolb_1);
  toolb_1_data = new WToolbarData(Form5::StaticInit(), this, toolb_1);
  SetFont("8.MS Sans Serif");
  SetName("Form5");
  menu_vorlage = new WMenu(std::string(kForm5Menu));
  popup_1 = new WPopupMenu(std::string(kForm5Popup));
  BindMenus(true);
  SetMenu(menu_vorlage);
  // Without the editor's record, the box object exists but no window is created for it.
  if (const FormRecord* r = Description().Find(kForm5EditorId)) Richtext_vorlage->Create(this, *r);
  toolb_1->Create(this);
  toolb_1_data->Load(std::string(kForm5Toolbar));
  Richtext_vorlage->SetName("Richtext_vorlage");
  toolb_1->SetName("toolb_1");
  fileDialog->SetOwner(this);
  fileDialog->SetInitialDir("C:\\");
  toolb_1->Refresh();
  Richtext_vorlage->SetPopupMenu(popup_1);
  SetWindowOrder({Richtext_vorlage, toolb_1});
  // Runs on every creation, so each new window starts with no current file.
  static_cast<Form5*>(this)->StartDocument();
  static_cast<Form5*>(this)->PlaceEditor();
  Show();
  return false;
}

bool __Form5_Base::DestroyControls(WObject*, WEventData*) {
  if (!Richtext_vorlage) return false;
  BindMenus(false);
  // The popup is detached and the menu removed from the window before either is freed.
  Richtext_vorlage->SetPopupMenu(nullptr);
  RemoveMenu();
  FreeMember(menu_vorlage);
  FreeMember(popup_1);
  FreeMember(Richtext_vorlage);
  FreeMember(fileDialog);
  // The toolbar data, which was made for toolb_1, is freed before toolb_1 itself.
  FreeMember(toolb_1_data);
  FreeMember(toolb_1);
  return false;
}

// Destroys the window and keeps the object; nothing is saved or asked.
bool __Form5_Base::OnClose(WObject*, WEventData*) {
  Destroy();
  return true;
}

}  // namespace pirol
