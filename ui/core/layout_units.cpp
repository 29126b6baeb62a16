/*
 * Turns dialog units and font sizes into pixels and parses font descriptions of the form points,
 * face, then style words, separated by dots. Every pixel conversion goes through MulDiv, which
 * rounds half away from zero. Face names are compared without regard to case through Lower, while
 * the parsed face and any unknown face keep the case they were written in.
 */
#include "ui/core/layout_units.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "ui/core/text.h"

namespace pirol {

namespace {

// value * num / den, rounded half away from zero.
int MulDiv(int value, int num, int den) {
  // The product is formed in long long, so value * num cannot overflow int before the division.
  const long long p = static_cast<long long>(value) * num;
  // For a negative product the rounding is done on its magnitude and the sign is put back.
  // MulDiv(-3, 6, 4) gives p = -18, then -((18 + 2) / 4) = -5, so -4.5 rounds to -5, not -4.
  const long long q = p >= 0 ? (p + den / 2) / den : -((-p + den / 2) / den);
  return static_cast<int>(q);
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string Trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return std::string(s.substr(b, e - b));
}

}  // namespace

// 7 units across give 42 / 4 = 10.5, which rounds to 11 pixels. Down, 5 units give 65 / 8 = 8.125,
// which rounds to 8.
int DialogUnitsToPixelsX(int x) { return MulDiv(x, 6, 4); }
int DialogUnitsToPixelsY(int y) { return MulDiv(y, 13, 8); }

std::optional<FontDescription> ParseFontDescription(std::string_view description) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The loop runs one step past the end so that the last part is pushed too. "16.Arial.Bold" gives
  // "16", "Arial", "Bold", and a trailing dot gives an empty last part.
  for (std::size_t i = 0; i <= description.size(); ++i) {
    if (i == description.size() || description[i] == '.') {
      parts.push_back(Trim(description.substr(start, i - start)));
      start = i + 1;
    }
  }
  if (parts.size() < 2 || parts[0].empty() || parts[1].empty()) return std::nullopt;
  // Only digits may appear, so a sign such as "-5" or "+5" is refused before TextToInt sees it.
  for (char c : parts[0])
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  FontDescription d;
  d.points = TextToInt(parts[0]);
  if (d.points <= 0 || d.points > 1000) return std::nullopt;
  d.face = parts[1];
  // A style word may repeat. Any other word, including the empty part left by a trailing dot,
  // refuses the whole description.
  for (std::size_t i = 2; i < parts.size(); ++i) {
    const std::string s = Lower(parts[i]);
    if (s == "bold") d.bold = true;
    else if (s == "italic") d.italic = true;
    else if (s == "underline") d.underline = true;
    else if (s == "strikeout") d.strikeout = true;
    else return std::nullopt;
  }
  return d;
}

std::string HostFontFace(std::string_view face) {
  const std::string f = Lower(face);
  if (f == "arial" || f == "ms sans serif" || f == "microsoft sans serif" || f == "helvetica")
    return "Liberation Sans";
  if (f == "courier new" || f == "courier") return "Liberation Mono";
  if (f == "times new roman") return "Liberation Serif";
  return std::string(face);
}

std::optional<double> AverageCharWidthOf(const FontDescription& d) {
  const std::string f = Lower(d.face);
  // At 10 pt this gives 6 * 10 / 8 = 7.5 pixels, and at 8 pt exactly 6.
  if (f == "ms sans serif" || f == "microsoft sans serif") return 6.0 * d.points / 8.0;
  return std::nullopt;
}

// 10 pt at 600 dpi gives (6000 + 36) / 72 = 83 pixels.
int FontPixelHeight(int points, int dpi) { return MulDiv(points, dpi, 72); }

}  // namespace pirol
