// Makes the data tree under drive C: (the folder named by PIROL_DRIVE_C, or
// the home folder) where it is missing, from the installation folder of the
// source tree. Never replaces a file that exists.
//
//   install_tree [installation/Pirol_07 folder]

#include <cstdio>
#include <filesystem>
#include <string>

#include "tournament/install_tree.h"
#include "ui/core/paths.h"

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
    std::fprintf(stderr, "usage: %s [installation/Pirol_07 folder]\n", argv[0]);
    return 2;
  }
  // By default the checkout's own installation folder.
  const std::string source =
      argc == 2 ? std::string(argv[1]) : (std::filesystem::path(PIROL_SOURCE_DIR) / "installation" / "Pirol_07").string();
  const pirol::InstallReport report = pirol::InstallTree(source);
  for (const std::string& dir : report.createdFolders) std::printf("angelegt: %s\n", dir.c_str());
  for (const std::string& file : report.copiedFiles) std::printf("kopiert:  %s\n", file.c_str());
  for (const std::string& error : report.errors) std::fprintf(stderr, "Fehler: %s\n", error.c_str());
  std::printf("%s: %zu Ordner angelegt, %zu Dateien kopiert\n", pirol::HostPath("C:\\Pirol_07").c_str(),
              report.createdFolders.size(), report.copiedFiles.size());
  return report.Ok() ? 0 : 1;
}
