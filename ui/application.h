// The application object: StartEvent, RunEvent, EndEvent around the
// message loop.
#pragma once

#include <string>

#include "ui/core/events.h"

namespace pirol {

class WApplication : public WEventGenerator {
 public:
  // Makes this object the current application.
  WApplication();
  ~WApplication() override;

  static WApplication* Current();

  // Posts the quit message: the message loop ends with this code. Asked
  // before the loop runs, the loop ends at once.
  void Quit(int exitCode);
  bool QuitPending() const { return quitPending_; }
  // Processes messages, accelerator keys and dialog navigation until the
  // quit message; returns its code.
  int RunMessageLoop();

  void SetHelpFile(const std::string& path);
  const std::string& GetHelpFile() const;

 private:
  bool quitPending_ = false;
  int quitCode_ = 0;
  bool looping_ = false;
};

class WExeApplication : public WApplication {
 public:
  // Makes the Qt application when none exists and installs the Qt dialogs
  // where no other service is installed; then StartEvent, RunEvent (skipped
  // when StartEvent set the cancel flag), EndEvent. Returns the exit code.
  int Run(int argc, char** argv);
};

// Makes the Qt application when none exists (tests call it too).
void EnsureQtApplication(int argc = 0, char** argv = nullptr);

// Qt's German texts for its standard buttons and dialogs, loaded once with
// the Qt application; false when the translation file is not installed.
bool InstallGermanTranslations();

}  // namespace pirol
