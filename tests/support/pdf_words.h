// The words of a PDF file with their boxes, as poppler's pdftotext -bbox
// finds them, and the pairs of words that overlap on a page.
#pragma once

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "support/shell.h"

namespace pirol {

struct PdfWord {
  int page = 0;  // 1-based
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points from the page's top left corner
  std::string text;
};

inline std::string UnescapeXml(std::string s) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [from, to] : entities)
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1))
      s.replace(at, std::string(from).size(), to);
  return s;
}

inline std::vector<PdfWord> PdfWords(const std::string& pdf) {
  const std::string html = Shell("pdftotext -bbox '" + pdf + "' -");
  std::vector<PdfWord> words;
  const std::regex token(
      "<page |<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>");
  int page = 0;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), token); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    if (!m[1].matched) {
      ++page;
      continue;
    }
    words.push_back({page, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), UnescapeXml(m[5])});
  }
  return words;
}

// "page 2: 'Verein' over '12'" for each pair of words of a page that lie on
// each other. A box runs from the font's ascent to its descent, so lines set
// closer than their boxes (the officials 100 dots above their roles) share a
// strip of accent and descender space; only a share of more than a third of
// the lower box's height counts as one word over another.
inline std::vector<std::string> OverlappingWords(const std::vector<PdfWord>& words) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < words.size(); ++i)
    for (std::size_t j = i + 1; j < words.size(); ++j) {
      const PdfWord& a = words[i];
      const PdfWord& b = words[j];
      if (a.page != b.page) continue;
      const double dx = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
      const double dy = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
      const double lower = std::min(a.yMax - a.yMin, b.yMax - b.yMin);
      if (dx > 0.5 && dy > std::max(0.5, lower / 3))
        out.push_back("page " + std::to_string(a.page) + ": '" + a.text + "' over '" + b.text + "'");
    }
  return out;
}

// The text of each line of one page inside a box given in printer dots (at
// 600 dpi): the words
// whose left edge lies in [left, right) and whose top lies in [top, bottom),
// a line being the words of one top, from the top of the page down, joined
// by single blanks.
inline std::vector<std::string> LinesInBox(const std::vector<PdfWord>& words, int page, double left, double right,
                                           double top, double bottom) {
  constexpr double kPointsPerDot = 72.0 / 600.0;
  std::vector<const PdfWord*> inside;
  for (const PdfWord& w : words) {
    const double x = w.xMin / kPointsPerDot, y = w.yMin / kPointsPerDot;
    if (w.page == page && x >= left && x < right && y >= top && y < bottom) inside.push_back(&w);
  }
  std::stable_sort(inside.begin(), inside.end(), [](const PdfWord* a, const PdfWord* b) {
    if (std::abs(a->yMin - b->yMin) > 1.0) return a->yMin < b->yMin;
    return a->xMin < b->xMin;
  });
  std::vector<std::string> lines;
  double lineTop = -1e9;
  for (const PdfWord* w : inside) {
    if (lines.empty() || std::abs(w->yMin - lineTop) > 1.0) {
      lines.push_back(w->text);
      lineTop = w->yMin;
    } else {
      lines.back() += " " + w->text;
    }
  }
  return lines;
}

}  // namespace pirol
