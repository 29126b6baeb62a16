// Text helpers shared by every layer. Text is UTF-8 throughout; every count
// here is in characters (code points), so an umlaut counts once.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace pirol {

// Number of characters of a UTF-8 text. A byte that does not start a valid
// sequence counts as one character of its own.
std::size_t CharCount(std::string_view text);

// The first / last n characters (the whole text when it is shorter).
std::string LeftChars(std::string_view text, std::size_t n);
std::string RightChars(std::string_view text, std::size_t n);

// The text filled with blanks up to width characters; longer texts stay whole.
std::string PadRight(std::string_view text, std::size_t width);

// The ellipsis that stands for the characters a cut takes out.
inline constexpr char kEllipsis[] = "\u2026";

// The text as it fits into width, measured by widthOf: whole when it fits,
// else its beginning and its end at whole characters with the ellipsis
// between them (blanks beside the ellipsis dropped), as many characters as
// fit, the beginning one longer when they cannot be even; an end such as
// " II" or a marker thus stays. Only the ellipsis when no character fits
// beside it, and empty when not even that fits.
std::string MiddleCut(std::string_view text, int width, const std::function<int(const std::string&)>& widthOf);

// The text with each of its lines that is wider than width, measured by
// widthOf, broken at blanks into lines that fit; a word wider than width is
// broken between characters. A line that fits stays as it is, and so do the
// text's own line breaks ("\n"). The blanks at a new break are dropped.
std::string WrapLines(std::string_view text, int width, const std::function<int(const std::string&)>& widthOf);

// printf-style formatting without a length limit ("%2d", "%2.0f", "%2.4f", "%3d", "%d").
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Format("%2d", value) and Format("%2.0f", value) without printf: the data
// files write these two for every value, and a printf call with its locale
// switch costs more than the rest of the write. Same text for every value.
std::string FormatInt2(int value);
std::string FormatFixed2_0(double value);

// Text to integer: leading white space skipped, one optional sign, decimal
// digits up to the first other character; no digits gives 0. A value beyond
// the int range saturates at INT_MIN / INT_MAX.
int TextToInt(std::string_view text);

// Text to real: the same with a decimal point and an exponent; anything not
// numeric gives 0.0, a value beyond the double range saturates at +-DBL_MAX.
// Format and TextToReal use a decimal point whatever the process locale is.
double TextToReal(std::string_view text);

// Code page 1252 <-> UTF-8 for single characters. ToCp1252 returns -1 for a
// code point the code page cannot hold.
char32_t Cp1252ToCodePoint(unsigned char byte);
int CodePointToCp1252(char32_t cp);

// C0 and C1 control characters and DEL; the tab is one too.
inline bool IsControlChar(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

// Appends the UTF-8 form of a code point (invalid ones become U+FFFD).
void AppendUtf8(std::string& out, char32_t cp);

// Decodes one code point at text[pos] and advances pos past it; a byte that
// starts no valid sequence is taken alone, by its code-page-1252 meaning.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

}  // namespace pirol
