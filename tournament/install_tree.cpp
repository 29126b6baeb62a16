/*
 * Makes the data folders below the host path of the root folder on drive C: and copies missing
 * files from an installation folder into them, recording each folder made, each file copied and
 * each error in an InstallReport. The fixed data folders come first. The source tree is then
 * walked recursively: each subfolder is made at the target, and each regular file is copied when
 * its target folder exists. CopyIfMissing writes a temporary file beside the target and links it
 * into place, and falls back to a guarded rename only where hard links fail. Errors are collected
 * and the run goes on, except when the source folder is missing or cannot be walked.
 */
#include "tournament/install_tree.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "ui/core/file_io.h"
#include "ui/core/paths.h"

namespace pirol {

namespace {

namespace fs = std::filesystem;

const char* const kDataFolders[] = {"Turniere", "Turniere/Mannschaften", "Turniere/Runden", "Modi"};

void MakeFolder(const fs::path& dir, InstallReport& report) {
  std::error_code ec;
  // A folder that already exists is not reported; createdFolders lists only the folders this run
  // made.
  if (fs::is_directory(dir, ec)) return;
  if (fs::create_directories(dir, ec)) {
    report.createdFolders.push_back(dir.string());
  } else {
    report.errors.push_back("Ordner nicht angelegt: " + dir.string() + ": " + ec.message());
  }
}

// Copies through a temporary file and a hard link, which fails rather than
// replaces when the target appeared meanwhile; the target is never half written.
void CopyIfMissing(const fs::path& from, const fs::path& to, InstallReport& report) {
  std::error_code ec;
  // symlink_status does not follow links, so even a dangling link at the target counts as an
  // existing file.
  if (fs::exists(fs::symlink_status(to, ec))) return;
  const std::optional<std::string> bytes = ReadWholeFile(from.string());
  if (!bytes) {
    report.errors.push_back("nicht lesbar: " + from.string());
    return;
  }
  // The temporary file sits in the target's own folder, so link and rename stay on one file
  // system. mkstemp fills in the X's and creates the file exclusively.
  std::string tmp = (to.parent_path() / ".install_XXXXXX").string();
  const int fd = mkstemp(tmp.data());
  if (fd < 0) {
    report.errors.push_back("nicht kopiert: " + to.string() + ": " + std::strerror(errno));
    return;
  }
  bool ok = true;
  std::size_t done = 0;
  // A write interrupted by a signal is retried, and a short write continues from where it stopped;
  // zero or an error ends the copy as failed.
  while (ok && done < bytes->size()) {
    const ssize_t n = ::write(fd, bytes->data() + done, bytes->size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false; else done += static_cast<std::size_t>(n);
  }
  // mkstemp creates the file with mode 0600, so it is widened before the file gets its real name.
  // fsync makes sure the contents are on disk before the name appears.
  if (ok && ::fchmod(fd, 0644) != 0) ok = false;
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  int err = ok ? 0 : errno;
  // link refuses to replace an existing name with EEXIST, whereas rename would replace it.
  if (ok && ::link(tmp.c_str(), to.c_str()) != 0) {
    err = errno;
    ok = false;
    if (err == EEXIST) {
      ::unlink(tmp.c_str());
      return;  // someone else put it there: keep theirs
    }
    // A file system without hard links: rename, still only when missing.
    if ((err == EPERM || err == EOPNOTSUPP || err == EXDEV) && !fs::exists(fs::symlink_status(to, ec)) &&
        std::rename(tmp.c_str(), to.c_str()) == 0) {
      report.copiedFiles.push_back(to.string());
      return;
    }
  }
  ::unlink(tmp.c_str());
  if (ok) {
    report.copiedFiles.push_back(to.string());
  } else {
    report.errors.push_back("nicht kopiert: " + to.string() + ": " + std::strerror(err));
  }
}

}  // namespace

InstallReport InstallTree(const std::string& sourceFolder) {
  InstallReport report;
  const std::string rootText = HostPath("C:\\Pirol_07");
  const fs::path root(rootText);
  MakeFolder(root, report);
  for (const char* sub : kDataFolders) MakeFolder(root / sub, report);

  std::error_code ec;
  const fs::path source(sourceFolder);
  if (!fs::is_directory(source, ec)) {
    report.errors.push_back("Installationsordner fehlt: " + sourceFolder);
    return report;
  }
  // If the walk cannot start, the run ends with the folders made so far and no files copied.
  fs::recursive_directory_iterator it(source, fs::directory_options::none, ec), end;
  if (ec) {
    report.errors.push_back("Installationsordner nicht lesbar: " + sourceFolder + ": " + ec.message());
    return report;
  }
  for (; it != end; it.increment(ec)) {
    if (ec) {
      report.errors.push_back("Installationsordner nicht lesbar: " + sourceFolder + ": " + ec.message());
      break;
    }
    const fs::path rel = fs::relative(it->path(), source, ec);
    if (ec || rel.empty()) continue;
    const fs::path target = root / rel;
    if (it->is_directory(ec)) {
      MakeFolder(target, report);
    } else if (it->is_regular_file(ec) && rel.filename() != ".keep") {
      // The walk visits a folder before what it holds, so a folder that could not be made causes
      // its files to be skipped here instead of each one adding its own error.
      if (fs::is_directory(target.parent_path(), ec)) CopyIfMissing(it->path(), target, report);
    }
  }
  return report;
}

}  // namespace pirol
