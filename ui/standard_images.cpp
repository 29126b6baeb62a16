// The standard toolbar set. The scissors are drawn here: desktops without
// an icon theme have none, and Qt's nearest standard image is a trash can,
// which on a "Beenden" button reads as "delete".
#include "ui/standard_images.h"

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

struct StandardImageName {
  const char* name;
  const char* theme;
  QStyle::StandardPixmap fallback;
};

// A theme icon where the desktop has one, else Qt's own standard image.
constexpr StandardImageName kImages[] = {
    {"copy", "edit-copy", QStyle::SP_FileLinkIcon},
    {"paste", "edit-paste", QStyle::SP_DialogApplyButton},
    {"undo", "edit-undo", QStyle::SP_ArrowBack},
    {"redo", "edit-redo", QStyle::SP_ArrowForward},
    {"delete", "edit-delete", QStyle::SP_TrashIcon},
    {"new", "document-new", QStyle::SP_FileIcon},
    {"open", "document-open", QStyle::SP_DialogOpenButton},
    {"save", "document-save", QStyle::SP_DialogSaveButton},
    {"print", "document-print", QStyle::SP_ComputerIcon},
    {"help", "help-contents", QStyle::SP_DialogHelpButton},
};

}  // namespace

QImage ScissorsImage(int size) { return DrawScissors(size); }

QIcon StandardToolbarIcon(const std::string& name) {
  // The scissors look the same on every desktop.
  if (name == "cut") {
    QIcon icon;
    for (int size : {16, 24, 32, 48}) icon.addPixmap(QPixmap::fromImage(DrawScissors(size)));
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
