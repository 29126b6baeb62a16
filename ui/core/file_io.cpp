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

bool WriteFileAtomically(const std::string& hostPath, std::string_view bytes) {
  if (hostPath.empty() || hostPath.back() == '/') return false;
  std::string tmpl = hostPath + ".tmpXXXXXX";
  const int fd = mkstemp(tmpl.data());
  if (fd < 0) return false;
  bool ok = true;
  std::size_t done = 0;
  while (ok && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false; else done += static_cast<std::size_t>(n);
  }
  // mkstemp makes the file 0600; data files are ordinary user files.
  if (ok && ::fchmod(fd, 0644) != 0) ok = false;
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && std::rename(tmpl.c_str(), hostPath.c_str()) != 0) ok = false;
  if (!ok) ::unlink(tmpl.c_str());
  return ok;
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
