// Real documents written by word processors and rich-edit controls, and
// hand-made broken ones, against the texts another program reads from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ui/core/rtf.h"
#include "ui/core/text.h"

namespace pirol::rtf {
namespace {

namespace fs = std::filesystem;

// Says how a case's text is compared. kSame compares the line lists. kSameExcept needs equal line
// counts, equality everywhere but on the listed lines, and a difference on those. kListLabels
// takes labels off the reference lines only. kWords and kAsciiWords take labels off too and
// compare word sequences, so it doesn't matter whether table cells are split by lines or by tabs.
// kOwn ignores the reference file and compares with own.
enum class Rule {
  kSame,        // the lines are the reference
  kSameExcept,  // the lines, except those listed (the why says what differs there)
  kListLabels,  // the lines once the reference's list labels are taken off
  kWords,       // the words: the reference puts each table cell on its own line
  kAsciiWords,  // the words of ASCII letters only: the rest is in font character sets
  kOwn,         // our text as given: the reference has none or differs by our rules
};

// One corpus document. file is relative to CorpusDir, uses '/' separators, and also keys the test
// name and the coverage check. complete is checked for every rule, own is read only under kOwn,
// and exceptLines only under kSameExcept. why is shown with every failure of the case.
struct CorpusCase {
  const char* file;
  Rule rule;
  std::initializer_list<int> exceptLines;  // 1-based, kSameExcept
  const char* own;                         // kOwn
  bool complete;
  const char* why;
};

// Where the reference differs from what we read, the why says which of our rules
// gives the difference. Like the reference we decode \'xx by the current font's
// \fcharset; a why that names a character set says what the document tests.
const CorpusCase kCases[] = {
    {"adversarial/crlf_source.rtf", Rule::kSame, {}, nullptr, true, ""},
    {"adversarial/deep_nesting_100k.rtf", Rule::kSame, {}, nullptr, true, ""},
    {"adversarial/nul_bytes.rtf", Rule::kSame, {}, nullptr, true, ""},
    {"adversarial/par_in_fonttbl.rtf", Rule::kSame, {}, nullptr, true, ""},
    {"adversarial/hex_at_eof.rtf", Rule::kOwn, {}, "Straße\nK", false, "cut inside \\'"},
    {"adversarial/huge_bin.rtf", Rule::kOwn, {}, "vor dem Bild", false,
     "\\bin takes the rest of the file; the text before it stays"},
    {"adversarial/long_param.rtf", Rule::kOwn, {}, "Groß\nX\nü\nEnde", true,
     "parameters saturate; a \\u beyond 16 bits gives nothing; a negative \\uc is ignored"},
    {"adversarial/no_rtf_header.rtf", Rule::kOwn, {}, "", false, "no {\\rtf: no RTF, no text"},
    {"adversarial/truncated.rtf", Rule::kOwn, {}, "Zeile 1\nZeile 2 Müller\nZeile 3\nZeile 4 ", false,
     "the lines before the cut are kept"},
    {"adversarial/unbalanced_braces.rtf", Rule::kOwn, {}, "Eins", true,
     "the brace closing the root group ends the document"},
    {"rtfparserkit/testNegativeUnicode.rtf", Rule::kSame, {}, nullptr, true, ""},
    {"rtfparserkit/testSpecialChars.rtf", Rule::kSameExcept, {11, 12, 13}, nullptr, true,
     "\\emspace, \\enspace, \\qmspace give U+2003, U+2002, U+2005; the reference writes blanks"},
    {"rtfparserkit/testTurkishEncoding.rtf", Rule::kSame, {}, nullptr, true, ""},
    {"rtfparserkit/testUnicode.rtf", Rule::kSame, {}, nullptr, true, "font character sets 134 and 238"},
    {"rtfpipe/Issue42.rtf", Rule::kSame, {}, nullptr, true, ""},
    {"rtfpipe/Issue53.rtf", Rule::kListLabels, {}, nullptr, true,
     "list labels (\\pntext) are no text, as in a rich-edit control"},
    {"rtfpipe/List.rtf", Rule::kListLabels, {}, nullptr, true, "list labels (\\pntext)"},
    {"rtfpipe/RtfParserTest_1.rtf", Rule::kSame, {}, nullptr, true, ""},
    {"rtfpipe/RtfParserTest_4.rtf", Rule::kSame, {}, nullptr, true, "font character set 128"},
    {"rtfpipe/RtfParserTest_8.rtf", Rule::kListLabels, {}, nullptr, true,
     "Chinese in font character set 134; list labels"},
    {"rtfpipe/Test01.rtf", Rule::kSame, {}, nullptr, true, "Symbol-font letters are U+F0xx"},
    {"rtfpipe/char_upper_ranges_hex.rtf", Rule::kSame, {}, nullptr, true, ""},
    {"rtfpipe/open_office_special_char.rtf", Rule::kSame, {}, nullptr, true, ""},
    {"rtfpipe/os_x_text_edit_faces_mixed.rtf", Rule::kSame, {}, nullptr, true, ""},
    {"rtfpipe/table_simple2.rtf", Rule::kWords, {}, nullptr, true, "table: cells of a row joined by tabs"},
    {"striprtf/Speiseplan_KW_32-33_Eybl.rtf", Rule::kWords, {}, nullptr, true, "table"},
    {"striprtf/bytes.rtf", Rule::kSame, {}, nullptr, true, ""},
    {"striprtf/calcium_score.rtf", Rule::kWords, {}, nullptr, true, "nested table"},
    {"striprtf/issue_55_1.rtf", Rule::kSame, {}, nullptr, true, "font character set 222"},
    {"striprtf/line_break_textedit_mac.rtf", Rule::kSame, {}, nullptr, true, ""},
    {"striprtf/unicode.rtf", Rule::kSame, {}, nullptr, true, ""},
    {"tika/testBinControlWord.rtf", Rule::kOwn, {}, "\t\t\t ", false,
     "two groups left open; the tabs are the visible result of an object, the \\bin bytes are skipped"},
    {"tika/testRTFHexEscapeInsideWord.rtf", Rule::kSame, {}, nullptr, true, ""},
    {"tika/testRTFInvalidUnicode.rtf", Rule::kSame, {}, nullptr, true, ""},
    {"tika/testRTFListLibreOffice.rtf", Rule::kListLabels, {}, nullptr, true, "list labels"},
    {"tika/testRTFListMicrosoftWord.rtf", Rule::kListLabels, {}, nullptr, true, "list labels (\\listtext)"},
    {"tika/testRTFNewlines.rtf", Rule::kSame, {}, nullptr, true, ""},
    {"tika/testRTFRegularImages.rtf", Rule::kSame, {}, nullptr, true, ""},
    {"tika/testRTFTIKA_1713.rtf", Rule::kSame, {}, nullptr, true, ""},
    {"tika/testRTFTableCellSeparation.rtf", Rule::kWords, {}, nullptr, true, "table"},
    {"tika/testRTFUmlautSpaces.rtf", Rule::kSame, {}, nullptr, true, ""},
    {"tika/testRTFUmlautSpaces2.rtf", Rule::kSame, {}, nullptr, true, ""},
    {"tika/testRTFUnicodeUCNControlWordCharacterDoubling.rtf", Rule::kSame, {}, nullptr, true,
     "font character set 128 for the \\'xx after the fallback"},
    {"tika/testRTFWindowsCodepage1250.rtf", Rule::kSame, {}, nullptr, true, ""},
    {"tika/testRTFWithCurlyBraces.rtf", Rule::kSame, {}, nullptr, true, ""},
    {"tika/testRTFWord2010CzechCharacters.rtf", Rule::kSame, {}, nullptr, true, "font character set 238"},
    {"tika/testRTFWordPadCzechCharacters.rtf", Rule::kSame, {}, nullptr, true, "font character set 238"},
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter,
// so listings and failures show the path instead of the struct's raw bytes.
void PrintTo(const CorpusCase& c, std::ostream* os) { *os << c.file; }

// Every case path and the coverage walk are taken relative to this folder.
fs::path CorpusDir() { return fs::path(PIROL_SHARED_DIR) / "rtf-corpus"; }

// Binary mode hands the reader the bytes unchanged, CR LF and NUL included; callers check that the
// file exists first.
std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Every LF ends a line and the end of the text ends the last one, so n LFs give n + 1 lines: ""
// gives {""} and "a\n" gives {"a", ""}.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n') {
      lines.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return lines;
}

// The reference files end every line with LF.
std::vector<std::string> ReferenceLines(std::string text) {
  // Dropping the final LF lines the reference up with our text, which has no trailing line end: a
  // reference "x\n" gives {"x"}, as our "x" does.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return SplitLines(text);
}

void StripListLabels(std::vector<std::string>& lines) {
  // A label is one or more blanks at the line start, then a bullet, a number or letters followed
  // by a period or parenthesis, then one blank. Only that first match goes, so "  1. Item" becomes
  // "Item", and lines without leading blanks stay as they are.
  static const std::regex label("^ +(•|[0-9]+[.)]|[A-Za-z]+[.)]) ");
  for (std::string& l : lines) l = std::regex_replace(l, label, "", std::regex_constants::format_first_only);
}

// Word separators: the ASCII blank, tab and LF, the no-break space, U+2000 to U+200B and the
// ideographic space. A reference blank where we give, for instance, U+2003 therefore still splits
// words alike.
bool IsBlankChar(char32_t cp) {
  return cp == ' ' || cp == '\t' || cp == '\n' || cp == 0xA0 || (cp >= 0x2000 && cp <= 0x200B) || cp == 0x3000;
}

// Words are cut at blank characters and at line ends, never across lines, so "a\tb" and the two
// lines "a" and "b" give the same list. With asciiOnly, every word holding a code point from
// U+0080 up is dropped.
std::vector<std::string> Words(const std::vector<std::string>& lines, bool asciiOnly) {
  std::vector<std::string> words;
  for (const std::string& line : lines) {
    std::string word;
    bool ascii = true;
    auto flush = [&] {
      if (!word.empty() && (ascii || !asciiOnly)) words.push_back(word);
      word.clear();
      ascii = true;
    };
    for (std::size_t pos = 0; pos < line.size();) {
      const std::size_t begin = pos;
      // NextCodePoint moves pos past one code point; the bytes from begin to pos are copied as
      // they are, so a word keeps its UTF-8.
      const char32_t cp = NextCodePoint(line, pos);
      if (IsBlankChar(cp)) {
        flush();
      } else {
        if (cp >= 0x80) ascii = false;
        word.append(line, begin, pos - begin);
      }
    }
    flush();
  }
  return words;
}

class RtfCorpus : public ::testing::TestWithParam<CorpusCase> {
 protected:
  // Without the corpus folder every case is skipped, unless PIROL_REQUIRE_PEERS is exactly "1";
  // then FAIL() leaves SetUp with a failure before the skip is reached.
  void SetUp() override {
    if (!fs::is_directory(CorpusDir())) {
      const char* require = std::getenv("PIROL_REQUIRE_PEERS");
      if (require && std::string(require) == "1") FAIL() << "corpus missing: " << CorpusDir();
      GTEST_SKIP() << "corpus missing: " << CorpusDir();
    }
  }
};

TEST_P(RtfCorpus, ReadsAsTheReferenceByOurRules) {
  const CorpusCase& c = GetParam();
  SCOPED_TRACE(c.why);
  const fs::path file = CorpusDir() / c.file;
  ASSERT_TRUE(fs::exists(file)) << file;
  const ReadResult r = ReadPlainText(ReadBytes(file));
  // complete is compared before the kOwn return, so every rule checks it.
  EXPECT_EQ(r.complete, c.complete);
  if (c.rule == Rule::kOwn) {
    EXPECT_EQ(r.text, c.own);
    return;
  }
  fs::path reference = file;
  // The reference lies beside the document: dir/name.rtf has dir/name.expected.txt.
  reference.replace_extension(".expected.txt");
  ASSERT_TRUE(fs::exists(reference)) << reference;
  std::vector<std::string> want = ReferenceLines(ReadBytes(reference));
  std::vector<std::string> got = SplitLines(r.text);
  switch (c.rule) {
    case Rule::kSame:
      EXPECT_EQ(got, want);
      break;
    case Rule::kSameExcept:
      ASSERT_EQ(got.size(), want.size());
      for (std::size_t i = 0; i < want.size(); ++i) {
        // exceptLines are 1-based, hence i + 1: {11, 12, 13} names got[10] to got[12].
        const bool excepted = std::count(c.exceptLines.begin(), c.exceptLines.end(), static_cast<int>(i + 1)) > 0;
        if (excepted) {
          // A listed line that starts matching fails the test, so the list cannot outgrow the real
          // differences.
          EXPECT_NE(got[i], want[i]) << "line " << i + 1 << " is no longer a difference";
        } else {
          EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
        }
      }
      break;
    case Rule::kListLabels:
      // Labels come off the reference only; our reader gives no label text.
      StripListLabels(want);
      EXPECT_EQ(got, want);
      break;
    case Rule::kWords:
    case Rule::kAsciiWords:
      StripListLabels(want);
      EXPECT_EQ(Words(got, c.rule == Rule::kAsciiWords), Words(want, c.rule == Rule::kAsciiWords));
      // Equal word lists would also pass if both sides read as nothing, so at least one ASCII-only
      // word must come out of our text.
      EXPECT_FALSE(Words(got, true).empty());
      break;
    case Rule::kOwn:
      break;
  }
}

// Test names may hold only letters, digits and underscores. Every other byte becomes '_', and the
// copy stops where only ".rtf" is left, so "a/List.rtf" gives "a_List".
std::string CaseName(const ::testing::TestParamInfo<CorpusCase>& info) {
  std::string name;
  for (const char* p = info.param.file; *p && std::string_view(p) != ".rtf"; ++p)
    name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Files, RtfCorpus, ::testing::ValuesIn(kCases), CaseName);

// The table and the corpus must name the same .rtf files: a new document without an entry, or an
// entry whose file is gone, fails here.
TEST(RtfCorpusTable, CoversEveryDocument) {
  if (!fs::is_directory(CorpusDir())) GTEST_SKIP() << "corpus missing";
  std::set<std::string> listed;
  for (const CorpusCase& c : kCases) listed.insert(c.file);
  std::set<std::string> found;
  // Paths are made relative to the corpus and written with '/', as in kCases; reference files end
  // in .txt and are left out.
  for (const auto& e : fs::recursive_directory_iterator(CorpusDir()))
    if (e.path().extension() == ".rtf") found.insert(fs::relative(e.path(), CorpusDir()).generic_string());
  EXPECT_EQ(listed, found);
}

}  // namespace
}  // namespace pirol::rtf
