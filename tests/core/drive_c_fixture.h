// A fresh temporary folder standing for drive C: for each test.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pirol {

class DriveCFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("PIROL_DRIVE_C")) saved_ = old;
    std::string tmpl = (std::filesystem::temp_directory_path() / "pirol_c_XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    setenv("PIROL_DRIVE_C", root_.c_str(), 1);
  }

  void TearDown() override {
    if (saved_) setenv("PIROL_DRIVE_C", saved_->c_str(), 1); else unsetenv("PIROL_DRIVE_C");
    std::error_code ec;
    if (!root_.empty()) std::filesystem::remove_all(root_, ec);
  }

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
  std::optional<std::string> saved_;
};

}  // namespace pirol
