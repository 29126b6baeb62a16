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
#include <vector>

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

// Writes bytes to a new temporary sibling of hostPath with the given
// permissions, synced; its path, or nothing when it could not be written.
std::optional<std::string> WriteTemporarySibling(const std::string& hostPath, std::string_view bytes, mode_t mode) {
  std::string tmpl = hostPath + kTemporarySuffix;
  const int fd = mkstemp(tmpl.data());
  if (fd < 0) return std::nullopt;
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
  if (!ok) {
    ::unlink(tmpl.c_str());
    return std::nullopt;
  }
  return tmpl;
}

RenameFunction& RenameForTests() {
  static RenameFunction rename = nullptr;
  return rename;
}

int PutInPlace(const std::string& from, const std::string& to) {
  const RenameFunction rename = RenameForTests();
  return rename ? rename(from.c_str(), to.c_str()) : std::rename(from.c_str(), to.c_str());
}

// A second name for the file at hostPath, so that its old content can be put
// back; a copy where the file system has no hard links. Nothing when neither
// can be made.
std::optional<std::string> KeepAside(const std::string& hostPath, mode_t mode) {
  std::string tmpl = hostPath + kTemporarySuffix;
  const int fd = mkstemp(tmpl.data());
  if (fd < 0) return std::nullopt;
  ::close(fd);
  ::unlink(tmpl.c_str());
  if (::link(hostPath.c_str(), tmpl.c_str()) == 0) return tmpl;
  const std::optional<std::string> old = ReadWholeFile(hostPath);
  return old ? WriteTemporarySibling(hostPath, *old, mode) : std::nullopt;
}

struct PreparedChange {
  std::string target;
  std::optional<std::string> written;  // the new content beside the file
  std::optional<std::string> aside;    // the old content, when there was a file
  bool placed = false;
};

bool Exists(const std::string& hostPath) {
  struct stat st {};
  return ::lstat(hostPath.c_str(), &st) == 0;
}

void RemoveLeftovers(const std::vector<PreparedChange>& prepared) {
  for (const PreparedChange& p : prepared) {
    if (p.written && !p.placed) ::unlink(p.written->c_str());
    if (p.aside) ::unlink(p.aside->c_str());
  }
}

// Gives every file already put in place its old content back, the last first.
void PutBack(std::vector<PreparedChange>& prepared) {
  for (auto p = prepared.rbegin(); p != prepared.rend(); ++p) {
    if (!p->placed) continue;
    if (p->aside) {
      // Should even this fail, the old content stays beside the file rather
      // than being thrown away with the leftovers.
      std::rename(p->aside->c_str(), p->target.c_str());
      p->aside.reset();
    } else {
      ::unlink(p->target.c_str());
    }
    p->placed = false;
    SyncFolderOf(p->target);
  }
}

}  // namespace

bool WriteFileAtomically(const std::string& hostPath, std::string_view bytes) {
  if (hostPath.empty() || hostPath.back() == '/') return false;
  mode_t mode = 0;
  if (!TargetMode(hostPath, mode)) return false;
  const std::optional<std::string> written = WriteTemporarySibling(hostPath, bytes, mode);
  if (!written) return false;
  if (std::rename(written->c_str(), hostPath.c_str()) != 0) {
    ::unlink(written->c_str());
    return false;
  }
  return SyncFolderOf(hostPath);
}

std::optional<std::size_t> ChangeFilesTogether(const std::vector<FileChange>& changes) {
  std::vector<PreparedChange> prepared;
  prepared.reserve(changes.size());
  // Everything that can fail without touching a file comes first.
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const FileChange& change = changes[i];
    PreparedChange p;
    p.target = change.hostPath;
    mode_t mode = 0;
    bool ok = !p.target.empty() && p.target.back() != '/' && TargetMode(p.target, mode);
    const bool there = ok && Exists(p.target);
    if (ok && change.bytes) {
      p.written = WriteTemporarySibling(p.target, *change.bytes, mode);
      ok = p.written.has_value();
    }
    if (ok && there) {
      p.aside = KeepAside(p.target, mode);
      ok = p.aside.has_value();
    }
    prepared.push_back(std::move(p));
    if (!ok) {
      RemoveLeftovers(prepared);
      return i;
    }
  }
  for (std::size_t i = 0; i < prepared.size(); ++i) {
    PreparedChange& p = prepared[i];
    const bool ok = p.written ? PutInPlace(*p.written, p.target) == 0 : !p.aside || ::unlink(p.target.c_str()) == 0;
    if (!ok) {
      PutBack(prepared);
      RemoveLeftovers(prepared);
      return i;
    }
    p.placed = true;
  }
  for (PreparedChange& p : prepared) p.written.reset();
  RemoveLeftovers(prepared);
  // Every file is in place and whole; a folder that cannot be synced only
  // makes the step less durable, it does not undo it.
  for (const PreparedChange& p : prepared) SyncFolderOf(p.target);
  return std::nullopt;
}

RenameFunction SetRenameForTests(RenameFunction rename) { return std::exchange(RenameForTests(), rename); }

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
