/*
 * Table-driven checks of the text helpers: character counting and cutting over UTF-8, printf-style
 * Format, the direct writers FormatInt2 and FormatFixed2_0 compared byte for byte with snprintf,
 * line wrapping to a width measured by a function the caller passes, text-to-number conversion
 * with saturation, independence from the process locale, and the CP1252 mapping. Each table row
 * runs under SCOPED_TRACE, so a failure names its input. Two tests change process-wide state, the
 * rounding mode and the locale, saving the old value first and setting it back afterwards.
 */
#include "ui/core/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cfenv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace pirol {
namespace {

// count is in characters, left3 and right3 are the first and last three characters, and pad8 is
// the text filled with blanks to eight characters.
struct CharCase {
  const char* text;
  std::size_t count;
  const char* left3;
  const char* right3;
  const char* pad8;
};

// Umlauts and ß are two bytes each and must count once.
const CharCase kCharCases[] = {
    {"", 0, "", "", "        "},
    {"ab", 2, "ab", "ab", "ab      "},
    {"Müller", 6, "Mül", "ler", "Müller  "},
    {"Größe ß", 7, "Grö", "e ß", "Größe ß "},
    {"ÄÖÜäöüß", 7, "ÄÖÜ", "öüß", "ÄÖÜäöüß "},
    {"Schützenverein Höß", 18, "Sch", "Höß", "Schützenverein Höß"},
    {"TSV n_a", 7, "TSV", "n_a", "TSV n_a "},
    {"€uro", 4, "€ur", "uro", "€uro    "},        // three-byte sequence
    {"\xC3", 1, "\xC3", "\xC3", "\xC3       "},  // a cut sequence is one character
    {"a\xFF" "b", 3, "a\xFF" "b", "a\xFF" "b", "a\xFF" "b     "},
};

TEST(Text, CharacterHelpersCountCharactersNotBytes) {
  for (const CharCase& c : kCharCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CharCount(c.text), c.count);
    EXPECT_EQ(LeftChars(c.text, 3), c.left3);
    EXPECT_EQ(RightChars(c.text, 3), c.right3);
    EXPECT_EQ(PadRight(c.text, 8), c.pad8);
    // PadRight only lengthens: at width 20 the 18-character row gets two blanks, and the same row
    // at width 8 keeps all 18 characters.
    EXPECT_EQ(CharCount(PadRight(c.text, 20)), std::max<std::size_t>(c.count, 20));
    EXPECT_EQ(LeftChars(c.text, 0), "");
    EXPECT_EQ(RightChars(c.text, 0), "");
    EXPECT_EQ(LeftChars(c.text, 100), c.text);
    EXPECT_EQ(RightChars(c.text, 100), c.text);
  }
}

struct IntFormatCase {
  const char* format;
  int value;
  const char* text;
};

// The width is a minimum: values that need more room, like 100 or -12 under %2d, come out in full.
const IntFormatCase kIntFormats[] = {
    {"%2d", 0, " 0"},   {"%2d", 5, " 5"},   {"%2d", 15, "15"}, {"%2d", 100, "100"},
    {"%2d", -1, "-1"},  {"%2d", -12, "-12"}, {"%3d", 7, "  7"}, {"%3d", 42, " 42"},
    {"%3d", 1234, "1234"}, {"%d", 0, "0"},   {"%d", 30, "30"},  {"%d", -5, "-5"},
};

TEST(Text, FormatIntegers) {
  for (const IntFormatCase& c : kIntFormats) {
    SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.value));
    EXPECT_EQ(Format(c.format, c.value), c.text);
  }
}

struct RealFormatCase {
  const char* format;
  double value;
  const char* text;
};

// "%2.0f" rounds as printf does: halfway values go to the even neighbour.
const RealFormatCase kRealFormats[] = {
    {"%2.0f", 0.0, " 0"},    {"%2.0f", 9.0, " 9"},    {"%2.0f", 23.0, "23"},
    {"%2.0f", 2.5, " 2"},    {"%2.0f", 3.5, " 4"},    {"%2.0f", 0.5, " 0"},
    {"%2.0f", 2.51, " 3"},   {"%2.0f", 13.0, "13"},   {"%2.0f", 150.0, "150"},
    {"%2.0f", -4.0, "-4"},   {"%2.4f", 1.25, "1.2500"}, {"%2.4f", 0.0, "0.0000"},
    {"%2.4f", 2.0 / 3.0, "0.6667"}, {"%2.4f", 1.23456, "1.2346"}, {"%2.4f", 100.0, "100.0000"},
};

TEST(Text, FormatReals) {
  for (const RealFormatCase& c : kRealFormats) {
    SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.value));
    EXPECT_EQ(Format(c.format, c.value), c.text);
  }
}

// The direct writers of the data files must give printf's text for every
// value; the test process runs in the "C" locale, so snprintf is the oracle.
std::string Printf(const char* format, double value) {
  // 512 bytes hold %2.0f of -DBL_MAX, which prints 309 digits and a sign.
  char buf[512];
  std::snprintf(buf, sizeof buf, format, value);
  return buf;
}
std::string Printf(const char* format, int value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, value);
  return buf;
}

TEST(Text, DirectIntegerWriterMatchesPrintf) {
  // int's extremes plus every value from -1200 to 1200, which crosses where %2d stops padding: 9
  // gives " 9", 10 gives "10", -1 gives "-1".
  std::vector<int> values = {INT_MIN, INT_MIN + 1, INT_MAX, INT_MAX - 1, 1000000, -999999};
  for (int v = -1200; v <= 1200; ++v) values.push_back(v);
  for (int v : values) {
    SCOPED_TRACE(v);
    EXPECT_EQ(FormatInt2(v), Printf("%2d", v));
  }
}

TEST(Text, DirectFixedPointWriterMatchesPrintf) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // 0.49999999999999994 is the largest double below 0.5; 4503599627370495.5 is 2^52 - 0.5, a tie
  // still representable; 9007199254740993.0 cannot be held and becomes 2^53.
  std::vector<double> values = {0.0, -0.0, 0.49999999999999994, -0.49999999999999994, 0.5000000000000001,
                                4503599627370495.5, 4503599627370497.0, 9007199254740993.0, 1e17, 9.999999999999998e17,
                                1e18, -1e18, 1.5e19, 1e300, -1e300, DBL_MAX, -DBL_MAX, DBL_MIN, -DBL_MIN,
                                DBL_TRUE_MIN, nan, -nan, inf, -inf};
  // Every quarter from -300 to 300: ties to even both ways, and -0.25 stays "-0".
  for (int k = -1200; k <= 1200; ++k) values.push_back(k / 4.0);
  // Up to k = 51 the half is exact and the tie goes to the even 2^k, e.g. k = 1 gives 2.5 and "
  // 2"; from k = 52 the sum itself already rounds to 2^k.
  for (int k = 1; k < 60; ++k) values.push_back(std::ldexp(1.0, k) + 0.5);
  for (double v : values) {
    SCOPED_TRACE(Printf("%.17g", v));
    EXPECT_EQ(FormatFixed2_0(v), Printf("%2.0f", v));
    // Format must give the same text as the direct writer for every value.
    EXPECT_EQ(FormatFixed2_0(v), Format("%2.0f", v));
  }
}

TEST(Text, DirectFixedPointWriterFollowsTheRoundingMode) {
  const int saved = std::fegetround();
  for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    ASSERT_EQ(std::fesetround(mode), 0);
    // The expected text is whatever snprintf gives under the active mode, so the writer has to
    // follow the current rounding mode rather than assume ties to even.
    for (double v : {2.5, -2.5, 0.4, -0.4, 7.75, -7.75}) {
      SCOPED_TRACE(Printf("%.17g", v) + " mode " + std::to_string(mode));
      EXPECT_EQ(FormatFixed2_0(v), Printf("%2.0f", v));
    }
  }
  std::fesetround(saved);
}

TEST(Text, FormatHasNoLengthLimit) {
  // 5000 bytes show that Format's result is not cut at a short length; the empty %s covers the
  // other end.
  const std::string longText(5000, 'x');
  EXPECT_EQ(Format("%s|%d", longText.c_str(), 7), longText + "|7");
  EXPECT_EQ(Format("%s", ""), "");
}

// From the table, integer reading stops at '.', 'e' or ',', while real reading takes decimals and
// exponents but not a comma, hex, inf or nan, and an underflowing exponent reads as 0.
struct ConversionCase {
  const char* text;
  int asInt;
  double asReal;
};

// Numbers beyond the int range saturate at INT_MAX / INT_MIN; reals beyond
// the double range at +-DBL_MAX.
const ConversionCase kConversions[] = {
    {" 7", 7, 7.0},
    {"7", 7, 7.0},
    {"7 Tore", 7, 7.0},
    {"-3", -3, -3.0},
    {"", 0, 0.0},
    {"   ", 0, 0.0},
    {"abc", 0, 0.0},
    {"12a", 12, 12.0},
    {"99999999999999999999", INT_MAX, 1e20},
    {"-99999999999999999999", INT_MIN, -1e20},
    {"2147483647", INT_MAX, 2147483647.0},
    {"2147483648", INT_MAX, 2147483648.0},
    {"-2147483648", INT_MIN, -2147483648.0},
    {"+5", 5, 5.0},
    {" -0", 0, 0.0},
    {"1e3", 1, 1000.0},
    {"3.5", 3, 3.5},
    {".5", 0, 0.5},
    {"-.25", 0, -0.25},
    {"1e", 1, 1.0},
    {"1,5", 1, 1.0},
    {"- 5", 0, 0.0},
    {"+-5", 0, 0.0},
    {"\t 100", 100, 100.0},
    {"0x1A", 0, 0.0},
    {"inf", 0, 0.0},
    {"nan", 0, 0.0},
    {"1e999", 1, DBL_MAX},
    {"-1e999", -1, -DBL_MAX},
    {"1e-999", 1, 0.0},
};

TEST(Text, WrapLinesBreaksOnlyLinesThatAreTooWide) {
  // Measured in characters: a width of 10 holds ten.
  const auto chars = [](const std::string& t) { return static_cast<int>(CharCount(t)); };
  struct Case {
    const char* text;
    const char* wrapped;
  };
  const Case cases[] = {
      {"", ""},
      {"kurz", "kurz"},
      {"genau zehn", "genau zehn"},
      // The text's own breaks stay; only the wide line breaks, at a blank.
      {"zwei Zeilen\nkurz", "zwei\nZeilen\nkurz"},
      {"a b c d e f g h i", "a b c d e\nf g h i"},
      {"eins\n\nzwei", "eins\n\nzwei"},
      // Blanks stay but where a new break falls.
      {"Text\n  machen müssen ", "Text\n  machen\nmüssen "},
      {"Größe über alles", "Größe über\nalles"},
      // A word wider than the room breaks between characters.
      {"Zwischenergebnisse", "Zwischener\ngebnisse"},
      {"ab Zwischenergebnisse", "ab\nZwischener\ngebnisse"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // For "a b c d e f g h i": "a b c d e" is nine characters, adding " f" would make eleven, so
    // the blank before f becomes the break.
    EXPECT_EQ(WrapLines(c.text, 10, chars), c.wrapped);
  }
}

TEST(Text, TextToIntAndReal) {
  for (const ConversionCase& c : kConversions) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(TextToInt(c.text), c.asInt);
    // EXPECT_DOUBLE_EQ allows a difference of up to four ULPs, so 1e20 matches the double the
    // reader produces.
    EXPECT_DOUBLE_EQ(TextToReal(c.text), c.asReal);
  }
}

// A locale with a decimal comma must not change the files' numbers.
TEST(Text, NumbersIgnoreTheProcessLocale) {
  // The returned name is copied because a later setlocale call may overwrite the buffer it points
  // to.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  bool found = false;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "de_AT.UTF-8", "fr_FR.UTF-8"}) {
    if (std::setlocale(LC_ALL, name) != nullptr) {
      found = true;
      break;
    }
  }
  if (!found) GTEST_SKIP() << "no locale with a decimal comma installed";
  // Both calls run under the comma locale, and the checks come only after the old locale is back,
  // so a failing check does not leave the locale changed.
  const std::string formatted = Format("%2.4f", 1.25);
  const double read = TextToReal("3.5");
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(formatted, "1.2500");
  EXPECT_DOUBLE_EQ(read, 3.5);
}

struct Cp1252Case {
  unsigned char byte;
  char32_t codePoint;
};

// In CP1252, bytes 0x80 to 0x9F hold printable characters such as €, „ and Ÿ, while A, ä, ß and Ä
// share their Latin-1 values.
const Cp1252Case kCp1252[] = {
    {'A', U'A'}, {0xE4, U'ä'}, {0xDF, U'ß'}, {0xC4, U'Ä'}, {0x80, U'€'}, {0x84, U'„'}, {0x9F, U'Ÿ'},
};

TEST(Text, Cp1252RoundTrip) {
  for (const Cp1252Case& c : kCp1252) {
    EXPECT_EQ(Cp1252ToCodePoint(c.byte), c.codePoint);
    EXPECT_EQ(CodePointToCp1252(c.codePoint), c.byte);
  }
  // A code point CP1252 cannot hold, like ł, maps to -1.
  EXPECT_EQ(CodePointToCp1252(U'ł'), -1);
  EXPECT_EQ(CodePointToCp1252(U'€'), 0x80);
}

}  // namespace
}  // namespace pirol
