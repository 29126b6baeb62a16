// Printouts through the print path onto a printer whose page layout leaves
// the margins of a laser printer: the PDF it writes holds every word of the
// same printout on a sheet without margins, and all its ink lies inside the
// printable area.
#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "output/printout_cases.h"
#include "support/offscreen_qt.h"
#include "support/pdf_words.h"
#include "support/printer_with_margins.h"
#include "support/shell.h"
#include "ui/core/dialogs.h"
#include "ui/core/scripted_dialogs.h"
#include "ui/printer_canvas.h"

namespace pirol {
namespace {

namespace fs = std::filesystem;

// A print queue on a PDF file that leaves a laser printer's margins.
class PrinterWithMargins : public PrintService {
 public:
  PrinterWithMargins(std::string pdf, double margin, QPageLayout::Unit unit)
      : pdf_(std::move(pdf)), margin_(margin), unit_(unit) {}
  bool ShowPrintDialog(const WObject*) override { return true; }
  std::unique_ptr<WCanvas> CreatePrinterCanvas() override {
    auto canvas = std::make_unique<WPrinterCanvas>(PdfPrinterWithMargins(pdf_, margin_, unit_));
    canvas->SetScreenDpi(96);
    return canvas;
  }

 private:
  std::string pdf_;
  double margin_;
  QPageLayout::Unit unit_;
};

struct MarginCase {
  const char* layout;
  double margin;
  QPageLayout::Unit unit;
  double marginPoints;
};

// The final result with both separator lines, whose dashes run nearly
// across the layout's band.
testing::PrintoutCase FinalResultWithSeparators() {
  TournamentData d = testing::FifteenTeamsRanked();
  d.printMembers = 1;
  d.membersCount = 12;
  d.promotionLine = 1;
  d.promotionCount = 3;
  d.relegationLine = 1;
  d.relegationCount = 2;
  const std::string note = "Verein 9  erhielt 12 Punkt(e)!";
  return {"FinalResultWithSeparators", [d, note](WCanvas& c) { PrintFinalResult(c, d, note); }, note};
}

class PrinterMargins : public ::testing::TestWithParam<MarginCase> {
 protected:
  static void SetUpTestSuite() { EnsureOffscreenApplication(); }
  void SetUp() override {
    if (Shell("command -v pdftotext").empty() || Shell("command -v pdftoppm").empty())
      GTEST_SKIP() << "poppler's pdftotext and pdftoppm are not installed";
    temp_ = fs::temp_directory_path() / ("pirol-margins-" + std::to_string(::getpid()));
    fs::create_directories(temp_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(temp_, ec);
  }
  // Prints the layout through the form's print dialog onto that printer.
  std::string Print(const testing::PrintoutCase& k, const std::string& file, double margin, QPageLayout::Unit unit) {
    const std::string pdf = (temp_ / file).string();
    ScriptedServices services([](const std::string& m) { ADD_FAILURE() << m; });
    PrinterWithMargins printer(pdf, margin, unit);
    PrintService* scripted = SetPrintService(&printer);
    WPrintDialog dialog;
    EXPECT_TRUE(RunPrintout(dialog, k.print));
    SetPrintService(scripted);
    return pdf;
  }
  fs::path temp_;
};

std::vector<std::string> SortedWords(const std::vector<PdfWord>& words) {
  std::vector<std::string> out;
  for (const PdfWord& w : words) out.push_back(w.text);
  std::sort(out.begin(), out.end());
  return out;
}

TEST_P(PrinterMargins, EveryWordAndAllInkLieInsideThePrintableArea) {
  const MarginCase& m = GetParam();
  std::vector<testing::PrintoutCase> cases = testing::PrintoutCases();
  cases.push_back(FinalResultWithSeparators());
  const auto k = std::find_if(cases.begin(), cases.end(), [&](const auto& c) { return c.name == m.layout; });
  ASSERT_NE(k, cases.end());
  const std::string withMargins = Print(*k, "margins.pdf", m.margin, m.unit);
  const std::string without = Print(*k, "whole.pdf", 0, QPageLayout::Millimeter);
  const std::vector<PdfWord> words = PdfWords(withMargins);
  ASSERT_FALSE(words.empty());
  EXPECT_EQ(SortedWords(words), SortedWords(PdfWords(without)));

  // A4 in whole points, as the PDF page has it.
  constexpr double kWidth = 595.0, kHeight = 842.0, kSlack = 0.5;
  const double low = m.marginPoints - kSlack, right = kWidth - m.marginPoints + kSlack,
               bottom = kHeight - m.marginPoints + kSlack;
  for (const PdfWord& w : words) {
    EXPECT_GE(w.xMin, low) << w.text << " page " << w.page;
    EXPECT_GE(w.yMin, low) << w.text << " page " << w.page;
    EXPECT_LE(w.xMax, right) << w.text << " page " << w.page;
    EXPECT_LE(w.yMax, bottom) << w.text << " page " << w.page;
  }

  // The ink of lines and texts, at 72 pixels per inch: one pixel a point.
  const std::string stem = (temp_ / "page").string();
  Shell("pdftoppm -r 72 -gray -png '" + withMargins + "' '" + stem + "'");
  int pages = 0;
  for (const auto& entry : fs::directory_iterator(temp_)) {
    if (entry.path().extension() != ".png") continue;
    ++pages;
    QImage img(QString::fromStdString(entry.path().string()));
    ASSERT_FALSE(img.isNull());
    int outside = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qGray(img.pixel(x, y)) < 160 && (x < low - 1 || y < low - 1 || x > right + 1 || y > bottom + 1))
          ++outside;
    EXPECT_EQ(outside, 0) << entry.path().filename();
  }
  EXPECT_GE(pages, 1);
}

// 4.2 mm and half an inch, in the units a page layout takes them.
INSTANTIATE_TEST_SUITE_P(
    LaserPrinters, PrinterMargins,
    ::testing::Values(
        MarginCase{"IntermediateResultFifteenTeamsDeduction", 4.2, QPageLayout::Millimeter, 4.2 * 72 / 25.4},
        MarginCase{"IntermediateResultFifteenTeamsByeOnly", 0.5, QPageLayout::Inch, 36},
        MarginCase{"TurnCards7Teams7Rounds1Byes", 4.2, QPageLayout::Millimeter, 4.2 * 72 / 25.4},
        MarginCase{"ScoreCardsFifteenTeams", 0.5, QPageLayout::Inch, 36},
        MarginCase{"FinalResultWithSeparators", 0.5, QPageLayout::Inch, 36}),
    [](const auto& info) {
      return std::string(info.param.layout) + (info.param.unit == QPageLayout::Inch ? "HalfAnInch" : "FourPointTwoMm");
    });

}  // namespace
}  // namespace pirol
