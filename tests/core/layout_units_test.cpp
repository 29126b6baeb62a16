/*
 * Checks the layout conversions against fixed tables: dialog units to pixels on each axis, font
 * descriptions of points, face and optional style words parsed into parts or refused, face names
 * mapped to installed faces with unknown ones passed through, and point sizes turned into pixel
 * heights at a given screen resolution.
 */
#include <gtest/gtest.h>

#include "ui/core/layout_units.h"

namespace pirol {
namespace {

TEST(DialogUnits, ConvertFromTheBaseUnitsOfTheDialogFont) {
  struct Case {
    int du, x, y;
  };
  // x * 6 / 4 and y * 13 / 8, rounded half up.
  const Case cases[] = {{0, 0, 0},     {1, 2, 2},       {4, 6, 7},    {8, 12, 13},
                        {15, 23, 24},  {97, 146, 158},  {667, 1001, 1084}, {-4, -6, -7}};
  // Worked: 15 gives 90/4 = 22.5, so 23, and 195/8 = 24.375, so 24; -4 gives -52/8 = -6.5, which
  // the table expects as -7.
  for (const Case& c : cases) {
    EXPECT_EQ(DialogUnitsToPixelsX(c.du), c.x) << c.du;
    EXPECT_EQ(DialogUnitsToPixelsY(c.du), c.y) << c.du;
  }
}

TEST(FontDescriptions, ReadSizeFaceAndStyles) {
  struct Case {
    const char* text;
    bool ok;
    int points;
    const char* face;
    bool bold, italic;
  };
  // Style words match in any case, while any other word, a zero or unreadable size, a size beyond
  // int, or a missing face makes the whole description fail.
  const Case cases[] = {
      {"10.Arial", true, 10, "Arial", false, false},
      {"16.Arial.Bold", true, 16, "Arial", true, false},
      {"8.MS Sans Serif", true, 8, "MS Sans Serif", false, false},
      {"12.Arial.bold.Italic", true, 12, "Arial", true, true},
      {"100.Arial", true, 100, "Arial", false, false},
      {"", false, 0, "", false, false},
      {"Arial", false, 0, "", false, false},
      {"0.Arial", false, 0, "", false, false},
      {"x.Arial", false, 0, "", false, false},
      {"10.", false, 0, "", false, false},
      {"10.Arial.Fett", false, 0, "", false, false},
      {"99999999999.Arial", false, 0, "", false, false},
  };
  for (const Case& c : cases) {
    auto d = ParseFontDescription(c.text);
    ASSERT_EQ(d.has_value(), c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(d->points, c.points) << c.text;
    EXPECT_EQ(d->face, c.face) << c.text;
    EXPECT_EQ(d->bold, c.bold) << c.text;
    EXPECT_EQ(d->italic, c.italic) << c.text;
  }
}

TEST(FontDescriptions, FacesAreServedByTheInstalledOnes) {
  EXPECT_EQ(HostFontFace("Arial"), "Liberation Sans");
  EXPECT_EQ(HostFontFace("Courier New"), "Liberation Mono");
  EXPECT_EQ(HostFontFace("MS Sans Serif"), "Liberation Sans");
  EXPECT_EQ(HostFontFace("DejaVu Serif"), "DejaVu Serif");
}

TEST(FontDescriptions, PixelHeightFollowsTheScreenResolution) {
  struct Case {
    int points, dpi, pixels;
  };
  const Case cases[] = {{100, 96, 133}, {80, 96, 107}, {60, 96, 80}, {50, 96, 67},
                        {40, 96, 53},   {100, 120, 167}, {8, 96, 11}, {10, 96, 13}};
  // The heights match points * dpi / 72 rounded to nearest: 100 at 96 gives 133.3, so 133, and 8
  // at 96 gives 10.67, so 11.
  for (const Case& c : cases) EXPECT_EQ(FontPixelHeight(c.points, c.dpi), c.pixels);
}

}  // namespace
}  // namespace pirol
