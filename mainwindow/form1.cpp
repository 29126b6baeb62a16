/*
 * Creates the main window as the one static Form1 object and holds the tables that tie its menu
 * items, context menus, controls and toolbar buttons to handlers. Each table vector is a static
 * made on the first call of its function. The per-control event tables are arrays ended by a
 * NullEvent entry; Form1Wiring pairs each one with the name of the object it is bound on. The rest
 * are handlers with nothing to do and the four toolbar buttons, which pass their events on to the
 * matching menu handlers.
 */
#include "mainwindow/form1.h"

#include "mainwindow/application.h"

namespace pirol {

// Nothing to set up here: data starts from MainWindowData() through its initializer, and the
// window is made by CreateMainForm, not by the constructor.
Form1::Form1() = default;
Form1::~Form1() = default;

// mainForm points at the static object before its window is made, so code run during creation
// already finds it. When CreateWindowFromResource returns false, the pointer goes back to null,
// and OnStart then sets exit code -1 and skips the message loop.
Form1* Form1::CreateMainForm() {
  mainForm = &MainWindowObject();
  if (!mainForm->CreateWindowFromResource(nullptr)) mainForm = nullptr;
  return mainForm;
}

// Called by OnEnd once the window is gone; the object itself is static and lives until static
// destruction.
void Form1::ClearMainForm() { mainForm = nullptr; }

// Each entry pairs a menu command id with the Form1 handler it runs. The ids are not contiguous,
// so a command id absent from this list has no entry here. The vector is built on the first call
// and kept.
const std::vector<MenuBinding>& Form1MenuBindings() {
  static const std::vector<MenuBinding> bindings = {
      {1001, &Form1::menu_Neues_Turnier_Click},
      {1002, &Form1::menu_Turnier_Oeffnen_Click},
      {1004, &Form1::menu_Speichern_Click},
      {1006, &Form1::menu_Beenden_Click},
      {1008, &Form1::menu_Wertungskarten_drucken_Click},
      {1009, &Form1::menu_Kehrkarten_drucken_Click},
      {1011, &Form1::menu_Zwischenergebnisse_drucken_Click},
      {1012, &Form1::menu_Siegerliste_ausgeben_Click},
      {1014, &Form1::menu_Ergebnisse_eingeben_und_aendern_Click},
      {1016, &Form1::menu_Mannschaften_eingeben_und_aendern_Click},
      {1018, &Form1::menu_Nichtantreten_einer_Mannschaft_Click},
      {1019, &Form1::menu_Disqualifikation_Click},
      {1020, &Form1::menu_Turnierabbruch_Click},
      {1021, &Form1::menu_Nachtraeglicher_Punkteabzug_Click},
      {1023, &Form1::menu_Hilfe_Click},
      {1024, &Form1::menu_Info_Click},
      // Bound although their items are inactive.
      {1026, &Form1::menu_Modus_entwickeln_Click},
      {1027, &Form1::menu_Vorlage_entwickeln_Click},
  };
  return bindings;
}

// One entry for each of the twenty help handlers Form1 declares, in the order the menus are made.
// The menu is reached through a member pointer into __Form1_Base, so the table is applied to the
// object it is used on.
const std::vector<PopupBinding>& Form1PopupBindings() {
  static const std::vector<PopupBinding> bindings = {
      {&__Form1_Base::popup_speichern, "ID_Form1_popup_speichern", &Form1::popup_speichern_Help},
      {&__Form1_Base::popup_Eingaben, "ID_Form1_popup_Eingaben", &Form1::popup_Eingaben_Help},
      {&__Form1_Base::popup_Modus, "ID_Form1_popup_Modus", &Form1::popup_Modus_Help},
      {&__Form1_Base::popup_Ausdruck_1, "ID_Form1_popup_Ausdruck_1", &Form1::popup_Ausdruck_1_Help},
      {&__Form1_Base::popup_Ausdruck_2, "ID_Form1_popup_Ausdruck_2", &Form1::popup_Ausdruck_2_Help},
      {&__Form1_Base::popup_Zwisch, "ID_Form1_popup_Zwisch", &Form1::popup_Zwisch_Help},
      {&__Form1_Base::popup_turniern, "ID_Form1_popup_turniern", &Form1::popup_turniern_Help},
      {&__Form1_Base::popup_datum, "ID_Form1_popup_datum", &Form1::popup_datum_Help},
      {&__Form1_Base::popup_wettk, "ID_Form1_popup_wettk", &Form1::popup_wettk_Help},
      {&__Form1_Base::popup_schiri, "ID_Form1_popup_schiri", &Form1::popup_schiri_Help},
      {&__Form1_Base::popup_aufsteiger, "ID_Form1_popup_aufsteiger", &Form1::popup_aufsteiger_Help},
      {&__Form1_Base::popup_absteiger, "ID_Form1_popup_absteiger", &Form1::popup_absteiger_Help},
      {&__Form1_Base::popup_button_ausdr, "ID_Form1_popup_button_ausdr", &Form1::popup_button_ausdr_Help},
      {&__Form1_Base::popup_druck_ohne, "ID_Form1_popup_druck_ohne", &Form1::popup_druck_ohne_Help},
      {&__Form1_Base::popup_druck_word, "ID_Form1_popup_druck_word", &Form1::popup_druck_word_Help},
      {&__Form1_Base::popup_Besonderheiten, "ID_Form1_popup_Besonderheiten",
       &Form1::popup_Besonderheiten_Help},
      {&__Form1_Base::popup_Nichtantreten, "ID_Form1_popup_Nichtantreten",
       &Form1::popup_Nichtantreten_Help},
      {&__Form1_Base::popup_Disquali, "ID_Form1_popup_Disquali", &Form1::popup_Disquali_Help},
      {&__Form1_Base::popup_Abbruch, "ID_Form1_popup_Abbruch", &Form1::popup_Abbruch_Help},
      {&__Form1_Base::popup_Abzug, "ID_Form1_popup_Abzug", &Form1::popup_Abzug_Help},
  };
  return bindings;
}

namespace {

// The terminator that every table below ends with, since the tables are read up to their NullEvent
// entry; an entry placed after it would not be bound.
constexpr EventTableEntry kEnd = {NullEvent, nullptr, nullptr, 0};

// One table per object, each of one entry; the form is the default target.
const EventTableEntry k_Form1_GotFocus[] = {
    {GotFocusEvent, WHandler(&__Form1_Base::Form1_GotFocus), nullptr, 0},
    kEnd};
// The form's focus handler above belongs to __Form1_Base, not to Form1. From here on, each table
// binds one Form1 handler for one control.
const EventTableEntry k_toolb_1_Click[] = {
    {ClickEvent, WHandler(&Form1::toolb_1_Click), nullptr, 0},
    kEnd};
const EventTableEntry k_textb_ausrichter_Change[] = {
    {ChangeEvent, WHandler(&Form1::textb_ausrichter_Change), nullptr, 0},
    kEnd};
const EventTableEntry k_textb_turniername_Change[] = {
    {ChangeEvent, WHandler(&Form1::textb_turniername_Change), nullptr, 0},
    kEnd};
const EventTableEntry k_textb_wettkampfleiter_Change[] = {
    {ChangeEvent, WHandler(&Form1::textb_wettkampfleiter_Change), nullptr, 0},
    kEnd};
const EventTableEntry k_textb_schiri_Change[] = {
    {ChangeEvent, WHandler(&Form1::textb_schiri_Change), nullptr, 0},
    kEnd};
const EventTableEntry k_cb_ok_neuesTurnier_Click[] = {
    {ClickEvent, WHandler(&Form1::cb_ok_neuesTurnier_Click), nullptr, 0},
    kEnd};
// This button is bound, yet its handler below does nothing of its own.
const EventTableEntry k_cb_speichern_Turnier_Click[] = {
    {ClickEvent, WHandler(&Form1::cb_speichern_Turnier_Click), nullptr, 0},
    kEnd};
const EventTableEntry k_grid_hauptfenster_Click[] = {
    {ClickEvent, WHandler(&Form1::grid_hauptfenster_Click), nullptr, 0},
    kEnd};
const EventTableEntry k_checkbox_mannen_ja_Click[] = {
    {ClickEvent, WHandler(&Form1::checkbox_mannen_ja_Click), nullptr, 0},
    kEnd};
const EventTableEntry k_checkbox_mannen_nein_Click[] = {
    {ClickEvent, WHandler(&Form1::checkbox_mannen_nein_Click), nullptr, 0},
    kEnd};
const EventTableEntry k_checkbox_aufsteiger_ja_Click[] = {
    {ClickEvent, WHandler(&Form1::checkbox_aufsteiger_ja_Click), nullptr, 0},
    kEnd};
const EventTableEntry k_checkbox_aufsteiger_nein_Click[] = {
    {ClickEvent, WHandler(&Form1::checkbox_aufsteiger_nein_Click), nullptr, 0},
    kEnd};
const EventTableEntry k_checkbox_absteiger_ja_Click[] = {
    {ClickEvent, WHandler(&Form1::checkbox_absteiger_ja_Click), nullptr, 0},
    kEnd};
const EventTableEntry k_checkbox_absteiger_nein_Click[] = {
    {ClickEvent, WHandler(&Form1::checkbox_absteiger_nein_Click), nullptr, 0},
    kEnd};
const EventTableEntry k_cb_ok_Ausdruck_Click[] = {
    {ClickEvent, WHandler(&Form1::cb_ok_Ausdruck_Click), nullptr, 0},
    kEnd};
const EventTableEntry k_optb_ohne_Click[] = {
    {ClickEvent, WHandler(&Form1::optb_ohne_Click), nullptr, 0},
    kEnd};
const EventTableEntry k_optb_word_Click[] = {
    {ClickEvent, WHandler(&Form1::optb_word_Click), nullptr, 0},
    kEnd};
const EventTableEntry k_optb_editor_Click[] = {
    {ClickEvent, WHandler(&Form1::optb_editor_Click), nullptr, 0},
    kEnd};
const EventTableEntry k_cb_drucken_Click[] = {
    {ClickEvent, WHandler(&Form1::cb_drucken_Click), nullptr, 0},
    kEnd};
const EventTableEntry k_listbox_haupt_Select[] = {
    {SelectEvent, WHandler(&Form1::listbox_haupt_Select), nullptr, 0},
    kEnd};
const EventTableEntry k_textb_anzMannsch_Change[] = {
    {ChangeEvent, WHandler(&Form1::textb_anzMannsch_Change), nullptr, 0},
    kEnd};
const EventTableEntry k_checkb_auss_n_Click[] = {
    {ClickEvent, WHandler(&Form1::checkb_auss_n_Click), nullptr, 0},
    kEnd};
const EventTableEntry k_checkb_V_R_j_Click[] = {
    {ClickEvent, WHandler(&Form1::checkb_V_R_j_Click), nullptr, 0},
    kEnd};
const EventTableEntry k_checkb_auss_z_Click[] = {
    {ClickEvent, WHandler(&Form1::checkb_auss_z_Click), nullptr, 0},
    kEnd};
const EventTableEntry k_checkb_V_R_n_Click[] = {
    {ClickEvent, WHandler(&Form1::checkb_V_R_n_Click), nullptr, 0},
    kEnd};
const EventTableEntry k_checkb_dr_j_Click[] = {
    {ClickEvent, WHandler(&Form1::checkb_dr_j_Click), nullptr, 0},
    kEnd};
const EventTableEntry k_checkb_dr_n_Click[] = {
    {ClickEvent, WHandler(&Form1::checkb_dr_n_Click), nullptr, 0},
    kEnd};
const EventTableEntry k_checkb_n_a_neu_Click[] = {
    {ClickEvent, WHandler(&Form1::checkb_n_a_neu_Click), nullptr, 0},
    kEnd};
const EventTableEntry k_checkb_n_a_alles_Click[] = {
    {ClickEvent, WHandler(&Form1::checkb_n_a_alles_Click), nullptr, 0},
    kEnd};
const EventTableEntry k_checkb_n_a_einzeln_Click[] = {
    {ClickEvent, WHandler(&Form1::checkb_n_a_einzeln_Click), nullptr, 0},
    kEnd};
const EventTableEntry k_cb_n_a_ok_Click[] = {
    {ClickEvent, WHandler(&Form1::cb_n_a_ok_Click), nullptr, 0},
    kEnd};
const EventTableEntry k_textb_n_a_Change[] = {
    {ChangeEvent, WHandler(&Form1::textb_n_a_Change), nullptr, 0},
    kEnd};
const EventTableEntry k_textb_disk_Change[] = {
    {ChangeEvent, WHandler(&Form1::textb_disk_Change), nullptr, 0},
    kEnd};
const EventTableEntry k_textb_abbruch_Change[] = {
    {ChangeEvent, WHandler(&Form1::textb_abbruch_Change), nullptr, 0},
    kEnd};
const EventTableEntry k_cb_abbr_Bes_Click[] = {
    {ClickEvent, WHandler(&Form1::cb_abbr_Bes_Click), nullptr, 0},
    kEnd};
const EventTableEntry k_cb_ok_Bes_Click[] = {
    {ClickEvent, WHandler(&Form1::cb_ok_Bes_Click), nullptr, 0},
    kEnd};

}  // namespace

// Each table is paired with the name of the object it is bound on, "" standing for the form
// itself. The names are looked up as text, so they must match the controls' names exactly, and a
// renamed control must be renamed here too. The list is built on the first call and kept.
const std::vector<WiringEntry>& Form1Wiring() {
  static const std::vector<WiringEntry> wiring = {
      {"", k_Form1_GotFocus},
      {"toolb_1", k_toolb_1_Click},
      {"textb_ausrichter", k_textb_ausrichter_Change},
      {"textb_turniername", k_textb_turniername_Change},
      {"textb_wettkampfleiter", k_textb_wettkampfleiter_Change},
      {"textb_schiri", k_textb_schiri_Change},
      {"cb_ok_neuesTurnier", k_cb_ok_neuesTurnier_Click},
      {"cb_speichern_Turnier", k_cb_speichern_Turnier_Click},
      {"grid_hauptfenster", k_grid_hauptfenster_Click},
      {"checkbox_mannen_ja", k_checkbox_mannen_ja_Click},
      {"checkbox_mannen_nein", k_checkbox_mannen_nein_Click},
      {"checkbox_aufsteiger_ja", k_checkbox_aufsteiger_ja_Click},
      {"checkbox_aufsteiger_nein", k_checkbox_aufsteiger_nein_Click},
      {"checkbox_absteiger_ja", k_checkbox_absteiger_ja_Click},
      {"checkbox_absteiger_nein", k_checkbox_absteiger_nein_Click},
      {"cb_ok_Ausdruck", k_cb_ok_Ausdruck_Click},
      {"optb_ohne", k_optb_ohne_Click},
      {"optb_word", k_optb_word_Click},
      {"optb_editor", k_optb_editor_Click},
      {"cb_drucken", k_cb_drucken_Click},
      {"listbox_haupt", k_listbox_haupt_Select},
      {"textb_anzMannsch", k_textb_anzMannsch_Change},
      {"checkb_auss_n", k_checkb_auss_n_Click},
      {"checkb_V_R_j", k_checkb_V_R_j_Click},
      {"checkb_auss_z", k_checkb_auss_z_Click},
      {"checkb_V_R_n", k_checkb_V_R_n_Click},
      {"checkb_dr_j", k_checkb_dr_j_Click},
      {"checkb_dr_n", k_checkb_dr_n_Click},
      {"checkb_n_a_neu", k_checkb_n_a_neu_Click},
      {"checkb_n_a_alles", k_checkb_n_a_alles_Click},
      {"checkb_n_a_einzeln", k_checkb_n_a_einzeln_Click},
      {"cb_n_a_ok", k_cb_n_a_ok_Click},
      {"textb_n_a", k_textb_n_a_Change},
      {"textb_disk", k_textb_disk_Change},
      {"textb_abbruch", k_textb_abbruch_Change},
      {"cb_abbr_Bes", k_cb_abbr_Bes_Click},
      {"cb_ok_Bes", k_cb_ok_Bes_Click},
  };
  return wiring;
}

// Handlers with nothing to do: they report the event as not handled.

bool Form1::toolb_1_Click(WObject*, WEventData*) { return false; }
bool Form1::cb_speichern_Turnier_Click(WObject*, WEventData*) { return false; }
bool Form1::popup_Ausdruck_1_InitPopupMenu(WObject*, WEventData*) { return false; }
bool Form1::popup_Zwisch_Select(WObject*, WEventData*) { return false; }

// The toolbar's buttons do what the menu items of the same name do.

bool Form1::toolbar_Neues_Turnier_Click(WObject* source, WEventData* data) {
  // Source and data are passed on unchanged and the menu handler's result is returned, so a
  // toolbar click ends exactly as the menu item does. Form1ToolbarCommands binds this handler to
  // toolbar command 100.
  return menu_Neues_Turnier_Click(source, data);
}
bool Form1::toolbar_Turnier_oeffnen_Click(WObject* source, WEventData* data) {
  // Bound to toolbar command 101; it goes through the same handler as the menu's open item.
  return menu_Turnier_Oeffnen_Click(source, data);
}
bool Form1::toolbar_Speichern_Click(WObject* source, WEventData* data) {
  // Bound to toolbar command 102, the same save path as the menu.
  return menu_Speichern_Click(source, data);
}
bool Form1::toolbar_Beenden_Click(WObject* source, WEventData* data) {
  // Bound to toolbar command 103, so ending from the toolbar takes the same course as ending from
  // the menu.
  return menu_Beenden_Click(source, data);
}

}  // namespace pirol
