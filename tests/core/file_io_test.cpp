#include "ui/core/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/drive_c.h"
#include "ui/core/line_buffer.h"

namespace pirol {
namespace {

namespace fs = std::filesystem;

class FileIoTest : public DriveCFixture {
 protected:
  void SetUp() override {
    DriveCFixture::SetUp();
    previous_ = SetWriteFailureHandler([this](const std::string& path) { reports_.push_back(path); });
  }
  void TearDown() override {
    SetWriteFailureHandler(previous_);
    DriveCFixture::TearDown();
  }

  static std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::vector<std::string> reports_;
  WriteFailureHandler previous_;
};

TEST_F(FileIoTest, WriteCreatesAndReplacesLeavingNoTemporaryFile) {
  const fs::path file = root_ / "data.rtf";
  struct Step {
    const char* bytes;
  };
  for (const Step& s : {Step{"erste Fassung, länger als die zweite"}, Step{"zweite"}, Step{""}}) {
    SCOPED_TRACE(s.bytes);
    ASSERT_TRUE(WriteFileAtomically(file.string(), s.bytes));
    EXPECT_EQ(Slurp(file), s.bytes);
    EXPECT_EQ(Entries(root_), std::vector<std::string>{"data.rtf"});
    const auto back = ReadWholeFile(file.string());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, s.bytes);
  }
}

mode_t ModeOf(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A new file gets what the user's umask leaves; a replaced file keeps the
// permissions it had.
TEST_F(FileIoTest, PermissionsOfNewAndReplacedFiles) {
  struct Case {
    mode_t umask;
    mode_t before;  // 0: no file yet
    mode_t after;
  };
  const Case cases[] = {
      {022, 0, 0644}, {077, 0, 0600}, {002, 0, 0664}, {022, 0600, 0600}, {077, 0664, 0664}, {022, 0640, 0640},
      {022, 0200, 0200},  // write-only is no read-only
  };
  const fs::path file = root_ / "Runden_X.rtf";
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::oct << "umask " << c.umask << " before " << c.before);
    fs::remove(file);
    if (c.before != 0) {
      ASSERT_TRUE(WriteFileAtomically(file.string(), "alt"));
      ASSERT_EQ(::chmod(file.c_str(), c.before), 0);
    }
    const mode_t old = ::umask(c.umask);
    const bool written = WriteFileAtomically(file.string(), "neu");
    ::umask(old);
    ASSERT_TRUE(written);
    EXPECT_EQ(ModeOf(file), c.after);
    EXPECT_EQ(Entries(root_), std::vector<std::string>{"Runden_X.rtf"});
  }
}

// A file the user made read-only stays as it is, also for a user the system
// would let replace it.
TEST_F(FileIoTest, ReadOnlyFileIsNotReplaced) {
  const fs::path file = root_ / "Mannschaften_X.rtf";
  for (mode_t readOnly : {0444, 0400, 0440, 0000}) {
    SCOPED_TRACE(testing::Message() << std::oct << readOnly);
    fs::remove(file);
    ASSERT_TRUE(WriteFileAtomically(file.string(), "alt"));
    ASSERT_EQ(::chmod(file.c_str(), readOnly), 0);
    EXPECT_FALSE(WriteFileAtomically(file.string(), "neu"));
    EXPECT_EQ(Slurp(file), "alt");
    EXPECT_EQ(ModeOf(file), readOnly);
    EXPECT_EQ(Entries(root_), std::vector<std::string>{"Mannschaften_X.rtf"});
  }
}

// Through the line buffer the read-only file is reported as not written.
TEST_F(FileIoTest, ReadOnlyDataFileIsReportedAsNotWritten) {
  fs::create_directories(root_ / "Pirol_07");
  LineBuffer buf;
  buf.AppendText(" 8\n");
  ASSERT_TRUE(buf.SaveToFile("C:\\Pirol_07\\zwischen"));
  ASSERT_EQ(::chmod((root_ / "Pirol_07/zwischen").c_str(), 0444), 0);
  buf.SetText(" 9\n");
  EXPECT_FALSE(buf.SaveToFile("C:\\Pirol_07\\zwischen"));
  EXPECT_EQ(reports_, std::vector<std::string>{"C:\\Pirol_07\\zwischen"});
  ASSERT_TRUE(buf.LoadFromFile("C:\\Pirol_07\\zwischen"));
  EXPECT_EQ(buf.GetLine(0), " 8");
}

TEST_F(FileIoTest, FailedWritesLeaveNothingBehind) {
  fs::create_directories(root_ / "folder");
  struct Case {
    std::string target;
  };
  const Case cases[] = {
      {(root_ / "missing" / "x.rtf").string()},  // no such folder
      {(root_ / "folder").string()},             // a folder cannot be replaced by a file
      {(root_ / "folder/").string()},
      {""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    EXPECT_FALSE(WriteFileAtomically(c.target, "abc"));
    EXPECT_EQ(Entries(root_), std::vector<std::string>{"folder"});
    EXPECT_TRUE(Entries(root_ / "folder").empty());
  }
  EXPECT_TRUE(reports_.empty());  // the low level reports nothing itself
}

TEST_F(FileIoTest, ReadRefusesWhatIsNoRegularFile) {
  fs::create_directories(root_ / "folder");
  ASSERT_EQ(::mkfifo((root_ / "pipe").c_str(), 0600), 0);
  for (const fs::path& p : {root_ / "folder", root_ / "pipe", root_ / "absent"}) {
    SCOPED_TRACE(p.string());
    EXPECT_FALSE(ReadWholeFile(p.string()).has_value());
  }
  EXPECT_FALSE(ReadWholeFile("").has_value());
}

// Saving through the line buffer reports a failure with the path as the
// program named it, so the message can show it.
TEST_F(FileIoTest, LineBufferReportsFailedSaveByWindowsPath) {
  struct Case {
    const char* path;
    bool written;
  };
  fs::create_directories(root_ / "Pirol_07");
  const Case cases[] = {
      {"C:\\Pirol_07\\Turniere\\Runden\\Runden_X.rtf", false},  // folder missing
      {"C:\\Pirol_07\\..\\x.rtf", false},
      {"D:\\Pirol_07\\zwischen", false},
      {"C:\\Pirol_07\\zwischen", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    reports_.clear();
    LineBuffer buf;
    buf.AppendText(" 8\n");
    EXPECT_EQ(buf.SaveToFile(c.path), c.written);
    if (c.written) {
      EXPECT_TRUE(reports_.empty());
    } else {
      EXPECT_EQ(reports_, std::vector<std::string>{c.path});
    }
  }
  EXPECT_EQ(Entries(root_), std::vector<std::string>{"Pirol_07"});
  EXPECT_EQ(Entries(root_ / "Pirol_07"), std::vector<std::string>{"zwischen"});
}

TEST_F(FileIoTest, HandlerIsReplaceable) {
  std::vector<std::string> other;
  WriteFailureHandler mine = SetWriteFailureHandler([&](const std::string& p) { other.push_back(p); });
  ReportWriteFailure("C:\\a");
  SetWriteFailureHandler(mine);
  ReportWriteFailure("C:\\b");
  EXPECT_EQ(other, std::vector<std::string>{"C:\\a"});
  EXPECT_EQ(reports_, std::vector<std::string>{"C:\\b"});
}

}  // namespace
}  // namespace pirol

namespace pirol {
namespace {

// ---- several files as one step -------------------------------------------------

class ChangeTogetherTest : public FileIoTest {
 protected:
  void SetUp() override {
    FileIoTest::SetUp();
    fs::create_directories(root_ / "a");
    fs::create_directories(root_ / "b");
    ASSERT_TRUE(WriteFileAtomically(First(), "alt 1"));
    ASSERT_TRUE(WriteFileAtomically(Second(), "alt 2"));
  }
  void TearDown() override {
    SetRenameForTests(nullptr);
    FileIoTest::TearDown();
  }
  std::string First() const { return (root_ / "a/eins.rtf").string(); }
  std::string Second() const { return (root_ / "b/zwei.rtf").string(); }
  std::string Third() const { return (root_ / "a/drei.rtf").string(); }  // not there before
  // Every entry below the root with the bytes of each file.
  std::vector<std::string> State() const {
    std::vector<std::string> state;
    for (const auto& e : fs::recursive_directory_iterator(root_))
      state.push_back(fs::relative(e.path(), root_).string() + (e.is_regular_file() ? "=" + Slurp(e.path()) : ""));
    std::sort(state.begin(), state.end());
    return state;
  }
  std::vector<FileChange> Changes() const { return {{First(), "neu 1"}, {Second(), "neu 2"}, {Third(), "neu 3"}}; }
};

TEST_F(ChangeTogetherTest, WritesAndRemovesEveryFileLeavingNothingElse) {
  ASSERT_FALSE(ChangeFilesTogether(Changes()).has_value());
  EXPECT_EQ(State(), (std::vector<std::string>{"a", "a/drei.rtf=neu 3", "a/eins.rtf=neu 1", "b", "b/zwei.rtf=neu 2"}));
  // Removing a file that is there and one that is not.
  ASSERT_FALSE(ChangeFilesTogether({{First(), "neuer 1"}, {Second(), std::nullopt}, {(root_ / "b/nie.rtf").string(),
                                                                                      std::nullopt}})
                   .has_value());
  EXPECT_EQ(State(), (std::vector<std::string>{"a", "a/drei.rtf=neu 3", "a/eins.rtf=neuer 1", "b"}));
}

// A file that cannot be written stops the step before any file changes: the
// folder in its place, a read-only file, its folder missing; a file to
// remove that is read-only or a folder stays, and so does everything else.
TEST_F(ChangeTogetherTest, AFileThatCannotBeWrittenChangesNone) {
  enum Fault { kFolder, kReadOnly, kNoFolder };
  for (const bool remove : {false, true})
    for (const std::size_t failing : {0u, 1u, 2u})
      for (const Fault fault : {kFolder, kReadOnly, kNoFolder}) {
        SCOPED_TRACE(testing::Message() << "file " << failing << " fault " << fault << " remove " << remove);
        std::vector<FileChange> changes = Changes();
        const std::string target = changes[failing].hostPath;
        if (remove) changes[failing].bytes.reset();
        if (fault == kFolder) {
          fs::remove(target);
          fs::create_directory(target);
        } else if (fault == kReadOnly) {
          ASSERT_TRUE(WriteFileAtomically(target, "gesperrt"));
          ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
        } else {
          // A missing folder leaves nothing to remove.
          if (remove) continue;
          changes[failing].hostPath = (root_ / "fehlt" / "x.rtf").string();
        }
        const std::vector<std::string> before = State();
        EXPECT_EQ(ChangeFilesTogether(changes), std::optional<std::size_t>(failing));
        EXPECT_EQ(State(), before);
        if (fault == kFolder) fs::remove(target);
        if (fault == kReadOnly) ::chmod(target.c_str(), 0644);
      }
}

int renamesLeft = 0;
int RenameFailingAfter(const char* from, const char* to) {
  if (renamesLeft-- <= 0) {
    errno = EIO;
    return -1;
  }
  return std::rename(from, to);
}

// A file that cannot be put in place after all were written: those already
// in place get their old content back, one that was not there goes again,
// and one that was removed comes back.
TEST_F(ChangeTogetherTest, AFileThatCannotBePutInPlaceGivesTheOthersTheirOldContentBack) {
  const std::vector<std::string> before = State();
  SetRenameForTests(&RenameFailingAfter);
  for (int placed : {0, 1}) {
    SCOPED_TRACE(placed);
    // The third is written first, then one is removed, then the failing one.
    std::vector<FileChange> changes = {{Third(), "neu 3"}, {Second(), std::nullopt}, {First(), "neu 1"}};
    renamesLeft = placed;
    const std::optional<std::size_t> failed = ChangeFilesTogether(changes);
    // The removal needs no rename: the renames are those of files 0 and 2.
    EXPECT_EQ(failed, std::optional<std::size_t>(placed == 0 ? 0 : 2));
    EXPECT_EQ(State(), before);
  }
  renamesLeft = 2;
  EXPECT_FALSE(ChangeFilesTogether({{Third(), "neu 3"}, {Second(), std::nullopt}, {First(), "neu 1"}}).has_value());
  EXPECT_EQ(State(), (std::vector<std::string>{"a", "a/drei.rtf=neu 3", "a/eins.rtf=neu 1", "b"}));
}

}  // namespace
}  // namespace pirol
