// How labels and grid cells show a text that is wider than they are: one
// line cut with an ellipsis, inside a label's border; a label with room for
// two lines breaks the text instead; a grid cell cuts in the middle and keeps
// the end. Judged on the drawn pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTableWidget>

#include <string>

#include "support/offscreen_qt.h"
#include "ui/controls.h"
#include "ui/core/layout_units.h"
#include "ui/window.h"

namespace pirol::testing {
namespace {

using C = ControlClass;

DialogItem Item(int id, C cls, const char* name, int x, int y, int w, int h, bool border = false) {
  DialogItem i;
  i.id = id;
  i.cls = cls;
  i.name = name;
  i.x = x;
  i.y = y;
  i.w = w;
  i.h = h;
  i.border = border;
  return i;
}

class Texts : public WModelessDialog {
 public:
  bool Open() {
    DialogTemplate t;
    t.name = "TEST_texts";
    t.caption = "Texte";
    t.w = 300;
    t.h = 200;
    // A lane label as the results form has it, one without a border, one
    // with room for two lines, and a grid.
    t.items = {Item(1, C::Label, "label_bordered", 5, 5, 95, 15, true),
               Item(2, C::Label, "label_plain", 5, 30, 60, 10),
               Item(3, C::Label, "label_two_lines", 5, 45, 60, 20),
               Item(4, C::Grid, "grid_1", 5, 80, 280, 100)};
    return LoadWindow(t) && bordered.LoadWindow(this, 1) && plain.LoadWindow(this, 2) &&
           twoLines.LoadWindow(this, 3) && grid.LoadWindow(this, 4);
  }
  WLabel bordered, plain, twoLines;
  WGrid grid;
};

bool Ink(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 160; }

// The columns and rows of the image's rectangle r that hold ink.
struct InkExtent {
  int left = -1, right = -1, top = -1, bottom = -1;
};
InkExtent InkIn(const QImage& image, const QRect& r) {
  InkExtent e;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (Ink(image, x, y)) {
        if (e.left < 0 || x < e.left) e.left = x;
        e.right = std::max(e.right, x);
        if (e.top < 0) e.top = y;
        e.bottom = y;
      }
  return e;
}

class CellAndLabelText : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureOffscreenApplication();
    ASSERT_TRUE(form.Open());
  }
  void TearDown() override {
    form.Destroy();
    QApplication::processEvents();
  }
  static QImage Picture(WWindow& w) {
    QApplication::processEvents();
    return w.Widget()->grab().toImage();
  }
  Texts form;
};

constexpr char kLong[] = "TSV Straßkirchen-Rottenburg an der Laaber";

TEST_F(CellAndLabelText, AOneLineLabelCutsItsTextWithAnEllipsisAndKeepsItWhole) {
  for (WLabel* label : {&form.bordered, &form.plain}) {
    SCOPED_TRACE(label->GetName());
    label->SetText(kLong);
    EXPECT_EQ(label->GetText(), kLong);
    auto* l = qobject_cast<QLabel*>(label->Widget());
    EXPECT_FALSE(l->wordWrap());
    EXPECT_TRUE(l->text().endsWith(QChar(0x2026))) << l->text().toStdString();
    const QImage image = Picture(*label);
    // One line of text, nothing below it.
    const InkExtent text = InkIn(image, l->contentsRect());
    EXPECT_LE(text.bottom - text.top, QFontMetrics(l->font()).height());
    // A short text shows whole again.
    label->SetText("EC Alpha");
    EXPECT_EQ(l->text().toStdString(), "EC Alpha");
  }
  // A label with room for two lines breaks the text instead.
  form.twoLines.SetText(kLong);
  auto* l = qobject_cast<QLabel*>(form.twoLines.Widget());
  EXPECT_TRUE(l->wordWrap());
  EXPECT_EQ(l->text().toStdString(), kLong);
}

TEST_F(CellAndLabelText, ABorderedLabelDrawsItsBorderWithTheTextInside) {
  form.bordered.SetText(kLong);
  auto* l = qobject_cast<QLabel*>(form.bordered.Widget());
  const QImage image = Picture(form.bordered);
  const int w = image.width(), h = image.height();
  ASSERT_EQ(w, DialogUnitsToPixelsX(95));
  // A line on each edge, whole.
  for (int x = 0; x < w; ++x) {
    EXPECT_TRUE(Ink(image, x, 0)) << x;
    EXPECT_TRUE(Ink(image, x, h - 1)) << x;
  }
  for (int y = 0; y < h; ++y) {
    EXPECT_TRUE(Ink(image, 0, y)) << y;
    EXPECT_TRUE(Ink(image, w - 1, y)) << y;
  }
  // The text keeps off the border: a free column and row inside it.
  const InkExtent text = InkIn(image, QRect(1, 1, w - 2, h - 2));
  ASSERT_GE(text.left, 0);
  EXPECT_GE(text.left, 2);
  EXPECT_LE(text.right, w - 3);
  EXPECT_GE(text.top, 2);
  EXPECT_LE(text.bottom, h - 3);
  // Without the flag a label has no border.
  EXPECT_EQ(qobject_cast<QLabel*>(form.plain.Widget())->frameShape(), QFrame::NoFrame);
  EXPECT_NE(l->frameShape(), QFrame::NoFrame);
}

TEST_F(CellAndLabelText, AGridCellShowsOneLineCutAtACharacter) {
  WGrid& g = form.grid;
  g.SetDefaultColumnWidth(85);
  g.SetDefaultRowHeight(24);
  g.SetRowTitlesVisible(false);
  g.SetColumnTitlesVisible(false);
  ASSERT_TRUE(g.SetCellText(0, 0, "TSV Straßkirchen"));
  ASSERT_TRUE(g.SetCellText(1, 0, "EC Alpha"));
  EXPECT_EQ(g.GetCellText(0, 0), "TSV Straßkirchen");
  auto* table = qobject_cast<QTableWidget*>(g.Widget());
  const QImage image = Picture(g);
  const QRect cell = table->visualRect(table->model()->index(0, 0)).translated(table->viewport()->pos());
  const QRect shortCell = table->visualRect(table->model()->index(1, 0)).translated(table->viewport()->pos());
  const int line = QFontMetrics(table->font()).height();
  const InkExtent cut = InkIn(image, cell.adjusted(1, 1, -2, -2));
  const InkExtent whole = InkIn(image, shortCell.adjusted(1, 1, -2, -2));
  ASSERT_GE(cut.left, 0);
  ASSERT_GE(whole.left, 0);
  // One line: the long name's ink is no taller than the short one's line.
  EXPECT_LE(cut.bottom - cut.top, line);
  EXPECT_EQ(cut.top - cell.top(), whole.top - shortCell.top());
  // Cut at a character: the ink runs on to the end of the cell (the
  // ellipsis), not only as far as the first word.
  const int avg = QFontMetrics(table->font()).averageCharWidth();
  EXPECT_GE(cut.right, cell.right() - 2 - 3 * avg);
  EXPECT_GT(cut.right - cut.left, QFontMetrics(table->font()).horizontalAdvance("TSV ") + 3 * avg);
}

TEST_F(CellAndLabelText, AGridCellCutsAClubNameInTheMiddleAndKeepsItsEnd) {
  WGrid& g = form.grid;
  g.SetDefaultColumnWidth(85);
  g.SetDefaultRowHeight(24);
  g.SetRowTitlesVisible(false);
  g.SetColumnTitlesVisible(false);
  auto* table = qobject_cast<QTableWidget*>(g.Widget());
  struct Case {
    std::string name, begin, end;
  };
  const Case cases[] = {
      {"EV Großköllnbach II", "EV ", " II"},
      {"TSV Straßkirchen d_q", "TSV ", " d_q"},
      {"ESC Rottenburg an der Laaber abz_4", "ESC ", "abz_4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(g.SetCellText(0, 0, c.name));
    EXPECT_EQ(g.GetCellText(0, 0), c.name);
    const std::string shown = g.GetShownCellText(0, 0);
    EXPECT_NE(shown.find("\u2026"), std::string::npos) << shown;
    EXPECT_EQ(shown.substr(0, c.begin.size()), c.begin) << shown;
    ASSERT_GT(shown.size(), c.end.size());
    EXPECT_EQ(shown.substr(shown.size() - c.end.size()), c.end) << shown;
    // What the cell draws is that text: the same pixels as a cell that holds
    // it whole.
    ASSERT_TRUE(g.SetCellText(1, 0, shown));
    EXPECT_EQ(g.GetShownCellText(1, 0), shown);
    const QImage image = Picture(g);
    const QRect cut = table->visualRect(table->model()->index(0, 0)).translated(table->viewport()->pos());
    const QRect whole = table->visualRect(table->model()->index(1, 0)).translated(table->viewport()->pos());
    EXPECT_EQ(image.copy(cut), image.copy(whole));
  }
  // A name that fits shows whole.
  ASSERT_TRUE(g.SetCellText(0, 0, "EC Alpha II"));
  EXPECT_EQ(g.GetShownCellText(0, 0), "EC Alpha II");
}

}  // namespace
}  // namespace pirol::testing
