// The drawing surface of every printout: the printer canvas in the program,
// a recording canvas in tests. Coordinates are printer device units.
#pragma once

#include <string>

namespace pirol {

enum TextAlign : int { kAlignLeft = 0, kAlignCenter = 6 };

// An A4 sheet at 600 dots per inch is 4960 dots wide and 7016 dots high.
inline constexpr int kA4WidthDots = 4960;
inline constexpr int kA4HeightDots = 7016;

class WCanvas {
 public:
  virtual ~WCanvas() = default;
  virtual void StartDoc(const std::string& documentName) = 0;
  virtual void EndDoc() = 0;
  virtual void StartPage() = 0;
  virtual void EndPage() = 0;
  // A description such as "100.Arial" or "16.Arial.Bold".
  virtual void SetFont(const std::string& description) = 0;
  virtual void SetTextAlign(int align) = 0;
  // A solid black pen of the given width.
  virtual void SetPen(int width) = 0;
  virtual void TextAt(int x, int y, const std::string& text) = 0;
  // As TextAt, but nothing of the text lies beyond a box of width dots that
  // starts at the text's left edge (centred text: a box centred on x), so a
  // long name stops where the next column begins. The layouts fit a text to
  // its box by TextWidth first; the box then only guards.
  virtual void ClippedTextAt(int x, int y, int width, const std::string& text) = 0;
  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  // Measures, so that a layout can fit a text before it draws it: the
  // advance of the text in the selected font, and the height of a line in
  // the described font (from the top of the text to the bottom of its
  // descenders). A canvas that cannot measure says 0.
  virtual int TextWidth(const std::string& /*text*/) const { return 0; }
  // The advance of the text in the described font, whichever is selected.
  virtual int TextWidthIn(const std::string& /*fontDescription*/, const std::string& /*text*/) const { return 0; }
  virtual int LineHeight(const std::string& /*fontDescription*/) const { return 0; }
  // The size of the area the canvas draws on: the printable area, whose top
  // left corner is (0, 0). Nothing drawn beyond it reaches the paper.
  virtual int PrintableWidth() const { return kA4WidthDots; }
  virtual int PrintableHeight() const { return kA4HeightDots; }
  // Draws the rest of the open page scaled by factor about that corner:
  // points, text sizes, boxes and pen widths alike. Every page starts at 1.
  // A canvas whose printable area is smaller than a sheet must honour it.
  virtual void SetPageScale(double /*factor*/) {}
  // The name of a document the device refused or lost (the job could not
  // start, a page could not be added, or the job failed at its end); empty
  // while every job went through. Meaningful after EndDoc.
  virtual std::string FailedDocument() const { return {}; }
};

}  // namespace pirol
