/*
 * Builds and tears down the mode editor's window. The constructor binds the create, close and
 * destroy events. Loading the dialog raises create, which makes every control and loads each one
 * with its id from Controls(). It then applies the template, sets the tab order and binds the four
 * buttons to Form2's handlers. Destroy unbinds the buttons and frees the controls, while closing
 * only destroys the window, so the object and its counts stay for the next window.
 */
#include "editors/form2_base.h"

#include "editors/form2.h"
#include "resources/form2_resources.h"

namespace pirol {

namespace {

const EventTableEntry kFormEvents[] = {
    {CreateEvent, WHandler(&__Form2_Base::CreateControls), nullptr, 0},
    {CloseEvent, WHandler(&__Form2_Base::OnClose), nullptr, 0},
    {DestroyEvent, WHandler(&__Form2_Base::DestroyControls), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};

// Each table binds one button's click to a Form2 handler and ends with a NullEvent entry.
#define FORM2_CLICK(table, handler)                         \
  const EventTableEntry table[] = {                         \
      {ClickEvent, WHandler(&Form2::handler), nullptr, 0},  \
      {NullEvent, nullptr, nullptr, 0},                     \
  }
FORM2_CLICK(kOkEvents, cb_Eingaben_Modus_Click);
FORM2_CLICK(kBahnEvents, cb_Bahn_Click);
FORM2_CLICK(kRundeEvents, cb_Modus_Click);
FORM2_CLICK(kSpeichernEvents, cb_speichern_Click);
#undef FORM2_CLICK

}  // namespace

__Form2_Base::__Form2_Base() { AddEventHandlers(this, kFormEvents, this); }

__Form2_Base::~__Form2_Base() {
  // The window is destroyed while the form's events are still bound, so its destroy handler can
  // free the controls before those events are removed.
  if (IsValid()) Destroy();
  RemoveEventHandlers(this, kFormEvents, this);
}

bool __Form2_Base::CreateWindowFromResource(WWindow* parent) {
  // A second call while the window is open returns false and leaves the window as it is.
  if (IsValid()) return false;
  RegisterForm2Resources();
  return LoadWindow(std::string(kForm2Dialog), parent);
}

ControlList __Form2_Base::Controls() const {
  // Only the first control is checked, since all of them are made and freed together.
  if (!txt_anzBahnen) return {};
  // The ids ascend, with 118 absent; this order is also the tab order set in CreateControls.
  return {
      {102, txt_anzBahnen},   {103, txt_anzRunden},  {104, txt_anzAussetzer}, {105, cb_Eingaben_Modus},
      {106, txt_Runde},       {107, txt_bahn},       {108, txt_ansch},        {109, txt_gegner},
      {110, cb_Bahn},         {111, txt_aussetzer1}, {112, txt_aussetzer2},   {113, txt_aussetzer3},
      {114, cb_Modus},        {115, cb_speichern},   {116, lbl_bahn1},        {117, label_1},
      {119, rtb_5_einf},      {120, lbl_ansch1},     {121, lbl_gegner1},      {122, lbl_aussetzer1},
      {123, groupb_2},        {124, frame_1},        {125, lblAnzBahnen},     {126, lblAnzRunden},
      {127, lbl_AnzAussetzer}, {128, lbl_aussetzer2}, {129, frame_2},         {130, lbl_aussetzer3},
  };
}

WControl* __Form2_Base::ControlById(int id) const { return FindControl(Controls(), id); }

template <class F>
void __Form2_Base::ForEachMember(F f) {
  f(txt_anzBahnen);
  f(txt_anzRunden);
  f(txt_anzAussetzer);
  f(cb_Eingaben_Modus);
  f(txt_Runde);
  f(txt_bahn);
  f(txt_ansch);
  f(txt_gegner);
  f(cb_Bahn);
  f(txt_aussetzer1);
  f(txt_aussetzer2);
  f(txt_aussetzer3);
  f(cb_Modus);
  f(cb_speichern);
  f(lbl_bahn1);
  f(label_1);
  f(rtb_5_einf);
  f(lbl_ansch1);
  f(lbl_gegner1);
  f(lbl_aussetzer1);
  f(groupb_2);
  f(frame_1);
  f(lblAnzBahnen);
  f(lblAnzRunden);
  f(lbl_AnzAussetzer);
  f(lbl_aussetzer2);
  f(frame_2);
  f(lbl_aussetzer3);
}

bool __Form2_Base::CreateControls(WObject*, WEventData*) {
  CenterOverParent();
  ForEachMember([](auto*& p) { MakeMember(p); });
  // The save dialog is not in ForEachMember, so it is made and freed on its own.
  MakeMember(saveDialog);
  SetIcon(kForm2IconId);
  SetFont("8.MS Sans Serif");
  SetName("Form2");
  const ControlList controls = Controls();
  for (const auto& [id, control] : controls) control->LoadWindow(this, id);
  // Each control is tied to its dialog id before the template's items are applied to the list.
  ApplyDialogItems(Form2DialogTemplate(), controls);
  saveDialog->SetOwner(this);
  saveDialog->SetInitialDir("C:\\");
  // Binding comes after the controls exist, since the tables pair each button pointer with its
  // table.
  WireEvents(true);
  std::vector<WWindow*> order;
  for (const auto& [id, c] : controls) order.push_back(c);
  SetWindowOrder(order);
  Show();
  return false;
}

void __Form2_Base::WireEvents(bool add) {
  const std::pair<WEventGenerator*, const EventTableEntry*> tables[] = {
      {cb_Eingaben_Modus, kOkEvents},
      {cb_Bahn, kBahnEvents},
      {cb_Modus, kRundeEvents},
      {cb_speichern, kSpeichernEvents},
  };
  for (const auto& [generator, table] : tables) {
    if (add) AddEventHandlers(generator, table, this);
    else RemoveEventHandlers(generator, table, this);
  }
}

bool __Form2_Base::DestroyControls(WObject*, WEventData*) {
  if (!txt_anzBahnen) return false;
  // Unbinding comes before freeing, while the button pointers still name live objects.
  WireEvents(false);
  ForEachMember([](auto*& p) { FreeMember(p); });
  FreeMember(saveDialog);
  return false;
}

// Destroys the window and keeps the object with its counts.
bool __Form2_Base::OnClose(WObject*, WEventData*) {
  Destroy();
  return true;
}

}  // namespace pirol
