// The printer canvas: a print job on a QPrinter at 600 dots per inch, drawn
// in printer dots from the corner of the printable area, unscaled unless a
// page is told to scale.
#pragma once

#include <memory>
#include <string>

#include <QPageRanges>

#include "ui/core/canvas.h"
#include "ui/core/recording_canvas.h"

class QFont;
class QPainter;
class QPrinter;
class QString;

namespace pirol {

class WPrinterCanvas : public WCanvas {
 public:
  static constexpr int kDotsPerInch = 600;

  // An empty canvas without a device.
  WPrinterCanvas();
  // Draws on printer (taken over). When a page range was chosen for it, only
  // the pages in the range are printed: the others are counted and dropped.
  explicit WPrinterCanvas(std::unique_ptr<QPrinter> printer);
  // Prints to a PDF file (A4, 600 dpi, no margins).
  static std::unique_ptr<WPrinterCanvas> ForPdf(const std::string& hostPath);
  // Puts the origin at the top left corner of the printable area: no page
  // margins beyond those the device cannot print on (none for a PDF file).
  static void UsePrintableArea(QPrinter& printer);
  // Ends an open page and an open document.
  ~WPrinterCanvas() override;

  // Takes over the device of another printer canvas.
  void Assign(WPrinterCanvas& other);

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
  int TextWidth(const std::string& text) const override;
  int TextWidthIn(const std::string& fontDescription, const std::string& text) const override;
  int LineHeight(const std::string& fontDescription) const override;
  // The printable area's size; that of an A4 sheet while there is no device.
  int PrintableWidth() const override;
  int PrintableHeight() const override;
  void SetPageScale(double factor) override;
  std::string FailedDocument() const override { return failedDocument_; }

  bool HasDevice() const { return printer_ != nullptr; }
  bool DocumentOpen() const { return states_.DocumentOpen(); }
  bool PageOpen() const { return states_.PageOpen(); }
  // The page in dots.
  int PageWidth() const;
  int PageHeight() const;
  // The pixel height a font description gets (screen resolution).
  int FontPixelHeight(const std::string& description) const;
  // The screen resolution fonts are sized by; 0 = the primary screen's.
  void SetScreenDpi(int dpi) { screenDpi_ = dpi; }

 private:
  void Apply(const std::vector<CanvasStates::Step>& steps);
  void SelectInto();
  // The face a description gets here, or the plain default face for "".
  QFont FontFor(const std::string& description) const;
  int ScreenDpi() const;
  void Draw(int left, int y, const QString& text);
  void Fail() { failedDocument_ = documentName_; }
  void TakeRange();
  // True while the open page is one that is printed.
  bool Drawing() const { return painter_ && states_.PageOpen() && pagePrinted_; }

  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  CanvasStates states_;
  std::string documentName_;
  std::string failedDocument_;
  bool refused_ = false;  // the device would not start this document
  QPageRanges range_;     // empty: every page
  int page_ = 0;          // 1-based number of the open page in its document
  bool pagePrinted_ = false;
  std::string font_;
  int align_ = kAlignLeft;
  int pen_ = 0;
  int screenDpi_ = 0;
};

}  // namespace pirol
