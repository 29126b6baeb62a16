// Fatal signals at random moments into a child that does nothing but
// allocate, in a program that has had a second thread (from then on malloc
// locks its arenas): the child must die of that signal at once and leave no
// private folder behind.
#include "bench/private_folder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Tells through `ready` that its folders are there, then allocates and frees
// blocks of all sizes for ever.
[[noreturn]] void AllocateForEver(const fs::path& tmp, int ready) {
  ::setenv("TMPDIR", tmp.c_str(), 1);
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  std::thread([] {}).join();
  pirol::bench::PrivateDriveC drive;
  pirol::bench::PrivateFolder printouts("pirol_bench_pdf_");
  if (::write(ready, "x", 1) != 1) ::_exit(1);
  void* blocks[64] = {};
  for (unsigned r = 1;;) {
    r = r * 1103515245u + 12345u;
    void*& block = blocks[(r >> 8) % std::size(blocks)];
    std::free(block);
    block = std::malloc(16 + (r >> 12) % 60000);
  }
}

struct TempFolder {
  TempFolder() : path(fs::temp_directory_path() / ("pirol_signals_" + std::to_string(::getpid()))) {
    fs::create_directory(path);
  }
  ~TempFolder() { fs::remove_all(path); }
  fs::path path;
};

TEST(PrivateFolder, FatalSignalsWhileAllocatingLeaveNoFolder) {
  TempFolder tmp;
  const int signals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV};
  std::mt19937 rng(std::random_device{}());
  for (int run = 0; run < 300; ++run) {
    const int sig = signals[run % std::size(signals)];
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(ready[0]);
      AllocateForEver(tmp.path, ready[1]);
    }
    ::close(ready[1]);
    char c = 0;
    const bool made = ::read(ready[0], &c, 1) == 1;
    ::close(ready[0]);
    if (made) std::this_thread::sleep_for(std::chrono::microseconds(rng() % 2000));
    ::kill(pid, sig);

    int status = 0;
    pid_t ended = 0;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while ((ended = ::waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(1ms);
    if (ended == 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      FAIL() << "run " << run << ": still running 5 s after " << ::strsignal(sig) << ", its handler hangs";
    }
    ASSERT_TRUE(made) << "run " << run << ": no private folders made";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig)
        << "run " << run << ": ended with status " << status << " on " << ::strsignal(sig);
    ASSERT_TRUE(fs::is_empty(tmp.path))
        << "run " << run << ": " << fs::directory_iterator(tmp.path)->path() << " left after " << ::strsignal(sig);
  }
}

}  // namespace
