// Start-up and end. The static objects are defined here, in one unit, so
// that they are made in this order and destroyed in the reverse one: the two
// global strings, the application object, the main window object and the
// toolbar's command table.
#include "mainwindow/application.h"

#include "mainwindow/form1.h"
#include "resources/main_window_resources.h"

namespace pirol {

std::string tournamentName;
std::string teamCountText;
Form1* mainForm = nullptr;

namespace {
ApplicationClass theApplication;
Form1 theMainWindow;
}  // namespace

const ToolbarCommandEntry Form1ToolbarCommands[] = {
    {ClickEvent, WHandler(&Form1::toolbar_Neues_Turnier_Click), 100},
    {ClickEvent, WHandler(&Form1::toolbar_Turnier_oeffnen_Click), 101},
    {ClickEvent, WHandler(&Form1::toolbar_Speichern_Click), 102},
    {ClickEvent, WHandler(&Form1::toolbar_Beenden_Click), 103},
    {NullEvent, nullptr, 0},
};

ApplicationClass& TheApplication() { return theApplication; }
Form1& MainWindowObject() { return theMainWindow; }

namespace {
// Made on first use: member-function references are not constants, so a
// table at namespace scope could still be empty when a static object's
// constructor reads it.
const EventTableEntry* ApplicationEvents() {
  static const EventTableEntry table[] = {
      {StartEvent, WHandler(&ApplicationClass::OnStart), nullptr, 0},
      {RunEvent, WHandler(&ApplicationClass::OnRun), nullptr, 0},
      {EndEvent, WHandler(&ApplicationClass::OnEnd), nullptr, 0},
      {NullEvent, nullptr, nullptr, 0},
  };
  return table;
}
}  // namespace

ApplicationClass::ApplicationClass() { AddEventHandlers(this, ApplicationEvents(), this); }

ApplicationClass::~ApplicationClass() { RemoveEventHandlers(this, ApplicationEvents(), this); }

bool ApplicationClass::OnStart(WObject*, WEventData* data) {
  Form1::CreateMainForm();
  if (!mainForm && data) {
    // No window, no message: the run is skipped and the program ends with -1.
    data->exitCode = -1;
    data->cancel = true;
  }
  return true;
}

bool ApplicationClass::OnRun(WObject*, WEventData* data) {
  int code = RunMessageLoop();
  if (data) data->exitCode = code;
  return true;
}

bool ApplicationClass::OnEnd(WObject*, WEventData*) {
  // A loop ended from outside (session end, lost display) leaves the window
  // open; destroy it while the toolkit still lives, not at static destruction.
  if (MainWindowObject().IsValid()) MainWindowObject().Destroy();
  Form1::ClearMainForm();
  return true;
}

}  // namespace pirol

int PirolMain(int argc, char** argv) {
  pirol::RegisterMainWindowResources();
  return pirol::TheApplication().Run(argc, argv);
}
