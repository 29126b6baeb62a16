// Every layout on printers that leave margins: what a page draws lies inside
// the printable area, nothing is left out, and a page that fits is drawn as
// it always was.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "output/fitted_pages.h"
#include "printout_cases.h"

namespace pirol::testing {
namespace {

// The margins of laser printers at 600 dpi, the same on all four sides:
// 4.2 mm (99.2 dots, taken as 100) and half an inch.
struct Margins {
  const char* name;
  int dots;
};
constexpr Margins kMargins[] = {{"FourPointTwoMillimetres", 100}, {"HalfAnInch", 300}};

// A printout as the print path draws it: through the fitted pages onto a
// canvas whose printable area is that of the margins.
RecordingCanvas PrintedWith(const PrintoutCase& k, int margin) {
  RecordingCanvas c;
  c.printableWidth = kA4WidthDots - 2 * margin;
  c.printableHeight = kA4HeightDots - 2 * margin;
  {
    FittedPages fitted(c);
    k.print(fitted);
  }
  return c;
}

// The box a drawing covers on the paper, in the canvas's measures.
struct Box {
  double right, bottom;
};

Box BoxOf(const DrawnText& t, double scale) {
  int width = RecordedTextWidth(t.font, t.text);
  if (t.clipWidth >= 0) width = std::min(width, t.clipWidth);
  const int left = t.align == kAlignCenter ? t.x - width / 2 : t.x;
  return {scale * (left + width), scale * (t.y + RecordedLineHeight(t.font))};
}

Box BoxOf(const DrawnLine& l, double scale) {
  const double half = std::max(l.pen, 1) / 2.0;
  return {scale * (std::max(l.x1, l.x2) + half), scale * (std::max(l.y1, l.y2) + half)};
}

std::vector<std::string> TextsOf(const RecordingCanvas& c) {
  std::vector<std::string> texts;
  for (const DrawnText& t : c.texts)
    if (!t.text.empty()) texts.push_back(t.font + " " + t.text);
  std::sort(texts.begin(), texts.end());
  return texts;
}

TEST(PrintableArea, EveryLayoutLiesWholeInsideAPrinterWithMargins) {
  const std::vector<PrintoutCase> cases = PrintoutCases();
  for (const Margins& m : kMargins) {
    for (const PrintoutCase& k : cases) {
      SCOPED_TRACE(std::string(m.name) + " " + k.name);
      const RecordingCanvas c = PrintedWith(k, m.dots);
      const double width = c.printableWidth, height = c.printableHeight;
      std::map<int, Box> reach;  // by page: the furthest the drawing goes
      auto inside = [&](int page, const Box& b, const std::string& what) {
        EXPECT_LE(b.right, width) << what << " on page " << page;
        EXPECT_LE(b.bottom, height) << what << " on page " << page;
        Box& r = reach[page];
        r = {std::max(r.right, b.right), std::max(r.bottom, b.bottom)};
      };
      for (const DrawnText& t : c.texts)
        if (!t.text.empty()) inside(t.page, BoxOf(t, c.ScaleOf(t.page)), "'" + t.text + "'");
      for (const DrawnLine& l : c.lines)
        inside(l.page, BoxOf(l, c.ScaleOf(l.page)), Format("line %d,%d-%d,%d", l.x1, l.y1, l.x2, l.y2));
      // A page is made only as small as it must: it then reaches the
      // printable area's edge.
      for (const auto& [page, factor] : c.scales) {
        EXPECT_LT(factor, 1.0);
        const Box& r = reach[page];
        EXPECT_GT(std::max(r.right / width, r.bottom / height), 0.999) << "page " << page;
      }
      // Nothing left out: the same texts as on a sheet without margins.
      RecordingCanvas whole;
      k.print(whole);
      EXPECT_EQ(TextsOf(c), TextsOf(whole));
      EXPECT_EQ(c.lines.size(), whole.lines.size());
    }
  }
}

// The fixture holds each layout's drawing as it was before pages were fitted.
std::map<std::string, std::vector<std::string>> RecordedDigests() {
  std::ifstream in(std::string(PIROL_TEST_DATA) + "/printouts/pages_without_margins.txt");
  std::map<std::string, std::vector<std::string>> digests;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string name, word;
    words >> name;
    name.pop_back();  // the colon
    while (words >> word) digests[name].push_back(word);
  }
  return digests;
}

std::vector<std::string> DigestWords(const std::string& digest) {
  std::istringstream words(digest);
  std::vector<std::string> out;
  std::string word;
  words >> word;
  while (words >> word) out.push_back(word);
  return out;
}

TEST(PrintableArea, ASheetWithoutMarginsGetsEveryPageAsBefore) {
  const auto recorded = RecordedDigests();
  const std::vector<PrintoutCase> cases = PrintoutCases();
  ASSERT_EQ(recorded.size(), cases.size());
  for (const PrintoutCase& k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_EQ(recorded.count(k.name), 1u);
    RecordingCanvas direct;
    k.print(direct);
    EXPECT_EQ(DigestWords(DrawingDigest(k.name, direct)), recorded.at(k.name));
    const RecordingCanvas fitted = PrintedWith(k, 0);
    EXPECT_EQ(DigestWords(DrawingDigest(k.name, fitted)), recorded.at(k.name));
    EXPECT_TRUE(fitted.scales.empty());
  }
}

// With 4.2 mm margins every page keeps its drawing, and most pages still fit:
// those are drawn dot for dot as on a sheet without margins (a page scaled
// without need would not reach the printable area's edge, above).
TEST(PrintableArea, OnALaserPrintersMarginsEveryPageKeepsItsDrawing) {
  const auto recorded = RecordedDigests();
  int unscaled = 0, scaled = 0;
  for (const PrintoutCase& k : PrintoutCases()) {
    SCOPED_TRACE(k.name);
    const RecordingCanvas c = PrintedWith(k, kMargins[0].dots);
    const std::vector<std::string> digest = DigestWords(DrawingDigest(k.name, c));
    const std::vector<std::string>& before = recorded.at(k.name);
    // After the calls' digest: the pages' names and digests.
    EXPECT_EQ(std::vector<std::string>(digest.begin() + 2, digest.end()),
              std::vector<std::string>(before.begin() + 2, before.end()));
    for (int page = 1; page <= c.pages; ++page) ++(c.ScaleOf(page) < 1.0 ? scaled : unscaled);
    if (k.name.rfind("ScoreCards", 0) == 0) {
      EXPECT_TRUE(c.scales.empty());
    }
  }
  EXPECT_GT(unscaled, 100);
  EXPECT_GT(scaled, 10);
}

// The final result's note closes the list with the greeting: where the
// closing block takes a second page and the note would reach below the
// printable area on the first, the note goes with it, above the greeting.
TEST(PrintableArea, TheFinalResultsNoteGoesWhereItsClosingBlockGoes) {
  struct Case {
    const char* layout;
    int margin;
    int notePage, noteY;
    int greetingPage, greetingY;
  };
  const Case table[] = {
      {"FinalResultFifteenTeamsNoMemberLines", 300, 1, 5200, 1, 5500},
      {"FinalResultFifteenTeamsTwelveMemberLines", 0, 1, 6400, 2, 700},
      {"FinalResultFifteenTeamsTwelveMemberLines", 100, 1, 6400, 2, 700},
      {"FinalResultFifteenTeamsTwelveMemberLines", 300, 2, 700, 2, 900},
      {"FinalResultFifteenTeamsFifteenMemberLines", 100, 1, 6700, 2, 700},
      {"FinalResultFifteenTeamsFifteenMemberLines", 300, 2, 700, 2, 900},
  };
  const std::vector<PrintoutCase> cases = PrintoutCases();
  for (const Case& t : table) {
    SCOPED_TRACE(std::string(t.layout) + " " + std::to_string(t.margin));
    const auto k = std::find_if(cases.begin(), cases.end(), [&](const PrintoutCase& p) { return p.name == t.layout; });
    ASSERT_NE(k, cases.end());
    const RecordingCanvas c = PrintedWith(*k, t.margin);
    ExpectTextsOnPage(c, t.notePage, {{350, t.noteY, k->note, "60.Arial", kAlignLeft}});
    const DrawnText* greeting = c.FindText("Wir bedanken uns für Ihre Teilnahme und wünschen eine gute Heimreise!");
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(greeting->page, t.greetingPage);
    EXPECT_EQ(greeting->y, t.greetingY);
    // The note is drawn once.
    int notes = 0;
    for (const DrawnText& text : c.texts) notes += text.text == k->note;
    EXPECT_EQ(notes, 1);
  }
}

}  // namespace
}  // namespace pirol::testing
