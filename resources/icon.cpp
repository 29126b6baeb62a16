// Icon 101: an ice stock seen from the side: the flat round body on its
// running sole, and the handle rising from its middle.
#include <QIcon>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "resources/main_window_resources.h"

namespace pirol {

namespace {

QImage DrawIceStock() {
  QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);

  // Ice under the sole.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(180, 215, 240));
  p.drawEllipse(QRectF(1, 27, 30, 4));

  // Running sole (black rubber).
  p.setBrush(QColor(25, 25, 25));
  p.drawRoundedRect(QRectF(5, 24, 22, 4), 2, 2);

  // Body: a flattened dome, red plastic with a highlight.
  QPainterPath body;
  body.moveTo(3, 25);
  body.cubicTo(3, 17, 9, 14, 16, 14);
  body.cubicTo(23, 14, 29, 17, 29, 25);
  body.closeSubpath();
  QLinearGradient g(0, 14, 0, 25);
  g.setColorAt(0, QColor(230, 70, 60));
  g.setColorAt(1, QColor(140, 20, 20));
  p.setBrush(g);
  p.setPen(QPen(QColor(90, 10, 10), 1));
  p.drawPath(body);

  // Metal band round the body.
  p.setPen(QPen(QColor(200, 200, 205), 1.5));
  p.drawLine(QPointF(3.5, 22.5), QPointF(28.5, 22.5));

  // Handle: a wooden stick from the middle of the body, bent at the top.
  QPainterPath stick;
  stick.moveTo(16, 15);
  stick.lineTo(16, 6);
  stick.cubicTo(16, 3, 18, 2, 21, 2);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(80, 45, 15), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(stick);
  p.setPen(QPen(QColor(190, 130, 70), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(stick);

  // Foot of the handle.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 60, 60));
  p.drawRect(QRectF(13.5, 13, 5, 2));
  return img;
}

}  // namespace

QImage IconImage(int id) {
  if (id != kForm1IconId) return QImage();
  static const QImage img = DrawIceStock();
  return img;
}

QIcon IconResource(int id) {
  QImage img = IconImage(id);
  if (img.isNull()) return QIcon();
  return QIcon(QPixmap::fromImage(img));
}

}  // namespace pirol
