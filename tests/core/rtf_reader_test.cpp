/*
 * Checks the RTF reader and writer against small hand-written documents, each compared with the
 * UTF-8 text and the complete flag that ReadPlainText returns. The first table holds bodies only,
 * wrapped in kHead and a closing brace. The code-page, font and frame tables give whole documents,
 * and the frame cases include missing headers and cut input. Further tests bound nesting depth,
 * code-page switching and output size. The writer tests compare WriteDocument's exact bytes, read
 * written text back through ReadPlainText, and read files other programs wrote from the lines
 * stored beside them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "ui/core/rtf.h"
#include "ui/core/text.h"

namespace pirol::rtf {
namespace {

using namespace std::string_view_literals;

// The head selects code page 1252 and makes font 0, with character set 0, the default. Its CR LF
// reads as no text, so a case's expected text comes from the body alone.
const std::string kHead = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}}\r\n";

struct ReadCase {
  const char* name;
  std::string_view body;  // between the head and the closing brace
  std::string_view text;
};

// Body cases. Bodies holding NUL bytes use the sv suffix, so the NUL stays inside the string_view;
// a plain literal would end at it.
const ReadCase kReadCases[] = {
    // Lines
    {"par ends a line", "a\\par b", "a\nb"},
    {"the final par is dropped", "a\\par b\\par", "a\nb"},
    {"only one final par is dropped", "a\\par\\par", "a\n"},
    {"a lone par is an empty document", "\\par", ""},
    {"empty document", "", ""},
    {"the final par is dropped before formatting", "a\\par\\pard\\plain{\\b }", "a"},
    {"line breaks inside a paragraph", "a\\line b", "a\nb"},
    {"a final line break is kept", "a\\line", "a\n"},
    {"backslash LF is a paragraph mark", "X\\\nY\\\r\nZ", "X\nY\nZ"},
    {"sect and page break lines", "a\\sect b\\page c", "a\nb\nc"},
    {"cells of a row are joined by tabs", "\\trowd\\cellx10\\cellx20 a\\cell b\\cell\\row c", "a\tb\nc"},
    {"nested cells", "a\\nestcell b\\nestcell{\\*\\nesttableprops\\trowd\\nestrow}{\\nonesttables\\par}c",
     "a\tb\nc"},
    {"CR LF of the source is no text", "Wort\r\nteil\rzwei", "Wortteil" "zwei"},
    // Blanks and plain characters
    {"the blank ending a word is no text", "\\b Fett\\b0  mager", "Fett mager"},
    {"leading blanks of a line stay", "x\\par\r\n 1\\par\r\n  2", "x\n 1\n  2"},
    {"tab", "a\\tab b\\tab  c", "a\tb\t c"},
    {"literal tab", "a\tb", "a\tb"},
    {"escaped backslash and braces", "\\\\ \\{x\\}", "\\ {x}"},
    {"control symbols", "a\\~b\\-c\\_d\\:e\\|f", "a\u00A0bc\u2011def"},
    {"character words", "\\lquote x\\rquote \\ldblquote y\\rdblquote \\endash\\emdash\\bullet",
     "\u2018x\u2019\u201Cy\u201D\u2013\u2014\u2022"},
    {"unknown words and their parameters are ignored", "\\foo12 a\\bar-3 b\\baz c", "abc"},
    {"NUL bytes are skipped", "A\0B\\pa\0r D"sv, "ABr D"},
    // Code page 1252
    {"hex escapes", "M\\'fcller \\'c4\\'d6\\'dc\\'df \\'80", "Müller ÄÖÜß €"},
    {"raw bytes above 127", "M\xfcller \x80", "Müller €"},
    {"escaped CR LF NUL give nothing", "a\\'0d\\'0a\\'00b", "ab"},
    // Unicode escapes
    {"u with one fallback byte", "\\u321?ukasz K\\u337?r\\'f6si", "Łukasz Kőrösi"},
    {"negative u", "\\u-3966?", "\uF082"},
    {"surrogates are joined", "\\u-10179?\\u-8704?", "\U0001F600"},
    {"a lone high surrogate", "\\u-10179?x", "\uFFFDx"},
    {"a lone low surrogate", "\\u-8704?x", "\uFFFDx"},
    {"a high surrogate at a group end", "{\\u-10179?}x", "\uFFFDx"},
    {"uc0 has no fallback", "\\uc0\\u252 x", "üx"},
    {"uc2 skips two hex escapes", "\\uc2\\u252\\'fc\\'fcx", "üx"},
    {"uc belongs to its group", "{\\uc2\\u252 ab}\\u252 cd", "üüd"},
    {"a negative uc is ignored", "\\uc-1\\u252?x", "üx"},
    {"u out of range gives nothing", "\\u70000?a\\u-40000?b\\u12345678901234567890?c", "abc"},
    {"u0 gives nothing", "\\u0?x", "x"},
    // Destinations
    {"colour table, style sheet, info", "{\\colortbl;\\red255\\green0\\blue0;}{\\stylesheet{\\s0 Normal;}}"
     "{\\info{\\title Titel}{\\author A}}x", "x"},
    {"pictures, also with binary data", "a{\\pict\\wmetafile8 0102ff}{\\pict\\bin3 }{}}b", "ab"},
    {"ignorable destinations", "{\\*\\generator Riched20;}{\\*\\unknown text{\\b more}}x", "x"},
    {"par inside a skipped destination", "{\\*\\x a\\par b}{\\fonttbl\\par}c", "c"},
    {"list labels", "{\\pntext\\f1\\'b7\\tab}Item{\\listtext 1.\\tab}Zwei", "ItemZwei"},
    {"field result without its instruction", "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt Link}}", "Link"},
    {"upr takes the unicode part", "{\\upr{[G]}{\\*\\ud{[\\u915?]}}}", "[\u0393]"},
    {"headers and footnotes", "{\\header Kopf}a{\\footnote Fuss}b", "ab"},
    {"text after a skipped group of the same group", "{\\b {\\*\\bkmkstart x}fett}", "fett"},
};

TEST(RtfReader, ReadsThePlainTextOfADocument) {
  for (const ReadCase& c : kReadCases) {
    SCOPED_TRACE(c.name);
    // std::string(c.body) copies by length and keeps embedded NULs. The closing brace is always
    // added, so every case must read as complete.
    const ReadResult r = ReadPlainText(kHead + std::string(c.body) + "}");
    EXPECT_EQ(r.text, c.text);
    EXPECT_TRUE(r.complete);
  }
}

struct CodePageCase {
  const char* name;
  std::string_view doc;
  std::string_view text;
};

// Whole documents without a font table, so escapes and raw high bytes decode in the code page that
// \ansicpg names, or in 1252 when none or an unknown one is given. Only the text is compared.
const CodePageCase kCodePageCases[] = {
    {"1250", "{\\rtf1\\ansi\\ansicpg1250 za\\'bf\\'f3\\'b3\\'e6 \\'b9\\'9c}", "zażółć ąś"},
    {"1251 raw bytes", "{\\rtf1\\ansi\\ansicpg1251 \xcf\xf0\xe8}", "При"},
    {"1254", "{\\rtf1\\ansi\\ansicpg1254 \\'fe\\'f0}", "şğ"},
    {"Mac Roman", "{\\rtf1\\mac\\ansicpg10000 \\'8a\\'9a}", "äö"},
    {"UTF-8", "{\\rtf1\\ansi\\ansicpg65001 \\'c3\\'a4\xc3\xb6}", "äö"},
    {"ill-formed UTF-8 gives U+FFFD", "{\\rtf1\\ansi\\ansicpg65001 \\'f7\\'bf\\'bf\\'bfx\\'ed\\'a0\\'80}",
     "\uFFFD\uFFFD\uFFFD\uFFFDx\uFFFD\uFFFD\uFFFD"},
    {"Shift-JIS pairs", "{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0\\'83A}", "あア"},
    {"a cut pair", "{\\rtf1\\ansi\\ansicpg932 \\'82}x", "\uFFFD"},
    {"unknown code page reads as 1252", "{\\rtf1\\ansi\\ansicpg99999 \\'e4}", "ä"},
    {"no ansicpg is 1252", "{\\rtf1\\ansi \\'e4}", "ä"},
    {"u is the same in every code page", "{\\rtf1\\ansi\\ansicpg1251 \\u252?}", "ü"},
};

TEST(RtfReader, DecodesBytesInTheDocumentsCodePage) {
  for (const CodePageCase& c : kCodePageCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadPlainText(c.doc).text, c.text);
  }
}

// A document in the code page of the Western fonts whose first font holds
// another character set, as a word processor writes it.
std::string FontDoc(const std::string& charset, const std::string& body, const std::string& cpg = "1252") {
  // Font 0 gets the given set and is both the default (\deff0) and the current font (\f0 before
  // the body). Font 1 has set 0 and font 2 has no \fcharset, so a body reaches the other two kinds
  // through \f1 and \f2.
  return "{\\rtf1\\ansi\\ansicpg" + cpg + "\\deff0{\\fonttbl{\\f0\\fnil\\fcharset" + charset +
         " Arial;}{\\f1\\fswiss\\fcharset0 Arial;}{\\f2\\fnil Courier;}}\\f0 " + body + "}";
}

TEST(RtfReader, DecodesBytesInTheFontsCharacterSet) {
  // doc is a std::string because FontDoc builds it at run time.
  struct Case {
    const char* name;
    std::string doc;
    std::string_view text;
  };
  const Case cases[] = {
      {"238 Central European", FontDoc("238", "\\'a3ukasz \\'8aafa\\'f8\\'edk \\'c8l\\'e1nek"), "Łukasz Šafařík Článek"},
      {"238 raw bytes", FontDoc("238", "\xa3\x8a\xf8"), "ŁŠř"},
      {"204 Cyrillic", FontDoc("204", "\\'cf\\'f0\\'e8"), "При"},
      {"161 Greek", FontDoc("161", "\\'e1\\'e2"), "αβ"},
      {"162 Turkish", FontDoc("162", "\\'fd\\'f0"), "ığ"},
      {"177 Hebrew", FontDoc("177", "\\'e0"), "א"},
      {"178 Arabic", FontDoc("178", "\\'c7"), "ا"},
      {"186 Baltic", FontDoc("186", "\\'e0\\'f0"), "ąš"},
      {"0 is 1252 whatever the document's code page", FontDoc("0", "\\'a5", "1250"), "¥"},
      {"1 is the system's code page", FontDoc("1", "\\'a5", "1250"), "¥"},
      {"an unknown set is the document's code page", FontDoc("99", "\\'a5", "1250"), "Ą"},
      {"a font without a set is the document's code page", FontDoc("238", "\\f2\\'a5", "1250"), "Ą"},
      {"2 symbol", FontDoc("2", "a\\'b7"), "\uF061\uF0B7"},
      {"128 Shift-JIS pairs", FontDoc("128", "\\'82\\'a0\\'83A"), "あア"},
      {"134 GB2312", FontDoc("134", "\\'d6\\'d0"), "中"},
      {"136 Big5", FontDoc("136", "\\'a4\\'a4"), "中"},
      {"129 Hangul", FontDoc("129", "\\'b0\\'a1"), "가"},
      {"the font belongs to its group", FontDoc("0", "\\'c8{\\f0\\f1\\'c8}{\\f2\\'c8}\\'c8", "1250"), "ÈÈČÈ"},
      {"a group returns to the font before it", FontDoc("238", "\\'c8{\\f1 \\'c8}\\'c8"), "ČÈČ"},
      {"plain returns to the default font", FontDoc("238", "\\f1\\'c8\\plain\\'c8"), "ÈČ"},
      {"deff names the default font",
       "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0\\fcharset0 A;}{\\f1\\fcharset204 B;}}\\'c0\\f0\\'c0}", "АÀ"},
      {"cpg of a font without a set", "{\\rtf1\\ansi{\\fonttbl{\\f0\\cpg1251 A;}}\\f0\\'c0}", "А"},
      {"font table entries in braces or not",
       "{\\rtf1\\ansi{\\fonttbl\\f0\\fcharset238 A;\\f1\\fcharset204 B;}\\f0\\'c8\\f1\\'c8}", "ČИ"},
      {"the font table's own text is no text",
       "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset238{\\*\\panose 020b}{\\*\\falt X}Arial CE;}}\\f0 x}", "x"},
      {"an unknown font is the document's code page", FontDoc("238", "\\f7\\'c8", "1251"), "И"},
      {"u is the same in every font", FontDoc("238", "\\u252?"), "ü"},
      {"Shift-JIS then a single-byte font", FontDoc("128", "\\'82\\'a0\\f1\\'e4"), "あä"},
  };
  // Unlike the code-page table, each font case must also read as complete.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadResult r = ReadPlainText(c.doc);
    EXPECT_EQ(r.text, c.text);
    EXPECT_TRUE(r.complete);
  }
}

// Switches the document's code page 2000 times; every escape must still decode in the page in
// force.
TEST(RtfReader, ManyCodePagesInOneDocumentStayCheap) {
  std::string doc = "{\\rtf1\\ansi";
  // i % 60 cycles through code pages 1250 to 1309, each named about 33 times, and each switch is
  // followed by one escaped byte.
  for (int i = 0; i < 2000; ++i) doc += "\\ansicpg" + std::to_string(1250 + i % 60) + " \\'e4";
  doc += "}";
  const ReadResult r = ReadPlainText(doc);
  EXPECT_TRUE(r.complete);
  // One character per escape, whatever page is current: 2000 in all.
  EXPECT_EQ(CharCount(r.text), 2000u);
}

struct FrameCase {
  const char* name;
  std::string_view doc;
  std::string_view text;
  bool complete;
};

// These documents are used as given, without kHead. complete is false for input without a {\rtf
// start or cut before the root group closes, and text after the root group is ignored.
const FrameCase kFrameCases[] = {
    {"no RTF at all", "Kein RTF\nZeile 2\n", "", false},
    {"a group without rtf", "{\\ansi Kein Kopf\\par}", "", false},
    {"empty file", "", "", false},
    {"leading blanks and a byte-order mark", "\xEF\xBB\xBF\r\n {\\rtf1 x}", "x", true},
    {"cut after a paragraph", "{\\rtf1\\ansi a\\par b", "a\nb", false},
    {"cut inside a group", "{\\rtf1\\ansi a\\par {\\b b\\par c", "a\nb\nc", false},
    {"cut inside a hex escape", "{\\rtf1\\ansi Stra\\'dfe\\par K\\'f", "Straße\nK", false},
    {"cut after a backslash", "{\\rtf1\\ansi a\\", "a", false},
    {"bin beyond the end", "{\\rtf1\\ansi vor{\\pict\\bin99999999999 \x01\x02}}\\par nach}", "vor", false},
    {"what follows the root group is ignored", "{\\rtf1\\ansi Eins\\par}Zwei\\par}}{\\i Drei", "Eins", true},
    {"NUL bytes after the root group", "{\\rtf1 x}\0\0"sv, "x", true},
};

TEST(RtfReader, ReadsDocumentsUpToTheirEnd) {
  for (const FrameCase& c : kFrameCases) {
    SCOPED_TRACE(c.name);
    const ReadResult r = ReadPlainText(c.doc);
    EXPECT_EQ(r.text, c.text);
    EXPECT_EQ(r.complete, c.complete);
  }
}

TEST(RtfReader, TakesDeepNestingWithoutRecursion) {
  const std::size_t depth = 1'000'000;
  // A million groups open after "a" and close after "b"; the empty nesting adds nothing, so the
  // text is "abc".
  const std::string closed = "{\\rtf1 a" + std::string(depth, '{') + "b" + std::string(depth, '}') + "c}";
  ReadResult r = ReadPlainText(closed);
  EXPECT_EQ(r.text, "abc");
  EXPECT_TRUE(r.complete);
  // Alternating states cannot share stack entries.
  std::string mixed = "{\\rtf1 ";
  for (std::size_t i = 0; i < depth / 4; ++i) mixed += i % 2 ? "{\\uc2" : "{\\uc1";
  mixed += "x";
  r = ReadPlainText(mixed);
  EXPECT_EQ(r.text, "x");
  EXPECT_FALSE(r.complete);
}

TEST(RtfReader, OutputStaysWithinASmallMultipleOfTheInput) {
  // The densest inputs: raw high bytes (three UTF-8 bytes each) and short \u escapes.
  const std::string dense[] = {
      "{\\rtf1 " + std::string(3000, '\x80') + "}",
      "{\\rtf1\\uc0" + [] { std::string s; for (int i = 0; i < 1000; ++i) s += "\\u-1"; return s; }() + "}",
      "{\\rtf1\\ansicpg65001 " + std::string(3000, '\xff') + "}",
  };
  // Each dense document must give some text, and at most four output bytes per input byte.
  for (const std::string& doc : dense) {
    const ReadResult r = ReadPlainText(doc);
    EXPECT_GT(r.text.size(), 0u);
    EXPECT_LE(r.text.size(), 4 * doc.size());
  }
}

// ---------------------------------------------------------------------------
// Writer

const std::string kWrittenHead = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n";

// Each LF becomes \par with CR LF, and one more \par always follows, so two lines give three marks
// and "" gives one. The reader drops one final mark, which makes the two agree.
TEST(RtfWriter, WritesTheMinimalDocument) {
  EXPECT_EQ(WriteDocument("Müller\n 1\n"),
            kWrittenHead + "M\\'fcller\\par\r\n 1\\par\r\n\\par\r\n}");
  EXPECT_EQ(WriteDocument(""), kWrittenHead + "\\par\r\n}");
}

struct EscapeCase {
  std::string_view text;
  std::string_view written;
};

const EscapeCase kEscapeCases[] = {
    {"a\\b", "a\\\\b"},
    {"{x}", "\\{x\\}"},
    {"a\tb", "a\\tab b"},
    {"\t 1", "\\tab  1"},
    {"äöüÄÖÜß", "\\'e4\\'f6\\'fc\\'c4\\'d6\\'dc\\'df"},
    {"€Š", "\\'80\\'8a"},
    {"Łő", "\\u321?\\u337?"},
    {"一", "\\u19968?"},
    {"\uFFFD", "\\u-3?"},
    {"\U0001F600", "\\u-10179?\\u-8704?"},
    {"a\rb", "ab"},
    // Other readers drop control characters or end a line at them.
    {"\x01", " "},
    {std::string_view("a\0b", 3), "a b"},
    {"a\x1F\x7F\x0B\x0C", "a    "},
    {"\u0085\u009F", "  "},
};

TEST(RtfWriter, EscapesWhatIsNoPlainText) {
  for (const EscapeCase& c : kEscapeCases) {
    SCOPED_TRACE(std::string(c.text));
    // Each text is written as the body between the head and the final \par.
    EXPECT_EQ(WriteDocument(c.text), kWrittenHead + std::string(c.written) + "\\par\r\n}");
  }
}

// Every text the writer is given reads back as the same text.
TEST(RtfWriter, WrittenTextReadsBackUnchanged) {
  // Every byte from 0x20 up whose 1252 code point is no control character. Control characters are
  // left out because the writer turns them into blanks, which would not read back unchanged.
  std::string every1252;
  for (int b = 0x20; b < 0x100; ++b)
    if (!IsControlChar(Cp1252ToCodePoint(static_cast<unsigned char>(b))))
      AppendUtf8(every1252, Cp1252ToCodePoint(static_cast<unsigned char>(b)));
  const std::string texts[] = {
      "", "\n", "\n\n", "a", "a\n", " 1\n 0\n", "Müller\nÄußere Straße\n",
      "EC Höß {Bad} \\Tölz\\\n", std::string(100, 'x') + "\n" + std::string(100, 'y'),
      "\tTab\t\n", "Kőrösi Łukasz 一 \U0001F600\n", every1252,
      "\\par \\'e4 {\\b x}\n",
  };
  for (const std::string& t : texts) {
    SCOPED_TRACE(t);
    const ReadResult r = ReadPlainText(WriteDocument(t));
    EXPECT_EQ(r.text, t);
    EXPECT_TRUE(r.complete);
  }
}

// Files written by a rich-edit control (Wine's) and by LibreOffice from the
// UTF-8 lines beside them: the lines come back unchanged.
TEST(RtfReader, ReadsTheLinesOtherProgramsWrote) {
  // Each fixture pairs name.rtf with name.lines.txt under PIROL_TEST_DATA/rtf, where each UTF-8
  // line ends in LF.
  const char* fixtures[] = {"control_header", "control_teams", "office_teams"};
  auto slurp = [](const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  };
  const std::filesystem::path dir = std::filesystem::path(PIROL_TEST_DATA) / "rtf";
  for (const char* name : fixtures) {
    SCOPED_TRACE(name);
    std::string lines = slurp(dir / (std::string(name) + ".lines.txt"));
    // Non-empty, so pop_back has a byte to remove; the last LF goes because the reader drops the
    // final paragraph mark.
    ASSERT_FALSE(lines.empty());
    lines.pop_back();  // the last line's LF
    const ReadResult r = ReadPlainText(slurp(dir / (std::string(name) + ".rtf")));
    EXPECT_EQ(r.text, lines);
    EXPECT_TRUE(r.complete);
  }
}

}  // namespace
}  // namespace pirol::rtf
