// The Qt implementations of the services of ui/core/dialogs.h.
#pragma once

#include <string>

namespace pirol {

// Installs the Qt message box, file dialog, print dialog, clipboard and help
// viewer wherever the built-in fallback is still in use.
void InstallQtServices();

// The help viewer window (for tests): its current topic anchor ("contents",
// "topic-20") and whether it shows; null anchor when no viewer exists.
std::string HelpViewerAnchor();
bool HelpViewerVisible();

}  // namespace pirol
