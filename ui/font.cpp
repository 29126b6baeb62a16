/*
 * Turns font descriptions into Qt fonts. FontWithPixelHeight builds a QFont of the host face and
 * style at a given pixel height. WidgetFont starts from the 96-dpi pixel height of the
 * description's points and, when the description has a known average character width, keeps the
 * largest size not wider than that, cached per description. LabelHoldsTwoLines compares a label
 * height with two text lines.
 */
#include "ui/font.h"

#include <map>

#include <QFontMetricsF>

#include "ui/core/layout_units.h"

namespace pirol {

namespace {

// Measures the mean advance over the 52 ASCII letters, the measure compared with the face's own
// average width.
double AverageWidth(const QFont& f) {
  static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  return QFontMetricsF(f).horizontalAdvance(letters) / letters.size();
}

}  // namespace

std::optional<QFont> FontWithPixelHeight(const std::string& description, int pixelHeight) {
  std::optional<FontDescription> d = ParseFontDescription(description);
  if (!d) return std::nullopt;
  QFont f(QString::fromStdString(HostFontFace(d->face)));
  // A zero or negative height becomes 1 pixel, since a pixel size must be positive.
  f.setPixelSize(pixelHeight > 0 ? pixelHeight : 1);
  f.setBold(d->bold);
  f.setItalic(d->italic);
  f.setUnderline(d->underline);
  f.setStrikeOut(d->strikeout);
  f.setStyleHint(f.family().contains("Mono") ? QFont::TypeWriter : QFont::SansSerif);
  return f;
}

std::optional<QFont> WidgetFont(const std::string& description) {
  std::optional<FontDescription> d = ParseFontDescription(description);
  if (!d) return std::nullopt;
  const int nominal = FontPixelHeight(d->points, 96);
  const std::optional<double> width = AverageCharWidthOf(*d);
  if (!width) return FontWithPixelHeight(description, nominal);
  // The fitting size depends only on the description; the forms ask often.
  static std::map<std::string, int> fitted;
  auto it = fitted.find(description);
  if (it == fitted.end()) {
    int px = nominal;
    while (px > 1 && AverageWidth(*FontWithPixelHeight(description, px)) > *width) --px;
    it = fitted.emplace(description, px).first;
  }
  return FontWithPixelHeight(description, it->second);
}

bool LabelHoldsTwoLines(const QFont& font, int height) {
  // One line is the taller of the font's own line and 8 dialog units in pixels.
  const int line = std::max(QFontMetrics(font).height(), DialogUnitsToPixelsY(8));
  return height >= 2 * line;
}

}  // namespace pirol
