// For GoogleTest programs: the scripted services with every failure turned
// into a test failure.
#pragma once

#include <gtest/gtest.h>

#include "ui/core/scripted_dialogs.h"

namespace pirol::testing {

inline ScriptFailureReporter GTestReporter() {
  return [](const std::string& message) { ADD_FAILURE() << message; };
}

// Installs the scripted services for a test; boxes still expected at its end
// fail the test.
class GTestScriptedServices : public ScriptedServices {
 public:
  GTestScriptedServices() : ScriptedServices(GTestReporter()) {}
};

}  // namespace pirol::testing
