// The syncs of an atomic write, seen by standing in for the C library's
// fsync in this test program: every call is recorded and then done.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/drive_c.h"
#include "ui/core/file_io.h"

namespace {

struct SyncCall {
  std::string path;       // what the descriptor names at the time of the call
  bool folder = false;
  std::string fileBytes;  // for a folder: what the watched file then holds
};

std::vector<SyncCall>* g_calls = nullptr;
std::string g_watched;

std::string Slurp(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int fsync(int fd) {
  if (g_calls != nullptr) {
    char target[PATH_MAX] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
    struct stat st {};
    SyncCall call;
    call.path = n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
    call.folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    if (call.folder) call.fileBytes = Slurp(g_watched);
    g_calls->push_back(call);
  }
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace pirol {
namespace {

namespace fs = std::filesystem;

class FileSyncTest : public DriveCFixture {
 protected:
  void SetUp() override {
    DriveCFixture::SetUp();
    g_calls = &calls_;
  }
  void TearDown() override {
    g_calls = nullptr;
    DriveCFixture::TearDown();
  }
  std::vector<SyncCall> calls_;
};

// The data reach the disk before the rename, and the folder, holding the
// renamed entry, after it: a power cut leaves the old file or the new one.
TEST_F(FileSyncTest, DataThenFolderAfterTheRename) {
  const fs::path folder = fs::canonical(root_);
  const fs::path file = folder / "Runden_X.rtf";
  g_watched = file.string();
  for (const char* bytes : {"erste", "zweite Fassung"}) {
    SCOPED_TRACE(bytes);
    calls_.clear();
    ASSERT_TRUE(WriteFileAtomically(file.string(), bytes));
    ASSERT_EQ(calls_.size(), 2u);
    EXPECT_FALSE(calls_[0].folder);
    EXPECT_EQ(calls_[0].path.rfind(file.string() + ".tmp", 0), 0u) << calls_[0].path;
    EXPECT_TRUE(calls_[1].folder);
    EXPECT_EQ(calls_[1].path, folder.string());
    EXPECT_EQ(calls_[1].fileBytes, bytes);
  }
}

TEST_F(FileSyncTest, AFailedWriteSyncsNoFolder) {
  ASSERT_FALSE(WriteFileAtomically((root_ / "fehlt" / "x.rtf").string(), "abc"));
  for (const SyncCall& c : calls_) EXPECT_FALSE(c.folder) << c.path;
}

}  // namespace
}  // namespace pirol
