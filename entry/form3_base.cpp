/*
 * Builds and tears down the results form's window around one shared list, Controls(), which pairs
 * each control object with its dialog id. The constructor binds window creation, closing and
 * destruction to this class; the creation handler allocates the controls, the print dialog and the
 * context menus, loads every control from the dialog resource under its id, applies template items
 * and tooltips, binds the control events to Form3's handlers and hangs the menus on their
 * controls. The same list drives loading, configuration, tab order and menu lookup, and it stays
 * empty until lblAussetzer3 exists. Destruction runs the steps backwards: events unbound, menus
 * detached and freed, then the controls and the print dialog.
 */
#include "entry/form3_base.h"

#include <string>

#include "entry/form3.h"
#include "resources/form3_resources.h"
#include "ui/form_helpers.h"

namespace pirol {

namespace {

// The form's own bindings, made by the constructor and removed by the destructor.
const EventTableEntry kFormEvents[] = {
    {CreateEvent, WHandler(&__Form3_Base::CreateControls), nullptr, 0},
    {CloseEvent, WHandler(&__Form3_Base::OnClose), nullptr, 0},
    {DestroyEvent, WHandler(&__Form3_Base::DestroyControls), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};

// Bound on the form itself by WireEvents, unlike kFormEvents, so it lives only as long as the
// controls do; like every table here it ends with a NullEvent entry.
const EventTableEntry kCancelEvents[] = {
    {CancelEvent, WHandler(&__Form3_Base::Form3_Cancel), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};

// CreateControls raises this event on the label by hand, after Form3::Open has run and only if the
// form outlived that call.
const EventTableEntry kLabelEvents[] = {
    {CreateEvent, WHandler(&Form3::label_AnschiesserBahn1_Create), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};

// Double-click and selection on listbox_Runde go to two Form3 handlers, so the listbox gets its
// own table instead of the one-click macro below.
const EventTableEntry kListEvents[] = {
    {DoubleClickEvent, WHandler(&Form3::listbox_Runde_DoubleClick), nullptr, 0},
    {SelectEvent, WHandler(&Form3::listbox_Runde_Select), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};

// Makes a table with one ClickEvent binding to the named Form3 member plus the closing NullEvent
// entry; the macro is undefined right after its seven uses.
#define FORM3_CLICK_TABLE(table, handler)                  \
  const EventTableEntry table[] = {                        \
      {ClickEvent, WHandler(&Form3::handler), nullptr, 0}, \
      {NullEvent, nullptr, nullptr, 0},                    \
  }
// Each of these tables is paired with its control in WireEvents; a new button needs both a table
// here and an entry there.
FORM3_CLICK_TABLE(kOkEvents, cb_ok_Ergebnisse_Click);
FORM3_CLICK_TABLE(kAbbrechenEvents, cb_abbrechen_Erg_Click);
FORM3_CLICK_TABLE(kOhneEvents, optb_ohne_Click);
FORM3_CLICK_TABLE(kWordEvents, optb_word_Click);
FORM3_CLICK_TABLE(kEditorEvents, optb_editor_Click);
FORM3_CLICK_TABLE(kDruckenEvents, cb_drucken_Click);
FORM3_CLICK_TABLE(kAusdruckEvents, cb_ok_Ausdruck_Click);
#undef FORM3_CLICK_TABLE

// The context menus with their help handlers, in the order they are made.
struct PopupBinding {
  // Member pointer to the field that holds the menu, so this one table serves making, attaching
  // and freeing all five menus.
  WPopupMenu* __Form3_Base::*menu;
  // Compared in AttachPopups with a dialog item's popupMenu string; a menu whose name no item
  // carries is still made and freed but hangs on no control.
  const char* resourceName;
  // Form3 handler passed to MakeHelpPopups together with the menu.
  bool (Form3::*help)(WObject*, WEventData*);
};
const PopupBinding kPopups[] = {
    {&__Form3_Base::popup_erg_anschiesser, "ID_Form3_popup_erg_anschiesser", &Form3::popup_erg_anschiesser_Help},
    {&__Form3_Base::popup_erg_gegner, "ID_Form3_popup_erg_gegner", &Form3::popup_erg_gegner_Help},
    {&__Form3_Base::popup_list_erg, "ID_Form3_popup_list_erg", &Form3::popup_list_erg_Help},
    {&__Form3_Base::popup_ok_Ergebnisse, "ID_Form3_popup_ok_Ergebnisse", &Form3::popup_ok_Ergebnisse_Help},
    {&__Form3_Base::popup_erbebn_abbr, "ID_Form3_popup_erbebn_abbr", &Form3::popup_erbebn_abbr_Help},
};

}  // namespace

// Only the form-level bindings are made here; the controls and their bindings wait until the
// window's CreateEvent runs CreateControls.
__Form3_Base::__Form3_Base() { AddEventHandlers(this, kFormEvents, this); }

__Form3_Base::~__Form3_Base() {
  // Destroy runs while kFormEvents is still bound, so DestroyControls stays reachable while the
  // window is torn down; removing the bindings first would leave the controls unfreed by that
  // path.
  if (IsValid()) Destroy();
  RemoveEventHandlers(this, kFormEvents, this);
}

bool __Form3_Base::CreateWindowFromResource(WWindow* parent) {
  if (IsValid()) return false;
  // Registered on each call, before LoadWindow looks up the dialog by name.
  RegisterForm3Resources();
  return LoadWindow(std::string(kForm3Dialog), parent);
}

// lblAussetzer3 serves as the sign that the controls exist because MakeControls makes it first.
// Ids ascend with gaps at 107, 109 and 192; this order is both the load order and the tab order,
// so a new control goes in at its id's position here, in MakeControls, in DeleteMembers and in the
// header.
std::vector<std::pair<int, WControl*>> __Form3_Base::Controls() const {
  if (!lblAussetzer3) return {};
  return {
      {106, lblAussetzer3},
      {108, text_ergebnis_AnschBahn1},
      {110, text_ergebnis_GegnerBahn1},
      {111, text_ergebnis_AnschBahn2},
      {112, text_ergebnis_GegnerBahn2},
      {113, text_ergebnis_AnschBahn3},
      {114, text_ergebnis_GegnerBahn3},
      {115, text_ergebnis_AnschBahn4},
      {116, text_ergebnis_GegnerBahn4},
      {117, text_ergebnis_AnschBahn5},
      {118, text_ergebnis_GegnerBahn5},
      {119, text_ergebnis_AnschBahn6},
      {120, text_ergebnis_GegnerBahn6},
      {121, text_ergebnis_AnschBahn7},
      {122, text_ergebnis_GegnerBahn7},
      {123, text_ergebnis_AnschBahn8},
      {124, text_ergebnis_GegnerBahn8},
      {125, text_ergebnis_AnschBahn9},
      {126, text_ergebnis_GegnerBahn9},
      {127, text_ergebnis_AnschBahn10},
      {128, text_ergebnis_GegnerBahn10},
      {129, label_Runde},
      {130, label_AnschiesserBahn1},
      {131, label_GegnerBahn1},
      {132, label_AnschiesserBahn2},
      {133, label_GegnerBahn2},
      {134, lbl_Aussetzer},
      {135, label_Aussetzer1},
      {136, listbox_Runde},
      {137, label_AnschiesserBahn3},
      {138, richtext_ergebnisse},
      {139, label_GegnerBahn3},
      {140, label_AnschiesserBahn4},
      {141, label_GegnerBahn4},
      {142, cb_ok_Ergebnisse},
      {143, label_AnschiesserBahn5},
      {144, label_GegnerBahn5},
      {145, label_AnschiesserBahn6},
      {146, label_GegnerBahn6},
      {147, label_AnschiesserBahn7},
      {148, label_GegnerBahn7},
      {149, label_AnschiesserBahn8},
      {150, label_GegnerBahn8},
      {151, label_AnschiesserBahn9},
      {152, label_GegnerBahn9},
      {153, label_AnschiesserBahn10},
      {154, label_GegnerBahn10},
      {155, lbl_Aussetzer2},
      {156, text_ergebnis_AnschBahn11},
      {157, text_ergebnis_GegnerBahn11},
      {158, label_1},
      {159, label_2},
      {160, text_ergebnis_AnschBahn12},
      {161, text_ergebnis_GegnerBahn12},
      {162, label_3},
      {163, label_4},
      {164, text_ergebnis_AnschBahn13},
      {165, text_ergebnis_GegnerBahn13},
      {166, label_5},
      {167, label_6},
      {168, text_ergebnis_AnschBahn14},
      {169, text_ergebnis_GegnerBahn14},
      {170, label_7},
      {171, label_8},
      {172, label_drucken},
      {173, label_ohneBearbeitung},
      {174, label_wordBearbeitung},
      {175, label_editorBearbeitung},
      {176, optb_ohne},
      {177, optb_word},
      {178, optb_editor},
      {179, cb_drucken},
      {180, label_anzahl_mannen},
      {181, textb_anzahl_mannen},
      {182, label_anzahl_aufsteiger},
      {183, textb_anzahl_aufsteiger},
      {184, label_anzahl_absteiger},
      {185, textb_anzahl_absteiger},
      {186, cb_ok_Ausdruck},
      {187, richtext_endergebnis},
      {188, grid_Ergebnisse},
      {189, frame_1},
      {190, frame_ausdruck},
      {191, cb_abbrechen_Erg},
      {193, frame_drucken},
  };
}

// Rebuilds the whole list on each call and searches it, so lookups in a loop repeat that work each
// time.
WControl* __Form3_Base::ControlById(int id) const { return FindControl(Controls(), id); }

bool __Form3_Base::CreateControls(WObject*, WEventData*) {
  CenterOverParent();
  // Must come before the load loop: until lblAussetzer3 exists Controls() returns an empty list
  // and no control would get a window.
  MakeControls();
  // Made before ConfigureControls, which sets this form as its owner.
  printDialog = new WPrintDialog;
  SetIcon(kForm3IconId);
  SetFont("8.MS Sans Serif");
  SetName("Form3");
  // Menus are made here so that AttachPopups finds them filled in.
  MakePopups();
  // Every control object gets its window from the resource under its id; configuring, event
  // binding and menus follow only after all of them are loaded.
  for (const auto& [id, control] : Controls()) control->LoadWindow(this, id);
  ConfigureControls();
  WireEvents(true);
  AttachPopups();
  SetControlOrder();
  // Taken before Open so that the check below can tell whether the object's token outlived the
  // call.
  const std::weak_ptr<const char> self = LifeToken();
  static_cast<Form3*>(this)->Open();
  // self is tested first, so IsValid and IsDestroying are called only while the token is alive;
  // any failed test skips the label's event and Show.
  if (self.expired() || !IsValid() || IsDestroying()) return false;
  label_AnschiesserBahn1->Raise(CreateEvent);
  // The checks repeat because the label's Create handler has run between them and Show.
  if (IsValid() && !IsDestroying()) Show();
  return false;
}

// Allocates the objects only, in the same order as Controls(); their windows are loaded later in
// CreateControls.
void __Form3_Base::MakeControls() {
  MakeMember(lblAussetzer3);
  MakeMember(text_ergebnis_AnschBahn1);
  MakeMember(text_ergebnis_GegnerBahn1);
  MakeMember(text_ergebnis_AnschBahn2);
  MakeMember(text_ergebnis_GegnerBahn2);
  MakeMember(text_ergebnis_AnschBahn3);
  MakeMember(text_ergebnis_GegnerBahn3);
  MakeMember(text_ergebnis_AnschBahn4);
  MakeMember(text_ergebnis_GegnerBahn4);
  MakeMember(text_ergebnis_AnschBahn5);
  MakeMember(text_ergebnis_GegnerBahn5);
  MakeMember(text_ergebnis_AnschBahn6);
  MakeMember(text_ergebnis_GegnerBahn6);
  MakeMember(text_ergebnis_AnschBahn7);
  MakeMember(text_ergebnis_GegnerBahn7);
  MakeMember(text_ergebnis_AnschBahn8);
  MakeMember(text_ergebnis_GegnerBahn8);
  MakeMember(text_ergebnis_AnschBahn9);
  MakeMember(text_ergebnis_GegnerBahn9);
  MakeMember(text_ergebnis_AnschBahn10);
  MakeMember(text_ergebnis_GegnerBahn10);
  MakeMember(label_Runde);
  MakeMember(label_AnschiesserBahn1);
  MakeMember(label_GegnerBahn1);
  MakeMember(label_AnschiesserBahn2);
  MakeMember(label_GegnerBahn2);
  MakeMember(lbl_Aussetzer);
  MakeMember(label_Aussetzer1);
  MakeMember(listbox_Runde);
  MakeMember(label_AnschiesserBahn3);
  MakeMember(richtext_ergebnisse);
  MakeMember(label_GegnerBahn3);
  MakeMember(label_AnschiesserBahn4);
  MakeMember(label_GegnerBahn4);
  MakeMember(cb_ok_Ergebnisse);
  MakeMember(label_AnschiesserBahn5);
  MakeMember(label_GegnerBahn5);
  MakeMember(label_AnschiesserBahn6);
  MakeMember(label_GegnerBahn6);
  MakeMember(label_AnschiesserBahn7);
  MakeMember(label_GegnerBahn7);
  MakeMember(label_AnschiesserBahn8);
  MakeMember(label_GegnerBahn8);
  MakeMember(label_AnschiesserBahn9);
  MakeMember(label_GegnerBahn9);
  MakeMember(label_AnschiesserBahn10);
  MakeMember(label_GegnerBahn10);
  MakeMember(lbl_Aussetzer2);
  MakeMember(text_ergebnis_AnschBahn11);
  MakeMember(text_ergebnis_GegnerBahn11);
  MakeMember(label_1);
  MakeMember(label_2);
  MakeMember(text_ergebnis_AnschBahn12);
  MakeMember(text_ergebnis_GegnerBahn12);
  MakeMember(label_3);
  MakeMember(label_4);
  MakeMember(text_ergebnis_AnschBahn13);
  MakeMember(text_ergebnis_GegnerBahn13);
  MakeMember(label_5);
  MakeMember(label_6);
  MakeMember(text_ergebnis_AnschBahn14);
  MakeMember(text_ergebnis_GegnerBahn14);
  MakeMember(label_7);
  MakeMember(label_8);
  MakeMember(label_drucken);
  MakeMember(label_ohneBearbeitung);
  MakeMember(label_wordBearbeitung);
  MakeMember(label_editorBearbeitung);
  MakeMember(optb_ohne);
  MakeMember(optb_word);
  MakeMember(optb_editor);
  MakeMember(cb_drucken);
  MakeMember(label_anzahl_mannen);
  MakeMember(textb_anzahl_mannen);
  MakeMember(label_anzahl_aufsteiger);
  MakeMember(textb_anzahl_aufsteiger);
  MakeMember(label_anzahl_absteiger);
  MakeMember(textb_anzahl_absteiger);
  MakeMember(cb_ok_Ausdruck);
  MakeMember(richtext_endergebnis);
  MakeMember(grid_Ergebnisse);
  MakeMember(frame_1);
  MakeMember(frame_ausdruck);
  MakeMember(cb_abbrechen_Erg);
  MakeMember(frame_drucken);
}

void __Form3_Base::MakePopups() {
  // Passes the table, this form for the menu fields and the Form3 view for the help handlers, with
  // kForm3HelpItemId as the help item.
  MakeHelpPopups(kPopups, this, static_cast<Form3*>(this), kForm3HelpItemId);
}

void __Form3_Base::ConfigureControls() {
  // Built once and shared by the template items and the tooltips instead of rebuilding it for
  // each.
  const ControlList controls = Controls();
  ApplyDialogItems(Form3DialogTemplate(), controls);
  ApplyTooltips(Form3Tooltips(), controls);
  // Possible here because CreateControls made printDialog before calling this.
  printDialog->SetOwner(this);
  SetUpEntryGrid(grid_Ergebnisse, 85, 75);
}

void __Form3_Base::AttachPopups() {
  // Example: an item whose popupMenu is ID_Form3_popup_list_erg gets popup_list_erg on the control
  // with that item's id; items with an empty name are skipped.
  for (const DialogItem& item : Form3DialogTemplate().items) {
    if (item.popupMenu.empty()) continue;
    // A null result, for an item id with no control, attaches nothing.
    WControl* c = ControlById(item.id);
    for (const PopupBinding& p : kPopups)
      if (c && item.popupMenu == p.resourceName) c->SetPopupMenu(this->*p.menu);
  }
}

void __Form3_Base::SetControlOrder() {
  std::vector<WWindow*> order;
  // Follows Controls(), so the order runs from id 106 to id 193; being virtual, the method can be
  // replaced by a derived form.
  for (const auto& [id, c] : Controls()) order.push_back(c);
  SetWindowOrder(order);
}

void __Form3_Base::WireEvents(bool add) {
  // kFormEvents is absent: it spans the object's whole life and is bound by the constructor
  // instead.
  const std::pair<WEventGenerator*, const EventTableEntry*> tables[] = {
      {this, kCancelEvents},
      {label_AnschiesserBahn1, kLabelEvents},
      {listbox_Runde, kListEvents},
      {cb_ok_Ergebnisse, kOkEvents},
      {cb_abbrechen_Erg, kAbbrechenEvents},
      {optb_ohne, kOhneEvents},
      {optb_word, kWordEvents},
      {optb_editor, kEditorEvents},
      {cb_drucken, kDruckenEvents},
      {cb_ok_Ausdruck, kAusdruckEvents},
  };
  // One list drives both directions, so every binding made at creation is removed in
  // DestroyControls.
  for (const auto& [generator, table] : tables) {
    if (add) AddEventHandlers(generator, table, this);
    else RemoveEventHandlers(generator, table, this);
  }
}

bool __Form3_Base::Form3_Cancel(WObject*, WEventData*) { return false; }

bool __Form3_Base::DestroyControls(WObject*, WEventData*) {
  // Returns early when lblAussetzer3 is null, as it is before CreateControls has made the
  // controls.
  if (!lblAussetzer3) return false;
  // Unbound first, so no control handler is still bound while its controls are being freed.
  WireEvents(false);
  // Menus are detached before they are freed, so no control keeps a pointer to a freed menu;
  // Controls() still lists every control because lblAussetzer3 is not freed yet.
  for (const auto& [id, c] : Controls()) c->SetPopupMenu(nullptr);
  for (const PopupBinding& p : kPopups) FreeMember(this->*p.menu);
  DeleteMembers();
  FreeMember(printDialog);
  return false;
}

// Frees in the same order as MakeControls, lblAussetzer3 first.
void __Form3_Base::DeleteMembers() {
  FreeMember(lblAussetzer3);
  FreeMember(text_ergebnis_AnschBahn1);
  FreeMember(text_ergebnis_GegnerBahn1);
  FreeMember(text_ergebnis_AnschBahn2);
  FreeMember(text_ergebnis_GegnerBahn2);
  FreeMember(text_ergebnis_AnschBahn3);
  FreeMember(text_ergebnis_GegnerBahn3);
  FreeMember(text_ergebnis_AnschBahn4);
  FreeMember(text_ergebnis_GegnerBahn4);
  FreeMember(text_ergebnis_AnschBahn5);
  FreeMember(text_ergebnis_GegnerBahn5);
  FreeMember(text_ergebnis_AnschBahn6);
  FreeMember(text_ergebnis_GegnerBahn6);
  FreeMember(text_ergebnis_AnschBahn7);
  FreeMember(text_ergebnis_GegnerBahn7);
  FreeMember(text_ergebnis_AnschBahn8);
  FreeMember(text_ergebnis_GegnerBahn8);
  FreeMember(text_ergebnis_AnschBahn9);
  FreeMember(text_ergebnis_GegnerBahn9);
  FreeMember(text_ergebnis_AnschBahn10);
  FreeMember(text_ergebnis_GegnerBahn10);
  FreeMember(label_Runde);
  FreeMember(label_AnschiesserBahn1);
  FreeMember(label_GegnerBahn1);
  FreeMember(label_AnschiesserBahn2);
  FreeMember(label_GegnerBahn2);
  FreeMember(lbl_Aussetzer);
  FreeMember(label_Aussetzer1);
  FreeMember(listbox_Runde);
  FreeMember(label_AnschiesserBahn3);
  FreeMember(richtext_ergebnisse);
  FreeMember(label_GegnerBahn3);
  FreeMember(label_AnschiesserBahn4);
  FreeMember(label_GegnerBahn4);
  FreeMember(cb_ok_Ergebnisse);
  FreeMember(label_AnschiesserBahn5);
  FreeMember(label_GegnerBahn5);
  FreeMember(label_AnschiesserBahn6);
  FreeMember(label_GegnerBahn6);
  FreeMember(label_AnschiesserBahn7);
  FreeMember(label_GegnerBahn7);
  FreeMember(label_AnschiesserBahn8);
  FreeMember(label_GegnerBahn8);
  FreeMember(label_AnschiesserBahn9);
  FreeMember(label_GegnerBahn9);
  FreeMember(label_AnschiesserBahn10);
  FreeMember(label_GegnerBahn10);
  FreeMember(lbl_Aussetzer2);
  FreeMember(text_ergebnis_AnschBahn11);
  FreeMember(text_ergebnis_GegnerBahn11);
  FreeMember(label_1);
  FreeMember(label_2);
  FreeMember(text_ergebnis_AnschBahn12);
  FreeMember(text_ergebnis_GegnerBahn12);
  FreeMember(label_3);
  FreeMember(label_4);
  FreeMember(text_ergebnis_AnschBahn13);
  FreeMember(text_ergebnis_GegnerBahn13);
  FreeMember(label_5);
  FreeMember(label_6);
  FreeMember(text_ergebnis_AnschBahn14);
  FreeMember(text_ergebnis_GegnerBahn14);
  FreeMember(label_7);
  FreeMember(label_8);
  FreeMember(label_drucken);
  FreeMember(label_ohneBearbeitung);
  FreeMember(label_wordBearbeitung);
  FreeMember(label_editorBearbeitung);
  FreeMember(optb_ohne);
  FreeMember(optb_word);
  FreeMember(optb_editor);
  FreeMember(cb_drucken);
  FreeMember(label_anzahl_mannen);
  FreeMember(textb_anzahl_mannen);
  FreeMember(label_anzahl_aufsteiger);
  FreeMember(textb_anzahl_aufsteiger);
  FreeMember(label_anzahl_absteiger);
  FreeMember(textb_anzahl_absteiger);
  FreeMember(cb_ok_Ausdruck);
  FreeMember(richtext_endergebnis);
  FreeMember(grid_Ergebnisse);
  FreeMember(frame_1);
  FreeMember(frame_ausdruck);
  FreeMember(cb_abbrechen_Erg);
  FreeMember(frame_drucken);
}

// Destroys the window and keeps the object; this form is never the
// application's main form, so nothing quits.
bool __Form3_Base::OnClose(WObject*, WEventData*) {
  Destroy();
  return true;
}

}  // namespace pirol
