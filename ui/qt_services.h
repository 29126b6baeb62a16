// The Qt implementations of the services of ui/core/dialogs.h.
#pragma once

#include <string>

namespace pirol {

// Installs the Qt message box, file dialog, print dialog, clipboard and help
// viewer wherever the built-in fallback is still in use.
void InstallQtServices();

}  // namespace pirol
