// Formatted documents of ours in two other RTF programs, and theirs in ours.
// LibreOffice converts our files to RTF of its own, which we read back and
// compare character by character with what we wrote: face, size, bold,
// italic, underline and colour. The rich-edit control reads our files as
// lines and writes lines that we open formatted. A missing peer skips the
// tests, or fails them when PIROL_REQUIRE_PEERS=1.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/richedit_peer.h"
#include "ui/core/rich_text.h"
#include "ui/core/text.h"

namespace pirol::rtf {
namespace {

namespace fs = std::filesystem;

// Sizes are in half-points, so 24 is 12 points; the three flags are bold, italic and underline in
// that order and default to off.
CharStyle Style(const std::string& font, int halfPoints, bool b = false, bool i = false, bool u = false) {
  CharStyle s;
  s.font = font;
  s.halfPoints = halfPoints;
  s.bold = b;
  s.italic = i;
  s.underline = u;
  return s;
}
// Takes the style by value and returns the coloured copy, so one base style can feed several runs.
CharStyle Coloured(CharStyle s, std::uint32_t c) {
  s.hasColor = true;
  s.color = c;
  return s;
}

struct PeerDoc {
  const char* name;
  RichDocument doc;
};

// Built once on first call and shared by SetUpTestSuite and both tests, so the files written and
// the documents compared come from the same list; a only serves that first build.
const std::vector<PeerDoc>& Docs() {
  const CharStyle a = Style("Arial", 24);
  static const std::vector<PeerDoc> docs = {
      {"styles", {{{Alignment::kLeft, {{a, "normal "}, {Style("Arial", 24, true), "fett"}, {a, " "},
                                       {Style("Arial", 24, false, true), "kursiv"}, {a, " "},
                                       {Style("Arial", 24, false, false, true), "unter"}, {a, " "},
                                       {Style("Arial", 24, true, true), "beides"}}}}}},
      {"faces_sizes", {{{Alignment::kLeft, {{Style("Times New Roman", 36), "Groß "}, {Style("Courier New", 16), "klein"}}},
                        {Alignment::kLeft, {{Style("Arial", 48, true), "Überschrift"}}}}}},
      {"colours", {{{Alignment::kLeft, {{Coloured(a, 0xFF0000), "rot"}, {a, " schwarz "},
                                        {Coloured(a, 0x0000FF), "blau"}, {a, " "}, {Coloured(a, 0x008000), "grün"}}}}}},
      {"paragraphs", {{{Alignment::kCenter, {{a, "Mitte"}}}, {Alignment::kRight, {{a, "rechts"}}},
                       {Alignment::kLeft, {}}, {Alignment::kLeft, {{a, "links"}}}}}},
      {"unicode", {{{Alignment::kLeft, {{a, "Łukasz Żółć "}, {Style("Arial", 24, true), "Ďurčo"}, {a, " € ß"}}}}}},
      // LibreOffice writes these names back in a character set of its own choice.
      {"font_names", {{{Alignment::kLeft, {{Style("中文字体", 24), "Zeichen"}, {Style("Кириллица", 24), "Привет"}}}}}},
  };
  return docs;
}

// Only the exact value 1 turns a missing peer into a failure.
bool Required() {
  const char* r = std::getenv("PIROL_REQUIRE_PEERS");
  return r != nullptr && std::string(r) == "1";
}

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Single-quotes a path for the shell; each quote inside becomes '\'' (close, escaped quote,
// reopen), so a'b turns into 'a'\''b'.
std::string Quote(const fs::path& p) {
  std::string q = "'";
  for (char c : p.string()) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// One entry per character that is no blank: the character and its formatting.
struct Cell {
  // One code point as its UTF-8 bytes, so a multi-byte letter compares as a single cell.
  std::string ch;
  CharStyle style;
  bool operator==(const Cell&) const = default;
};
// Flattens each paragraph into one row of cells, so runs that a peer splits or merges differently
// still compare equal as long as every visible character keeps its style and paragraph; blanks
// never count.
std::vector<std::vector<Cell>> Cells(const RichDocument& d) {
  std::vector<std::vector<Cell>> out;
  for (const RichParagraph& p : d.paragraphs) {
    std::vector<Cell> row;
    for (const TextRun& r : p.runs)
      for (std::size_t pos = 0; pos < r.text.size();) {
        const std::size_t start = pos;
        // NextCodePoint moves pos past one code point, which is the only thing advancing this
        // loop.
        NextCodePoint(r.text, pos);
        std::string ch = r.text.substr(start, pos - start);
        if (ch == " ") continue;
        CharStyle s = r.style;
        // Black set by hand and automatic colour look alike.
        if (s.hasColor && s.color == 0) s.hasColor = false;
        row.push_back({ch, s});
      }
    out.push_back(std::move(row));
  }
  return out;
}

// Drops a UTF-8 byte-order mark and every CR, then splits at LF; a last line without LF is kept
// only if it is not empty, so "a\nb\n" and "a\nb" both give two lines.
std::vector<std::string> Lines(std::string text) {
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::vector<std::string> lines;
  std::string cur;
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') {
      lines.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

// Joins the run texts of each paragraph, without formatting; these are the lines written to
// .lines.txt and expected back from the control.
std::vector<std::string> ParagraphTexts(const RichDocument& d) {
  std::vector<std::string> lines;
  for (const RichParagraph& p : d.paragraphs) {
    std::string t;
    for (const TextRun& r : p.runs) t += r.text;
    lines.push_back(t);
  }
  return lines;
}

class RichTextPeers : public ::testing::Test {
 protected:
  // Runs once before the suite: writes every document as .rtf and as one-line-per-paragraph
  // .lines.txt into a fresh temporary folder, then starts only the peers whose tests the filter
  // selects. If mkdtemp fails, dir_ stays empty, neither peer runs, and both tests go through
  // PeerRan with an empty message.
  static void SetUpTestSuite() {
    std::string tmpl = (fs::temp_directory_path() / "pirol_rich_peers_XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, hence the writable buffer.
    if (mkdtemp(tmpl.data()) == nullptr) return;
    dir_ = tmpl;
    fs::create_directories(dir_ / "lo");
    for (const PeerDoc& d : Docs()) {
      std::ofstream(dir_ / (std::string(d.name) + ".rtf"), std::ios::binary) << WriteRichText(d.doc);
      std::ofstream txt(dir_ / (std::string(d.name) + ".lines.txt"), std::ios::binary);
      for (const std::string& l : ParagraphTexts(d.doc)) txt << l << "\n";
    }
    if (Selected("LibreOfficeReadsOurFormatting")) RunLibreOffice();
    if (Selected("RichEditControlReadsOurDocumentsAndWritesOnesWeOpen")) RunControl();
  }

  static void TearDownTestSuite() {
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }

  // During SetUpTestSuite the current suite is this one; should_run reflects any filter, and a
  // name not found counts as not selected.
  static bool Selected(const char* test) {
    const ::testing::TestSuite* suite = ::testing::UnitTest::GetInstance()->current_test_suite();
    for (int i = 0; suite != nullptr && i < suite->total_test_count(); ++i) {
      const ::testing::TestInfo* t = suite->GetTestInfo(i);
      if (std::string(t->name()) == test) return t->should_run();
    }
    return false;
  }

  static void RunLibreOffice() {
    if (std::system("command -v soffice >/dev/null 2>&1") != 0) {
      officeMissing_ = "no soffice";
      return;
    }
    // The user installation lies inside dir_, so the conversion keeps its profile in the folder
    // TearDownTestSuite removes; all documents convert in one soffice run into dir_/lo, with the
    // output in lo.log.
    std::string cmd = "soffice -env:UserInstallation=file://" + (dir_ / "profile").string() +
                      " --headless --convert-to rtf --outdir " + Quote(dir_ / "lo");
    for (const PeerDoc& d : Docs()) cmd += " " + Quote(dir_ / (std::string(d.name) + ".rtf"));
    cmd += " >" + Quote(dir_ / "lo.log") + " 2>&1";
    officeStatus_ = std::system(cmd.c_str());
    // officeRan_ is set even when the status is nonzero, so the test reports that status with the
    // log instead of skipping.
    officeRan_ = true;
  }

  static void RunControl() {
    const char* peer = std::getenv("PIROL_RICHEDIT_PEER");
    const fs::path wine = "/usr/lib/wine/wine64";
    // The control needs a non-empty PIROL_RICHEDIT_PEER folder holding repeer.exe, plus wine64 at
    // its fixed path; otherwise the reason is kept for PeerRan.
    if (peer == nullptr || !*peer || !fs::exists(fs::path(peer) / "repeer.exe") || !fs::exists(wine)) {
      controlMissing_ = "no rich-edit peer (PIROL_RICHEDIT_PEER, repeer.exe, wine64)";
      return;
    }
    const fs::path work = peer;
    std::ofstream list(dir_ / "batch.txt", std::ios::binary);
    for (const PeerDoc& d : Docs()) {
      const fs::path base = dir_ / d.name;
      // Each batch line is a tab-separated verb, input and output: read turns our RTF into text
      // lines, write turns text lines into the control's RTF.
      list << "read\t" << base.string() << ".rtf\t" << base.string() << ".control.txt\n";
      if (std::string(d.name) != "unicode")  // the control writes letters outside 1252 as look-alikes
        list << "write\t" << base.string() << ".lines.txt\t" << base.string() << ".control.rtf\n";
    }
    // Closing flushes the batch file before RunRichEditBatch reads it.
    list.close();
    controlStatus_ = RunRichEditBatch(work, dir_ / "batch.txt", dir_ / "control.err");
    controlErrors_ = ReadText(dir_ / "control.err");
    controlRan_ = true;
  }

  static bool PeerRan(bool ran, const std::string& missing) {
    if (ran) return true;
    if (Required()) {
      ADD_FAILURE() << missing;
    } else {
      // GTEST_SKIP returns from the function it sits in, which must return void; the lambda gives
      // it one while PeerRan still returns bool, and the current test is still marked skipped.
      // Callers must return when this gives false.
      [&] { GTEST_SKIP() << missing; }();
    }
    return false;
  }

  // Static, so the results of the one setup reach both tests; the statuses stay -1 until a peer
  // runs.
  static inline fs::path dir_;
  static inline bool controlRan_ = false, officeRan_ = false;
  static inline int controlStatus_ = -1, officeStatus_ = -1;
  static inline std::string controlMissing_, officeMissing_, controlErrors_;
};

TEST_F(RichTextPeers, LibreOfficeReadsOurFormatting) {
  if (!PeerRan(officeRan_, officeMissing_)) return;
  EXPECT_EQ(officeStatus_, 0) << ReadText(dir_ / "lo.log");
  for (const PeerDoc& d : Docs()) {
    SCOPED_TRACE(d.name);
    const fs::path out = dir_ / "lo" / (std::string(d.name) + ".rtf");
    ASSERT_TRUE(fs::exists(out)) << ReadText(dir_ / "lo.log");
    const RichReadResult back = ReadRichText(ReadText(out));
    EXPECT_TRUE(back.complete);
    ASSERT_TRUE(back.formatted) << "LibreOffice's RTF not followed";
    RichDocument got = back.document;
    // LibreOffice ends the document with an empty paragraph of its own.
    if (got.paragraphs.size() == d.doc.paragraphs.size() + 1 && got.paragraphs.back().runs.empty())
      got.paragraphs.pop_back();
    // Text and styles are compared first; the count is then asserted so the alignment loop can
    // index both documents.
    EXPECT_EQ(Cells(got), Cells(d.doc));
    ASSERT_EQ(got.paragraphs.size(), d.doc.paragraphs.size());
    for (std::size_t p = 0; p < got.paragraphs.size(); ++p)
      EXPECT_EQ(got.paragraphs[p].align, d.doc.paragraphs[p].align) << "paragraph " << p;
  }
}

// Both directions in one test: two Wine runs on one prefix would stop each other's server.
TEST_F(RichTextPeers, RichEditControlReadsOurDocumentsAndWritesOnesWeOpen) {
  if (!PeerRan(controlRan_, controlMissing_)) return;
  EXPECT_EQ(controlStatus_, 0) << controlErrors_;
  for (const PeerDoc& d : Docs()) {
    SCOPED_TRACE(std::string(d.name) + ": ours in the control");
    const fs::path out = dir_ / (std::string(d.name) + ".control.txt");
    ASSERT_TRUE(fs::exists(out)) << controlErrors_;
    // The control's text output must hold exactly one line per paragraph, in order.
    EXPECT_EQ(Lines(ReadText(out)), ParagraphTexts(d.doc));
  }
  for (const PeerDoc& d : Docs()) {
    if (std::string(d.name) == "unicode") continue;
    SCOPED_TRACE(std::string(d.name) + ": the control's in ours");
    const fs::path rtf = dir_ / (std::string(d.name) + ".control.rtf");
    ASSERT_TRUE(fs::exists(rtf)) << controlErrors_;
    const RichReadResult r = ReadRichText(ReadText(rtf));
    EXPECT_TRUE(r.complete);
    EXPECT_TRUE(r.formatted);
    EXPECT_EQ(ParagraphTexts(r.document), ParagraphTexts(d.doc));
    // The control writes its text in one face and size, which we keep.
    ASSERT_FALSE(r.document.paragraphs.empty());
    ASSERT_FALSE(r.document.paragraphs[0].runs.empty());
    const CharStyle first = r.document.paragraphs[0].runs[0].style;
    EXPECT_FALSE(first.font.empty());
    for (const RichParagraph& p : r.document.paragraphs)
      for (const TextRun& run : p.runs) EXPECT_EQ(run.style, first);
  }
}

}  // namespace
}  // namespace pirol::rtf
