/*
 * Wraps a device canvas so that each page is recorded from StartPage to its end while the right
 * and bottom edges it reaches are tracked. Flush then sets one scale on the device when the page
 * overflows the printable area and replays the recorded calls in order. Outside a page every call
 * goes straight to the device. StartDoc, EndDoc, StartPage, EndPage and the destructor all flush
 * first, so a page left open is still drawn.
 */
#include "output/fitted_pages.h"

#include <algorithm>
#include <utility>

namespace pirol {

void PageExtent::Cover(int r, int b) {
  right = std::max(right, r);
  bottom = std::max(bottom, b);
}

// Each overflowing direction gives its own ratio and the smaller one wins. For example, an extent
// of 4600 x 7000 on a printable area of 4400 x 7200 overflows only in width, so the factor is 4400
// / 4600, about 0.957. A printable size of zero or less is ignored rather than divided by.
double FitFactor(const PageExtent& extent, int printableWidth, int printableHeight) {
  double factor = 1.0;
  if (extent.right > printableWidth && printableWidth > 0)
    factor = std::min(factor, static_cast<double>(printableWidth) / extent.right);
  if (extent.bottom > printableHeight && printableHeight > 0)
    factor = std::min(factor, static_cast<double>(printableHeight) / extent.bottom);
  return factor;
}

FittedPages::FittedPages(WCanvas& device) : device_(device) {}

FittedPages::~FittedPages() { Flush(); }

void FittedPages::StartDoc(const std::string& documentName) {
  Flush();
  device_.StartDoc(documentName);
}

void FittedPages::EndDoc() {
  Flush();
  device_.EndDoc();
}

void FittedPages::StartPage() {
  Flush();
  device_.StartPage();
  keeping_ = true;
}

void FittedPages::EndPage() {
  Flush();
  device_.EndPage();
}

// keeping_ is cleared first so that calls after the page has ended pass straight through. The
// scale is set before any step is replayed, so it applies to the whole page, and it is set only
// when the page must shrink.
void FittedPages::Flush() {
  if (!keeping_) return;
  keeping_ = false;
  const double factor = FitFactor(extent_, device_.PrintableWidth(), device_.PrintableHeight());
  if (factor < 1.0) device_.SetPageScale(factor);
  for (const Step& s : steps_) {
    switch (s.kind) {
      case Step::Kind::Font: device_.SetFont(s.text); break;
      case Step::Kind::Align: device_.SetTextAlign(s.a); break;
      case Step::Kind::Pen: device_.SetPen(s.a); break;
      case Step::Kind::Text: device_.TextAt(s.a, s.b, s.text); break;
      case Step::Kind::ClippedText: device_.ClippedTextAt(s.a, s.b, s.c, s.text); break;
      case Step::Kind::Line: device_.Line(s.a, s.b, s.c, s.d); break;
    }
  }
  steps_.clear();
  // The extent is reset so that the next page's factor depends only on its own drawing.
  extent_ = PageExtent();
}

void FittedPages::Keep(Step step) { steps_.push_back(std::move(step)); }

void FittedPages::SetFont(const std::string& description) {
  // font_ is stored in both modes because TextWidth and CoverText measure with it.
  font_ = description;
  if (keeping_) Keep({Step::Kind::Font, 0, 0, 0, 0, description});
  else device_.SetFont(description);
}

void FittedPages::SetTextAlign(int align) {
  align_ = align;
  if (keeping_) Keep({Step::Kind::Align, align, 0, 0, 0, {}});
  else device_.SetTextAlign(align);
}

void FittedPages::SetPen(int width) {
  pen_ = width;
  if (keeping_) Keep({Step::Kind::Pen, width, 0, 0, 0, {}});
  else device_.SetPen(width);
}

void FittedPages::CoverText(int x, int y, int clipWidth, const std::string& text) {
  // An empty text draws nothing, so it does not widen the extent.
  if (text.empty()) return;
  int width = TextWidth(text);
  // A clipped text is cut to its box, which a centred one has around x.
  const bool cut = clipWidth >= 0 && width > clipWidth;
  if (cut) width = clipWidth;
  // A centred box reaches half its width to each side of x. For width 301 at x 2500, the left edge
  // is 2350 and the right edge is 2651.
  const int left = align_ == kAlignCenter ? x - width / 2 : x;
  extent_.Cover(left + width, y + LineHeight(font_));
}

void FittedPages::TextAt(int x, int y, const std::string& text) {
  if (!keeping_) return device_.TextAt(x, y, text);
  CoverText(x, y, -1, text);
  Keep({Step::Kind::Text, x, y, 0, 0, text});
}

void FittedPages::ClippedTextAt(int x, int y, int width, const std::string& text) {
  if (!keeping_) return device_.ClippedTextAt(x, y, width, text);
  CoverText(x, y, width, text);
  Keep({Step::Kind::ClippedText, x, y, width, 0, text});
}

void FittedPages::Line(int x1, int y1, int x2, int y2) {
  if (!keeping_) return device_.Line(x1, y1, x2, y2);
  // A pen's square caps reach half its width beyond the ends.
  const int half = (std::max(pen_, 1) + 1) / 2;
  extent_.Cover(std::max(x1, x2) + half, std::max(y1, y2) + half);
  Keep({Step::Kind::Line, x1, y1, x2, y2, {}});
}

}  // namespace pirol
