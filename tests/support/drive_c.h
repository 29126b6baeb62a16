// A fresh temporary folder standing for drive C: for each test, and the small
// helpers for the data files written there.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ui/core/line_buffer.h"

namespace pirol {

// Makes the folder, points PIROL_DRIVE_C at it, and on Remove (or at its
// end) gives PIROL_DRIVE_C its old value back and deletes the folder.
class TempDriveC {
 public:
  TempDriveC() = default;
  TempDriveC(const TempDriveC&) = delete;
  TempDriveC& operator=(const TempDriveC&) = delete;
  ~TempDriveC() { Remove(); }

  // False when no folder could be made; PIROL_DRIVE_C is then untouched.
  bool Make() {
    Remove();
    std::string tmpl = (std::filesystem::temp_directory_path() / "pirol_c_XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return false;
    if (const char* old = std::getenv("PIROL_DRIVE_C")) saved_ = old; else saved_.reset();
    root_ = tmpl;
    setenv("PIROL_DRIVE_C", root_.c_str(), 1);
    return true;
  }

  void Remove() {
    if (root_.empty()) return;
    if (saved_) setenv("PIROL_DRIVE_C", saved_->c_str(), 1); else unsetenv("PIROL_DRIVE_C");
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
    root_.clear();
  }

  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
  std::optional<std::string> saved_;
};

class DriveCFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(driveC_.Make());
    root_ = driveC_.Root();
  }

  void TearDown() override { driveC_.Remove(); }

  // Creates the data folders the installation provides.
  void MakeDataTree() {
    for (const char* dir : {"Pirol_07/Turniere/Mannschaften", "Pirol_07/Turniere/Runden", "Pirol_07/Modi"})
      std::filesystem::create_directories(root_ / dir);
  }

  // Names of everything below dir (not recursive), sorted.
  static std::vector<std::string> Entries(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path root_;

 private:
  TempDriveC driveC_;
};

// The lines, each ended by a line break, as a line buffer's text.
inline std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

// The plain text of a data file, "" when there is none.
inline std::string FileText(const std::string& windowsPath) {
  LineBuffer buf;
  buf.LoadFromFile(windowsPath);
  return buf.Text();
}

}  // namespace pirol
