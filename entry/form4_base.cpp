#include "entry/form4_base.h"

#include <string>

#include "entry/form4.h"
#include "resources/form4_resources.h"

namespace pirol {

namespace {

template <class T>
void Make(T*& p) {
  p = new T;
}

template <class T>
void Free(T*& p) {
  delete p;
  p = nullptr;
}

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

__Form4_Base::~__Form4_Base() {
  if (IsValid()) Destroy();
  RemoveEventHandlers(this, kFormEvents, this);
}

bool __Form4_Base::CreateWindowFromResource(WWindow* parent) {
  if (IsValid()) return false;
  RegisterForm4Resources();
  return LoadWindow(std::string(kForm4Dialog), parent);
}

std::vector<std::pair<int, WControl*>> __Form4_Base::Controls() const {
  if (!label_1) return {};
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

WControl* __Form4_Base::ControlById(int id) const {
  for (const auto& [i, c] : Controls())
    if (i == id) return c;
  return nullptr;
}

bool __Form4_Base::CreateControls(WObject*, WEventData*) {
  CenterOverParent();
  MakeControls();
  SetIcon(kForm4IconId);
  SetFont("8.MS Sans Serif");
  SetName("Form4");
  MakePopups();
  for (const auto& [id, control] : Controls()) control->LoadWindow(this, id);
  ConfigureControls();
  WireEvents(true);
  AttachPopups();
  SetControlOrder();
  static_cast<Form4*>(this)->LoadTeams();
  // The window may be gone already: a handler run by the opening can close it.
  if (IsValid() && !IsDestroying()) Show();
  return false;
}

void __Form4_Base::MakeControls() {
  Make(label_1);
  Make(textb_startnummer);
  Make(label_2);
  Make(textb_vereinsname);
  Make(textb_spielfuehrer);
  Make(label_3);
  Make(textb_spieler2);
  Make(label_8);
  Make(textb_spieler3);
  Make(label_7);
  Make(textb_spieler4);
  Make(label_6);
  Make(textb_spieler5);
  Make(label_5);
  Make(cb_okMannschaften);
  Make(grid_mannsch);
  Make(Ritchtextfeld_Turnier);
  Make(cb_Mannschaften_speichern);
  Make(Richtextbox_turnierdaten);
  Make(listenfeld_mannsch);
  Make(cb_abbrechen);
}

void __Form4_Base::MakePopups() {
  Form4* self = static_cast<Form4*>(this);
  for (const PopupBinding& p : kPopups) {
    WPopupMenu* menu = new WPopupMenu(p.resourceName);
    this->*p.menu = menu;
    if (WMenuObject* item = menu->FindItem(kForm4HelpItemId))
      item->AddEventHandler(ClickEvent, self, WHandler(p.help));
  }
}

void __Form4_Base::ConfigureControls() {
  for (const DialogItem& item : Form4DialogTemplate().items) {
    WControl* c = ControlById(item.id);
    if (!c) continue;
    if (!item.font.empty()) c->SetFont(item.font);
    if (item.autoSize)
      if (auto* label = dynamic_cast<WLabel*>(c)) label->SetAutoSize(true);
    c->SetName(item.name);
  }
  for (const Form4Tooltip& t : Form4Tooltips())
    for (const auto& [id, c] : Controls())
      if (c->GetName() == t.control) c->SetToolTipText(t.tooltip);

  WGrid* g = grid_mannsch;
  g->SetDefaultColumnWidth(120);
  g->SetDefaultRowHeight(24);
  g->SetColumnTitlesVisible(true);
  g->SetColumnTitleHeight(26);
  g->SetRowTitlesVisible(false);
  g->SetRowTitleWidth(85);
  g->SetGridLines(true, true);
  g->SetResizable(true, true);
  g->SetRangeSelection(true);
  g->SetFullRowSelect(false);
  g->SetReadOnly(false);
  g->SetThumbTracking(false);
  g->SetTabMovesBetweenCells(true);
  g->SetSystemWindowBackground();
}

void __Form4_Base::AttachPopups() {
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
  if (!label_1) return false;
  WireEvents(false);
  for (const auto& [id, c] : Controls()) c->SetPopupMenu(nullptr);
  for (const PopupBinding& p : kPopups) Free(this->*p.menu);
  DeleteMembers();
  return false;
}

void __Form4_Base::DeleteMembers() {
  Free(label_1);
  Free(textb_startnummer);
  Free(label_2);
  Free(textb_vereinsname);
  Free(textb_spielfuehrer);
  Free(label_3);
  Free(textb_spieler2);
  Free(label_8);
  Free(textb_spieler3);
  Free(label_7);
  Free(textb_spieler4);
  Free(label_6);
  Free(textb_spieler5);
  Free(label_5);
  Free(cb_okMannschaften);
  Free(grid_mannsch);
  Free(Ritchtextfeld_Turnier);
  Free(cb_Mannschaften_speichern);
  Free(Richtextbox_turnierdaten);
  Free(listenfeld_mannsch);
  Free(cb_abbrechen);
}

// Destroys the window and keeps the object; this form is never the
// application's main form, so nothing quits.
bool __Form4_Base::OnClose(WObject*, WEventData*) {
  Destroy();
  return true;
}

}  // namespace pirol
