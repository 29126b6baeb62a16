// Start, run and end of the application object around the message loop.
#include <gtest/gtest.h>

#include <QTimer>

#include "test_form.h"
#include "ui/application.h"
#include "ui_test_support.h"

namespace pirol::testing {
namespace {

class App : public WExeApplication {
 public:
  // Registers its own handlers through kTable, which the NullEvent entry ends.
  App() { WEventGenerator::AddEventHandlers(this, kTable, this); }
  bool OnStart(WObject*, WEventData* d) {
    log.push_back("start");
    if (!form.LoadWindow(templateName)) {
      // A missing template cancels the start with exit code -1, and the run is then skipped while
      // the end still follows.
      d->exitCode = -1;
      d->cancel = true;
    }
    return true;
  }
  bool OnRun(WObject*, WEventData* d) {
    log.push_back("run");
    // The user closes the window; closing the main form quits with 0.
    QTimer::singleShot(0, [this] {
      form.Close();
      WApplication::Current()->Quit(0);
    });
    d->exitCode = RunMessageLoop();
    return true;
  }
  bool OnEnd(WObject*, WEventData*) {
    // Both cases expect "end", so the window is gone by the end event.
    log.push_back(form.IsValid() ? "end with window" : "end");
    return true;
  }
  static const EventTableEntry kTable[];
  std::string templateName = kTestDialog;
  std::vector<std::string> log;
  TestForm form;
};

const EventTableEntry App::kTable[] = {{StartEvent, WHandler(&App::OnStart), nullptr, 0},
                                       {RunEvent, WHandler(&App::OnRun), nullptr, 0},
                                       {EndEvent, WHandler(&App::OnEnd), nullptr, 0},
                                       {NullEvent, nullptr, nullptr, 0}};

class ApplicationTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Makes kTestDialog loadable. "TEST_missing" is not among the registered resources.
    RegisterTestResources();
  }
};

TEST_F(ApplicationTest, StartRunEndAndTheExitCode) {
  struct Case {
    const char* templateName;
    std::vector<std::string> log;
    int exitCode;
  };
  const Case cases[] = {
      {kTestDialog, {"start", "run", "end"}, 0},
      {"TEST_missing", {"start", "end"}, -1},  // no window: the run is skipped
  };
  for (const Case& c : cases) {
    App app;
    app.templateName = c.templateName;
    EXPECT_EQ(WApplication::Current(), &app);
    EXPECT_EQ(app.Run(0, nullptr), c.exitCode) << c.templateName;
    EXPECT_EQ(app.log, c.log) << c.templateName;
  }
  // After each app is destroyed no current application remains.
  EXPECT_EQ(WApplication::Current(), nullptr);
}

TEST_F(ApplicationTest, QuitBeforeTheLoopEndsItAtOnceWithItsCode) {
  WApplication app;
  // A quit requested before the loop starts stays pending, and the loop returns its code at once
  // and clears it.
  app.Quit(3);
  EXPECT_TRUE(app.QuitPending());
  EXPECT_EQ(app.RunMessageLoop(), 3);
  EXPECT_FALSE(app.QuitPending());
}

}  // namespace
}  // namespace pirol::testing
