// A list box shows whole rows, and its scroll bar keeps its arrows apart and
// a thumb in the groove however short the list is; an etched frame shows a
// shadow line and a light line along each edge, judged on its pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <iterator>
#include <string>

#include "support/offscreen_qt.h"
#include "support/scroll_bar_parts.h"
#include "ui/controls.h"
#include "ui/core/layout_units.h"
#include "ui/window.h"

namespace pirol::testing {
namespace {

using C = ControlClass;

DialogItem Item(int id, C cls, int y, int h, const char* font = "") {
  DialogItem i;
  i.id = id;
  i.cls = cls;
  i.name = "item_" + std::to_string(id);
  i.font = font;
  i.x = 5;
  i.y = y;
  i.w = 80;
  i.h = h;
  return i;
}

// List boxes of several heights, in the form's font and in a larger one; an
// etched frame and an etched line.
struct Heights {
  int dlu;
  const char* font;
};
constexpr Heights kLists[] = {{30, ""}, {30, "8.Arial"}, {50, "8.Arial"}, {34, "12.Arial"}, {4, ""}, {100, ""}};

class Sample : public WModelessDialog {
 public:
  bool Open() {
    DialogTemplate t;
    t.name = "TEST_lists";
    t.caption = "Listen";
    t.w = 300;
    t.h = 400;
    int y = 5;
    for (const Heights& h : kLists) {
      t.items.push_back(Item(static_cast<int>(t.items.size()) + 1, C::ListBox, y, h.dlu, h.font));
      y += h.dlu + 5;
    }
    frameId = static_cast<int>(t.items.size()) + 1;
    t.items.push_back(Item(frameId, C::Frame, y, 40));
    t.items.push_back(Item(frameId + 1, C::Frame, y + 45, 1));
    if (!LoadWindow(t)) return false;
    for (std::size_t i = 0; i < std::size(lists); ++i)
      if (!lists[i].LoadWindow(this, static_cast<int>(i) + 1)) return false;
    return frame.LoadWindow(this, frameId) && line.LoadWindow(this, frameId + 1);
  }
  WListBox lists[std::size(kLists)];
  WFrame frame, line;
  int frameId = 0;
};

QListWidget* List(WListBox& box) { return qobject_cast<QListWidget*>(box.Widget()); }

class ListBoxAndFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureOffscreenApplication();
    ASSERT_TRUE(form.Open());
    QApplication::processEvents();
  }
  void TearDown() override {
    form.Destroy();
    QApplication::processEvents();
  }
  Sample form;
};

// The rows that a list shows whole, or -1 when it shows part of one.
int WholeRows(QListWidget* l) {
  const int row = l->sizeHintForRow(0);
  const int room = l->viewport()->height();
  return row > 0 && room % row == 0 ? room / row : -1;
}

TEST_F(ListBoxAndFrame, AListShrinksToWholeRowsNowAndAfterAChangeOfSizeOrFont) {
  for (std::size_t i = 0; i < std::size(form.lists); ++i) {
    WListBox& box = form.lists[i];
    SCOPED_TRACE(std::to_string(kLists[i].dlu) + " dialog units, font '" + kLists[i].font + "'");
    for (int n = 1; n <= 30; ++n) box.AddString("Mannschaft " + std::to_string(n));
    QListWidget* l = List(box);
    const int given = DialogUnitsToPixelsY(kLists[i].dlu);
    const int row = l->sizeHintForRow(0);
    const int rows = WholeRows(l);
    ASSERT_GE(rows, 1) << "height " << l->height() << ", row " << row;
    // Shrunk from the bottom by less than a row; a list lower than a row shows one.
    EXPECT_EQ(l->y(), DialogUnitsToPixelsY(form.DialogItemInfo(static_cast<int>(i) + 1)->y));
    if (rows > 1 || given >= l->height()) {
      EXPECT_LE(l->height(), given);
      EXPECT_GT(l->height(), given - row);
    }
    const int fitted = l->height();
    // Moved by the program to another height.
    box.Move(l->x(), l->y(), l->width(), fitted + row + row / 2);
    EXPECT_EQ(WholeRows(l), rows + 1);
    // And while hidden, back to the height it was given: fitted when shown.
    box.SetVisible(false);
    box.Move(l->x(), l->y(), l->width(), given);
    box.SetVisible(true);
    EXPECT_EQ(l->height(), fitted);
    EXPECT_EQ(WholeRows(l), rows);
    // A larger font and back: the list keeps the height it was given.
    ASSERT_TRUE(box.SetFont("20.Arial"));
    EXPECT_GE(WholeRows(l), 1);
    ASSERT_TRUE(box.SetFont(kLists[i].font[0] ? kLists[i].font : "8.MS Sans Serif"));
    EXPECT_EQ(l->height(), fitted);
    EXPECT_EQ(WholeRows(l), rows);
  }
}

TEST_F(ListBoxAndFrame, AShortScrollBarKeepsItsArrowsApartAndAThumbWhereThereIsRoom) {
  for (std::size_t i = 0; i < std::size(form.lists); ++i) {
    SCOPED_TRACE(std::to_string(kLists[i].dlu) + " dialog units, font '" + kLists[i].font + "'");
    QListWidget* l = List(form.lists[i]);
    for (int n = 1; n <= 30; ++n) l->addItem("Runde " + QString::number(n));
    QApplication::processEvents();
    QScrollBar* bar = l->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_GT(bar->maximum(), 0);
    const QRect up = ScrollBarPart(bar, QStyle::SC_ScrollBarSubLine), down = ScrollBarPart(bar, QStyle::SC_ScrollBarAddLine);
    const QRect groove = ScrollBarPart(bar, QStyle::SC_ScrollBarGroove);
    EXPECT_TRUE(bar->rect().contains(up) && bar->rect().contains(down));
    EXPECT_LT(up.bottom(), down.top());
    if (groove.height() < 2) continue;  // no room for a thumb at all
    bar->setValue(bar->minimum());
    const QRect first = ScrollBarPart(bar, QStyle::SC_ScrollBarSlider);
    bar->setValue(bar->maximum());
    const QRect last = ScrollBarPart(bar, QStyle::SC_ScrollBarSlider);
    EXPECT_FALSE(first.isEmpty());
    EXPECT_TRUE(groove.contains(first) && groove.contains(last));
    EXPECT_EQ(first.top(), groove.top());
    EXPECT_EQ(last.bottom(), groove.bottom());
    EXPECT_LT(first.top(), last.top());
  }
}

// Draws a frame as a single line in the text colour, as flat styles do.
class FlatFrames : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                   const QWidget* widget) const override {
    if (element != CE_ShapedFrame) return QProxyStyle::drawControl(element, option, p, widget);
    p->setPen(option->palette.color(QPalette::Mid));
    p->drawRect(option->rect.adjusted(0, 0, -1, -1));
  }
};

TEST_F(ListBoxAndFrame, AnEtchedFrameShowsAShadowLineAndALightLineBelowAndRightOfItOnEachEdge) {
  FlatFrames flat(QApplication::style()->name());
  for (WFrame* f : {&form.frame, &form.line}) {
    SCOPED_TRACE(f->GetName());
    for (QStyle* style : {static_cast<QStyle*>(nullptr), static_cast<QStyle*>(&flat)}) {
      SCOPED_TRACE(style ? "flat style" : "the application's style");
      QWidget* w = f->Widget();
      if (style) w->setStyle(style);
      QApplication::processEvents();
      const QImage image = w->grab().toImage();
      w->setStyle(nullptr);
      const int window = qGray(w->palette().color(QPalette::Window).rgb());
      auto shadow = [&](int x, int y) { return qGray(image.pixel(x, y)) < window - 40; };
      auto light = [&](int x, int y) { return qGray(image.pixel(x, y)) > window; };
      const int cx = image.width() / 2, cy = image.height() / 2;
      const int right = image.width() - 1, bottom = image.height() - 1;
      if (image.height() <= 2) {
        EXPECT_TRUE(shadow(cx, 0) && light(cx, 1));
        continue;
      }
      EXPECT_TRUE(shadow(cx, 0) && light(cx, 1)) << "top";
      EXPECT_TRUE(shadow(0, cy) && light(1, cy)) << "left";
      EXPECT_TRUE(shadow(cx, bottom - 1) && light(cx, bottom)) << "bottom";
      EXPECT_TRUE(shadow(right - 1, cy) && light(right, cy)) << "right";
      // Inside, the window shows through.
      EXPECT_EQ(qGray(image.pixel(cx, cy)), window);
    }
  }
}

}  // namespace
}  // namespace pirol::testing
