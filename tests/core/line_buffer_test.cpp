/*
 * Exercises the line buffer on files below the drive folder of DriveCFixture. The tests cover
 * values saved and loaded back at their line numbers, reads beyond the lines, appending after a
 * read, files that are not RTF or are not whole RTF, and failed saves. The fixture installs a
 * write-failure handler that records each failing path in failures_, so a test can check that no
 * path or exactly one path was reported.
 */
#include "ui/core/line_buffer.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/drive_c.h"
#include "ui/core/file_io.h"

namespace pirol {
namespace {

using namespace std::string_literals;

const char kPath[] = "C:\\Pirol_07\\Turniere\\Test.rtf";

class LineBufferFile : public DriveCFixture {
 protected:
  void SetUp() override {
    DriveCFixture::SetUp();
    MakeDataTree();
    // SetWriteFailureHandler hands back the handler it replaces; TearDown puts it back, so the
    // lambda capturing this is not left installed after the test.
    previous_ = SetWriteFailureHandler([this](const std::string& p) { failures_.push_back(p); });
  }
  void TearDown() override {
    SetWriteFailureHandler(previous_);
    DriveCFixture::TearDown();
  }

  // Writes values as the data files do: one value and a line break each.
  static void Fill(LineBuffer& buf, const std::vector<std::string>& values) {
    // Clearing first makes each Fill replace what the buffer held, which the test of writes since
    // the last Clear relies on.
    buf.Clear();
    for (const std::string& v : values) {
      buf.AppendText(v);
      buf.AppendText("\n");
    }
  }

  void WriteRaw(const std::string& name, const std::string& bytes) {
    // Bytes go straight to the host file in binary mode, so malformed or partial RTF reaches
    // LoadFromFile without passing through the writer.
    std::ofstream(root_ / "Pirol_07" / "Turniere" / name, std::ios::binary) << bytes;
  }

  std::vector<std::string> failures_;
  WriteFailureHandler previous_;
};

struct RoundTripCase {
  const char* name;
  std::vector<std::string> values;
};

// Each list becomes one value per line; blanks, backslashes, braces and characters beyond code
// page 1252 must come back intact from the saved RTF.
const RoundTripCase kRoundTrips[] = {
    {"header-like", {"EC Oberköllnbach", "Bayerische Meisterschaft", "12.01.2025", "Jürgen Müller",
                     "Hans Weiß", " 8", " 1", " 0", " 1", ""}},
    {"empty values keep the lines after them", {"", "", "Ende", "", " 4"}},
    {"leading and trailing blanks", {" 1", "  2", "3 ", " ", "  "}},
    {"100 characters", {std::string(100, 'x'), std::string(50, 'a') + std::string(50, 'b'), " 7"}},
    {"backslashes and braces", {"EC {Bad} Tölz", "C:\\Pirol_07\\", "}{", "\\par", "\\'e4"}},
    {"tabs", {"\t", "a\tb", "\t 1"}},
    {"names outside code page 1252", {"Kőrösi", "Łukasz Żółć", "Ångström", "Ďurčo", "王", "\U0001F94C"}},
    {"rounds-like", {" 0", "13", "100", " 9", "-1", " 0"}},
};

TEST_F(LineBufferFile, ValuesReadBackAtTheirLineNumbers) {
  for (const RoundTripCase& c : kRoundTrips) {
    SCOPED_TRACE(c.name);
    LineBuffer out;
    Fill(out, c.values);
    ASSERT_TRUE(out.SaveToFile(kPath));
    LineBuffer in;
    // Lines already in the buffer must be replaced by the load, not kept in front of the loaded
    // ones.
    in.AppendText("old content\nold\n");
    ASSERT_TRUE(in.LoadFromFile(kPath));
    for (std::size_t k = 0; k < c.values.size(); ++k) EXPECT_EQ(in.GetLine(static_cast<int>(k)), c.values[k]);
    // The break after the last value leaves one more, empty, line: as before the save.
    EXPECT_EQ(in.LineCount(), static_cast<int>(c.values.size()) + 1);
    EXPECT_EQ(in.Text(), out.Text());
  }
  EXPECT_TRUE(failures_.empty());
}

TEST_F(LineBufferFile, AFileHoldsOnlyWhatWasWrittenSinceTheLastClear) {
  LineBuffer buf;
  // These 105 values are dropped by the next Fill, so the file holds the 10 header values plus the
  // empty line after the last break: 11 lines.
  Fill(buf, std::vector<std::string>(15 * 7, "Mannschaft"));
  std::vector<std::string> header = {"Verein", "Turnier", "Datum", "Leiter", "Schiri", " 8", " 0", " 0", " 1", " 0"};
  Fill(buf, header);
  ASSERT_TRUE(buf.SaveToFile(kPath));
  LineBuffer in;
  ASSERT_TRUE(in.LoadFromFile(kPath));
  EXPECT_EQ(in.LineCount(), 11);
  EXPECT_EQ(in.GetLine(9), " 0");
  EXPECT_EQ(in.GetLine(10), "");
}

TEST(LineBuffer, AbsentLinesReadAsEmpty) {
  LineBuffer buf;
  for (int i = 0; i < 10; ++i) buf.AppendText("Zeile " + std::to_string(i) + "\n");
  const struct {
    int line;
    const char* text;
  } cases[] = {{0, "Zeile 0"}, {9, "Zeile 9"}, {10, ""}, {12, ""}, {-1, ""}, {INT_MIN, ""}, {INT_MAX, ""}};
  // Indices before the first line or past the last, down to INT_MIN and up to INT_MAX, give an
  // empty string.
  for (const auto& c : cases) EXPECT_EQ(buf.GetLine(c.line), c.text) << c.line;
  buf.Clear();
  // A cleared buffer still counts one line, the empty one.
  EXPECT_EQ(buf.LineCount(), 1);
  EXPECT_EQ(buf.GetLine(0), "");
}

TEST(LineBuffer, TextAfterTheLastBreakIsALine) {
  LineBuffer buf;
  buf.AppendText("a\nb");
  EXPECT_EQ(buf.LineCount(), 2);
  EXPECT_EQ(buf.GetLine(1), "b");
  buf.AppendText("c\nd");  // appending after a read sees the new lines
  EXPECT_EQ(buf.GetLine(1), "bc");
  EXPECT_EQ(buf.GetLine(2), "d");
  EXPECT_EQ(buf.LineCount(), 3);
}

struct LoadCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
  bool whole;
};

// LoadFromFile returns true only for a whole RTF document; otherwise the buffer keeps the lines
// read before the text stopped, or a single empty line. The s suffix keeps the trailing NUL inside
// the string.
const LoadCase kLoads[] = {
    {"plain text is no RTF", "Verein\nTurnier\n", {""}, false},
    {"a byte-order mark before plain text", "\xEF\xBB\xBFVerein\n", {""}, false},
    {"cut short: the lines before the cut stay", "{\\rtf1\\ansi Verein\\par Turnier\\par  8\\par Da", {"Verein", "Turnier", " 8", "Da"}, false},
    {"empty file", "", {""}, false},
    {"a control's file with CRLF and a trailing NUL",
     "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 System;}}\r\n\\pard M\\'fcller\\par\r\n 1\\par\r\n}\0"s,
     {"Müller", " 1"}, true},
};

TEST_F(LineBufferFile, LoadsWhatCanBeRead) {
  for (const LoadCase& c : kLoads) {
    SCOPED_TRACE(c.name);
    WriteRaw("Raw.rtf", c.bytes);
    LineBuffer buf;
    buf.AppendText("old\nold\nold\n");
    EXPECT_EQ(buf.LoadFromFile("C:\\Pirol_07\\Turniere\\Raw.rtf"), c.whole);
    std::vector<std::string> lines;
    for (int k = 0; k < buf.LineCount(); ++k) lines.push_back(buf.GetLine(k));
    EXPECT_EQ(lines, c.lines);
  }
}

TEST_F(LineBufferFile, AMissingFileEmptiesTheBuffer) {
  LineBuffer buf;
  buf.AppendText("Verein\n 8\n");
  EXPECT_FALSE(buf.LoadFromFile("C:\\Pirol_07\\Turniere\\Fehlt.rtf"));
  EXPECT_EQ(buf.Text(), "");
  EXPECT_EQ(buf.GetLine(1), "");
  buf.AppendText("x\n");
  EXPECT_FALSE(buf.LoadFromFile("D:\\Pirol_07\\x.rtf"));  // another drive has no place here
  EXPECT_EQ(buf.Text(), "");
  // Failed loads are not passed to the write-failure handler.
  EXPECT_TRUE(failures_.empty());
}

TEST_F(LineBufferFile, AFailedSaveIsReportedAndLeavesNoFile) {
  LineBuffer buf;
  buf.AppendText("Verein\n");
  const std::string missingFolder = "C:\\Pirol_07\\Fehlt\\Test.rtf";
  EXPECT_FALSE(buf.SaveToFile(missingFolder));
  // The handler receives the path exactly as the caller gave it, once, and the missing folder is
  // not created along the way.
  ASSERT_EQ(failures_.size(), 1u);
  EXPECT_EQ(failures_[0], missingFolder);
  EXPECT_FALSE(std::filesystem::exists(root_ / "Pirol_07" / "Fehlt"));
  EXPECT_EQ(buf.GetLine(0), "Verein");  // the caller decides when to empty it
}

}  // namespace
}  // namespace pirol
