// The editors' tests: a private drive C:, the scripted services and the Qt
// application on the offscreen platform.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "support/drive_c.h"
#include "support/offscreen_qt.h"
#include "ui/core/file_io.h"
#include "ui/testing/scripted_services.h"
#include "ui/ui.h"

namespace pirol::testing {

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureOffscreenApplication();
    ASSERT_TRUE(driveC_.Make());
    drive = driveC_.Root();
    services = std::make_unique<GTestScriptedServices>();
  }

  void TearDown() override {
    services.reset();
    QApplication::processEvents();
    driveC_.Remove();
  }

  // The object name of the widget that has the focus inside form's window.
  static std::string FocusName(const WForm& form) {
    QWidget* w = form.Widget() ? form.Widget()->focusWidget() : nullptr;
    return w ? w->objectName().toStdString() : std::string();
  }

  static void Type(WWindow* box, const std::string& text) {
    QTest::keyClicks(box->Widget(), QString::fromStdString(text));
  }
  static void Click(WWindow* button) { QTest::mouseClick(button->Widget(), Qt::LeftButton); }

  std::filesystem::path drive;
  std::unique_ptr<GTestScriptedServices> services;

 private:
  TempDriveC driveC_;
};

}  // namespace pirol::testing
