// The rich-text codec: documents with each formatting feature written and
// read back, documents as other programs write them, and documents the
// reader cannot follow, which still give all their text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ui/core/rich_text.h"
#include "ui/core/rtf.h"
#include "ui/core/text.h"

namespace pirol::rtf {
namespace {

// Only face and size in half-points are set; the flags and colour keep what a default CharStyle
// holds, and the helpers below switch them on one at a time.
CharStyle Style(const std::string& font, int halfPoints) {
  CharStyle s;
  s.font = font;
  s.halfPoints = halfPoints;
  return s;
}
// Each helper takes the style by value and returns the changed copy, so they nest:
// Bold(Italic(Under(arial))).
CharStyle Bold(CharStyle s) { s.bold = true; return s; }
CharStyle Italic(CharStyle s) { s.italic = true; return s; }
CharStyle Under(CharStyle s) { s.underline = true; return s; }
CharStyle Colour(CharStyle s, std::uint32_t c) {
  s.hasColor = true;
  s.color = c;
  return s;
}

RichParagraph Para(Alignment a, std::vector<TextRun> runs) { return {a, std::move(runs)}; }

struct RoundTrip {
  const char* name;
  RichDocument doc;
};

// "empty" has no paragraphs and "one empty paragraph" has one with no runs, so the round trip must
// keep that difference; 17 half-points, that is 8.5 points, must survive as is, and red returns
// after an uncoloured run.
std::vector<RoundTrip> RoundTrips() {
  const CharStyle arial = Style("Arial", 20);
  return {
      {"empty", {}},
      {"one empty paragraph", {{Para(Alignment::kLeft, {})}}},
      {"bold italic underline",
       {{Para(Alignment::kLeft, {{arial, "normal "}, {Bold(arial), "fett"}, {arial, " "}, {Italic(arial), "kursiv"},
                                 {Under(arial), "unterstrichen"}, {Bold(Italic(Under(arial))), "alles"}})}}},
      {"faces and sizes",
       {{Para(Alignment::kLeft, {{Style("Times New Roman", 36), "Groß"}, {Style("Courier New", 17), "klein"},
                                 {Style("Arial", 20), "Arial"}})}}},
      {"colours", {{Para(Alignment::kLeft, {{Colour(arial, 0xFF0000), "rot"}, {Colour(arial, 0x0080FF), "blau"},
                                            {arial, "ohne"}, {Colour(arial, 0xFF0000), "wieder rot"}})}}},
      {"alignments and empty paragraphs",
       {{Para(Alignment::kCenter, {{arial, "Mitte"}}), Para(Alignment::kRight, {{arial, "rechts"}}),
         Para(Alignment::kLeft, {}), Para(Alignment::kJustify, {{arial, "Blocksatz"}}), Para(Alignment::kLeft, {})}}},
      {"characters outside code page 1252",
       {{Para(Alignment::kLeft, {{arial, "Łukasz Żółć Kőrösi 王 € 😀"}, {Bold(arial), "Ďurčo"}})}}},
      {"escapes and tabs", {{Para(Alignment::kLeft, {{arial, "a\\b {c} \td"}}), Para(Alignment::kLeft, {{arial, "ü"}})}}},
      {"font name with umlaut", {{Para(Alignment::kLeft, {{Style("Schrift Äöü", 24), "x"}})}}},
  };
}

TEST(RichText, WrittenDocumentsReadBackWithTheirFormatting) {
  for (const RoundTrip& c : RoundTrips()) {
    SCOPED_TRACE(c.name);
    const std::string rtf = WriteRichText(c.doc);
    const RichReadResult r = ReadRichText(rtf);
    EXPECT_TRUE(r.complete);
    EXPECT_TRUE(r.formatted);
    // The written RTF is streamed into the failure message.
    EXPECT_EQ(r.document, c.doc) << rtf;
    // The line store's reader sees the same text.
    EXPECT_EQ(ReadPlainText(rtf).text, c.doc.PlainText());
    // Only ASCII in the file.
    for (char ch : rtf) EXPECT_LT(static_cast<unsigned char>(ch), 0x80);
  }
}

TEST(RichText, ReadsFormattingAsOtherWritersPutIt) {
  // Toggles with parameters, \plain, colour 0 (automatic), group-scoped
  // formatting, a default font by \deff, \pard resetting the alignment,
  // \'xx and \uN with its fallback.
  const std::string doc =
      "{\\rtf1\\ansi\\ansicpg1252\\deff1{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}}"
      "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}"
      "\\viewkind4\\uc1\\pard\\qc\\fs28 Titel\\par\n"
      "\\pard\\fs20 a \\b fett\\b0  b {\\i kursiv} c \\cf1 rot\\cf0  d \\ul u\\ulnone  e\\par\n"
      "\\f0\\cf2 gr\\'fcn \\u8364?\\plain  plain\\par\n"
      "}";
  const RichReadResult r = ReadRichText(doc);
  ASSERT_TRUE(r.formatted);
  EXPECT_TRUE(r.complete);
  ASSERT_EQ(r.document.paragraphs.size(), 3u);
  const auto& p0 = r.document.paragraphs[0];
  EXPECT_EQ(p0.align, Alignment::kCenter);
  ASSERT_EQ(p0.runs.size(), 1u);
  EXPECT_EQ(p0.runs[0].style, Style("Arial", 28));
  const auto& p1 = r.document.paragraphs[1];
  EXPECT_EQ(p1.align, Alignment::kLeft);
  const CharStyle a20 = Style("Arial", 20);
  const std::vector<TextRun> runs1 = {{a20, "a "}, {Bold(a20), "fett"}, {a20, " b "}, {Italic(a20), "kursiv"},
                                      {a20, " c "}, {Colour(a20, 0xFF0000), "rot"}, {a20, " d "},
                                      {Under(a20), "u"}, {a20, " e"}};
  EXPECT_EQ(p1.runs, runs1);
  // \pard leaves character formatting alone, so the third paragraph keeps \fs20 under \f0, and
  // \cf2 gives 0x008000.
  const auto& p2 = r.document.paragraphs[2];
  const std::vector<TextRun> runs2 = {{Colour(Style("Times New Roman", 20), 0x008000), "grün €"},
                                      {Style("Arial", 24), " plain"}};
  EXPECT_EQ(p2.runs, runs2);
}

TEST(RichText, BytesAreReadInTheCodePageOfTheirFont) {
  // Central European and Cyrillic fonts beside the document's 1252, and a
  // multi-byte character split into two escapes.
  const std::string doc =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset238 Arial CE;}"
      "{\\f2\\fcharset204 Arial CYR;}{\\f3\\fcharset128 MS Gothic;}}"
      "\\f0 gr\\'fc\\'df {\\f1\\b \\'b9\\'9c} {\\f2\\i \\'cf\\'f0} {\\f3 \\'82\\'a0}\\par}";
  // Each \'xx is decoded in the code page of its font's \fcharset; the group ends split the text
  // into six runs, with the blanks between groups as runs 2 and 4, and the two escapes under
  // \fcharset128 form one character.
  const RichReadResult r = ReadRichText(doc);
  ASSERT_TRUE(r.formatted);
  ASSERT_EQ(r.document.paragraphs.size(), 1u);
  const auto& runs = r.document.paragraphs[0].runs;
  ASSERT_EQ(runs.size(), 6u);
  EXPECT_EQ(runs[0].text, "grüß ");
  EXPECT_EQ(runs[1].text, "ąś");
  EXPECT_TRUE(runs[1].style.bold);
  EXPECT_EQ(runs[1].style.font, "Arial CE");
  EXPECT_EQ(runs[3].text, "Пр");
  EXPECT_TRUE(runs[3].style.italic);
  EXPECT_EQ(runs[5].text, "あ");
}

TEST(RichText, FontNamesOfAnyScriptReadBack) {
  // The semicolon in one name must be written so that it does not end the font-table entry.
  const char* names[] = {"Łódź Sans", "中文字体", "Кириллица", "Ελληνικά", "Kőrösi Äß 王", "Semi;kolon Ł", "Bild 😀"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    RichDocument doc;
    doc.Append(Style(name, 24), "x");
    const std::string rtf = WriteRichText(doc);
    const RichDocument back = ReadRichText(rtf).document;
    ASSERT_EQ(back.paragraphs.size(), 1u);
    ASSERT_EQ(back.paragraphs[0].runs.size(), 1u);
    EXPECT_EQ(back.paragraphs[0].runs[0].style.font, name) << rtf;
  }
}

TEST(RichText, FontNamesAreDecodedAsTextIs) {
  // \'xx in the code page of the font's own character set (else the
  // document's), \uN with its \ucN fallback skipped.
  struct Case {
    const char* what;
    std::string table;
    std::string name;
  };
  const Case cases[] = {
      {"central european", "{\\f1\\fcharset238 \\'a3\\'f3d\\'9f Sans;}", "Łódź Sans"},
      {"cyrillic", "{\\f1\\fcharset204 \\'ca\\'e8\\'f0;}", "Кир"},
      {"chinese, double-byte", "{\\f1\\fcharset134 \\'d6\\'d0\\'ce\\'c4\\'d7\\'d6\\'cc\\'e5;}", "中文字体"},
      {"japanese, double-byte", "{\\f1\\fcharset128 \\'92\\'86\\'95\\'b6;}", "中文"},
      {"code page of the font", "{\\f1\\cpg1250 \\'a3\\'f3d\\'9f;}", "Łódź"},
      {"code page of the document", "{\\f1 \\'ca\\'e8\\'f0;}", "Кир"},
      {"unicode with fallback", "{\\f1\\fcharset0 \\u321?\\'f3d\\u378? Sans;}", "Łódź Sans"},
      {"two fallback bytes", "{\\f1\\fcharset134\\uc2 \\u20013\\'d6\\'d0\\u25991\\'ce\\'c4;}", "中文"},
      {"no fallback", "{\\f1\\uc0 \\u20013\\u25991;}", "中文"},
      {"a surrogate pair", "{\\f1 A\\u-10179?\\u-8704?;}", "A😀"},
      {"a lone high surrogate", "{\\f1 A\\u-10179? B;}", "A\uFFFD B"},
      {"panose, alternate and blanks",
       "{\\f1\\fcharset238{\\*\\panose 020b0604020202020204}{\\*\\falt Arial CE} \\'a3\\'f3d\\'9f ;}", "Łódź"},
      {"an escaped semicolon", "{\\f1\\fcharset238 \\'a3\\'3b x;}", "Ł; x"},
      {"entries without groups", "\\f0\\fcharset0 Arial;\\f1\\fcharset238 \\'a3\\'f3d\\'9f;", "Łódź"},
      {"symbol font", "{\\f1\\fcharset2 Symbol;}", "Symbol"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case becomes font 1 in a document on code page 1251, the page used by the case without
    // one of its own; the only run uses \f1, so its style carries the decoded name.
    const std::string doc = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0 Arial;}" + c.table + "}\\f1 x\\par}";
    const RichReadResult r = ReadRichText(doc);
    ASSERT_EQ(r.document.paragraphs.size(), 1u);
    ASSERT_EQ(r.document.paragraphs[0].runs.size(), 1u);
    EXPECT_EQ(r.document.paragraphs[0].runs[0].style.font, c.name);
  }
}

// LibreOffice 7.4 wrote office_font_names.rtf from office_font_names.fodt
// (soffice --headless --convert-to rtf): names in Shift-JIS under
// \fcharset128, and "Łódź Sans", which no character set it picks holds, as
// its look-alike "Aódz Sans" in \fcharset1.
TEST(RichText, ReadsTheFontNamesLibreOfficeWrote) {
  std::ifstream in(std::filesystem::path(PIROL_TEST_DATA) / "rtf" / "office_font_names.rtf", std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  const RichReadResult r = ReadRichText(ss.str());
  EXPECT_TRUE(r.complete);
  const std::pair<std::string, std::string> expected[] = {
      {"Aódz Sans", "Łódź"}, {"中文字体", "Zeichen"}, {"Кириллица", "Привет"}, {"Schrift Äöü", "Straße"}};
  ASSERT_EQ(r.document.paragraphs.size(), std::size(expected));
  for (std::size_t p = 0; p < std::size(expected); ++p) {
    SCOPED_TRACE(p);
    const auto& runs = r.document.paragraphs[p].runs;
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].style.font, expected[p].first);
    EXPECT_EQ(runs[0].text, expected[p].second);
  }
}

TEST(RichText, WhatTheReaderCannotFollowStillGivesAllItsText) {
  struct Case {
    const char* what;
    std::string doc;
    std::string text;
    bool complete;
  };
  // \cell becomes a tab and \row a line break; unknown \* destinations, \info and \pict add no
  // text; a document cut short keeps its text but is not complete.
  const Case cases[] = {
      // Another code page than 1252.
      {"code page 1251", "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 Arial;}}\\b \\'cf\\'f0\\'e8\\par}", "При", true},
      {"cut short", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\b fett\\b0 Zeile\\par zwei", "fettZeile\nzwei", false},
      {"unknown destinations", "{\\rtf1{\\*\\unbekannt x}{\\info{\\title T}}Text{\\pict 0123}\\par}", "Text", true},
      {"tables", "{\\rtf1\\trowd\\cellx100\\cellx200 A\\cell B\\cell\\row Ende\\par}", "A\tB\nEnde", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RichReadResult r = ReadRichText(c.doc);
    EXPECT_EQ(r.document.PlainText(), c.text);
    EXPECT_EQ(r.complete, c.complete);
  }
  // No RTF at all: nothing, and not complete.
  const RichReadResult none = ReadRichText("Nur Text");
  EXPECT_FALSE(none.complete);
  EXPECT_TRUE(none.document.paragraphs.empty());
}

TEST(RichText, KeepsItsFormattingWhereThePlainReaderDecodesOddly) {
  // Documents whose text needs care: both readers give the same text, and
  // the formatting stays.
  std::string manyPages = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}";
  // Ten fonts each with its own \fcharset value, the last 0, then one bold group per font with the
  // same two escaped bytes, so the text depends on every font's code page.
  const int charsets[] = {238, 204, 161, 162, 177, 178, 186, 163, 222, 0};
  // Format fills the font number and charset printf-style.
  for (int f = 0; f < 10; ++f) manyPages += Format("{\\f%d\\fcharset%d Schrift %d;}", f + 1, charsets[f], f + 1);
  manyPages += "}\\b ";
  for (int f = 0; f < 10; ++f) manyPages += Format("{\\f%d \\'e0\\'f0}", f + 1);
  manyPages += "\\par}";
  struct Case {
    const char* what;
    std::string doc;
    std::string text;  // "" where only the plain reader's text is compared
  };
  const Case cases[] = {
      {"a lone high surrogate before par", "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\b a\\u-10179?\\par b}", "a\uFFFD\nb"},
      {"a lone high surrogate before a group", "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\b a\\u-10179?{\\i b}}", "a\uFFFDb"},
      {"a code page inside a skipped group",
       "{\\rtf1\\ansi{\\*\\x \\ansicpg1251}{\\fonttbl{\\f0 Arial;}}\\b \\'cf\\par}", ""},
      {"a default font inside a skipped group",
       "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset204 Arial CYR;}}{\\*\\x \\deff1}"
       "\\b \\'cf\\par}", ""},
      {"more code pages than a few", manyPages, ""},
      {"a cell before a surrogate and a row", "{\\rtf1\\b a\\cell\\u-10179?\\row b}", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RichReadResult r = ReadRichText(c.doc);
    const ReadResult plain = ReadPlainText(c.doc);
    // The rich reader must give exactly the plain reader's text and completeness while still
    // reading formatting.
    EXPECT_TRUE(r.formatted);
    EXPECT_EQ(r.complete, plain.complete);
    EXPECT_EQ(r.document.PlainText(), plain.text);
    // An empty expected text leaves the result to the plain reader; only agreement between the
    // readers is checked.
    if (!c.text.empty()) {
      EXPECT_EQ(plain.text, c.text);
    }
    ASSERT_FALSE(r.document.paragraphs.empty());
    ASSERT_FALSE(r.document.paragraphs[0].runs.empty());
    // Each document sets \b before its first text, so the first run must be bold.
    EXPECT_TRUE(r.document.paragraphs[0].runs[0].style.bold);
  }
}

TEST(RichText, BothWritersWriteControlCharactersAsBlanks) {
  // The step jumps from 0x1F to 0x7F, so printable ASCII is skipped and only the controls below
  // 0x20, DEL and 0x80 to 0x9F are tried; tab, LF and CR are left out.
  for (char32_t cp = 1; cp < 0xA0; cp = cp == 0x1F ? 0x7F : cp + 1) {
    if (cp == '\t' || cp == '\n' || cp == '\r') continue;
    SCOPED_TRACE(static_cast<int>(cp));
    std::string text = "a";
    AppendUtf8(text, cp);
    text += "b";
    RichDocument doc;
    doc.Append(Style("Arial", 24), text);
    const std::string rich = WriteRichText(doc);
    // No \' escape in the rich output shows that the control character was not written as a byte.
    EXPECT_EQ(rich.find("\\'"), std::string::npos) << rich;
    EXPECT_EQ(ReadRichText(rich).document.PlainText(), "a b");
    // WriteDocument is the plain writer; ReadPlainText must find the same blank in its output.
    EXPECT_EQ(ReadPlainText(WriteDocument(text)).text, "a b");
  }
  // Tabs and the characters of the code page are written alike by both.
  RichDocument doc;
  doc.Append(Style("Arial", 24), "x\ty ä € \\{}");
  EXPECT_EQ(ReadRichText(WriteRichText(doc)).document.PlainText(), "x\ty ä € \\{}");
  const std::string plain = WriteDocument("x\ty ä € \\{}");
  const std::string rich = WriteRichText(doc);
  // Both writers must produce the same escapes: \tab for a tab, \'e4 and \'80 for ä and €, and a
  // backslash before \, { and }.
  EXPECT_NE(rich.find("x\\tab y \\'e4 \\'80 \\\\\\{\\}"), std::string::npos) << rich;
  EXPECT_NE(plain.find("x\\tab y \\'e4 \\'80 \\\\\\{\\}"), std::string::npos) << plain;
}

}  // namespace
}  // namespace pirol::rtf
