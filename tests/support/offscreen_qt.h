// The Qt application of a test program, on the offscreen platform unless the
// environment names another, with a private runtime folder.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ui/application.h"

namespace pirol {

inline void EnsureOffscreenApplication() {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    static const std::string xdg =
        (std::filesystem::temp_directory_path() / ("pirol-xdg-" + std::to_string(::getuid()))).string();
    std::filesystem::create_directories(xdg);
    std::filesystem::permissions(xdg, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", xdg.c_str(), 1);
  }
  EnsureQtApplication();
}

}  // namespace pirol
