// Data files that are there and still cannot be read whole, for the tests of
// the commands that must not write such a file back.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace pirol::testing {

enum class Damage {
  kCut,           // the document cut at 60 % of its bytes
  kFolder,        // a folder under the file's name: fails even for the superuser
  kNoRtf,         // plain text where an RTF document belongs
  kNoPermission,  // no read permission: stops every user but the superuser
};

struct DamageCase {
  const char* what;
  Damage damage;
};

inline const std::vector<DamageCase>& DamageCases() {
  static const std::vector<DamageCase> cases = {{"cut short", Damage::kCut},
                                                {"a folder in its place", Damage::kFolder},
                                                {"no RTF", Damage::kNoRtf},
                                                {"no read permission", Damage::kNoPermission}};
  return cases;
}

// The bytes of a file, or a mark for a folder, as they stand.
inline std::string Snapshot(const std::filesystem::path& file) {
  if (std::filesystem::is_directory(file)) {
    std::string entries = "<folder>";
    for (const auto& e : std::filesystem::directory_iterator(file)) entries += " " + e.path().filename().string();
    return entries;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return "<unreadable>";
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Damages the existing file. False when the damage does not stop this
// process from reading it (the superuser reads a file without permission);
// the file is then left as it was.
inline bool DamageFile(const std::filesystem::path& file, Damage damage) {
  namespace fs = std::filesystem;
  switch (damage) {
    case Damage::kCut: {
      const std::string bytes = Snapshot(file);
      std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() * 6 / 10);
      return true;
    }
    case Damage::kFolder:
      fs::remove(file);
      fs::create_directory(file);
      return true;
    case Damage::kNoRtf:
      std::ofstream(file, std::ios::binary | std::ios::trunc) << "1\nESV Aying\nKapitän 1\n";
      return true;
    case Damage::kNoPermission:
      ::chmod(file.c_str(), 0);
      if (!std::ifstream(file)) return true;
      ::chmod(file.c_str(), S_IRUSR | S_IWUSR);
      return false;
  }
  return false;
}

// A damaged file out of the way, so that it can be written afresh.
inline void RemoveDamaged(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::remove_all(file, error);
}

}  // namespace pirol::testing
