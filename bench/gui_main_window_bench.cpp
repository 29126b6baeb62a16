// Building and destroying the main window, against a bare Qt window with the
// same widgets at the same places: what the window library and the form's
// tables cost on top of Qt itself. Runs offscreen unless a platform is set.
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
#include <cstdlib>

#include "mainwindow/application.h"
#include "mainwindow/form1.h"
#include "resources/main_window_resources.h"

namespace {

using namespace pirol;

void BM_MainWindow(benchmark::State& state) {
  for (auto _ : state) {
    Form1* form = Form1::CreateMainForm();
    if (!form) {
      state.SkipWithError("the main window could not be made");
      return;
    }
    benchmark::DoNotOptimize(form->Controls().size());
    form->Destroy();
    Form1::ClearMainForm();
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
    case ControlClass::RichTextBox: return new QPlainTextEdit(parent);
    case ControlClass::Grid: return new QTableWidget(parent);
  }
  return new QWidget(parent);
}

// The same widgets, a menu bar with as many menus and a toolbar of four
// buttons, placed by hand; no bindings, fonts or tables.
void BM_BareQtWindow(benchmark::State& state) {
  const DialogTemplate& t = Form1DialogTemplate();
  const MenuResource& bar = Form1MenuBar();
  for (auto _ : state) {
    auto* window = new QMainWindow;
    auto* client = new QWidget(window);
    window->setCentralWidget(client);
    for (const DialogItem& item : t.items) {
      QWidget* w = BareWidget(item, client);
      w->setGeometry(DialogUnitsToPixelsX(item.x), DialogUnitsToPixelsY(item.y),
                     DialogUnitsToPixelsX(item.w), DialogUnitsToPixelsY(item.h));
      w->setVisible(item.visible);
    }
    for (const MenuItemResource& m : bar.items) {
      QMenu* menu = window->menuBar()->addMenu(QString::fromStdString(m.text));
      for (const MenuItemResource& i : m.children)
        if (!i.separator) menu->addAction(QString::fromStdString(i.text));
    }
    QToolBar* tools = window->addToolBar("");
    for (int i = 0; i < 4; ++i) tools->addAction(QString::number(i));
    window->showMaximized();
    benchmark::DoNotOptimize(window);
    delete window;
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
