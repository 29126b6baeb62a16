#include "mainwindow/form1_base.h"

#include "mainwindow/application.h"
#include "mainwindow/form1.h"
#include "resources/main_window_resources.h"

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

// The form's own bindings, made by the constructor and removed by the
// destructor. Made on first use, as the main window object is a static
// object of another unit.
const EventTableEntry* FormEvents() {
  static const EventTableEntry table[] = {
      {CreateEvent, WHandler(&__Form1_Base::CreateControls), nullptr, 0},
      {CloseEvent, WHandler(&__Form1_Base::OnClose), nullptr, 0},
      {DestroyEvent, WHandler(&__Form1_Base::DestroyControls), nullptr, 0},
      {NullEvent, nullptr, nullptr, 0},
  };
  return table;
}

}  // namespace

__Form1_Base::__Form1_Base() { AddEventHandlers(this, FormEvents(), this); }

__Form1_Base::~__Form1_Base() {
  if (IsValid()) Destroy();
  RemoveEventHandlers(this, FormEvents(), this);
}

bool __Form1_Base::CreateWindowFromResource(WWindow* parent) {
  return LoadWindow(std::string(kForm1Dialog), parent);
}

std::vector<std::pair<int, WControl*>> __Form1_Base::Controls() const {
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

WControl* __Form1_Base::ControlById(int id) const {
  for (const auto& [i, c] : Controls())
    if (i == id) return c;
  return nullptr;
}

WPopupMenu* __Form1_Base::PopupByName(const std::string& resourceName) const {
  for (const PopupBinding& p : Form1PopupBindings())
    if (resourceName == p.resourceName) return this->*p.menu;
  return nullptr;
}

bool __Form1_Base::CreateControls(WObject*, WEventData*) {
  // 1. The member objects, in member order.
  Make(label_1);
  Make(toolb_1);
  toolb_1_data = new WToolbarData(Form1ToolbarCommands, this, toolb_1);
  Make(textb_ausrichter);
  Make(label_2);
  Make(textb_turniername);
  Make(label_5);
  Make(textb_datum);
  Make(label_4);
  Make(textb_wettkampfleiter);
  Make(label_6);
  Make(textb_schiri);
  Make(label_3);
  Make(cb_ok_neuesTurnier);
  Make(Richtextbox_Haupt_Modus);
  Make(Richtextbox_turnier);
  Make(cb_speichern_Turnier);
  form4 = NewForm4();
  form2 = NewForm2();
  fileDialog = new WFileDialog;
  form3 = NewForm3();
  printDialog = new WPrintDialog;
  form5 = NewForm5();
  Make(grid_hauptfenster);
  Make(richtext_endergebnis);
  Make(frame_ausdruck);
  Make(label_ausdruck);
  Make(label_Mannen);
  Make(label_mannen_ja);
  Make(checkbox_mannen_ja);
  Make(label_mannen_nein);
  Make(checkbox_mannen_nein);
  Make(label_anzahl_mannen);
  Make(textb_anzahl_mannen);
  Make(label_linie_aufsteiger);
  Make(label_aufsteiger_ja);
  Make(checkbox_aufsteiger_ja);
  Make(label_aufsteiger_nein);
  Make(checkbox_aufsteiger_nein);
  Make(label_anzahl_aufsteiger);
  Make(textb_anzahl_aufsteiger);
  Make(label_linie_absteiger);
  Make(label_absteiger_ja);
  Make(checkbox_absteiger_ja);
  Make(label_absteiger_nein);
  Make(checkbox_absteiger_nein);
  Make(label_anzahl_absteiger);
  Make(textb_anzahl_absteiger);
  Make(cb_ok_Ausdruck);
  Make(frame_drucken);
  Make(label_drucken);
  Make(label_ohneBearbeitung);
  Make(label_wordBearbeitung);
  Make(label_editorBearbeitung);
  Make(optb_ohne);
  Make(optb_word);
  Make(optb_editor);
  Make(cb_drucken);
  Make(listbox_haupt);
  Make(label_7);
  Make(textb_anzMannsch);
  Make(label_8);
  Make(label_9);
  Make(label_10);
  Make(groupb_2);
  Make(label_drehen);
  Make(label_dr_n);
  Make(label_dr_j);
  Make(rahmen_rueck);
  Make(label_auss);
  Make(rahmen_auss);
  Make(label_auss_n);
  Make(label_auss_z);
  Make(checkb_auss_n);
  Make(checkb_V_R_j);
  Make(checkb_auss_z);
  Make(checkb_V_R_n);
  Make(checkb_dr_j);
  Make(checkb_dr_n);
  Make(label_n_a_allg);
  Make(label_n_a_neu);
  Make(label_n_a_alles);
  Make(label_n_a_einzeln);
  Make(checkb_n_a_neu);
  Make(checkb_n_a_alles);
  Make(checkb_n_a_einzeln);
  Make(cb_n_a_ok);
  Make(rahmen_n_a);
  Make(label_n_a);
  Make(textb_n_a);
  Make(label_disk);
  Make(textb_disk);
  Make(label_abbruch);
  Make(textb_abbruch);
  Make(cb_abbr_Bes);
  Make(cb_ok_Bes);
  Make(label_abzug);
  Make(label_abzMannsch);
  Make(label_abzPkte);
  Make(textb_abzMannsch);
  Make(textb_abzPkte);

  // 2. The window itself.
  SetIcon(kForm1IconId);
  SetFont("8.MS Sans Serif");
  SetName("Form1");

  // 3. Menu bar and context menus.
  MakeMenus();

  // 4. The title and the toolbar.
  label_1->LoadWindow(this, 122);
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
  for (const DialogItem& item : Form1DialogTemplate().items)
    if (!item.popupMenu.empty())
      if (WControl* c = ControlById(item.id)) c->SetPopupMenu(PopupByName(item.popupMenu));

  // 9. Tab order.
  SetControlOrder();

  // 10. The library shows the form as its template says once this returns.
  return false;
}

void __Form1_Base::MakeMenus() {
  Form1* self = static_cast<Form1*>(this);
  menu_1 = new WMenu(std::string(kForm1Menu));
  for (const MenuBinding& b : Form1MenuBindings())
    if (WMenuObject* item = menu_1->FindItem(b.commandId))
      item->AddEventHandler(ClickEvent, self, WHandler(b.handler));
  for (const MenuHint& h : Form1MenuHints()) {
    WMenuObject* item = h.commandId ? menu_1->FindItem(h.commandId) : menu_1->GetItemAt(h.topMenu);
    if (item) item->SetHint(h.hint);
  }
  SetMenu(menu_1);

  for (const PopupBinding& p : Form1PopupBindings()) {
    WPopupMenu* menu = new WPopupMenu(p.resourceName);
    this->*p.menu = menu;
    if (WMenuObject* item = menu->FindItem(kDirekthilfeId))
      item->AddEventHandler(ClickEvent, self, WHandler(p.help));
  }
  popup_Ausdruck_1->AddEventHandler(InitPopupMenuEvent, self,
                                    WHandler(&Form1::popup_Ausdruck_1_InitPopupMenu));
  popup_Zwisch->AddEventHandler(SelectEvent, self, WHandler(&Form1::popup_Zwisch_Select));
}

void __Form1_Base::ConfigureControls() {
  for (const DialogItem& item : Form1DialogTemplate().items) {
    WControl* c = ControlById(item.id);
    if (!c) continue;
    if (!item.font.empty()) c->SetFont(item.font);
    if (item.autoSize) {
      if (auto* label = dynamic_cast<WLabel*>(c)) label->SetAutoSize(true);
      if (auto* button = dynamic_cast<WButton*>(c)) button->SetAutoSize(true);
    }
    c->SetName(item.name);
    if (auto* check = dynamic_cast<WCheckBox*>(c)) check->SetCheck(false);
  }
  for (const ControlTooltip& t : Form1Tooltips())
    for (const auto& [id, c] : Controls())
      if (c->GetName() == t.control) c->SetToolTipText(t.tooltip);

  WGrid* g = grid_hauptfenster;
  g->SetDefaultColumnWidth(85);
  g->SetDefaultRowHeight(24);
  g->SetColumnTitlesVisible(true);
  g->SetColumnTitleHeight(26);
  g->SetRowTitlesVisible(false);
  g->SetRowTitleWidth(75);
  g->SetFullRowSelect(false);
  g->SetThumbTracking(false);
  g->SetRangeSelection(true);
  g->SetReadOnly(false);
  g->SetResizable(true, true);
  g->SetGridLines(true, true);
  g->SetTabMovesBetweenCells(true);
  g->SetSystemWindowBackground();

  toolb_1->Dock(ToolbarDock::Left);
  toolb_1->SetFloatingCaption("");
  toolb_1->SetName("toolb_1");
  toolb_1->Refresh();

  fileDialog->SetOwner(this);
  fileDialog->SetInitialDir("C:\\");
  printDialog->SetOwner(this);
}

void __Form1_Base::SetControlOrder() {
  std::vector<WWindow*> order = {label_1, toolb_1};
  for (const auto& [id, c] : Controls())
    if (c != label_1) order.push_back(c);
  SetWindowOrder(order);
}

bool __Form1_Base::DestroyControls(WObject*, WEventData*) {
  WireEvents(false);
  RemoveMenu();
  Free(menu_1);
  for (const PopupBinding& p : Form1PopupBindings()) Free(this->*p.menu);
  DeleteMembers();
  return false;
}

void __Form1_Base::DeleteMembers() {
  Free(label_1);
  Free(textb_ausrichter);
  Free(label_2);
  Free(textb_turniername);
  Free(label_5);
  Free(textb_datum);
  Free(label_4);
  Free(textb_wettkampfleiter);
  Free(label_6);
  Free(textb_schiri);
  Free(label_3);
  Free(cb_ok_neuesTurnier);
  Free(Richtextbox_Haupt_Modus);
  Free(Richtextbox_turnier);
  Free(cb_speichern_Turnier);
  Free(grid_hauptfenster);
  Free(richtext_endergebnis);
  Free(frame_ausdruck);
  Free(label_ausdruck);
  Free(label_Mannen);
  Free(label_mannen_ja);
  Free(checkbox_mannen_ja);
  Free(label_mannen_nein);
  Free(checkbox_mannen_nein);
  Free(label_anzahl_mannen);
  Free(textb_anzahl_mannen);
  Free(label_linie_aufsteiger);
  Free(label_aufsteiger_ja);
  Free(checkbox_aufsteiger_ja);
  Free(label_aufsteiger_nein);
  Free(checkbox_aufsteiger_nein);
  Free(label_anzahl_aufsteiger);
  Free(textb_anzahl_aufsteiger);
  Free(label_linie_absteiger);
  Free(label_absteiger_ja);
  Free(checkbox_absteiger_ja);
  Free(label_absteiger_nein);
  Free(checkbox_absteiger_nein);
  Free(label_anzahl_absteiger);
  Free(textb_anzahl_absteiger);
  Free(cb_ok_Ausdruck);
  Free(frame_drucken);
  Free(label_drucken);
  Free(label_ohneBearbeitung);
  Free(label_wordBearbeitung);
  Free(label_editorBearbeitung);
  Free(optb_ohne);
  Free(optb_word);
  Free(optb_editor);
  Free(cb_drucken);
  Free(listbox_haupt);
  Free(label_7);
  Free(textb_anzMannsch);
  Free(label_8);
  Free(label_9);
  Free(label_10);
  Free(groupb_2);
  Free(label_drehen);
  Free(label_dr_n);
  Free(label_dr_j);
  Free(rahmen_rueck);
  Free(label_auss);
  Free(rahmen_auss);
  Free(label_auss_n);
  Free(label_auss_z);
  Free(checkb_auss_n);
  Free(checkb_V_R_j);
  Free(checkb_auss_z);
  Free(checkb_V_R_n);
  Free(checkb_dr_j);
  Free(checkb_dr_n);
  Free(label_n_a_allg);
  Free(label_n_a_neu);
  Free(label_n_a_alles);
  Free(label_n_a_einzeln);
  Free(checkb_n_a_neu);
  Free(checkb_n_a_alles);
  Free(checkb_n_a_einzeln);
  Free(cb_n_a_ok);
  Free(rahmen_n_a);
  Free(label_n_a);
  Free(textb_n_a);
  Free(label_disk);
  Free(textb_disk);
  Free(label_abbruch);
  Free(textb_abbruch);
  Free(cb_abbr_Bes);
  Free(cb_ok_Bes);
  Free(label_abzug);
  Free(label_abzMannsch);
  Free(label_abzPkte);
  Free(textb_abzMannsch);
  Free(textb_abzPkte);
  Free(toolb_1);
  Free(toolb_1_data);
  DeleteForm(form4);
  form4 = nullptr;
  DeleteForm(form2);
  form2 = nullptr;
  Free(fileDialog);
  DeleteForm(form3);
  form3 = nullptr;
  Free(printDialog);
  DeleteForm(form5);
  form5 = nullptr;
}

bool __Form1_Base::OnClose(WObject*, WEventData*) {
  bool destroyed = Destroy();
  if (destroyed && this == static_cast<__Form1_Base*>(mainForm))
    if (WApplication* app = WApplication::Current()) app->Quit(0);
  return true;
}

bool __Form1_Base::Form1_GotFocus(WObject*, WEventData*) { return false; }

void __Form1_Base::WireEvents(bool add) {
  for (const WiringEntry& w : Form1Wiring()) {
    WEventGenerator* generator = nullptr;
    std::string name = w.object;
    if (name.empty()) generator = this;
    else if (name == "toolb_1") generator = toolb_1;
    else
      for (const auto& [id, c] : Controls())
        if (c->GetName() == name) generator = c;
    if (add) AddEventHandlers(generator, w.table, this);
    else RemoveEventHandlers(generator, w.table, this);
  }
}

}  // namespace pirol
