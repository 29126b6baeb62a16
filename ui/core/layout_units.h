// Dialog units and font descriptions, the two measures of every form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pirol {

// Dialog units to pixels from the base units of the dialog font
// "MS Sans Serif" 8 pt at 96 dpi (6 x 13 pixels): x * 6 / 4, y * 13 / 8,
// rounded to the nearest pixel.
int DialogUnitsToPixelsX(int x);
int DialogUnitsToPixelsY(int y);

// "10.Arial", "16.Arial.Bold", "8.MS Sans Serif": points, face, then any of
// Bold, Italic, Underline, Strikeout (any case). Nothing for a description
// without a positive size or without a face.
struct FontDescription {
  int points = 0;
  std::string face;  // as written
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
};
std::optional<FontDescription> ParseFontDescription(std::string_view description);

// The face that stands for a face name here: Arial -> Liberation Sans,
// Courier New -> Liberation Mono, MS Sans Serif -> Liberation Sans, Times New
// Roman -> Liberation Serif; any other name is kept.
std::string HostFontFace(std::string_view face);

// The average character width, in pixels on a 96-dpi screen, that a face
// whose stand-in here is wider than it must not exceed: "MS Sans Serif" has
// the dialog base unit of 6 pixels at 8 pt, and proportionally more or less
// at other sizes. Nothing for a face whose stand-in has its widths (Arial,
// Courier New, Times New Roman) or for one not known.
std::optional<double> AverageCharWidthOf(const FontDescription& d);

// The character height in pixels of a font of the given size on a device
// sized by dpi: points * dpi / 72, rounded.
int FontPixelHeight(int points, int dpi);

}  // namespace pirol
