// Pages that lose nothing to a printer's margins. A layout draws in dots from
// the corner of the printable area and needs about 4600 x 7000 of them; a
// printer that leaves wider margins has less. Each page is kept until it
// ends, and a page that reaches beyond the printable area is then drawn
// scaled down as a whole, by one factor, so that its proportions and
// positions stay. A page that fits is passed on call for call.
#pragma once

#include <string>
#include <vector>

#include "ui/core/canvas.h"

namespace pirol {

// The right and bottom edges of what a page draws, in the layout's dots.
struct PageExtent {
  int right = 0;
  int bottom = 0;
  void Cover(int r, int b);
};

// The factor a page of that extent is drawn with: 1 when it fits the
// printable area, else the largest that brings it inside in both directions.
double FitFactor(const PageExtent& extent, int printableWidth, int printableHeight);

class FittedPages : public WCanvas {
 public:
  // Draws on device (not owned), which must outlive this canvas.
  explicit FittedPages(WCanvas& device);
  // Draws a page that is still open.
  ~FittedPages() override;
  FittedPages(const FittedPages&) = delete;
  FittedPages& operator=(const FittedPages&) = delete;

  void StartDoc(const std::string& documentName) override;
  void EndDoc() override;
  void StartPage() override;
  void EndPage() override;
  void SetFont(const std::string& description) override;
  void SetTextAlign(int align) override;
  void SetPen(int width) override;
  void TextAt(int x, int y, const std::string& text) override;
  void ClippedTextAt(int x, int y, int width, const std::string& text) override;
  void Line(int x1, int y1, int x2, int y2) override;
  int TextWidth(const std::string& text) const override { return device_.TextWidthIn(font_, text); }
  int TextWidthIn(const std::string& font, const std::string& text) const override {
    return device_.TextWidthIn(font, text);
  }
  int LineHeight(const std::string& font) const override { return device_.LineHeight(font); }
  int PrintableWidth() const override { return device_.PrintableWidth(); }
  int PrintableHeight() const override { return device_.PrintableHeight(); }
  std::string FailedDocument() const override { return device_.FailedDocument(); }

 private:
  struct Step {
    enum class Kind { Font, Align, Pen, Text, ClippedText, Line } kind;
    int a = 0, b = 0, c = 0, d = 0;  // the call's numbers in its order
    std::string text;                // the font description or the text
  };
  // Passes the page kept so far on to the device.
  void Flush();
  void Keep(Step step);
  // Widens the extent by a text at (x, y) in the selected font and
  // alignment; clipWidth < 0: not clipped.
  void CoverText(int x, int y, int clipWidth, const std::string& text);

  WCanvas& device_;
  bool keeping_ = false;  // between StartPage and the end of the page
  std::vector<Step> steps_;
  PageExtent extent_;
  std::string font_;
  int align_ = kAlignLeft;
  int pen_ = 0;
};

}  // namespace pirol
