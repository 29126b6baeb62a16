// The application object and the objects that live for the whole run.
#pragma once

#include <string>

#include "ui/application.h"

namespace pirol {

class Form1;

// The open tournament's name (empty while none is open) and the team count
// as read from its file.
extern std::string tournamentName;
extern std::string teamCountText;

// The main window while it exists: set before its window is made, null
// again when that fails and after the run.
extern Form1* mainForm;

class ApplicationClass : public WExeApplication {
 public:
  // Binds the three handlers below on the object itself.
  ApplicationClass();
  ~ApplicationClass() override;

  // Creates the main window; without it the exit code is -1 and the run is skipped.
  bool OnStart(WObject* source, WEventData* data);
  // The message loop; the quit code becomes the exit code.
  bool OnRun(WObject* source, WEventData* data);
  bool OnEnd(WObject* source, WEventData* data);
};

// The static objects themselves.
ApplicationClass& TheApplication();
Form1& MainWindowObject();

}  // namespace pirol

// The program: registers the resources and runs the application object.
int PirolMain(int argc, char** argv);
