// Shared by the window-library tests: the Qt application, a private drive C:
// and the scripted services that fail the test on anything unexpected.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <QApplication>

#include "support/drive_c.h"
#include "support/offscreen_qt.h"
#include "ui/application.h"
#include "ui/testing/scripted_services.h"

namespace pirol::testing {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureOffscreenApplication();
    ASSERT_TRUE(driveC_.Make());
    drive_ = driveC_.Root();
    services_ = std::make_unique<GTestScriptedServices>();
  }
  void TearDown() override {
    services_.reset();
    QApplication::processEvents();
    driveC_.Remove();
  }
  GTestScriptedServices& Services() { return *services_; }
  std::filesystem::path drive_;

 private:
  TempDriveC driveC_;
  std::unique_ptr<GTestScriptedServices> services_;
};

}  // namespace pirol::testing
