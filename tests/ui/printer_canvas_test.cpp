// The printer canvas on a PDF file: A4 at 600 dots per inch, fonts sized by
// the screen's resolution, text placed by its top edge.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <QFile>
#include <QImage>

#include <QPrinter>

#include "support/pdf_words.h"
#include "support/printer_with_margins.h"
#include "support/shell.h"
#include "ui/printer_canvas.h"
#include "ui_test_support.h"

namespace pirol::testing {
namespace {

class PrinterCanvasTest : public UiTest {};

TEST_F(PrinterCanvasTest, PdfPageIsA4In600DotsPerInch) {
  const std::string pdf = (drive_ / "druck.pdf").string();
  {
    auto canvas = WPrinterCanvas::ForPdf(pdf);
    // 210 x 297 mm at 600 dpi are 4960 x 7016 dots; a PDF page has whole
    // points (595 x 842), which leaves a few dots of difference.
    EXPECT_NEAR(canvas->PageWidth(), 4960, 3);
    EXPECT_NEAR(canvas->PageHeight(), 7016, 3);
    canvas->SetPen(10);
    canvas->StartDoc("Wertungskarten");
    canvas->StartPage();
    canvas->SetFont("100.Arial");
    canvas->TextAt(100, 300, "Runde 1 Bahn 2");
    canvas->Line(100, 500, 4600, 500);
    canvas->EndPage();
    canvas->StartPage();
    EXPECT_TRUE(canvas->PageOpen());
    canvas->SetTextAlign(kAlignCenter);
    canvas->TextAt(2480, 300, "Endergebnis Müller");
    // The end of the canvas ends the page and the document.
  }
  ASSERT_TRUE(std::filesystem::exists(pdf));
  if (Shell("command -v pdftotext").empty()) GTEST_SKIP() << "pdftotext is not installed";
  const std::string info = Shell("pdfinfo '" + pdf + "'");
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
  const std::string text = Shell("pdftotext -layout '" + pdf + "' -");
  EXPECT_NE(text.find("Runde 1 Bahn 2"), std::string::npos) << text;
  EXPECT_NE(text.find("Endergebnis Müller"), std::string::npos) << text;
}

TEST_F(PrinterCanvasTest, FontHeightDependsOnTheScreenNotOnThePrinter) {
  struct Case {
    const char* font;
    int screenDpi;
    int dots;
  };
  const Case cases[] = {{"100.Arial", 96, 133}, {"40.Arial", 96, 53}, {"100.Arial", 120, 167},
                        {"kein Font", 96, 0}};
  for (const Case& c : cases) {
    WPrinterCanvas canvas;
    canvas.SetScreenDpi(c.screenDpi);
    EXPECT_EQ(canvas.FontPixelHeight(c.font), c.dots) << c.font << " " << c.screenDpi;
  }
}

TEST_F(PrinterCanvasTest, CanvasWithoutDeviceDrawsNothingAndDoesNotCrash) {
  WPrinterCanvas canvas;
  EXPECT_FALSE(canvas.HasDevice());
  canvas.StartPage();  // outside a document: nothing
  EXPECT_FALSE(canvas.PageOpen());
  canvas.StartDoc("Kehrkarten");
  canvas.StartPage();
  canvas.TextAt(1, 1, "x");
  canvas.Line(0, 0, 1, 1);
  canvas.EndDoc();
  EXPECT_FALSE(canvas.DocumentOpen());
}

TEST_F(PrinterCanvasTest, TextPointIsTheTopLeftOrTheMiddleOfTheTopEdge) {
  // Drawn onto a PDF, rendered back is not available; draw onto a second
  // canvas per alignment and compare the inked area via pdftoppm.
  if (Shell("command -v pdftoppm").empty()) GTEST_SKIP() << "pdftoppm is not installed";
  struct Case {
    int align;
    int x;
  };
  const Case cases[] = {{kAlignLeft, 1000}, {kAlignCenter, 1000}};
  int inkLeft[2] = {0, 0}, inkTop[2] = {0, 0}, inkRight[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    const std::string pdf = (drive_ / ("a" + std::to_string(i) + ".pdf")).string();
    {
      auto canvas = WPrinterCanvas::ForPdf(pdf);
      canvas->SetScreenDpi(96);
      canvas->StartDoc("Zwischenergebnis");
      canvas->StartPage();
      canvas->SetFont("100.Arial");
      canvas->SetTextAlign(cases[i].align);
      canvas->TextAt(cases[i].x, 1000, "HHHH");
    }
    const std::string png = (drive_ / ("a" + std::to_string(i))).string();
    Shell("pdftoppm -r 60 -png -singlefile '" + pdf + "' '" + png + "'");
    QImage img(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(img.isNull());
    int left = img.width(), right = -1, top = img.height();
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qGray(img.pixel(x, y)) < 128) {
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
        }
    // Back to printer dots (60 px per inch on the image).
    inkLeft[i] = left * 10;
    inkRight[i] = right * 10;
    inkTop[i] = top * 10;
  }
  // Left: the ink starts at x; its top lies below y by no more than the
  // font's internal leading.
  EXPECT_NEAR(inkLeft[0], 1000, 40);
  EXPECT_GE(inkTop[0], 1000 - 10);
  EXPECT_LE(inkTop[0], 1000 + 60);
  // Centred: the ink is centred on x, at the same height.
  EXPECT_NEAR((inkLeft[1] + inkRight[1]) / 2, 1000, 40);
  EXPECT_NEAR(inkTop[1], inkTop[0], 10);
}

constexpr double kPointsPerDot = 72.0 / 600.0;

TEST_F(PrinterCanvasTest, ClippedTextKeepsTheWholeCharactersThatFitItsBox) {
  if (Shell("command -v pdftotext").empty()) GTEST_SKIP() << "pdftotext is not installed";
  struct Case {
    int y, align, x, width;
    std::string text;
    bool cut;
  };
  const Case cases[] = {
      {1000, kAlignLeft, 1000, 700, "Eisstockfreunde Großköllnbach-Süd", true},
      {1500, kAlignLeft, 1000, 700, "ESV Bärnau", false},
      {2000, kAlignCenter, 2500, 700, "Eisstockfreunde Großköllnbach-Süd", true},
      // A box too narrow for one character draws nothing.
      {2500, kAlignLeft, 1000, 5, "Großköllnbach", true},
  };
  const std::string pdf = (drive_ / "clip.pdf").string();
  {
    auto canvas = WPrinterCanvas::ForPdf(pdf);
    canvas->SetScreenDpi(96);
    canvas->StartDoc("Zwischenergebnis");
    canvas->StartPage();
    canvas->SetFont("60.Arial");
    for (const Case& c : cases) {
      canvas->SetTextAlign(c.align);
      canvas->ClippedTextAt(c.x, c.y, c.width, c.text);
    }
  }
  const std::vector<PdfWord> words = PdfWords(pdf);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    std::string line;
    double left = 1e9, right = -1;
    for (const PdfWord& w : words)
      if (std::abs(w.yMin / kPointsPerDot - c.y) < 40) {
        line += (line.empty() ? "" : " ") + w.text;
        left = std::min(left, w.xMin / kPointsPerDot);
        right = std::max(right, w.xMax / kPointsPerDot);
      }
    if (c.width < 10) {
      EXPECT_EQ(line, "");
      continue;
    }
    const int boxLeft = c.align == kAlignCenter ? c.x - c.width / 2 : c.x;
    if (!c.cut) {
      EXPECT_EQ(line, c.text);
      continue;
    }
    // A beginning of the text, long enough to fill most of the box.
    ASSERT_FALSE(line.empty());
    EXPECT_LT(line.size(), c.text.size());
    EXPECT_EQ(c.text.rfind(line, 0), 0u) << line;
    EXPECT_GE(left, boxLeft - 5);
    EXPECT_LE(right, boxLeft + c.width + 2);
    EXPECT_GT(right, boxLeft + c.width - 120);
  }
}

TEST_F(PrinterCanvasTest, ThickLinesMeetInClosedCorners) {
  if (Shell("command -v pdftoppm").empty()) GTEST_SKIP() << "pdftoppm is not installed";
  const std::string pdf = (drive_ / "frame.pdf").string();
  {
    auto canvas = WPrinterCanvas::ForPdf(pdf);
    canvas->SetPen(10);
    canvas->StartDoc("Kehrkarten");
    canvas->StartPage();
    canvas->Line(1000, 1000, 2000, 1000);
    canvas->Line(1000, 1000, 1000, 2000);
  }
  // 40 x 40 dots around the corner, one pixel per dot.
  const std::string png = (drive_ / "corner").string();
  Shell("pdftoppm -r 600 -x 980 -y 980 -W 40 -H 40 -gray -png -singlefile '" + pdf + "' '" + png + "'");
  QImage img(QString::fromStdString(png + ".png"));
  ASSERT_EQ(img.width(), 40);
  // The outer corner of the frame at (996, 996) is inked: no notch.
  EXPECT_LT(qGray(img.pixel(16, 16)), 100);
  // Beyond the pen's half width there is nothing.
  EXPECT_GT(qGray(img.pixel(10, 10)), 200);
}

TEST_F(PrinterCanvasTest, AJobTheDeviceRefusesNamesItsDocument) {
  struct Case {
    std::string path;
    std::string failed;
  };
  const Case cases[] = {
      {(drive_ / "kein Ordner" / "karten.pdf").string(), "Kehrkarten"},
      {(drive_ / "karten.pdf").string(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto canvas = WPrinterCanvas::ForPdf(c.path);
    canvas->StartDoc("Kehrkarten");
    canvas->StartPage();
    canvas->TextAt(100, 100, "Nr: ");
    canvas->StartPage();
    canvas->EndDoc();
    EXPECT_EQ(canvas->FailedDocument(), c.failed);
    EXPECT_EQ(std::filesystem::exists(c.path), c.failed.empty());
  }
}

TEST_F(PrinterCanvasTest, PrintableAreaPutsTheOriginAtTheCornerOfAPdfPage) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setResolution(WPrinterCanvas::kDotsPerInch);
  printer.setPageSize(QPageSize(QPageSize::A4));
  // As a print dialog's printer comes: with margins of its own.
  printer.setPageMargins(QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter);
  ASSERT_GT(printer.pageRect(QPrinter::DevicePixel).left(), 100);
  WPrinterCanvas::UsePrintableArea(printer);
  EXPECT_EQ(printer.pageRect(QPrinter::DevicePixel).topLeft(), QPointF(0, 0));
  EXPECT_NEAR(printer.width(), 4960, 3);
  EXPECT_NEAR(printer.height(), 7016, 3);
}

TEST_F(PrinterCanvasTest, APageScaleHoldsForItsPageOnly) {
  if (Shell("command -v pdftotext").empty()) GTEST_SKIP() << "pdftotext is not installed";
  const std::string pdf = (drive_ / "scaled.pdf").string();
  {
    auto canvas = WPrinterCanvas::ForPdf(pdf);
    canvas->SetScreenDpi(96);
    canvas->StartDoc("Zwischenergebnis");
    canvas->SetFont("100.Arial");
    for (const double factor : {0.5, 1.0, 0.75}) {
      canvas->StartPage();
      if (factor < 1) canvas->SetPageScale(factor);
      canvas->TextAt(2000, 4000, "Seite");
      canvas->EndPage();
    }
  }
  const std::vector<PdfWord> words = PdfWords(pdf);
  ASSERT_EQ(words.size(), 3u);
  const double height = words[1].yMax - words[1].yMin;
  // The second page starts unscaled again; the others scale the point and
  // the text's size alike.
  const double factors[] = {0.5, 1.0, 0.75};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(words[i].xMin / kPointsPerDot, 2000 * factors[i], 15);
    EXPECT_NEAR(words[i].yMin / kPointsPerDot, 4000 * factors[i], 40);
    EXPECT_NEAR(words[i].yMax - words[i].yMin, height * factors[i], 1);
  }
}

TEST_F(PrinterCanvasTest, ThePrintableAreaIsTheSheetLessThePrintersMargins) {
  struct Case {
    double margin;
    QPageLayout::Unit unit;
    int width, height;
  };
  // 4.2 mm are 99.2 dots, half an inch 300; a PDF page is A4 in whole points.
  const Case cases[] = {{0, QPageLayout::Millimeter, 4958, 7016},
                        {4.2, QPageLayout::Millimeter, 4760, 6818},
                        {0.5, QPageLayout::Inch, 4358, 6416}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.margin);
    WPrinterCanvas canvas(PdfPrinterWithMargins((drive_ / "rand.pdf").string(), c.margin, c.unit));
    EXPECT_NEAR(canvas.PrintableWidth(), c.width, 3);
    EXPECT_NEAR(canvas.PrintableHeight(), c.height, 3);
  }
  WPrinterCanvas none;
  EXPECT_EQ(none.PrintableWidth(), kA4WidthDots);
  EXPECT_EQ(none.PrintableHeight(), kA4HeightDots);
}

}  // namespace
}  // namespace pirol::testing
