#include "ui/core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace pirol {

namespace {
WriteFailureHandler& Handler() {
  static WriteFailureHandler handler;
  return handler;
}
}  // namespace

WriteFailureHandler SetWriteFailureHandler(WriteFailureHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

void ReportWriteFailure(const std::string& path) {
  if (Handler()) {
    Handler()(path);
  } else {
    std::fprintf(stderr, "could not write %s\n", path.c_str());
  }
}

namespace {

// The permissions the new file gets: an existing file's own, or those of a
// file the user creates. False when the file exists but may not be replaced.
bool TargetMode(const std::string& hostPath, mode_t& mode) {
  struct stat st {};
  if (::stat(hostPath.c_str(), &st) != 0) {
    if (errno != ENOENT) return false;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
    return true;
  }
  if (!S_ISREG(st.st_mode)) return false;
  // A file with no write bit is read-only even for a user whom the system
  // would let replace it (the owner of the folder, root).
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(hostPath.c_str(), W_OK) != 0) return false;
  mode = st.st_mode & 07777;
  return true;
}

// The rename is only durable once the folder's entry is on disk too. A file
// system that cannot sync folders says EINVAL; that is no failure.
bool SyncFolderOf(const std::string& hostPath) {
  const std::size_t slash = hostPath.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : hostPath.substr(0, slash);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return ok;
}

}  // namespace

bool WriteFileAtomically(const std::string& hostPath, std::string_view bytes) {
  if (hostPath.empty() || hostPath.back() == '/') return false;
  mode_t mode = 0;
  if (!TargetMode(hostPath, mode)) return false;
  std::string tmpl = hostPath + kTemporarySuffix;
  const int fd = mkstemp(tmpl.data());
  if (fd < 0) return false;
  bool ok = true;
  std::size_t done = 0;
  while (ok && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false; else done += static_cast<std::size_t>(n);
  }
  // mkstemp makes the file 0600.
  if (ok && ::fchmod(fd, mode) != 0) ok = false;
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && std::rename(tmpl.c_str(), hostPath.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(tmpl.c_str());
    return false;
  }
  return SyncFolderOf(hostPath);
}

std::optional<std::string> ReadWholeFile(const std::string& hostPath) {
  if (hostPath.empty()) return std::nullopt;
  // A folder or a pipe under a data file's name is no file to read (a pipe
  // would block the program).
  struct stat st {};
  if (::stat(hostPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  std::ifstream in(hostPath, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(ss).str();
}

}  // namespace pirol
