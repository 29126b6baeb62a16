// The factor a page is drawn with: what the page's drawing covers, measured
// as the device draws it, against a printable area of 1000 x 1000 dots. In
// "60.Arial" the recording canvas's letters are 40 dots wide and its lines
// 90 high.
#include "output/fitted_pages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "output/print_frame.h"
#include "recording_canvas.h"

namespace pirol::testing {
namespace {

const std::string k25Letters = "abcdefghijklmnopqrstuvwxy";  // 1000 dots

struct FitCase {
  const char* name;
  std::function<void(WCanvas&)> draw;
  double factor;
};

TEST(FittedPages, APageIsScaledByWhatItsDrawingCovers) {
  const FitCase cases[] = {
      {"LeftText", [](WCanvas& c) { c.TextAt(100, 0, k25Letters); }, 1000.0 / 1100},
      {"CentredText",
       [](WCanvas& c) {
         c.SetTextAlign(kAlignCenter);
         c.TextAt(800, 0, k25Letters);
       },
       1000.0 / 1300},
      {"TextCutToItsBox", [](WCanvas& c) { c.ClippedTextAt(900, 0, 400, k25Letters); }, 1000.0 / 1300},
      {"CentredTextCutToItsBox",
       [](WCanvas& c) {
         c.SetTextAlign(kAlignCenter);
         c.ClippedTextAt(1000, 0, 400, k25Letters);
       },
       1000.0 / 1200},
      {"TextInsideItsBox", [](WCanvas& c) { c.ClippedTextAt(900, 0, 2000, "ab"); }, 1.0},
      {"TextReachingBelow", [](WCanvas& c) { c.TextAt(0, 960, "a"); }, 1000.0 / 1050},
      {"TextOfAFontSelectedOnThePage",
       [](WCanvas& c) {
         c.SetFont("40.Arial");  // 53 high: letters of 26, lines of 60
         c.TextAt(0, 960, "a");
       },
       1000.0 / 1020},
      {"EmptyTextFarOut", [](WCanvas& c) { c.TextAt(5000, 5000, ""); }, 1.0},
      {"ThickLineWithItsCaps",
       [](WCanvas& c) {
         c.SetPen(10);
         c.Line(0, 0, 1000, 0);
       },
       1000.0 / 1005},
      {"ThinLineWithItsCaps",
       [](WCanvas& c) {
         c.SetPen(5);
         c.Line(0, 998, 0, 0);
       },
       1000.0 / 1001},
      {"TheDirectionThatNeedsMore",
       [](WCanvas& c) {
         c.Line(0, 0, 1249, 0);
         c.TextAt(0, 1900, "a");
       },
       1000.0 / 1990},
      {"EverythingInside",
       [](WCanvas& c) {
         c.SetPen(10);
         c.Line(5, 5, 995, 995);
         c.TextAt(0, 910, "a");
       },
       1.0},
  };
  for (const FitCase& k : cases) {
    SCOPED_TRACE(k.name);
    RecordingCanvas c;
    c.printableWidth = 1000;
    c.printableHeight = 1000;
    {
      FittedPages fitted(c);
      fitted.StartDoc(kIntermediateResultDocument);
      fitted.SetFont("60.Arial");
      fitted.StartPage();
      k.draw(fitted);
      // The next page starts unscaled.
      fitted.StartPage();
      fitted.TextAt(0, 0, "a");
      fitted.EndDoc();
    }
    EXPECT_EQ(c.pages, 2);
    EXPECT_NEAR(c.ScaleOf(1), k.factor, 1e-9);
    EXPECT_EQ(c.CountCalls("SetPageScale"), k.factor < 1 ? 1 : 0);
    EXPECT_EQ(c.ScaleOf(2), 1.0);
  }
}

// The page is handed on when it ends, in the order it was drawn, and what
// is selected between pages reaches the device at once.
TEST(FittedPages, TheDeviceGetsThePageInItsOrderWhenItEnds) {
  RecordingCanvas c;
  c.printableWidth = 500;
  FittedPages fitted(c);
  fitted.StartDoc(kTurnCardsDocument);
  fitted.SetPen(10);
  EXPECT_EQ(c.calls, (std::vector<std::string>{"StartDoc Kehrkarten", "SetPen 10"}));
  fitted.StartPage();
  fitted.SetFont("50.Arial");
  EXPECT_EQ(fitted.TextWidth("ab"), 67);  // measured in the font just selected
  fitted.TextAt(100, 100, "Nr: ");
  fitted.Line(100, 200, 1000, 200);
  EXPECT_EQ(c.calls.size(), 3u);
  fitted.EndPage();
  EXPECT_EQ(c.calls, (std::vector<std::string>{"StartDoc Kehrkarten", "SetPen 10", "StartPage", "SetPageScale",
                                               "SetFont 50.Arial", "TextAt", "Line", "EndPage"}));
  EXPECT_NEAR(c.ScaleOf(1), 500.0 / 1005, 1e-9);
  ASSERT_EQ(c.lines.size(), 1u);
  EXPECT_EQ(c.lines[0].pen, 10);
}

}  // namespace
}  // namespace pirol::testing
