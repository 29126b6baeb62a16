// A canvas that keeps every call, and the texts and lines with the page,
// font, alignment and pen they were drawn in.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "ui/core/canvas.h"
#include "ui/core/recording_canvas.h"

namespace pirol::testing {

struct DrawnText {
  int page;  // 1-based
  int x, y;
  std::string text;
  std::string font;  // empty: the device's default font
  int align;
  int clipWidth = -1;  // the box of ClippedTextAt; -1: not clipped
  bool operator==(const DrawnText&) const = default;
};

struct DrawnLine {
  int page;
  int x1, y1, x2, y2;
  int pen;
  bool operator==(const DrawnLine&) const = default;
  auto Key() const { return std::tie(page, y1, x1, y2, x2, pen); }
  bool operator<(const DrawnLine& o) const { return Key() < o.Key(); }
};

inline void PrintTo(const DrawnText& t, std::ostream* os) {
  *os << "{p" << t.page << " " << t.x << "," << t.y << " '" << t.text << "' " << t.font << " a" << t.align;
  if (t.clipWidth >= 0) *os << " clip " << t.clipWidth;
  *os << "}";
}
inline void PrintTo(const DrawnLine& l, std::ostream* os) {
  *os << "{p" << l.page << " " << l.x1 << "," << l.y1 << "-" << l.x2 << "," << l.y2 << " pen " << l.pen << "}";
}

class RecordingCanvas : public WCanvas {
 public:
  void StartDoc(const std::string& name) override {
    calls.push_back("StartDoc " + name);
    documentName = name;
    ++documents;
  }
  void EndDoc() override { calls.push_back("EndDoc"); }
  void StartPage() override {
    calls.push_back("StartPage");
    ++pages;
  }
  void EndPage() override { calls.push_back("EndPage"); }
  void SetFont(const std::string& d) override {
    calls.push_back("SetFont " + d);
    font_ = d;
  }
  void SetTextAlign(int a) override {
    calls.push_back("SetTextAlign " + std::to_string(a));
    align_ = a;
  }
  void SetPen(int w) override {
    calls.push_back("SetPen " + std::to_string(w));
    pen_ = w;
  }
  void TextAt(int x, int y, const std::string& t) override {
    calls.push_back("TextAt");
    texts.push_back({pages, x, y, t, font_, align_});
  }
  void ClippedTextAt(int x, int y, int width, const std::string& t) override {
    calls.push_back("ClippedTextAt");
    texts.push_back({pages, x, y, t, font_, align_, width});
  }
  void Line(int x1, int y1, int x2, int y2) override {
    calls.push_back("Line");
    lines.push_back({pages, x1, y1, x2, y2, pen_});
  }
  // The recording canvases' measures (ui/core/recording_canvas.h).
  int TextWidth(const std::string& t) const override { return RecordedTextWidth(font_, t); }
  int TextWidthIn(const std::string& font, const std::string& t) const override { return RecordedTextWidth(font, t); }
  int LineHeight(const std::string& font) const override { return RecordedLineHeight(font); }
  int PrintableWidth() const override { return printableWidth; }
  int PrintableHeight() const override { return printableHeight; }
  void SetPageScale(double factor) override {
    calls.push_back("SetPageScale");
    scales[pages] = factor;
  }
  // The factor a page was drawn with.
  double ScaleOf(int page) const {
    const auto it = scales.find(page);
    return it == scales.end() ? 1.0 : it->second;
  }

  // The texts drawn at one point of one page.
  std::vector<DrawnText> TextsAt(int page, int x, int y) const {
    std::vector<DrawnText> out;
    for (const auto& t : texts)
      if (t.page == page && t.x == x && t.y == y) out.push_back(t);
    return out;
  }
  // The one text drawn at a point, or "<none>" / "<several>".
  std::string TextAtPoint(int page, int x, int y) const {
    auto found = TextsAt(page, x, y);
    if (found.empty()) return "<none>";
    if (found.size() > 1) return "<several>";
    return found[0].text;
  }
  std::vector<DrawnText> TextsOnPage(int page) const {
    std::vector<DrawnText> out;
    for (const auto& t : texts)
      if (t.page == page) out.push_back(t);
    return out;
  }
  std::vector<DrawnLine> LinesOnPage(int page) const {
    std::vector<DrawnLine> out;
    for (const auto& l : lines)
      if (l.page == page) out.push_back(l);
    return out;
  }
  // The first text drawn with this content, or null.
  const DrawnText* FindText(const std::string& text) const {
    for (const auto& t : texts)
      if (t.text == text) return &t;
    return nullptr;
  }
  int CountCalls(const std::string& call) const {
    return int(std::count(calls.begin(), calls.end(), call));
  }

  std::vector<std::string> calls;
  std::vector<DrawnText> texts;
  std::vector<DrawnLine> lines;
  std::string documentName;
  int documents = 0;
  int pages = 0;
  int printableWidth = kA4WidthDots;
  int printableHeight = kA4HeightDots;
  std::map<int, double> scales;  // by page, where one was set

 private:
  std::string font_;
  int align_ = kAlignLeft;
  int pen_ = 0;
};

// Lines in a fixed order, to compare what was drawn regardless of its order.
inline std::vector<DrawnLine> Sorted(std::vector<DrawnLine> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// A text as a layout should draw it.
struct ExpectedText {
  int x, y;
  std::string text;
  std::string font;
  int align;
  int clipWidth = -1;
};

// Each expected text is the one text drawn at its point of the page, in its
// font and alignment.
inline void ExpectTextsOnPage(const RecordingCanvas& c, int page, const std::vector<ExpectedText>& expected) {
  for (const ExpectedText& e : expected) {
    const auto found = c.TextsAt(page, e.x, e.y);
    ASSERT_EQ(found.size(), 1u) << e.text;
    EXPECT_EQ(found[0], (DrawnText{page, e.x, e.y, e.text, e.font, e.align, e.clipWidth}));
  }
}

}  // namespace pirol::testing
