// Building, showing and deleting the main window, against the same window
// built in plain Qt: what the window library and the form's tables cost on
// top of Qt itself. Runs offscreen unless a platform is set.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolBar>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "mainwindow/application.h"
#include "mainwindow/form1.h"
#include "resources/main_window_resources.h"
#include "ui/core/layout_units.h"
#include "ui/font.h"

namespace {

using namespace pirol;

// Each measured round trip is the same for both benchmarks: the window is
// made, shown maximised, takes the events its showing posted (polish,
// layout, paint of the offscreen surface), and is hidden and deleted as the
// window library deletes it, later, by the deferred deletion. Without that
// last step the program's windows would pile up undeleted while the anchor
// paid for every delete.
void SettleAndDelete() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void BM_MainWindow(benchmark::State& state) {
  for (auto _ : state) {
    Form1* form = Form1::CreateMainForm();
    if (!form) {
      state.SkipWithError("the main window could not be made");
      return;
    }
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(form->Controls().size());
    form->Destroy();
    Form1::ClearMainForm();
    SettleAndDelete();
  }
}
BENCHMARK(BM_MainWindow)->Unit(benchmark::kMillisecond);

QWidget* BareWidget(const DialogItem& item, QWidget* parent) {
  const QString text = QString::fromStdString(item.text);
  switch (item.cls) {
    case ControlClass::Label: return new QLabel(text, parent);
    case ControlClass::Frame: return new QFrame(parent);
    case ControlClass::CommandButton: return new QPushButton(text, parent);
    case ControlClass::CheckBox: return new QCheckBox(text, parent);
    case ControlClass::OptionButton: return new QRadioButton(text, parent);
    case ControlClass::GroupBox: return new QGroupBox(text, parent);
    case ControlClass::TextBox: return new QLineEdit(text, parent);
    case ControlClass::ListBox: return new QListWidget(parent);
    case ControlClass::RichTextBox: {
      auto* e = new QPlainTextEdit(parent);
      e->setPlainText(text);
      return e;
    }
    case ControlClass::Grid: return new QTableWidget(parent);
  }
  return new QWidget(parent);
}

// What the main window ends up holding, looked up once: the fonts its font
// descriptions give, its grid's size, the toolbar's images and its icon. The
// anchor sets these without the library's look-ups.
struct BareParts {
  std::map<std::string, QFont> fonts;
  int gridRows = 0, gridColumns = 0;
  std::vector<QIcon> toolIcons;
  QIcon windowIcon;
};

BareParts LookUpParts() {
  BareParts p;
  const DialogTemplate& t = Form1DialogTemplate();
  if (std::optional<QFont> f = WidgetFont(t.font)) p.fonts[t.font] = *f;
  for (const DialogItem& item : t.items)
    if (!item.font.empty())
      if (std::optional<QFont> f = WidgetFont(item.font)) p.fonts[item.font] = *f;
  if (Form1* form = Form1::CreateMainForm()) {
    if (auto* grid = form->Widget()->findChild<QTableWidget*>("grid_hauptfenster")) {
      p.gridRows = grid->rowCount();
      p.gridColumns = grid->columnCount();
    }
    for (QToolBar* bar : form->Widget()->findChildren<QToolBar*>())
      for (QAction* a : bar->actions()) p.toolIcons.push_back(a->icon());
    p.windowIcon = form->Widget()->windowIcon();
    form->Destroy();
    Form1::ClearMainForm();
    SettleAndDelete();
  }
  return p;
}

void AddMenuItems(QMenu* menu, const std::vector<MenuItemResource>& items) {
  for (const MenuItemResource& i : items) {
    if (i.separator) {
      menu->addSeparator();
    } else if (!i.children.empty()) {
      AddMenuItems(menu->addMenu(QString::fromStdString(i.text)), i.children);
    } else {
      menu->addAction(QString::fromStdString(i.text))->setEnabled(!i.inactive);
    }
  }
}

// The same window in plain Qt: the same widgets at the same places with the
// same fonts, focus, tab order and tooltips, the grid of the same size, the
// menu bar with its accelerators, the 20 context menus, the toolbar docked
// left with its images; no event bindings, no tables read at run time.
void BM_BareQtWindow(benchmark::State& state) {
  const DialogTemplate& t = Form1DialogTemplate();
  const MenuResource& bar = Form1MenuBar();
  const ToolbarResource& tools = Form1ToolbarResource();
  const BareParts parts = LookUpParts();
  std::map<std::string, QString> tooltips;
  for (const ControlTooltip& tip : Form1Tooltips()) tooltips[tip.control] = QString::fromStdString(tip.tooltip);
  for (auto _ : state) {
    auto* window = new QMainWindow;
    window->setWindowTitle(QString::fromStdString(t.caption));
    window->setWindowIcon(parts.windowIcon);
    if (auto f = parts.fonts.find(t.font); f != parts.fonts.end()) window->setFont(f->second);
    auto* client = new QWidget(window);
    window->setCentralWidget(client);
    window->resize(DialogUnitsToPixelsX(t.w), DialogUnitsToPixelsY(t.h));
    QWidget* previous = nullptr;
    for (const DialogItem& item : t.items) {
      QWidget* w = BareWidget(item, client);
      w->setObjectName(QString::fromStdString(item.name));
      w->setGeometry(DialogUnitsToPixelsX(item.x), DialogUnitsToPixelsY(item.y),
                     DialogUnitsToPixelsX(item.w), DialogUnitsToPixelsY(item.h));
      if (auto f = parts.fonts.find(item.font); f != parts.fonts.end()) w->setFont(f->second);
      if (auto tip = tooltips.find(item.name); tip != tooltips.end()) w->setToolTip(tip->second);
      if (auto* grid = qobject_cast<QTableWidget*>(w)) {
        grid->setRowCount(parts.gridRows);
        grid->setColumnCount(parts.gridColumns);
      }
      const bool focusable = item.cls != ControlClass::Label && item.cls != ControlClass::Frame &&
                             item.cls != ControlClass::GroupBox;
      w->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
      if (focusable) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
      }
      if (item.disabled) w->setEnabled(false);
      if (!item.visible) w->setVisible(false);
    }
    for (const MenuItemResource& m : bar.items) AddMenuItems(window->menuBar()->addMenu(QString::fromStdString(m.text)), m.children);
    for (const AcceleratorResource& a : bar.accelerators) {
      auto* shortcut = new QAction(window);
      shortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(a.key)));
      window->addAction(shortcut);
    }
    for (const MenuResource& popup : Form1PopupMenus()) {
      auto* menu = new QMenu(window);
      for (const MenuItemResource& m : popup.items) AddMenuItems(menu, m.children.empty() ? std::vector<MenuItemResource>{m} : m.children);
    }
    auto* toolbar = new QToolBar(window);
    window->addToolBar(Qt::LeftToolBarArea, toolbar);
    std::size_t icon = 0;
    for (const ToolbarButtonResource& b : tools.buttons) {
      if (b.commandId == 0) {
        toolbar->addSeparator();
        continue;
      }
      QAction* a = toolbar->addAction(icon < parts.toolIcons.size() ? parts.toolIcons[icon] : QIcon(), QString());
      ++icon;
      a->setToolTip(QString::fromStdString(b.tooltip));
    }
    window->showMaximized();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window);
    window->hide();
    window->deleteLater();
    SettleAndDelete();
  }
}
BENCHMARK(BM_BareQtWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  EnsureQtApplication(argc, argv);
  RegisterMainWindowResources();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
