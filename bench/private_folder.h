// A private folder in the temporary folder for a benchmark's files (a drive
// C: or printouts), removed however the program ends: at the end of its
// scope, at exit, and on a fatal signal (an abort of the benchmark library, a
// crash, Ctrl+C, kill).
#pragma once

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace pirol::bench {

namespace detail {

constexpr int kMaxFolders = 8;
constexpr std::size_t kMaxPath = 4096;
// A slot's path is written while the slot is not in use and read only when it
// is, so a handler never sees a half-written path.
inline char g_folders[kMaxFolders][kMaxPath];
inline std::atomic<bool> g_inUse[kMaxFolders];
static_assert(std::atomic<bool>::is_always_lock_free);

// The handler may interrupt anything, in any thread, malloc included: fork
// would wait for malloc's locks for ever, opendir and readdir allocate. So a
// child made by _Fork, which takes no lock, runs rm on every folder at once
// through execve, and the caller waits for it.
inline void RemoveAllFolders() {
  static char rm[] = "rm", force[] = "-rf", end[] = "--";
  char* argv[kMaxFolders + 4] = {rm, force, end};
  int argc = 3;
  for (int i = 0; i < kMaxFolders; ++i)
    if (g_inUse[i].load(std::memory_order_acquire)) argv[argc++] = g_folders[i];
  if (argc == 3) return;
  argv[argc] = nullptr;
  char* envp[] = {nullptr};
  const pid_t pid = ::_Fork();
  if (pid == 0) {
    ::execve("/bin/rm", argv, envp);
    ::_exit(127);
  }
  if (pid > 0) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
}

inline void OnFatalSignal(int sig) {
  RemoveAllFolders();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

inline void InstallHandlersOnce() {
  static const bool installed = [] {
    for (int sig : {SIGABRT, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) {
      struct sigaction sa {};
      sa.sa_handler = OnFatalSignal;
      sigemptyset(&sa.sa_mask);
      sa.sa_flags = SA_RESETHAND;
      ::sigaction(sig, &sa, nullptr);
    }
    std::atexit(RemoveAllFolders);
    return true;
  }();
  (void)installed;
}

}  // namespace detail

class PrivateFolder {
 public:
  // Makes <temporary folder>/<prefix>XXXXXX; aborts when it cannot, as no
  // measurement would mean anything.
  explicit PrivateFolder(const char* prefix) {
    detail::InstallHandlersOnce();
    std::string tmpl = (std::filesystem::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
    if (tmpl.size() >= detail::kMaxPath || ::mkdtemp(tmpl.data()) == nullptr) {
      std::fprintf(stderr, "no private folder for %s\n", prefix);
      std::abort();
    }
    path_ = tmpl;
    for (int i = 0; i < detail::kMaxFolders; ++i) {
      if (detail::g_inUse[i].load(std::memory_order_relaxed)) continue;
      std::memcpy(detail::g_folders[i], tmpl.c_str(), tmpl.size() + 1);
      detail::g_inUse[i].store(true, std::memory_order_release);
      slot_ = i;
      break;
    }
  }
  ~PrivateFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    if (slot_ >= 0) detail::g_inUse[slot_].store(false, std::memory_order_release);
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  int slot_ = -1;
};

// A private drive C: with the data folders the benchmarks write into.
class PrivateDriveC : public PrivateFolder {
 public:
  PrivateDriveC() : PrivateFolder("pirol_bench_c_") {
    for (const char* dir : {"Pirol_07/Turniere/Mannschaften", "Pirol_07/Turniere/Runden", "Pirol_07/Modi"})
      std::filesystem::create_directories(Path() / dir);
    ::setenv("PIROL_DRIVE_C", Path().c_str(), 1);
  }
};

}  // namespace pirol::bench
