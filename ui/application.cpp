/*
 * Sets up the one Qt application the program runs on and keeps track of the current WApplication.
 * EnsureQtApplication creates the QApplication only if none exists, keeps it running when no
 * window is open, and loads Qt's German texts. RunMessageLoop and WExeApplication::Run both call
 * it first, so either one can come first. Quit records its code and ends the loop only while it
 * runs; asked earlier, RunMessageLoop returns that code at once.
 */
#include "ui/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/core/dialogs.h"
#include "ui/qt_services.h"

namespace pirol {

namespace {
// A function-local static exists before any WApplication is built, whatever order the globals are
// constructed in.
WApplication*& CurrentApp() {
  static WApplication* current = nullptr;
  return current;
}
}  // namespace

void EnsureQtApplication(int argc, char** argv) {
  if (QCoreApplication::instance()) return;
  // Qt keeps references to both for the application's life.
  static int qtArgc = 1;
  static char programName[] = "pirol";
  static char* fallbackArgv[] = {programName, nullptr};
  static char** qtArgv = fallbackArgv;
  // With no arguments, as from tests, Qt gets the program name alone.
  if (argc > 0 && argv) {
    qtArgc = argc;
    qtArgv = argv;
  }
  // Never deleted: form objects that outlive main may still own windows.
  auto* app = new QApplication(qtArgc, qtArgv);
  app->setQuitOnLastWindowClosed(false);
  InstallGermanTranslations();
}

bool InstallGermanTranslations() {
  static QTranslator* translator = nullptr;
  // Later calls only report whether the first load worked; with no Qt application yet, nothing is
  // loaded and false comes back.
  if (translator || !QCoreApplication::instance()) return translator != nullptr;
  // The program speaks German whatever the machine's locale: the toolkit's
  // own buttons and dialogs too.
  auto* t = new QTranslator(QCoreApplication::instance());
  const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!t->load(QStringLiteral("qtbase_de"), dir)) {
    delete t;
    return false;
  }
  QCoreApplication::installTranslator(t);
  translator = t;
  return true;
}

WApplication::WApplication() { CurrentApp() = this; }

WApplication::~WApplication() {
  // Clears the pointer only when no later object has taken over.
  if (CurrentApp() == this) CurrentApp() = nullptr;
}

WApplication* WApplication::Current() { return CurrentApp(); }

void WApplication::Quit(int exitCode) {
  quitPending_ = true;
  quitCode_ = exitCode;
  if (looping_) QCoreApplication::exit(exitCode);
}

int WApplication::RunMessageLoop() {
  EnsureQtApplication();
  if (quitPending_) {
    quitPending_ = false;
    return quitCode_;
  }
  looping_ = true;
  const int code = QCoreApplication::exec();
  looping_ = false;
  quitPending_ = false;
  return code;
}

void WApplication::SetHelpFile(const std::string& path) { WHelp::SetHelpFile(path); }
const std::string& WApplication::GetHelpFile() const { return WHelp::GetHelpFile(); }

int WExeApplication::Run(int argc, char** argv) {
  EnsureQtApplication(argc, argv);
  InstallQtServices();
  WEventData data;
  data.exitCode = 0;
  data.cancel = false;
  FireEvent(StartEvent, &data);
  if (!data.cancel) FireEvent(RunEvent, &data);
  FireEvent(EndEvent, &data);
  return data.exitCode;
}

}  // namespace pirol
