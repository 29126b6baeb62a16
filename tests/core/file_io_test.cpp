#include "ui/core/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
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
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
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
