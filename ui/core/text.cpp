#include "ui/core/text.h"

#include <locale.h>

#include <cfloat>
#include <cmath>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace pirol {

namespace {

// Code points of the bytes 0x80..0x9F of code page 1252; 0 where the code page has none.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Start of the numeric part after white space; the C library does the rest.
std::string NumericPrefix(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  return std::string(text.substr(i));
}

// The files and printouts always use a decimal point. Qt sets the process
// locale from the environment, and a German one would turn "%2.4f" into
// "1,2500" and make strtod stop at the point, so numbers go through "C".
locale_t NumberLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
  return c;
}

}  // namespace

std::string MiddleCut(std::string_view text, int width, const std::function<int(const std::string&)>& widthOf) {
  const std::string whole(text);
  if (widthOf(whole) <= width) return whole;
  // Byte offsets of the characters, and of the text's end.
  std::vector<std::size_t> starts;
  for (std::size_t pos = 0; pos < text.size();) {
    starts.push_back(pos);
    NextCodePoint(text, pos);
  }
  const std::size_t n = starts.size();
  starts.push_back(text.size());
  for (std::size_t kept = n; kept-- > 0;) {
    const std::size_t head = (kept + 1) / 2;
    const std::size_t tail = kept - head;
    std::string_view begin = text.substr(0, starts[head]);
    std::string_view end = text.substr(starts[n - tail]);
    while (!begin.empty() && begin.back() == ' ') begin.remove_suffix(1);
    while (!end.empty() && end.front() == ' ') end.remove_prefix(1);
    std::string cut = std::string(begin) + kEllipsis + std::string(end);
    if (widthOf(cut) <= width) return cut;
  }
  return {};
}

namespace {

// One line of a text broken into lines no wider than width.
void WrapLine(std::string_view line, int width, const std::function<int(const std::string&)>& widthOf,
              std::string& out) {
  while (!line.empty() && widthOf(std::string(line)) > width) {
    // The longest beginning that ends before a blank and fits; else as many
    // characters as fit, at least one.
    std::size_t cut = 0;
    for (std::size_t blank = line.find(' ', 1); blank != std::string_view::npos; blank = line.find(' ', blank + 1)) {
      if (line[blank - 1] == ' ') continue;
      if (widthOf(std::string(line.substr(0, blank))) > width) break;
      cut = blank;
    }
    if (cut == 0) {
      std::size_t pos = 0;
      NextCodePoint(line, pos);
      cut = pos;
      while (pos < line.size()) {
        NextCodePoint(line, pos);
        if (widthOf(std::string(line.substr(0, pos))) > width) break;
        cut = pos;
      }
    }
    out.append(line.substr(0, cut));
    line.remove_prefix(cut);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    if (line.empty()) return;
    out += '\n';
  }
  out.append(line);
}

}  // namespace

std::string WrapLines(std::string_view text, int width, const std::function<int(const std::string&)>& widthOf) {
  std::string out;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    WrapLine(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start), width,
             widthOf, out);
    if (end == std::string_view::npos) return out;
    out += '\n';
    start = end + 1;
  }
}

char32_t Cp1252ToCodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) {
    char32_t cp = kCp1252High[byte - 0x80];
    return cp != 0 ? cp : char32_t(byte);  // undefined bytes keep their C1 value
  }
  return byte;
}

int CodePointToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return int(cp);
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] == cp) return 0x80 + i;
  // The undefined bytes read as their C1 values, and are written back as such.
  if (cp >= 0x80 && cp <= 0x9F && kCp1252High[cp - 0x80] == 0) return int(cp);
  return -1;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  const auto b0 = static_cast<unsigned char>(text[pos]);
  int extra = 0;
  char32_t cp = 0;
  if (b0 < 0x80) {
    ++pos;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    ++pos;
    return Cp1252ToCodePoint(b0);
  }
  if (pos + extra >= text.size()) {
    ++pos;
    return Cp1252ToCodePoint(b0);
  }
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(text[pos + k]);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return Cp1252ToCodePoint(b0);
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return Cp1252ToCodePoint(b0);
  }
  pos += 1 + extra;
  return cp;
}

std::size_t CharCount(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < text.size(); ++n) NextCodePoint(text, pos);
  return n;
}

std::string LeftChars(std::string_view text, std::size_t n) {
  std::size_t pos = 0;
  for (std::size_t k = 0; k < n && pos < text.size(); ++k) NextCodePoint(text, pos);
  return std::string(text.substr(0, pos));
}

std::string RightChars(std::string_view text, std::size_t n) {
  const std::size_t count = CharCount(text);
  if (n >= count) return std::string(text);
  std::size_t pos = 0;
  for (std::size_t k = 0; k < count - n; ++k) NextCodePoint(text, pos);
  return std::string(text.substr(pos));
}

std::string PadRight(std::string_view text, std::size_t width) {
  std::string out(text);
  for (std::size_t n = CharCount(text); n < width; ++n) out += ' ';
  return out;
}

std::string Format(const char* format, ...) {
  const locale_t previous = NumberLocale() != locale_t(0) ? uselocale(NumberLocale()) : locale_t(0);
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  // Numbers fit the small buffer; only long texts need a second pass.
  char small[128];
  const int needed = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  std::string out;
  if (needed > 0 && static_cast<std::size_t>(needed) < sizeof small) {
    out.assign(small, static_cast<std::size_t>(needed));
  } else if (needed > 0) {
    std::vector<char> buf(static_cast<std::size_t>(needed) + 1);
    std::vsnprintf(buf.data(), buf.size(), format, args);
    out.assign(buf.data(), static_cast<std::size_t>(needed));
  }
  va_end(args);
  if (previous != locale_t(0)) uselocale(previous);
  return out;
}

namespace {

// Decimal digits of magnitude with a leading '-' when negative, blanks in
// front up to 2 characters.
std::string SignedDecimal(bool negative, unsigned long long magnitude) {
  char digits[24];
  char* end = digits + sizeof digits;
  char* p = end;
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) *--p = '-';
  std::string out;
  const std::size_t length = static_cast<std::size_t>(end - p);
  if (length < 2) out.assign(2 - length, ' ');
  out.append(p, length);
  return out;
}

}  // namespace

std::string FormatInt2(int value) {
  // Through unsigned, so that INT_MIN has a magnitude too.
  const unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(static_cast<long long>(value))
                : static_cast<unsigned long long>(value);
  return SignedDecimal(value < 0, magnitude);
}

std::string FormatFixed2_0(double value) {
  // NaN, infinities and values too wide for an integer keep printf's text.
  if (!(std::fabs(value) < 1e18)) return Format("%2.0f", value);
  // printf rounds the exact binary value in the current rounding mode (ties
  // to even by default), as nearbyint does; the sign of -0.4 or -0.0 stays.
  const double rounded = std::nearbyint(value);
  return SignedDecimal(std::signbit(value), static_cast<unsigned long long>(std::fabs(rounded)));
}

int TextToInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

double TextToReal(std::string_view text) {
  const std::string s = NumericPrefix(text);
  // strtod would also take "inf", "nan" and hex floats; only decimal forms count.
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  if (i >= s.size() || !((s[i] >= '0' && s[i] <= '9') || s[i] == '.')) return 0.0;
  if (s.compare(i, 2, "0x") == 0 || s.compare(i, 2, "0X") == 0) return 0.0;
  char* end = nullptr;
  const double v = NumberLocale() != locale_t(0) ? strtod_l(s.c_str(), &end, NumberLocale())
                                                 : std::strtod(s.c_str(), &end);
  if (end == s.c_str()) return 0.0;
  // Saturate like TextToInt: an infinity would make every sum and quotient
  // built on it meaningless.
  if (v > DBL_MAX) return DBL_MAX;
  if (v < -DBL_MAX) return -DBL_MAX;
  return v;
}

}  // namespace pirol
