/*
 * Checks FittedText, which shortens a text to a width measured by the canvas by keeping its start
 * and end around an ellipsis. Table cases fix the cut for team names and for widths down to
 * nothing. A sweep over umlauts checks that cuts fall on whole characters and split the places
 * evenly.
 */
#include <gtest/gtest.h>

#include <string>

#include "output/print_frame.h"
#include "recording_canvas.h"
#include "ui/core/text.h"

namespace pirol {
namespace {

using testing::RecordingCanvas;

// In "60.Arial" the recording canvas measures every character 40 dots wide.
struct FitCase {
  const char* name;
  std::string text;
  int width;
  std::string fitted;
};

class FittedTexts : public ::testing::TestWithParam<FitCase> {};

TEST_P(FittedTexts, KeepTheBeginningAndTheEndOfALongText) {
  const FitCase& k = GetParam();
  RecordingCanvas c;
  c.SetFont("60.Arial");
  const std::string fitted = FittedText(c, k.text, k.width);
  EXPECT_EQ(fitted, k.fitted);
  // The width is checked only when something is left; widths under one character give an empty
  // result.
  if (!fitted.empty()) {
    EXPECT_LE(c.TextWidth(fitted), k.width);
  }
}

// The number of places is width / 40. A width of 600 gives 15 places, split 7 + ellipsis + 7. A
// width of 80 gives two places: the ellipsis and one leading character. Below 40 nothing fits, not
// even the ellipsis.
INSTANTIATE_TEST_SUITE_P(
    Cuts, FittedTexts,
    ::testing::Values(
        FitCase{"FitsExactly", "ESV Bärnau", 400, "ESV Bärnau"},
        // 29 characters in 25 places: 12 from the beginning, the ellipsis,
        // 12 from the end; the blank beside the ellipsis goes.
        FitCase{"SecondTeamKeepsItsNumber", "EC Grün-Weiß Großköllnbach II", 1000, "EC Grün-Weiß…köllnbach II"},
        FitCase{"FirstTeamKeepsItsNumber", "EC Grün-Weiß Großköllnbach I", 1000, "EC Grün-Weiß…ßköllnbach I"},
        FitCase{"MarkerStays", "Eisstockfreunde Oberföhring d_q", 600, "Eisstoc…ing d_q"},
        FitCase{"OneCharacterBesideTheEllipsis", "Großköllnbach", 80, "G…"},
        FitCase{"OnlyTheEllipsis", "Großköllnbach", 40, "…"},
        FitCase{"NothingFits", "Großköllnbach", 39, ""},
        FitCase{"NoRoomAtAll", "Großköllnbach", -5, ""},
        FitCase{"EmptyText", "", 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FittedText, CutsOnlyAtWholeCharactersInTheSelectedFont) {
  RecordingCanvas c;
  c.SetFont("60.Arial");
  const std::string umlauts = "ÄÖÜäöüßÄÖÜäöüß";
  const std::string ellipsis = kEllipsis;
  // Widths from one to thirteen places in half-place steps. A width of 100 holds 2 places, so the
  // head gets 1 and the tail 0. A width of 120 holds 3, so each gets 1. The head always takes the
  // odd character.
  for (int width = 40; width < 14 * 40; width += 20) {
    SCOPED_TRACE(width);
    const std::string fitted = FittedText(c, umlauts, width);
    const std::size_t at = fitted.find(ellipsis);
    ASSERT_NE(at, std::string::npos);
    const std::string head = fitted.substr(0, at);
    const std::string tail = fitted.substr(at + ellipsis.size());
    // Both parts are whole characters of the text, and together as many as fit.
    EXPECT_EQ(head, LeftChars(umlauts, CharCount(head)));
    EXPECT_EQ(tail, RightChars(umlauts, CharCount(tail)));
    EXPECT_EQ(CharCount(fitted), std::size_t(width / 40));
    EXPECT_GE(CharCount(head), CharCount(tail));
    EXPECT_LE(CharCount(head), CharCount(tail) + 1);
  }
  // At 560 all 14 characters fit, so nothing is cut.
  EXPECT_EQ(FittedText(c, umlauts, 14 * 40), umlauts);
  // A canvas that cannot measure cuts nothing.
  struct Unmeasured : RecordingCanvas {
    int TextWidth(const std::string&) const override { return 0; }
  } u;
  EXPECT_EQ(FittedText(u, umlauts, 1), umlauts);
}

}  // namespace
}  // namespace pirol
