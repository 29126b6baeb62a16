// The data tree the program needs under drive C:, made where it is missing.
#pragma once

#include <string>
#include <vector>

namespace pirol {

struct InstallReport {
  std::vector<std::string> createdFolders;  // host paths
  std::vector<std::string> copiedFiles;     // host paths
  std::vector<std::string> errors;          // one line each, naming the path
  bool Ok() const { return errors.empty(); }
};

// Makes "C:\Pirol_07\" with Turniere, Turniere\Mannschaften, Turniere\Runden
// and Modi below the folder of drive C:, and copies every file of
// sourceFolder (the installation's Pirol_07 folder: templates, help file)
// that is missing there, subfolders included. A file that exists is never
// replaced, so a second run changes nothing and no tournament is touched.
// Placeholder files named ".keep" are not copied.
InstallReport InstallTree(const std::string& sourceFolder);

}  // namespace pirol
