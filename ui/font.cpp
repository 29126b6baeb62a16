#include "ui/font.h"

#include "ui/core/layout_units.h"

namespace pirol {

std::optional<QFont> FontWithPixelHeight(const std::string& description, int pixelHeight) {
  std::optional<FontDescription> d = ParseFontDescription(description);
  if (!d) return std::nullopt;
  QFont f(QString::fromStdString(HostFontFace(d->face)));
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
  return FontWithPixelHeight(description, FontPixelHeight(d->points, 96));
}

}  // namespace pirol
