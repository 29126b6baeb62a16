// The standard toolbar set. The pictures that the toolbars show are drawn
// here, so that they look the same on every desktop and each looks like its
// command: desktops without an icon theme have none of them, and Qt's
// nearest standard images are a trash can for cut, a file link for copy and
// a green tick for paste.
#include "ui/standard_images.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

namespace pirol {

namespace {

// One blade from its handle's ring through the pivot to its tip, wide at
// the pivot and pointed at the tip.
QPainterPath Blade(QPointF ring, QPointF pivot, QPointF tip) {
  const QPointF along = tip - ring;
  const double len = std::hypot(along.x(), along.y());
  const QPointF across(-along.y() / len, along.x() / len);
  // It starts at the ring's edge, so the ring stays open for the fingers.
  const QPointF start = ring + along / len * 3.3;
  QPainterPath p;
  p.moveTo(start + across * 1.1);
  p.lineTo(pivot + across * 1.6);
  p.quadTo(tip + across * 0.6 - along * 0.12, tip);
  p.lineTo(pivot - across * 1.2);
  p.lineTo(start - across * 1.1);
  p.closeSubpath();
  return p;
}

QImage DrawScissors(int size) {
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 24.0, size / 24.0);

  const QPointF pivot(12, 11.5);
  const QPointF leftRing(7, 18.5), rightRing(17, 18.5);
  const QPointF leftTip(7.5, 1.5), rightTip(16.5, 1.5);

  // Steel blades, crossed at the pivot.
  QLinearGradient steel(0, 0, 24, 0);
  steel.setColorAt(0, QColor(235, 238, 242));
  steel.setColorAt(0.5, QColor(160, 166, 175));
  steel.setColorAt(1, QColor(225, 228, 233));
  p.setBrush(steel);
  p.setPen(QPen(QColor(70, 75, 85), 0.8));
  p.drawPath(Blade(rightRing, pivot, leftTip));
  p.drawPath(Blade(leftRing, pivot, rightTip));

  // The screw.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 60, 65));
  p.drawEllipse(pivot, 1.2, 1.2);

  // Handles: two open rings.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(40, 40, 45), 3.2));
  p.drawEllipse(leftRing, 3.3, 3.3);
  p.drawEllipse(rightRing, 3.3, 3.3);
  p.setPen(QPen(QColor(200, 40, 35), 1.8));
  p.drawEllipse(leftRing, 3.3, 3.3);
  p.drawEllipse(rightRing, 3.3, 3.3);
  return img;
}

// A painter on a transparent size x size image that draws in a 24 x 24 grid.
class Canvas {
 public:
  explicit Canvas(int size) : img_(size, size, QImage::Format_ARGB32_Premultiplied) {
    img_.fill(Qt::transparent);
    p_.begin(&img_);
    p_.setRenderHint(QPainter::Antialiasing);
    p_.scale(size / 24.0, size / 24.0);
  }
  QPainter& P() { return p_; }
  QImage Done() {
    p_.end();
    return img_;
  }

 private:
  QImage img_;
  QPainter p_;
};

// A sheet of paper with its top right corner folded over and, when lines is
// set, a few lines of text.
void Sheet(QPainter& p, const QRectF& r, bool lines) {
  const double fold = std::min(r.width(), r.height()) * 0.32;
  QPainterPath outline;
  outline.moveTo(r.topLeft());
  outline.lineTo(r.right() - fold, r.top());
  outline.lineTo(r.right(), r.top() + fold);
  outline.lineTo(r.bottomRight());
  outline.lineTo(r.bottomLeft());
  outline.closeSubpath();
  QLinearGradient paper(r.topLeft(), r.bottomRight());
  paper.setColorAt(0, Qt::white);
  paper.setColorAt(1, QColor(222, 226, 232));
  p.setBrush(paper);
  p.setPen(QPen(QColor(95, 100, 110), 0.9));
  p.drawPath(outline);
  QPainterPath corner;
  corner.moveTo(r.right() - fold, r.top());
  corner.lineTo(r.right() - fold, r.top() + fold);
  corner.lineTo(r.right(), r.top() + fold);
  corner.closeSubpath();
  p.setBrush(QColor(200, 205, 214));
  p.drawPath(corner);
  if (!lines) return;
  p.setPen(QPen(QColor(110, 130, 170), 1.0));
  for (double y = r.top() + fold + 2.2; y < r.bottom() - 1.5; y += 2.6)
    p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

constexpr double kPi = 3.14159265358979323846;

QImage DrawNewFile(int size) {
  Canvas c(size);
  QPainter& p = c.P();
  Sheet(p, QRectF(4.5, 2.5, 14, 19), false);
  // A bright star on the new page.
  QPainterPath star;
  const QPointF centre(17, 7);
  for (int i = 0; i < 16; ++i) {
    const double angle = i * kPi / 8 - kPi / 2;
    const double radius = i % 2 ? 2.2 : (i % 4 ? 4.2 : 6.0);
    const QPointF pt = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
    if (i == 0) star.moveTo(pt);
    else star.lineTo(pt);
  }
  star.closeSubpath();
  p.setBrush(QColor(255, 214, 40));
  p.setPen(QPen(QColor(205, 130, 0), 0.8));
  p.drawPath(star);
  return c.Done();
}

QImage DrawOpenFolder(int size) {
  Canvas c(size);
  QPainter& p = c.P();
  const QPen edge(QColor(150, 95, 10), 0.9);
  // The back of the folder with its tab.
  QPainterPath back;
  back.moveTo(1.5, 5);
  back.lineTo(8, 5);
  back.lineTo(10, 7);
  back.lineTo(19.5, 7);
  back.lineTo(19.5, 20.5);
  back.lineTo(1.5, 20.5);
  back.closeSubpath();
  p.setPen(edge);
  p.setBrush(QColor(222, 168, 60));
  p.drawPath(back);
  // A sheet inside.
  Sheet(p, QRectF(5, 3.5, 11, 12), false);
  // The front, opened towards the viewer.
  QPainterPath front;
  front.moveTo(5, 11);
  front.lineTo(23, 11);
  front.lineTo(19.5, 20.5);
  front.lineTo(1.5, 20.5);
  front.closeSubpath();
  QLinearGradient flap(0, 11, 0, 21);
  flap.setColorAt(0, QColor(255, 222, 120));
  flap.setColorAt(1, QColor(240, 180, 55));
  p.setBrush(flap);
  p.drawPath(front);
  return c.Done();
}

QImage DrawDisk(int size) {
  Canvas c(size);
  QPainter& p = c.P();
  // The case, its top right corner cut off.
  QPainterPath body;
  body.moveTo(2.5, 2.5);
  body.lineTo(19, 2.5);
  body.lineTo(21.5, 5);
  body.lineTo(21.5, 21.5);
  body.lineTo(2.5, 21.5);
  body.closeSubpath();
  QLinearGradient blue(0, 2, 24, 22);
  blue.setColorAt(0, QColor(70, 120, 200));
  blue.setColorAt(1, QColor(25, 60, 135));
  p.setBrush(blue);
  p.setPen(QPen(QColor(15, 35, 85), 0.9));
  p.drawPath(body);
  // The metal shutter with its window.
  p.setBrush(QColor(205, 210, 218));
  p.setPen(QPen(QColor(90, 95, 105), 0.7));
  p.drawRect(QRectF(7, 2.5, 10, 6.5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 50, 70));
  p.drawRect(QRectF(13.2, 3.6, 2.4, 4.3));
  // The label.
  p.setBrush(Qt::white);
  p.setPen(QPen(QColor(120, 125, 135), 0.6));
  p.drawRect(QRectF(5.5, 12, 13, 9.5));
  p.setPen(QPen(QColor(200, 60, 50), 0.9));
  p.drawLine(QPointF(7, 14.2), QPointF(17, 14.2));
  p.setPen(QPen(QColor(140, 145, 155), 0.8));
  p.drawLine(QPointF(7, 16.8), QPointF(17, 16.8));
  p.drawLine(QPointF(7, 19.2), QPointF(17, 19.2));
  return c.Done();
}

QImage DrawCopy(int size) {
  Canvas c(size);
  QPainter& p = c.P();
  // The original behind, its copy in front.
  Sheet(p, QRectF(2.5, 1.5, 12, 15), true);
  Sheet(p, QRectF(9.5, 7.5, 12, 15), true);
  return c.Done();
}

QImage DrawPaste(int size) {
  Canvas c(size);
  QPainter& p = c.P();
  // The clipboard's board.
  p.setBrush(QColor(176, 118, 58));
  p.setPen(QPen(QColor(100, 60, 20), 0.9));
  p.drawRoundedRect(QRectF(2.5, 3.5, 15, 18.5), 1.5, 1.5);
  // Its clip.
  p.setBrush(QColor(200, 204, 212));
  p.setPen(QPen(QColor(80, 84, 92), 0.8));
  p.drawRoundedRect(QRectF(6, 1.5, 8, 4.5), 1.2, 1.2);
  // The sheet taken off it and laid down in front.
  Sheet(p, QRectF(10.5, 8.5, 11, 14), true);
  return c.Done();
}

struct StandardImageName {
  const char* name;
  const char* theme;
  QStyle::StandardPixmap fallback;
};

struct DrawnImage {
  const char* name;
  QImage (*draw)(int size);
};

constexpr DrawnImage kDrawn[] = {
    {"new", DrawNewFile}, {"open", DrawOpenFolder}, {"save", DrawDisk},
    {"cut", DrawScissors}, {"copy", DrawCopy},      {"paste", DrawPaste},
};

// The rest: a theme icon where the desktop has one, else Qt's own standard
// image.
constexpr StandardImageName kImages[] = {
    {"undo", "edit-undo", QStyle::SP_ArrowBack},
    {"redo", "edit-redo", QStyle::SP_ArrowForward},
    {"delete", "edit-delete", QStyle::SP_TrashIcon},
    {"print", "document-print", QStyle::SP_ComputerIcon},
    {"help", "help-contents", QStyle::SP_DialogHelpButton},
};

}  // namespace

QImage ScissorsImage(int size) { return DrawScissors(size); }

QIcon StandardToolbarIcon(const std::string& name) {
  for (const DrawnImage& d : kDrawn) {
    if (name != d.name) continue;
    // Drawn at each size, so that none is a blurred scaling of another.
    QIcon icon;
    for (int size : {16, 24, 32, 48}) icon.addPixmap(QPixmap::fromImage(d.draw(size)));
    return icon;
  }
  for (const StandardImageName& i : kImages) {
    if (name != i.name) continue;
    QIcon themed = QIcon::fromTheme(i.theme);
    return themed.isNull() ? QApplication::style()->standardIcon(i.fallback) : themed;
  }
  return QApplication::style()->standardIcon(QStyle::SP_FileIcon);
}

}  // namespace pirol
