/*
 * Builds and tears down the teams form's window. The constructor binds the form's own create,
 * close and destroy handlers. On creation, CreateControls makes the controls and the eight context
 * menus, loads each control under its dialog id, applies the template and tooltips, binds the
 * per-control tables, attaches the menus, sets the tab order and hands over to Form4::LoadTeams.
 * DestroyControls undoes this in reverse order: bindings, menu links, menus, controls. label_1
 * serves as the marker that the controls exist.
 */
#include "entry/form4_base.h"

#include <string>

#include "entry/form4.h"
#include "resources/form4_resources.h"
#include "ui/form_helpers.h"

namespace pirol {

namespace {

// The form's own bindings, made by the constructor and removed by the destructor.
const EventTableEntry kFormEvents[] = {
    {CreateEvent, WHandler(&__Form4_Base::CreateControls), nullptr, 0},
    {CloseEvent, WHandler(&__Form4_Base::OnClose), nullptr, 0},
    {DestroyEvent, WHandler(&__Form4_Base::DestroyControls), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};

// One table per control, bound while the window exists.
#define FORM4_TABLE(table, event, handler)                 \
  const EventTableEntry table[] = {                        \
      {event, WHandler(&Form4::handler), nullptr, 0},      \
      {NullEvent, nullptr, nullptr, 0},                    \
  }
// Only the five name boxes, the second member box, the three buttons and the list get a table. The
// start-number box, the labels, the grid and both rich text buffers get no handler. The second
// member box is bound to UpdateEvent, the other boxes to ChangeEvent, as the Form4 handler names
// say.
FORM4_TABLE(kVereinsnameEvents, ChangeEvent, textb_vereinsname_Change);
FORM4_TABLE(kSpielfuehrerEvents, ChangeEvent, textb_spielfuehrer_Change);
FORM4_TABLE(kSpieler2Events, UpdateEvent, textb_spieler2_Update);
FORM4_TABLE(kSpieler3Events, ChangeEvent, textb_spieler3_Change);
FORM4_TABLE(kSpieler4Events, ChangeEvent, textb_spieler4_Change);
FORM4_TABLE(kSpieler5Events, ChangeEvent, textb_spieler5_Change);
FORM4_TABLE(kOkEvents, ClickEvent, cb_okMannschaften_Click);
FORM4_TABLE(kSpeichernEvents, ClickEvent, cb_Mannschaften_speichern_Click);
FORM4_TABLE(kListEvents, SelectEvent, listenfeld_mannsch_Select);
FORM4_TABLE(kAbbrechenEvents, ClickEvent, cb_abbrechen_Click);
#undef FORM4_TABLE

// The context menus with their help handlers, in the order they are made.
struct PopupBinding {
  // A pointer to the base's member that holds the menu, so the table is applied to whichever
  // object it is used on; resourceName is what a dialog item's popupMenu is compared with.
  WPopupMenu* __Form4_Base::*menu;
  const char* resourceName;
  bool (Form4::*help)(WObject*, WEventData*);
};
const PopupBinding kPopups[] = {
    {&__Form4_Base::popup_startnummer, "ID_Form4_popup_startnummer", &Form4::popup_startnummer_Help},
    {&__Form4_Base::popup_vereinsname, "ID_Form4_popup_vereinsname", &Form4::popup_vereinsname_Help},
    {&__Form4_Base::popup_spielfuehrer, "ID_Form4_popup_spielfuehrer", &Form4::popup_spielfuehrer_Help},
    {&__Form4_Base::popup_spieler, "ID_Form4_popup_spieler", &Form4::popup_spieler_Help},
    {&__Form4_Base::popup_list_mannsch, "ID_Form4_popup_list_mannsch", &Form4::popup_list_mannsch_Help},
    {&__Form4_Base::popup_ok_mannsch, "ID_Form4_popup_ok_mannsch", &Form4::popup_ok_mannsch_Help},
    {&__Form4_Base::popup_ok_mannsch_sp, "ID_Form4_popup_ok_mannsch_sp", &Form4::popup_ok_mannsch_sp_Help},
    {&__Form4_Base::popup_mannsch_abbr, "ID_Form4_popup_mannsch_abbr", &Form4::popup_mannsch_abbr_Help},
};

}  // namespace

__Form4_Base::__Form4_Base() { AddEventHandlers(this, kFormEvents, this); }

// Destroy is called before the form's bindings are removed, so a DestroyEvent it raises still
// finds DestroyControls bound.
__Form4_Base::~__Form4_Base() {
  if (IsValid()) Destroy();
  RemoveEventHandlers(this, kFormEvents, this);
}

bool __Form4_Base::CreateWindowFromResource(WWindow* parent) {
  // A second call while the window is open neither registers the resources again nor loads a
  // second window.
  if (IsValid()) return false;
  RegisterForm4Resources();
  return LoadWindow(std::string(kForm4Dialog), parent);
}

std::vector<std::pair<int, WControl*>> __Form4_Base::Controls() const {
  // label_1 is made first and freed first with the other controls, so its being null means no
  // controls exist; loops over the empty list then do nothing.
  if (!label_1) return {};
  // The ids ascend from 109 to 129, and SetControlOrder turns this order into the tab order,
  // labels included.
  return {
      {109, label_1},
      {110, textb_startnummer},
      {111, label_2},
      {112, textb_vereinsname},
      {113, textb_spielfuehrer},
      {114, label_3},
      {115, textb_spieler2},
      {116, label_8},
      {117, textb_spieler3},
      {118, label_7},
      {119, textb_spieler4},
      {120, label_6},
      {121, textb_spieler5},
      {122, label_5},
      {123, cb_okMannschaften},
      {124, grid_mannsch},
      {125, Ritchtextfeld_Turnier},
      {126, cb_Mannschaften_speichern},
      {127, Richtextbox_turnierdaten},
      {128, listenfeld_mannsch},
      {129, cb_abbrechen},
  };
}

WControl* __Form4_Base::ControlById(int id) const { return FindControl(Controls(), id); }

bool __Form4_Base::CreateControls(WObject*, WEventData*) {
  CenterOverParent();
  // Must come before any use of Controls(): until label_1 is set, that list is empty and the loops
  // below would skip every control.
  MakeControls();
  SetIcon(kForm4IconId);
  SetFont("8.MS Sans Serif");
  SetName("Form4");
  // The menus are made before AttachPopups reads them through kPopups; a menu still null at that
  // point would be attached as null.
  MakePopups();
  for (const auto& [id, control] : Controls()) control->LoadWindow(this, id);
  ConfigureControls();
  WireEvents(true);
  AttachPopups();
  SetControlOrder();
  // The cast relies on the object being a Form4, the class built on this base. The bindings are
  // already in place, so LoadTeams runs with the control handlers live.
  static_cast<Form4*>(this)->LoadTeams();
  // The window may be gone already: a handler run by the opening can close it.
  if (IsValid() && !IsDestroying()) Show();
  return false;
}

void __Form4_Base::MakeControls() {
  MakeMember(label_1);
  MakeMember(textb_startnummer);
  MakeMember(label_2);
  MakeMember(textb_vereinsname);
  MakeMember(textb_spielfuehrer);
  MakeMember(label_3);
  MakeMember(textb_spieler2);
  MakeMember(label_8);
  MakeMember(textb_spieler3);
  MakeMember(label_7);
  MakeMember(textb_spieler4);
  MakeMember(label_6);
  MakeMember(textb_spieler5);
  MakeMember(label_5);
  MakeMember(cb_okMannschaften);
  MakeMember(grid_mannsch);
  MakeMember(Ritchtextfeld_Turnier);
  MakeMember(cb_Mannschaften_speichern);
  MakeMember(Richtextbox_turnierdaten);
  MakeMember(listenfeld_mannsch);
  MakeMember(cb_abbrechen);
}

void __Form4_Base::MakePopups() {
  // The help entries in kPopups are Form4 member functions, so the object is also passed as a
  // Form4 for them to be called on.
  MakeHelpPopups(kPopups, this, static_cast<Form4*>(this), kForm4HelpItemId);
}

void __Form4_Base::ConfigureControls() {
  const ControlList controls = Controls();
  ApplyDialogItems(Form4DialogTemplate(), controls);
  ApplyTooltips(Form4Tooltips(), controls);
  SetUpEntryGrid(grid_mannsch, 120, 85);
}

void __Form4_Base::AttachPopups() {
  // Only dialog items that name a menu are looked at. Their name is matched against the resource
  // names in kPopups, and the matching menu is attached. An id that finds no control, or a name
  // with no entry, attaches nothing.
  for (const DialogItem& item : Form4DialogTemplate().items) {
    if (item.popupMenu.empty()) continue;
    WControl* c = ControlById(item.id);
    for (const PopupBinding& p : kPopups)
      if (c && item.popupMenu == p.resourceName) c->SetPopupMenu(this->*p.menu);
  }
}

void __Form4_Base::SetControlOrder() {
  std::vector<WWindow*> order;
  for (const auto& [id, c] : Controls()) order.push_back(c);
  SetWindowOrder(order);
}

void __Form4_Base::WireEvents(bool add) {
  const std::pair<WEventGenerator*, const EventTableEntry*> tables[] = {
      {textb_vereinsname, kVereinsnameEvents},
      {textb_spielfuehrer, kSpielfuehrerEvents},
      {textb_spieler2, kSpieler2Events},
      {textb_spieler3, kSpieler3Events},
      {textb_spieler4, kSpieler4Events},
      {textb_spieler5, kSpieler5Events},
      {cb_okMannschaften, kOkEvents},
      {cb_Mannschaften_speichern, kSpeichernEvents},
      {listenfeld_mannsch, kListEvents},
      {cb_abbrechen, kAbbrechenEvents},
  };
  for (const auto& [generator, table] : tables) {
    if (add) AddEventHandlers(generator, table, this);
    else RemoveEventHandlers(generator, table, this);
  }
}

bool __Form4_Base::DestroyControls(WObject*, WEventData*) {
  // Returns at once when the controls are not there, as on a DestroyEvent before CreateControls
  // has made them.
  if (!label_1) return false;
  WireEvents(false);
  // The bindings go first, and the menus are detached from every control before they are freed, so
  // no control keeps a pointer to a freed menu.
  for (const auto& [id, c] : Controls()) c->SetPopupMenu(nullptr);
  for (const PopupBinding& p : kPopups) FreeMember(this->*p.menu);
  DeleteMembers();
  return false;
}

void __Form4_Base::DeleteMembers() {
  FreeMember(label_1);
  FreeMember(textb_startnummer);
  FreeMember(label_2);
  FreeMember(textb_vereinsname);
  FreeMember(textb_spielfuehrer);
  FreeMember(label_3);
  FreeMember(textb_spieler2);
  FreeMember(label_8);
  FreeMember(textb_spieler3);
  FreeMember(label_7);
  FreeMember(textb_spieler4);
  FreeMember(label_6);
  FreeMember(textb_spieler5);
  FreeMember(label_5);
  FreeMember(cb_okMannschaften);
  FreeMember(grid_mannsch);
  FreeMember(Ritchtextfeld_Turnier);
  FreeMember(cb_Mannschaften_speichern);
  FreeMember(Richtextbox_turnierdaten);
  FreeMember(listenfeld_mannsch);
  FreeMember(cb_abbrechen);
}

// Destroys the window and keeps the object; this form is never the
// application's main form, so nothing quits.
bool __Form4_Base::OnClose(WObject*, WEventData*) {
  Destroy();
  return true;
}

}  // namespace pirol
