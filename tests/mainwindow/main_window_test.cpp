// The main window as the user first meets it: start and end of the program,
// the window and its 93 controls, tab order, context menus, accelerator keys,
// the toolbar and the binding tables.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "entry/form4.h"
#include "mainwindow/application.h"
#include "mainwindow/form1.h"
#include "resources/main_window_resources.h"
#include "support/menu_driving.h"
#include "ui/font.h"
#include "ui/testing/scripted_services.h"

namespace pirol {
namespace {

// Records the events it is bound to; answers false so that the bindings
// behind it still run, unless told otherwise.
struct Probe : WObject {
  // Each delivered event's number is appended in order, and 0 is recorded when no event data comes
  // with it; tests compare the whole sequence, so a duplicate delivery shows up.
  std::vector<int> events;
  // Filled in step with events, so the command id at an index belongs to the event at the same
  // index; tests read it to tell which item or button sent a click.
  std::vector<int> commands;
  // Called after both vectors are updated, with the same event number, so a test can act at one
  // exact moment of a run, such as at RunEvent.
  std::function<void(int event)> also;
  bool On(WObject*, WEventData* d) {
    events.push_back(d ? d->event : 0);
    commands.push_back(d ? d->commandId : 0);
    if (also) also(d ? d->event : 0);
    return false;
  }
  // Each test pairs this with UnbindFrom on the same generator and event before the probe leaves
  // scope; the removal names the same object and handler that were added.
  void BindTo(WEventGenerator* g, int event) { g->AddEventHandler(event, this, WHandler(&Probe::On)); }
  void UnbindFrom(WEventGenerator* g, int event) { g->RemoveEventHandler(event, this, WHandler(&Probe::On)); }
};

// Gives the fixture a private PIROL_DRIVE_C that lasts exactly as long as the object does.
class DriveC {
 public:
  // dir_ is built before this body runs, so its path already exists; the last argument 1 replaces
  // any value set before.
  DriveC() { setenv("PIROL_DRIVE_C", dir_.path().toUtf8().constData(), 1); }
  // The variable goes in this body, before dir_ is destroyed and QTemporaryDir removes the
  // directory with its contents.
  ~DriveC() { unsetenv("PIROL_DRIVE_C"); }

 private:
  QTemporaryDir dir_;
};

// Both fixtures call this first; StartAndEnd's TearDown registers the resources again because one
// of its tests removes the Form1 template.
void SetUpQt() {
  EnsureQtApplication();
  RegisterMainWindowResources();
}

// A quit asked for outside the loop would end the next loop at once.
void DrainPendingQuit() {
  // Running the loop here lets that pending quit end it at once, so the next Run or key test
  // starts without one.
  if (TheApplication().QuitPending()) TheApplication().RunMessageLoop();
}

// ---- start and end ---------------------------------------------------------

class StartAndEnd : public ::testing::Test {
 protected:
  // The probes are bound before any test calls Run, so they see every StartEvent, RunEvent and
  // EndEvent of that run and the window's CreateEvent.
  void SetUp() override {
    SetUpQt();
    DrainPendingQuit();
    // app_ gets the three application events in the order they are delivered, which the tests
    // compare as a list.
    for (int e : {StartEvent, RunEvent, EndEvent}) app_.BindTo(&TheApplication(), e);
    // Bound to the window object itself, not to a window, so it already listens when Run later
    // makes the window.
    create_.BindTo(&MainWindowObject(), CreateEvent);
  }
  // Unbinding happens here because the probes are members and would otherwise stay bound after the
  // fixture is gone.
  void TearDown() override {
    for (int e : {StartEvent, RunEvent, EndEvent}) app_.UnbindFrom(&TheApplication(), e);
    create_.UnbindFrom(&MainWindowObject(), CreateEvent);
    // Puts back the ID_Form1 template that WithoutItsDialogTemplateNoWindowAndMinusOne
    // unregisters, so later tests can build the window.
    RegisterMainWindowResources();
    // A test that stops early may leave a window; Destroy is only called while one is valid.
    if (MainWindowObject().IsValid()) MainWindowObject().Destroy();
    Form1::ClearMainForm();
  }
  // Declared first, so the variable is set before the other members are built and removed only
  // after they are destroyed.
  DriveC drive_;
  testing::GTestScriptedServices services_;
  Probe app_;
  Probe create_;
};

TEST_F(StartAndEnd, ClosingTheMainWindowEndsTheRunWithZero) {
  // The pointer value 1 matches neither nullptr nor a real object, so the checks below can tell a
  // hook that never ran from one that saw a null mainForm.
  Form1* atCreate = reinterpret_cast<Form1*>(1);
  Form1* atStart = reinterpret_cast<Form1*>(1);
  // Captures mainForm at the window's CreateEvent; the test expects it to equal
  // &MainWindowObject(), so mainForm is already set when creation is reported.
  create_.also = [&](int) { atCreate = mainForm; };
  app_.also = [&](int event) {
    // At StartEvent no window exists yet, so this must capture nullptr.
    if (event == StartEvent) atStart = mainForm;
    // Once the loop runs, the user closes the window with its close box.
    if (event == RunEvent)
      QTimer::singleShot(0, [] {
        // Guarded because the form may already be gone by the time the timer fires.
        if (mainForm) mainForm->Close();
      });
  };
  // A close through the window's own close box ends the run with 0.
  EXPECT_EQ(TheApplication().Run(0, nullptr), 0);
  // Start, Run and End each come once and in this order.
  EXPECT_EQ(app_.events, (std::vector<int>{StartEvent, RunEvent, EndEvent}));
  EXPECT_EQ(atStart, nullptr);
  EXPECT_EQ(atCreate, &MainWindowObject());
  // After the run nothing of the window is left: mainForm is null, the object has no window and no
  // controls.
  EXPECT_EQ(mainForm, nullptr);
  EXPECT_FALSE(MainWindowObject().IsValid());
  EXPECT_TRUE(MainWindowObject().Controls().empty());
}

// Quit(3) from a timer ends the loop from outside; Run returns that 3 and the window still gets
// exactly one DestroyEvent.
TEST_F(StartAndEnd, ALoopEndedFromOutsideStillDestroysTheWindow) {
  Probe destroyed;
  destroyed.BindTo(&MainWindowObject(), DestroyEvent);
  app_.also = [&](int event) {
    if (event == RunEvent) QTimer::singleShot(0, [] { TheApplication().Quit(3); });
  };
  EXPECT_EQ(TheApplication().Run(0, nullptr), 3);
  EXPECT_EQ(destroyed.events, (std::vector<int>{DestroyEvent}));
  EXPECT_FALSE(MainWindowObject().IsValid());
  EXPECT_EQ(mainForm, nullptr);
  // destroyed is a local, so it is unbound here, unlike app_ and create_, which TearDown handles.
  destroyed.UnbindFrom(&MainWindowObject(), DestroyEvent);
}

TEST_F(StartAndEnd, WithoutItsDialogTemplateNoWindowAndMinusOne) {
  // Without the template Run returns -1, RunEvent is never delivered and no CreateEvent comes;
  // TearDown registers the template again.
  UnregisterDialogTemplate("ID_Form1");
  EXPECT_EQ(TheApplication().Run(0, nullptr), -1);
  EXPECT_EQ(app_.events, (std::vector<int>{StartEvent, EndEvent}));
  EXPECT_TRUE(create_.events.empty());
  EXPECT_EQ(mainForm, nullptr);
  EXPECT_FALSE(MainWindowObject().IsValid());
  // The menu is never built either, so menu_1 stays null.
  EXPECT_EQ(MainWindowObject().menu_1, nullptr);
}

// ---- the open window -------------------------------------------------------

class MainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUpQt();
    form_ = Form1::CreateMainForm();
    ASSERT_NE(form_, nullptr);
    QWidget* w = form_->Widget();
    // Keyboard tests send keys to QApplication::focusWidget(), which needs an active window; the
    // wait makes activation finish before any test starts.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }
  void TearDown() override {
    // A context menu left open by a test is closed before the window goes, so the next test does
    // not meet it.
    if (QMenu* m = QApplication::activePopupWidget() ? qobject_cast<QMenu*>(QApplication::activePopupWidget()) : nullptr)
      m->close();
    if (MainWindowObject().IsValid()) MainWindowObject().Destroy();
    Form1::ClearMainForm();
  }
  // Searches every control by name and returns null when none matches; callers that dereference
  // the result rely on the name being present.
  WControl* Named(const std::string& name) const {
    for (const auto& [id, c] : form_->Controls())
      if (c->GetName() == name) return c;
    return nullptr;
  }
  std::string FocusedName() const {
    QWidget* f = QApplication::focusWidget();
    for (const auto& [id, c] : form_->Controls())
      if (c->Widget() == f) return c->GetName();
    return f ? std::string("<") + f->metaObject()->className() + ">" : "<none>";
  }

  DriveC drive_;
  testing::GTestScriptedServices services_;
  Form1* form_ = nullptr;
};

TEST_F(MainWindow, OpensMaximisedWithCaptionTitleAndItsOwnBindings) {
  EXPECT_EQ(mainForm, form_);
  EXPECT_TRUE(form_->IsMaximized());
  EXPECT_EQ(form_->GetText(), "Neu");
  EXPECT_EQ(form_->label_1->GetText(), "Neues Turnier");
  EXPECT_EQ(form_->GetName(), "Form1");
  EXPECT_EQ(form_->GetMenu(), form_->menu_1);
  EXPECT_EQ(form_->GetPopupMenu(), form_->popup_Modus);
  // The teams form's object lives with the window, without a window of its own.
  ASSERT_NE(form_->form4, nullptr);
  EXPECT_FALSE(form_->form4->IsValid());
  // The form binds exactly one handler each to its create, close and destroy events.
  for (int e : {CreateEvent, CloseEvent, DestroyEvent}) EXPECT_EQ(form_->HandlerCount(e), 1) << e;
  EXPECT_FALSE(form_->Widget()->windowIcon().isNull());
  // Both images are converted to ARGB32 first, so only pixels are compared and not the storage
  // format.
  EXPECT_EQ(form_->Widget()->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
            IconImage(101).convertToFormat(QImage::Format_ARGB32));
  // Restored, it has the template's size.
  const QSize restored(DialogUnitsToPixelsX(667), DialogUnitsToPixelsY(400));
  form_->Widget()->showNormal();
  // Polled because the size change after showNormal is not applied at once.
  EXPECT_TRUE(QTest::qWaitFor([&] { return form_->Widget()->size() == restored; }));
  form_->Widget()->showMaximized();
  EXPECT_TRUE(QTest::qWaitFor([&] { return form_->IsMaximized(); }));
  // A second window for the same object is refused and changes nothing.
  WControl* before = form_->ControlById(124);
  // A second window for an object that already has one is refused; control 124 still being the
  // same pointer shows the controls were not rebuilt.
  EXPECT_FALSE(form_->CreateWindowFromResource(nullptr));
  EXPECT_EQ(form_->ControlById(124), before);
}

// Every control against its row of the template: name, text, font,
// visibility, state, place, tooltip; and no text cut.
TEST_F(MainWindow, EveryControlIsMadeAsItsTemplateSays) {
  const DialogTemplate& t = Form1DialogTemplate();
  // One control per template row, so an extra or missing control fails here before the rows are
  // checked.
  ASSERT_EQ(form_->Controls().size(), t.items.size());
  std::set<std::string> tipped;
  // Controls named in Form1Tooltips; every other control must have an empty tooltip.
  for (const ControlTooltip& tip : Form1Tooltips()) tipped.insert(tip.control);
  for (const DialogItem& item : t.items) {
    SCOPED_TRACE(item.name);
    WControl* c = form_->ControlById(item.id);
    ASSERT_NE(c, nullptr);
    QWidget* w = c->Widget();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(c->GetName(), item.name);
    EXPECT_EQ(c->GetDialogId(), item.id);
    EXPECT_EQ(c->GetText(), item.text);
    EXPECT_EQ(c->GetVisible(), item.visible);
    EXPECT_EQ(w->isVisible(), item.visible);
    EXPECT_EQ(c->GetEnabled(), !item.disabled);

    // A row with an empty font uses the template's font.
    std::optional<QFont> want = WidgetFont(item.font.empty() ? t.font : item.font);
    ASSERT_TRUE(want.has_value());
    EXPECT_EQ(w->font().family(), want->family());
    EXPECT_EQ(w->font().pixelSize(), want->pixelSize());
    EXPECT_EQ(w->font().bold(), want->bold());

    if (auto* check = dynamic_cast<WCheckBox*>(c)) {
      EXPECT_FALSE(check->GetCheck());
    }
    // Rich text boxes are left out of the alignment check.
    if (auto* box = dynamic_cast<WTextBox*>(c); box && !dynamic_cast<WRichTextBox*>(c)) {
      EXPECT_EQ(box->GetAlignment(), item.align);
    }
    if (!tipped.count(item.name)) {
      EXPECT_EQ(c->GetToolTipText(), "");
    }
    WPopupMenu* menu = c->GetPopupMenu();
    // A control without a context menu compares as "", which is what a row without popupMenu
    // holds.
    EXPECT_EQ(menu ? menu->GetResourceName() : std::string(), item.popupMenu);

    // Where the dialog units put it; auto-sized controls keep their corner.
    WRect r = c->GetRect();
    EXPECT_EQ(r.x, DialogUnitsToPixelsX(item.x));
    EXPECT_EQ(r.y, DialogUnitsToPixelsY(item.y));
    if (!item.autoSize) {
      EXPECT_EQ(r.w, DialogUnitsToPixelsX(item.w));
      if (item.cls == ControlClass::ListBox) {
        // A list box shrinks to whole rows, by less than a row (no higher
        // than two lines of its text).
        EXPECT_LE(r.h, DialogUnitsToPixelsY(item.h));
        // For example a list box given 80 pixels with a 13-pixel font must end up higher than 54
        // and at most 80 pixels.
        EXPECT_GT(r.h, DialogUnitsToPixelsY(item.h) - 2 * QFontMetrics(w->font()).height());
      } else {
        EXPECT_EQ(r.h, DialogUnitsToPixelsY(item.h));
      }
    }
    // No text is cut: on one line, or wrapped within the label's height.
    if (!item.text.empty()) {
      QFontMetrics fm(w->font());
      const QString text = QString::fromStdString(item.text);
      const int oneLine = fm.horizontalAdvance(text);
      // Only a label may wrap: its wrapped height, measured at its own width with a height of
      // 100000 that never limits, must fit r.h.
      if (auto* label = qobject_cast<QLabel*>(w); label && oneLine > r.w) {
        EXPECT_LE(fm.boundingRect(QRect(0, 0, r.w, 100000), Qt::TextWordWrap, text).height(), r.h);
      } else if (qobject_cast<QAbstractButton*>(w)) {
        // Button text must be strictly narrower than the button, where other controls may use the
        // full width.
        EXPECT_LT(oneLine, r.w);
        EXPECT_LE(fm.height(), r.h);
      } else {
        EXPECT_LE(oneLine, r.w);
        EXPECT_LE(fm.height(), r.h);
      }
    }
  }
  // Each control named in the tooltip table must exist and carry exactly its tooltip text.
  for (const ControlTooltip& tip : Form1Tooltips()) {
    WControl* c = Named(tip.control);
    ASSERT_NE(c, nullptr) << tip.control;
    EXPECT_EQ(c->GetToolTipText(), tip.tooltip) << tip.control;
  }
}

TEST_F(MainWindow, OnlyTitleHeaderAndModeQuestionsShowAtStart) {
  // Dialog ids of the title, the header panel and the mode questions.
  std::set<int> shown = {122};
  for (int id = 124; id <= 134; ++id) shown.insert(id);
  for (int id = 182; id <= 201; ++id) shown.insert(id);
  for (const auto& [id, c] : form_->Controls()) EXPECT_EQ(c->Widget()->isVisible(), shown.count(id) == 1) << c->GetName();
  // These three controls are there from the start but disabled.
  for (const char* off : {"cb_speichern_Turnier", "label_editorBearbeitung", "optb_editor"})
    EXPECT_FALSE(Named(off)->GetEnabled()) << off;
}

struct TabCase {
  const char* what;
  std::vector<int> alsoShown;  // dialog ids a command would show
  // The names Tab must visit from textb_ausrichter on, one per key press.
  std::vector<std::string> cycle;
};

TEST_F(MainWindow, TabVisitsVisibleEnabledTabStopsInDialogIdOrder) {
  const std::vector<std::string> header = {"textb_ausrichter", "textb_turniername", "textb_datum",
                                           "textb_wettkampfleiter", "textb_schiri", "cb_ok_neuesTurnier"};
  const std::vector<std::string> mode = {"checkb_auss_n", "checkb_V_R_j", "checkb_auss_z",
                                         "checkb_V_R_n", "checkb_dr_j", "checkb_dr_n"};
  std::vector<int> options;
  // The 24 ids 148 to 171, shown only for the second case.
  for (int id = 148; id <= 171; ++id) options.push_back(id);
  std::vector<std::string> withOptions = header;
  // These options come between the header and the mode questions, following dialog ids.
  for (const char* n : {"checkbox_mannen_ja", "checkbox_mannen_nein", "checkbox_aufsteiger_ja",
                        "checkbox_aufsteiger_nein", "checkbox_absteiger_ja", "checkbox_absteiger_nein",
                        "cb_ok_Ausdruck"})
    withOptions.push_back(n);
  std::vector<std::string> atStart = header;
  atStart.insert(atStart.end(), mode.begin(), mode.end());
  withOptions.insert(withOptions.end(), mode.begin(), mode.end());

  const TabCase cases[] = {
      {"at start", {}, atStart},
      // The count boxes of the final-result options are no tab stops.
      {"with the final-result options", options, withOptions},
  };
  for (const TabCase& tc : cases) {
    SCOPED_TRACE(tc.what);
    // What this case shows is hidden again at the end of the loop, so the next case starts from
    // the window as it opened.
    for (int id : tc.alsoShown) form_->ControlById(id)->SetVisible(true);
    form_->textb_ausrichter->SetFocus();
    ASSERT_EQ(FocusedName(), "textb_ausrichter");
    std::vector<std::string> seen = {FocusedName()};
    // One Tab per name: for "at start" 12 presses give 13 names, the last of which must be the
    // first again.
    for (size_t i = 0; i < tc.cycle.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen.push_back(FocusedName());
    }
    std::vector<std::string> want = tc.cycle;
    want.push_back(tc.cycle.front());  // and round again
    EXPECT_EQ(seen, want);
    for (int id : tc.alsoShown) form_->ControlById(id)->SetVisible(false);
  }
}

struct PopupCase {
  const char* control;  // "" for the form's free area
  const char* menu;
};

TEST_F(MainWindow, RightClickShowsTheContextMenuOfWhatIsUnderTheMouse) {
  const PopupCase cases[] = {
      {"", "ID_Form1_popup_Modus"},
      {"textb_ausrichter", "ID_Form1_popup_Eingaben"},
      {"textb_schiri", "ID_Form1_popup_schiri"},
      {"cb_ok_neuesTurnier", "ID_Form1_popup_speichern"},
      // A control without its own menu leaves the click to the form.
      {"checkb_dr_j", "ID_Form1_popup_Modus"},
      {"label_2", "ID_Form1_popup_Modus"},
  };
  for (const PopupCase& pc : cases) {
    SCOPED_TRACE(pc.control);
    QWidget* target = form_->ClientArea();
    // A point the test asserts to be empty, so the event lands on the client area and not on a
    // child.
    QPoint at(DialogUnitsToPixelsX(500), DialogUnitsToPixelsY(50));  // nothing shown there
    if (*pc.control) {
      target = Named(pc.control)->Widget();
      // Inside the control, so the event goes to that control's widget.
      at = QPoint(2, 2);
    } else {
      ASSERT_EQ(target->childAt(at), nullptr);
    }
    // The event carries the point local to the target and the same point on screen.
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &e);
    // Read back through LastShown, so the check covers whichever menu the click opened, not one
    // named up front.
    WPopupMenu* shown = WPopupMenu::LastShown();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->IsShown());
    EXPECT_EQ(shown->GetResourceName(), pc.menu);
    // Closed before the next case so each case opens its own menu.
    shown->Menu()->close();
  }
}

TEST_F(MainWindow, ContextMenusAreBoundOncePerItem) {
  // 20 bindings; each menu must hold a Direkthilfe item with exactly one click handler.
  ASSERT_EQ(Form1PopupBindings().size(), 20u);
  for (const PopupBinding& p : Form1PopupBindings()) {
    // p.menu is a pointer to a member of Form1, read from this form.
    WPopupMenu* menu = form_->*p.menu;
    ASSERT_NE(menu, nullptr) << p.resourceName;
    EXPECT_EQ(menu->GetResourceName(), p.resourceName);
    WMenuObject* help = menu->FindItem(kDirekthilfeId);
    ASSERT_NE(help, nullptr) << p.resourceName;
    EXPECT_EQ(help->HandlerCount(ClickEvent), 1) << p.resourceName;
  }
  EXPECT_EQ(form_->popup_Ausdruck_1->HandlerCount(InitPopupMenuEvent), 1);
  EXPECT_EQ(form_->popup_Zwisch->HandlerCount(SelectEvent), 1);
  // popup_Modus carries no handlers of its own.
  EXPECT_EQ(form_->popup_Modus->HandlerCount(), 0);
}

struct KeyCase {
  Qt::Key key;
  int commandId;
  // False for an item whose key must not reach it.
  bool delivered;
};

// Shared by several commands; compared with the box text exactly as written here.
constexpr char kNameFirst[] = "Bitte erst Turnier eingeben /n oder ein bereits gespeichertes öffnen";

TEST_F(MainWindow, AcceleratorKeysReachTheirItemsButNotAnInactiveOne) {
  const KeyCase cases[] = {
      {Qt::Key_N, 1001, true}, {Qt::Key_O, 1002, true}, {Qt::Key_S, 1004, true},
      {Qt::Key_D, 1019, true}, {Qt::Key_T, 1020, true}, {Qt::Key_E, 1026, false},
  };
  for (const KeyCase& kc : cases) {
    SCOPED_TRACE(kc.commandId);
    WMenuObject* item = form_->menu_1->FindItem(kc.commandId);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->HandlerCount(ClickEvent), 1);  // the form's handler
    Probe p;
    p.BindTo(item, ClickEvent);
    // The commands themselves run behind the probe: open shows its dialog,
    // save refuses while no tournament is named, and so do the
    // disqualification and the abort.
    if (kc.commandId == 1002) services_.fileDialog.Expect(false, std::nullopt);
    if (kc.commandId == 1004)
      services_.messageBox.Expect("Turniername", "Bitte mindestens Turniername eingeben ");
    if (kc.commandId == 1019 || kc.commandId == 1020) services_.messageBox.Expect("Turniername", kNameFirst);
    // Focus goes back to the empty text box each time, so a key that slipped through would show in
    // its text.
    form_->textb_ausrichter->SetFocus();
    // Control plus the letter, as the menu's accelerators are defined.
    QTest::keyClick(QApplication::focusWidget(), kc.key, Qt::ControlModifier);
    // One click delivered for an active item, none for the inactive 1026.
    EXPECT_EQ(p.events.size(), kc.delivered ? 1u : 0u);
    // The key never reaches the text box as text.
    EXPECT_EQ(form_->textb_ausrichter->GetText(), "");
    p.UnbindFrom(item, ClickEvent);
  }
}

TEST_F(MainWindow, HintsAreStoredWithTheirItems) {
  const std::pair<int, const char*> hints[] = {
      {1018, "Mannschaft tritt nicht an"},      {1019, "Mannschaft wird disqulifiziert"},
      {1020, "Vorzeitiges Turnierende"},        {1021, "Nachträglicher Spielpunktabzug"},
      {1026, "Nur im Entwicklungsstatium"},     {1001, ""},
  };
  // 1001 has an empty hint, which must stay empty.
  for (const auto& [id, hint] : hints) EXPECT_EQ(form_->menu_1->FindItem(id)->GetHint(), hint) << id;
  // The top-level menu at index 4 must be "&Besonderheiten" with its own hint.
  WMenuObject* special = form_->menu_1->GetItemAt(4);
  ASSERT_NE(special, nullptr);
  EXPECT_EQ(special->GetText(), "&Besonderheiten");
  EXPECT_EQ(special->GetHint(), "z.B. Turnierabbruch, Disqualifikation");
}

TEST_F(MainWindow, DeveloperItemsDeliverNothingByMouse) {
  for (int id : {1026, 1027}) {
    WMenuObject* item = form_->menu_1->FindItem(id);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->IsEnabled());
    Probe p;
    p.BindTo(item, ClickEvent);
    // Both the item's Choose and a direct trigger of its QAction are tried; neither may deliver a
    // click.
    item->Choose();
    item->Action()->trigger();
    EXPECT_TRUE(p.events.empty()) << id;
    p.UnbindFrom(item, ClickEvent);
  }
}

// What a command shows when it runs on a fresh window without a tournament;
// commands still to come show nothing yet.
struct CommandCase {
  // The id the probe must record as the one and only command.
  int commandId;
  Qt::Key menu, item;  // the letters of the menu and of the item
  const char* boxCaption;  // "" for no message box
  const char* boxText;
  bool fileDialog;
  const char* caption;  // the window's caption afterwards, "" for unchanged
  const char* shows = "";  // a control the command shows
  bool help = false;       // asks the help viewer
};


// Each item chosen through the menu bar by its letters, each button clicked:
// the item's command runs, and only its own.
TEST_F(MainWindow, MenuAndToolbarCommandsBindTheirHandlers) {
  // Fifteen items, each reached by its menu letter and item letter.
  const CommandCase menu[] = {
      {1001, Qt::Key_D, Qt::Key_N, "", "", false, "Neues Turnier"},
      {1002, Qt::Key_D, Qt::Key_F, "", "", true, "Neues Turnier"},
      {1004, Qt::Key_D, Qt::Key_S, "Turniername", "Bitte mindestens Turniername eingeben ", false, ""},
      {1008, Qt::Key_A, Qt::Key_W, "Turniername", kNameFirst, false, ""},
      {1009, Qt::Key_A, Qt::Key_K, "Turniername", kNameFirst, false, ""},
      {1011, Qt::Key_A, Qt::Key_Z, "Turniername", kNameFirst, false, ""},
      {1012, Qt::Key_A, Qt::Key_S, "Turniername", kNameFirst, false, ""},
      {1014, Qt::Key_E, Qt::Key_E, "Turniername", kNameFirst, false, ""},
      {1016, Qt::Key_M, Qt::Key_E, "Turniername", kNameFirst, false, ""},
      // The special events need an open tournament before their panels show.
      {1018, Qt::Key_B, Qt::Key_N, "Turniername", kNameFirst, false, ""},
      {1019, Qt::Key_B, Qt::Key_D, "Turniername", kNameFirst, false, ""},
      {1020, Qt::Key_B, Qt::Key_T, "Turniername", kNameFirst, false, ""},
      {1021, Qt::Key_B, Qt::Key_P, "Turniername", kNameFirst, false, ""},
      {1023, Qt::Key_Question, Qt::Key_H, "", "", false, "", "", true},
      {1024, Qt::Key_Question, Qt::Key_I, "Herstellerinformation",
       "Pirol\nVersion 0.7\n\nAuswertung eines Eisstock-Mannschaftsturniers", false, ""},
  };
  for (const CommandCase& c : menu) {
    SCOPED_TRACE(c.commandId);
    // The caption is set back first, so the check below sees only what this command changed.
    form_->SetText("Neu");
    WMenuObject* item = form_->menu_1->FindItem(c.commandId);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->HandlerCount(ClickEvent), 1);
    Probe p;
    p.BindTo(item, ClickEvent);
    // Expectations are set before the command runs; Pending() being 0 afterwards proves each
    // expected box was shown.
    if (*c.boxCaption) services_.messageBox.Expect(c.boxCaption, c.boxText);
    if (c.fileDialog) services_.fileDialog.Expect(false, std::nullopt);
    // Counts taken before the command, so the checks below compare only what this command added.
    const std::size_t dialogsBefore = services_.fileDialog.Shown().size();
    const std::size_t helpBefore = services_.help.Requests().size();
    testing::ChooseByKeys(c.menu, c.item);
    // Exactly one click with this id: the item's command runs, and only its own.
    EXPECT_EQ(p.commands, std::vector<int>{c.commandId});
    if (*c.shows) {
      EXPECT_TRUE(Named(c.shows)->Widget()->isVisible()) << c.shows;
    }
    EXPECT_EQ(services_.help.Requests().size() - helpBefore, c.help ? 1u : 0u);
    EXPECT_EQ(services_.messageBox.Pending(), 0u);
    EXPECT_EQ(services_.fileDialog.Shown().size() - dialogsBefore, c.fileDialog ? 1u : 0u);
    EXPECT_EQ(form_->GetText(), *c.caption ? c.caption : "Neu");
    // The menu closes after the choice; no popup stays open.
    EXPECT_EQ(testing::OpenPopup(), nullptr);
    p.UnbindFrom(item, ClickEvent);
    EXPECT_TRUE(form_->IsValid());
  }

  // The inactive items: a click delivers nothing and their menu stays open.
  for (const char* text : {"Modus entwickeln", "Vorlage entwickeln"}) {
    Probe p;
    // Both inactive items are watched whichever one is clicked.
    for (int id : {1026, 1027}) p.BindTo(form_->menu_1->FindItem(id), ClickEvent);
    QMenu* develop = testing::OpenByMouse(form_->menu_1->Bar(), "entwickeln");
    testing::ClickItem(develop, text);
    // The click on an inactive item leaves its menu open, so the same menu is still the open
    // popup.
    EXPECT_EQ(testing::OpenPopup(), develop) << text;
    develop->close();
    EXPECT_TRUE(p.events.empty()) << text;
    for (int id : {1026, 1027}) p.UnbindFrom(form_->menu_1->FindItem(id), ClickEvent);
  }

  // The buttons, each with the command of its menu item.
  const CommandCase buttons[] = {
      {100, {}, {}, "", "", false, "Neues Turnier"},
      {101, {}, {}, "", "", true, "Neues Turnier"},
      {102, {}, {}, "Turniername", "Bitte mindestens Turniername eingeben ", false, ""},
  };
  QToolBar* bar = form_->toolb_1->Bar();
  // Buttons are clicked by position 0 to 2, which the table ties to ids 100 to 102.
  for (std::size_t i = 0; i < std::size(buttons); ++i) {
    const CommandCase& c = buttons[i];
    SCOPED_TRACE(c.commandId);
    form_->SetText("Neu");
    Probe p;
    // Bound on the toolbar, whose click carries the id of the pressed button.
    p.BindTo(form_->toolb_1, ClickEvent);
    if (*c.boxCaption) services_.messageBox.Expect(c.boxCaption, c.boxText);
    if (c.fileDialog) services_.fileDialog.Expect(false, std::nullopt);
    const std::size_t dialogsBefore = services_.fileDialog.Shown().size();
    testing::ClickToolbarButton(bar, static_cast<int>(i));
    EXPECT_EQ(p.commands, std::vector<int>{c.commandId});
    EXPECT_EQ(services_.messageBox.Pending(), 0u);
    EXPECT_EQ(services_.fileDialog.Shown().size() - dialogsBefore, c.fileDialog ? 1u : 0u);
    EXPECT_EQ(form_->GetText(), *c.caption ? c.caption : "Neu");
    p.UnbindFrom(form_->toolb_1, ClickEvent);
  }

  // "Beenden" last, from its button: the window goes, the run ends.
  testing::ClickToolbarButton(bar, 3);
  EXPECT_FALSE(form_->IsValid());
  EXPECT_TRUE(TheApplication().QuitPending());
  // The pending quit is consumed here so it cannot end a later loop.
  DrainPendingQuit();
}

TEST_F(MainWindow, ToolbarClickPassesTheFormsHandlerThenTheDispatcher) {
  WToolbar* bar = form_->toolb_1;
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetName(), "toolb_1");
  // Docked at the left edge, its buttons one below the other.
  EXPECT_EQ(form_->MainWindow()->toolBarArea(bar->Bar()), Qt::LeftToolBarArea);
  EXPECT_EQ(bar->Bar()->orientation(), Qt::Vertical);
  ASSERT_EQ(bar->GetButtonCount(), 4);
  EXPECT_EQ(bar->GetButtonTooltip(100), "Neues Turnier");
  EXPECT_EQ(bar->GetButtonTooltip(101), "Turnier öffnen");
  EXPECT_EQ(bar->GetButtonTooltip(102), "Speichern");
  EXPECT_EQ(bar->GetButtonTooltip(103), "Beenden");
  EXPECT_EQ(form_->toolb_1_data->GetEntryCount(), 4);
  // The form's own handler, then the dispatcher.
  EXPECT_EQ(bar->HandlerCount(ClickEvent), 2);
  WEventData d;
  d.commandId = 100;
  // The form's handler answers false for 100, so the dispatcher behind it still runs.
  EXPECT_FALSE(form_->toolb_1_Click(bar, &d));
  // WireEvents(false) takes out only the form's own binding, leaving the dispatcher; true puts it
  // back.
  form_->WireEvents(false);
  EXPECT_EQ(bar->HandlerCount(ClickEvent), 1);
  form_->WireEvents(true);
  EXPECT_EQ(bar->HandlerCount(ClickEvent), 2);

  Probe p;
  p.BindTo(bar, ClickEvent);
  // Each press reaches its command: open shows the file dialog, save refuses.
  services_.fileDialog.Expect(false, std::nullopt);
  services_.messageBox.Expect("Turniername", "Bitte mindestens Turniername eingeben ");
  // 100 needs nothing, 101 uses the one expected file dialog and 102 the one expected box.
  for (int id : {100, 101, 102}) bar->PressButton(id);
  EXPECT_EQ(p.commands, (std::vector<int>{100, 101, 102}));
  p.UnbindFrom(bar, ClickEvent);
  EXPECT_TRUE(form_->IsValid());
}

TEST_F(MainWindow, RemovingAndAddingTheTablesLeavesOneBindingPerEntry) {
  // 37 entries, each checked on the first event of its table.
  ASSERT_EQ(Form1Wiring().size(), 37u);
  auto generator = [&](const WiringEntry& w) -> WEventGenerator* {
    // An empty object name stands for the form itself, and toolb_1 comes from its member rather
    // than from Named.
    if (!*w.object) return form_;
    if (std::string(w.object) == "toolb_1") return form_->toolb_1;
    return Named(w.object);
  };
  std::vector<int> before;
  for (const WiringEntry& w : Form1Wiring()) {
    WEventGenerator* g = generator(w);
    ASSERT_NE(g, nullptr) << w.object;
    before.push_back(g->HandlerCount(w.table[0].event));
  }
  form_->WireEvents(false);
  for (size_t i = 0; i < Form1Wiring().size(); ++i) {
    const WiringEntry& w = Form1Wiring()[i];
    // Removing the tables takes away exactly one binding per entry.
    EXPECT_EQ(generator(w)->HandlerCount(w.table[0].event), before[i] - 1) << w.object;
  }
  form_->WireEvents(true);
  for (size_t i = 0; i < Form1Wiring().size(); ++i) {
    const WiringEntry& w = Form1Wiring()[i];
    EXPECT_EQ(generator(w)->HandlerCount(w.table[0].event), before[i]) << w.object;
    // Each table has one event and ends with a NullEvent row with no handler.
    EXPECT_EQ(w.table[1].event, NullEvent);
    EXPECT_EQ(w.table[1].handler, nullptr);
  }
  // The controls without a handler have no binding at all.
  for (const char* quiet : {"textb_datum", "textb_anzahl_mannen", "textb_anzahl_aufsteiger",
                            "textb_anzahl_absteiger", "textb_abzMannsch", "textb_abzPkte", "label_1",
                            "Richtextbox_turnier", "groupb_2"})
    EXPECT_EQ(Named(quiet)->HandlerCount(), 0) << quiet;
}

TEST_F(MainWindow, DestroyingTheWindowDeletesWhatItMadeAndKeepsTheObject) {
  Probe change;
  change.BindTo(form_->textb_turniername, ChangeEvent);
  // Destroy deletes the controls, menus, toolbar, dialogs and the teams form and sets their
  // members to null.
  EXPECT_TRUE(form_->Destroy());
  EXPECT_FALSE(form_->IsValid());
  EXPECT_TRUE(form_->Controls().empty());
  EXPECT_EQ(form_->label_1, nullptr);
  EXPECT_EQ(form_->textb_turniername, nullptr);
  EXPECT_EQ(form_->menu_1, nullptr);
  EXPECT_EQ(form_->toolb_1, nullptr);
  EXPECT_EQ(form_->toolb_1_data, nullptr);
  EXPECT_EQ(form_->fileDialog, nullptr);
  EXPECT_EQ(form_->printDialog, nullptr);
  EXPECT_EQ(form_->form4, nullptr);
  for (const PopupBinding& p : Form1PopupBindings()) EXPECT_EQ(form_->*p.menu, nullptr);
  // The probe stays bound to the name box while it goes, yet receives no change.
  EXPECT_TRUE(change.events.empty());  // nothing delivered while it went
  // The form's own create, close and destroy bindings outlive the window; its GotFocus binding
  // does not.
  for (int e : {CreateEvent, CloseEvent, DestroyEvent}) EXPECT_EQ(form_->HandlerCount(e), 1) << e;
  EXPECT_EQ(form_->HandlerCount(GotFocusEvent), 0);

  // The same object makes its window again, as new.
  ASSERT_EQ(Form1::CreateMainForm(), form_);
  EXPECT_EQ(form_->Controls().size(), 93u);
  // The rebuilt name box carries just the form's one change binding.
  EXPECT_EQ(form_->textb_ausrichter->HandlerCount(ChangeEvent), 1);
  EXPECT_EQ(form_->HandlerCount(GotFocusEvent), 1);
}

}  // namespace
}  // namespace pirol
