/*
 * Builds and tears down the main window's controls, menus, toolbar, dialogs and the objects of the
 * other forms, driven by the create, close and destroy events that the constructor binds.
 * CreateControls runs on create. It allocates every member, sets up the window, menus and toolbar,
 * loads each control from its dialog id, configures them, wires their handlers, attaches context
 * menus and sets the tab order. Controls() is the one id-to-object list that drives loading,
 * configuring, lookups, wiring and tab order. DestroyControls undoes the work in roughly reverse
 * order, and OnClose destroys the window and ends the application when this is the main form.
 */
#include "mainwindow/form1_base.h"

#include "mainwindow/application.h"
#include "mainwindow/form1.h"
#include "resources/main_window_resources.h"
#include "ui/form_helpers.h"

namespace pirol {

namespace {

// The form's own bindings, made by the constructor and removed by the
// destructor. Made on first use, as the main window object is a static
// object of another unit.
const EventTableEntry* FormEvents() {
  // Each row binds one event to a member handler, and the NullEvent row ends the table; add and
  // remove both get this same table, so they always see the same rows.
  static const EventTableEntry table[] = {
      {CreateEvent, WHandler(&__Form1_Base::CreateControls), nullptr, 0},
      {CloseEvent, WHandler(&__Form1_Base::OnClose), nullptr, 0},
      {DestroyEvent, WHandler(&__Form1_Base::DestroyControls), nullptr, 0},
      {NullEvent, nullptr, nullptr, 0},
  };
  return table;
}

}  // namespace

// Bindings are made before any window exists so that the create event can already reach
// CreateControls.
__Form1_Base::__Form1_Base() { AddEventHandlers(this, FormEvents(), this); }

__Form1_Base::~__Form1_Base() {
  // A still-live window is destroyed first, while the destroy binding still exists, so
  // DestroyControls runs before the bindings are removed.
  if (IsValid()) Destroy();
  RemoveEventHandlers(this, FormEvents(), this);
}

bool __Form1_Base::CreateWindowFromResource(WWindow* parent) {
  // The result is whatever LoadWindow reports; the controls themselves are made by CreateControls
  // once the create event reaches this form.
  return LoadWindow(std::string(kForm1Dialog), parent);
}

std::vector<std::pair<int, WControl*>> __Form1_Base::Controls() const {
  // label_1 stands for the whole set: while it is null the list is empty, so lookups and loops
  // over Controls() find nothing before CreateControls has made the members. Each call builds a
  // fresh vector, so callers that loop call by call rebuild it each time.
  if (!label_1) return {};
  return {
      {122, label_1},
      {124, textb_ausrichter},
      {125, label_2},
      {126, textb_turniername},
      {127, label_5},
      {128, textb_datum},
      {129, label_4},
      {130, textb_wettkampfleiter},
      {131, label_6},
      {132, textb_schiri},
      {133, label_3},
      {134, cb_ok_neuesTurnier},
      {135, Richtextbox_Haupt_Modus},
      {139, Richtextbox_turnier},
      {141, cb_speichern_Turnier},
      {146, grid_hauptfenster},
      {147, richtext_endergebnis},
      {148, frame_ausdruck},
      {149, label_ausdruck},
      {150, label_Mannen},
      {151, label_mannen_ja},
      {152, checkbox_mannen_ja},
      {153, label_mannen_nein},
      {154, checkbox_mannen_nein},
      {155, label_anzahl_mannen},
      {156, textb_anzahl_mannen},
      {157, label_linie_aufsteiger},
      {158, label_aufsteiger_ja},
      {159, checkbox_aufsteiger_ja},
      {160, label_aufsteiger_nein},
      {161, checkbox_aufsteiger_nein},
      {162, label_anzahl_aufsteiger},
      {163, textb_anzahl_aufsteiger},
      {164, label_linie_absteiger},
      {165, label_absteiger_ja},
      {166, checkbox_absteiger_ja},
      {167, label_absteiger_nein},
      {168, checkbox_absteiger_nein},
      {169, label_anzahl_absteiger},
      {170, textb_anzahl_absteiger},
      {171, cb_ok_Ausdruck},
      {172, frame_drucken},
      {173, label_drucken},
      {174, label_ohneBearbeitung},
      {175, label_wordBearbeitung},
      {176, label_editorBearbeitung},
      {177, optb_ohne},
      {178, optb_word},
      {179, optb_editor},
      {180, cb_drucken},
      {181, listbox_haupt},
      {182, label_7},
      {183, textb_anzMannsch},
      {184, label_8},
      {185, label_9},
      {186, label_10},
      {187, groupb_2},
      {188, label_drehen},
      {189, label_dr_n},
      {190, label_dr_j},
      {191, rahmen_rueck},
      {192, label_auss},
      {193, rahmen_auss},
      {194, label_auss_n},
      {195, label_auss_z},
      {196, checkb_auss_n},
      {197, checkb_V_R_j},
      {198, checkb_auss_z},
      {199, checkb_V_R_n},
      {200, checkb_dr_j},
      {201, checkb_dr_n},
      {202, label_n_a_allg},
      {203, label_n_a_neu},
      {204, label_n_a_alles},
      {205, label_n_a_einzeln},
      {206, checkb_n_a_neu},
      {207, checkb_n_a_alles},
      {208, checkb_n_a_einzeln},
      {209, cb_n_a_ok},
      {210, rahmen_n_a},
      {211, label_n_a},
      {212, textb_n_a},
      {213, label_disk},
      {214, textb_disk},
      {215, label_abbruch},
      {216, textb_abbruch},
      {217, cb_abbr_Bes},
      {218, cb_ok_Bes},
      {219, label_abzug},
      {220, label_abzMannsch},
      {221, label_abzPkte},
      {222, textb_abzMannsch},
      {223, textb_abzPkte},
  };
}

// Searches a freshly built Controls() list; callers such as CreateControls test the result for
// null before using it.
WControl* __Form1_Base::ControlById(int id) const { return FindControl(Controls(), id); }

WPopupMenu* __Form1_Base::PopupByName(const std::string& resourceName) const {
  // The first binding whose resource name matches wins, and its member pointer is read on this
  // object. No match gives nullptr, and so does a matching member that has not been made yet.
  for (const PopupBinding& p : Form1PopupBindings())
    if (resourceName == p.resourceName) return this->*p.menu;
  return nullptr;
}

bool __Form1_Base::CreateControls(WObject*, WEventData*) {
  // 1. The member objects, in member order.
  MakeMember(label_1);
  MakeMember(toolb_1);
  // The toolbar data is tied to toolb_1, so it must be made right after toolb_1 and before the
  // toolbar is loaded in step 4.
  toolb_1_data = new WToolbarData(Form1ToolbarCommands, this, toolb_1);
  MakeMember(textb_ausrichter);
  MakeMember(label_2);
  MakeMember(textb_turniername);
  MakeMember(label_5);
  MakeMember(textb_datum);
  MakeMember(label_4);
  MakeMember(textb_wettkampfleiter);
  MakeMember(label_6);
  MakeMember(textb_schiri);
  MakeMember(label_3);
  MakeMember(cb_ok_neuesTurnier);
  MakeMember(Richtextbox_Haupt_Modus);
  MakeMember(Richtextbox_turnier);
  MakeMember(cb_speichern_Turnier);
  // These four form objects come from factory functions rather than MakeMember; DeleteMembers
  // hands each back through the matching DeleteForm overload.
  form4 = NewForm4();
  form2 = NewForm2();
  fileDialog = new WFileDialog;
  form3 = NewForm3();
  printDialog = new WPrintDialog;
  form5 = NewForm5();
  MakeMember(grid_hauptfenster);
  MakeMember(richtext_endergebnis);
  MakeMember(frame_ausdruck);
  MakeMember(label_ausdruck);
  MakeMember(label_Mannen);
  MakeMember(label_mannen_ja);
  MakeMember(checkbox_mannen_ja);
  MakeMember(label_mannen_nein);
  MakeMember(checkbox_mannen_nein);
  MakeMember(label_anzahl_mannen);
  MakeMember(textb_anzahl_mannen);
  MakeMember(label_linie_aufsteiger);
  MakeMember(label_aufsteiger_ja);
  MakeMember(checkbox_aufsteiger_ja);
  MakeMember(label_aufsteiger_nein);
  MakeMember(checkbox_aufsteiger_nein);
  MakeMember(label_anzahl_aufsteiger);
  MakeMember(textb_anzahl_aufsteiger);
  MakeMember(label_linie_absteiger);
  MakeMember(label_absteiger_ja);
  MakeMember(checkbox_absteiger_ja);
  MakeMember(label_absteiger_nein);
  MakeMember(checkbox_absteiger_nein);
  MakeMember(label_anzahl_absteiger);
  MakeMember(textb_anzahl_absteiger);
  MakeMember(cb_ok_Ausdruck);
  MakeMember(frame_drucken);
  MakeMember(label_drucken);
  MakeMember(label_ohneBearbeitung);
  MakeMember(label_wordBearbeitung);
  MakeMember(label_editorBearbeitung);
  MakeMember(optb_ohne);
  MakeMember(optb_word);
  MakeMember(optb_editor);
  MakeMember(cb_drucken);
  MakeMember(listbox_haupt);
  MakeMember(label_7);
  MakeMember(textb_anzMannsch);
  MakeMember(label_8);
  MakeMember(label_9);
  MakeMember(label_10);
  MakeMember(groupb_2);
  MakeMember(label_drehen);
  MakeMember(label_dr_n);
  MakeMember(label_dr_j);
  MakeMember(rahmen_rueck);
  MakeMember(label_auss);
  MakeMember(rahmen_auss);
  MakeMember(label_auss_n);
  MakeMember(label_auss_z);
  MakeMember(checkb_auss_n);
  MakeMember(checkb_V_R_j);
  MakeMember(checkb_auss_z);
  MakeMember(checkb_V_R_n);
  MakeMember(checkb_dr_j);
  MakeMember(checkb_dr_n);
  MakeMember(label_n_a_allg);
  MakeMember(label_n_a_neu);
  MakeMember(label_n_a_alles);
  MakeMember(label_n_a_einzeln);
  MakeMember(checkb_n_a_neu);
  MakeMember(checkb_n_a_alles);
  MakeMember(checkb_n_a_einzeln);
  MakeMember(cb_n_a_ok);
  MakeMember(rahmen_n_a);
  MakeMember(label_n_a);
  MakeMember(textb_n_a);
  MakeMember(label_disk);
  MakeMember(textb_disk);
  MakeMember(label_abbruch);
  MakeMember(textb_abbruch);
  MakeMember(cb_abbr_Bes);
  MakeMember(cb_ok_Bes);
  MakeMember(label_abzug);
  MakeMember(label_abzMannsch);
  MakeMember(label_abzPkte);
  MakeMember(textb_abzMannsch);
  MakeMember(textb_abzPkte);

  // 2. The window itself.
  SetIcon(kForm1IconId);
  SetFont("8.MS Sans Serif");
  SetName("Form1");

  // 3. Menu bar and context menus.
  MakeMenus();

  // 4. The title and the toolbar.
  label_1->LoadWindow(this, 122);
  // The toolbar is created on the form before toolb_1_data loads its commands, because the data
  // refers to toolb_1.
  toolb_1->Create(this);
  toolb_1->SetDockable(true);
  toolb_1_data->Load(std::string(kForm1Toolbar));

  // 5. Every other control, ascending.
  for (const auto& [id, control] : Controls())
    if (control != label_1) control->LoadWindow(this, id);

  // 6. Fonts, sizes, names, tooltips, ticks, the grid, the toolbar, the dialogs.
  ConfigureControls();

  // 7. Handlers.
  WireEvents(true);

  // 8. Context menus: the form's own, then each control's.
  SetPopupMenu(popup_Modus);
  // Only template items that name a popup and whose id maps to a control get one. An unmatched
  // popup name yields null, which is still handed to SetPopupMenu.
  for (const DialogItem& item : Form1DialogTemplate().items)
    if (!item.popupMenu.empty())
      if (WControl* c = ControlById(item.id)) c->SetPopupMenu(PopupByName(item.popupMenu));

  // 9. Tab order.
  SetControlOrder();

  // 10. The library shows the form as its template says once this returns.
  return false;
}

void __Form1_Base::MakeMenus() {
  // The handlers bound here live on Form1, so this cast requires that the object really is a
  // Form1.
  Form1* self = static_cast<Form1*>(this);
  menu_1 = new WMenu(std::string(kForm1Menu));
  // A binding whose command id is not found in the menu is skipped without notice.
  for (const MenuBinding& b : Form1MenuBindings())
    if (WMenuObject* item = menu_1->FindItem(b.commandId))
      item->AddEventHandler(ClickEvent, self, WHandler(b.handler));
  for (const MenuHint& h : Form1MenuHints()) {
    // A hint with command id 0 targets a top-level item by its position, topMenu; any other id is
    // looked up as a command. A missing item simply gets no hint.
    WMenuObject* item = h.commandId ? menu_1->FindItem(h.commandId) : menu_1->GetItemAt(h.topMenu);
    if (item) item->SetHint(h.hint);
  }
  SetMenu(menu_1);

  MakeHelpPopups(Form1PopupBindings(), this, self, kDirekthilfeId);
  // This relies on MakeHelpPopups having set popup_Ausdruck_1 and popup_Zwisch, since both are
  // dereferenced here.
  popup_Ausdruck_1->AddEventHandler(InitPopupMenuEvent, self,
                                    WHandler(&Form1::popup_Ausdruck_1_InitPopupMenu));
  popup_Zwisch->AddEventHandler(SelectEvent, self, WHandler(&Form1::popup_Zwisch_Select));
}

void __Form1_Base::ConfigureControls() {
  // The list is built once and shared by the dialog-item, checkbox and tooltip passes.
  const ControlList controls = Controls();
  ApplyDialogItems(Form1DialogTemplate(), controls);
  for (const auto& [id, c] : controls)
    if (auto* check = dynamic_cast<WCheckBox*>(c)) check->SetCheck(false);
  ApplyTooltips(Form1Tooltips(), controls);
  SetUpEntryGrid(grid_hauptfenster, 85, 75);

  // The toolbar is docked and renamed after it was created and loaded in CreateControls, then
  // refreshed to show the changes.
  toolb_1->Dock(ToolbarDock::Left);
  toolb_1->SetFloatingCaption("");
  toolb_1->SetName("toolb_1");
  toolb_1->Refresh();

  fileDialog->SetOwner(this);
  fileDialog->SetInitialDir("C:\\");
  printDialog->SetOwner(this);
}

void __Form1_Base::SetControlOrder() {
  // label_1 and toolb_1 lead, and the loop skips label_1 so it appears only once. For example the
  // order begins label_1, toolb_1, textb_ausrichter (124), label_2 (125).
  std::vector<WWindow*> order = {label_1, toolb_1};
  for (const auto& [id, c] : Controls())
    if (c != label_1) order.push_back(c);
  SetWindowOrder(order);
}

bool __Form1_Base::DestroyControls(WObject*, WEventData*) {
  // Unwiring comes first, while the controls still exist, because WireEvents finds them through
  // Controls() by name; the menu is detached from the window before menu_1 is freed.
  WireEvents(false);
  RemoveMenu();
  FreeMember(menu_1);
  // Every popup that has a binding is freed through its member pointer, the same set that
  // PopupByName searches.
  for (const PopupBinding& p : Form1PopupBindings()) FreeMember(this->*p.menu);
  DeleteMembers();
  return false;
}

// Frees the controls in ascending id order, then the toolbar and its data, then the form objects
// and dialogs.
void __Form1_Base::DeleteMembers() {
  FreeMember(label_1);
  FreeMember(textb_ausrichter);
  FreeMember(label_2);
  FreeMember(textb_turniername);
  FreeMember(label_5);
  FreeMember(textb_datum);
  FreeMember(label_4);
  FreeMember(textb_wettkampfleiter);
  FreeMember(label_6);
  FreeMember(textb_schiri);
  FreeMember(label_3);
  FreeMember(cb_ok_neuesTurnier);
  FreeMember(Richtextbox_Haupt_Modus);
  FreeMember(Richtextbox_turnier);
  FreeMember(cb_speichern_Turnier);
  FreeMember(grid_hauptfenster);
  FreeMember(richtext_endergebnis);
  FreeMember(frame_ausdruck);
  FreeMember(label_ausdruck);
  FreeMember(label_Mannen);
  FreeMember(label_mannen_ja);
  FreeMember(checkbox_mannen_ja);
  FreeMember(label_mannen_nein);
  FreeMember(checkbox_mannen_nein);
  FreeMember(label_anzahl_mannen);
  FreeMember(textb_anzahl_mannen);
  FreeMember(label_linie_aufsteiger);
  FreeMember(label_aufsteiger_ja);
  FreeMember(checkbox_aufsteiger_ja);
  FreeMember(label_aufsteiger_nein);
  FreeMember(checkbox_aufsteiger_nein);
  FreeMember(label_anzahl_aufsteiger);
  FreeMember(textb_anzahl_aufsteiger);
  FreeMember(label_linie_absteiger);
  FreeMember(label_absteiger_ja);
  FreeMember(checkbox_absteiger_ja);
  FreeMember(label_absteiger_nein);
  FreeMember(checkbox_absteiger_nein);
  FreeMember(label_anzahl_absteiger);
  FreeMember(textb_anzahl_absteiger);
  FreeMember(cb_ok_Ausdruck);
  FreeMember(frame_drucken);
  FreeMember(label_drucken);
  FreeMember(label_ohneBearbeitung);
  FreeMember(label_wordBearbeitung);
  FreeMember(label_editorBearbeitung);
  FreeMember(optb_ohne);
  FreeMember(optb_word);
  FreeMember(optb_editor);
  FreeMember(cb_drucken);
  FreeMember(listbox_haupt);
  FreeMember(label_7);
  FreeMember(textb_anzMannsch);
  FreeMember(label_8);
  FreeMember(label_9);
  FreeMember(label_10);
  FreeMember(groupb_2);
  FreeMember(label_drehen);
  FreeMember(label_dr_n);
  FreeMember(label_dr_j);
  FreeMember(rahmen_rueck);
  FreeMember(label_auss);
  FreeMember(rahmen_auss);
  FreeMember(label_auss_n);
  FreeMember(label_auss_z);
  FreeMember(checkb_auss_n);
  FreeMember(checkb_V_R_j);
  FreeMember(checkb_auss_z);
  FreeMember(checkb_V_R_n);
  FreeMember(checkb_dr_j);
  FreeMember(checkb_dr_n);
  FreeMember(label_n_a_allg);
  FreeMember(label_n_a_neu);
  FreeMember(label_n_a_alles);
  FreeMember(label_n_a_einzeln);
  FreeMember(checkb_n_a_neu);
  FreeMember(checkb_n_a_alles);
  FreeMember(checkb_n_a_einzeln);
  FreeMember(cb_n_a_ok);
  FreeMember(rahmen_n_a);
  FreeMember(label_n_a);
  FreeMember(textb_n_a);
  FreeMember(label_disk);
  FreeMember(textb_disk);
  FreeMember(label_abbruch);
  FreeMember(textb_abbruch);
  FreeMember(cb_abbr_Bes);
  FreeMember(cb_ok_Bes);
  FreeMember(label_abzug);
  FreeMember(label_abzMannsch);
  FreeMember(label_abzPkte);
  FreeMember(textb_abzMannsch);
  FreeMember(textb_abzPkte);
  FreeMember(toolb_1);
  FreeMember(toolb_1_data);
  // DeleteForm takes the pointer by value and cannot clear the member, so each form pointer is set
  // to null by hand right after.
  DeleteForm(form4);
  form4 = nullptr;
  DeleteForm(form2);
  form2 = nullptr;
  FreeMember(fileDialog);
  DeleteForm(form3);
  form3 = nullptr;
  FreeMember(printDialog);
  DeleteForm(form5);
  form5 = nullptr;
}

bool __Form1_Base::OnClose(WObject*, WEventData*) {
  // The application quits only when Destroy succeeded, this object is mainForm and a current
  // application exists. The handler returns true in every case.
  bool destroyed = Destroy();
  if (destroyed && this == static_cast<__Form1_Base*>(mainForm))
    if (WApplication* app = WApplication::Current()) app->Quit(0);
  return true;
}

bool __Form1_Base::Form1_GotFocus(WObject*, WEventData*) { return false; }

void __Form1_Base::WireEvents(bool add) {
  // An empty object name means the form itself, and "toolb_1" is matched by name because the
  // toolbar is not in Controls(). Any other name goes to the control whose GetName equals it, and
  // the loop does not stop, so the last match wins.
  for (const WiringEntry& w : Form1Wiring()) {
    WEventGenerator* generator = nullptr;
    std::string name = w.object;
    if (name.empty()) generator = this;
    else if (name == "toolb_1") generator = toolb_1;
    else
      for (const auto& [id, c] : Controls())
        if (c->GetName() == name) generator = c;
    // The same routine serves setup and teardown, so removal undoes exactly what was added. This
    // holds only if control names are unchanged, and they are set in ConfigureControls, which
    // therefore has to run before WireEvents(true).
    if (add) AddEventHandlers(generator, w.table, this);
    else RemoveEventHandlers(generator, w.table, this);
  }
}

}  // namespace pirol
