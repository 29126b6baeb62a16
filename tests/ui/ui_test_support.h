// Shared by the window-library tests: the Qt application, a private drive C:
// and the scripted services that fail the test on anything unexpected.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <QApplication>

#include "ui/application.h"
#include "ui/testing/scripted_services.h"

namespace pirol::testing {

inline void EnsureApp() {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    static std::string dir = (std::filesystem::temp_directory_path() / "pirol-ui-xdg").string();
    std::filesystem::create_directories(dir);
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  }
  EnsureQtApplication();
}

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApp();
    drive_ = std::filesystem::temp_directory_path() /
             ("pirol-ui-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(drive_);
    setenv("PIROL_DRIVE_C", drive_.c_str(), 1);
    services_ = std::make_unique<GTestScriptedServices>();
  }
  void TearDown() override {
    services_.reset();
    QApplication::processEvents();
    std::error_code ec;
    std::filesystem::remove_all(drive_, ec);
  }
  GTestScriptedServices& Services() { return *services_; }
  std::filesystem::path drive_;

 private:
  std::unique_ptr<GTestScriptedServices> services_;
};

}  // namespace pirol::testing
