// Both RTF readers and the rich-text writer take time in proportion to the
// document: inputs built to provoke repeated work at one place, timed at a
// size and at eight times that size.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/scaling.h"
#include "ui/core/rich_text.h"
#include "ui/core/rtf.h"
#include "ui/core/text.h"

namespace pirol::rtf {
namespace {

using testing::GrowthFactor;
using testing::kLinearGrowthLimit;

// make builds a whole document from a size; GrowthFactor times work on make(n) against make(8n),
// so n is the smaller of the two sizes.
struct ScalingCase {
  const char* what;
  std::size_t n;
  std::function<std::string(std::size_t)> make;
};

// kHead opens the outermost group and leaves it open; each make closes it with its own last brace.
const std::string kHead = "{\\rtf1\\ansi\\ansicpg1252\\deff0";

const ScalingCase kCases[] = {
    {"blanks before a font name", 1u << 15,
     [](std::size_t n) { return kHead + "{\\fonttbl{\\f0" + std::string(n, ' ') + "Arial;}}x}"; }},
    {"blanks before many font names", 1u << 10,
     [](std::size_t n) {
       std::string d = kHead + "{\\fonttbl";
       for (std::size_t f = 0; f < n; ++f) d += "{\\f" + std::to_string(f) + "                Schrift;}";
       return d + "}x}";
     }},
    {"style runs in one paragraph", 1u << 11,
     [](std::size_t n) {
       std::string d = kHead + "{\\fonttbl{\\f0 Arial;}}";
       for (std::size_t k = 0; k < n; ++k) d += k % 2 ? "{\\b fett}" : "{\\i kursiv}";
       return d + "\\par}";
     }},
    {"a font and a colour of its own for every run", 1u << 11,
     [](std::size_t n) {
       std::string d = kHead + "{\\fonttbl";
       for (std::size_t f = 0; f < n; ++f) d += Format("{\\f%zu Schrift %zu;}", f, f);
       d += "}{\\colortbl ;";
       // Colour c gets red c%256 and green c/256%256, so no two entries repeat below 65536; e.g. c
       // = 300 gives red 44, green 1, blue 6.
       for (std::size_t c = 0; c < n; ++c) d += Format("\\red%zu\\green%zu\\blue%zu;", c % 256, c / 256 % 256, c % 7);
       d += "}";
       // Colour index 0 is the empty entry that begins the table, so run k uses font k and colour
       // k+1.
       for (std::size_t k = 0; k < n; ++k) d += Format("{\\f%zu\\cf%zu x}", k, k + 1);
       return d + "}";
     }},
    {"nested formatting groups", 1u << 11,
     [](std::size_t n) {
       std::string d = kHead;
       // No group closes inside the loop, so nesting reaches depth n below the outer group, and
       // all n closing braces follow at the end.
       for (std::size_t k = 0; k < n; ++k) d += k % 2 ? "{\\b a" : "{\\b0\\fs20 b";
       return d + std::string(n, '}') + "}";
     }},
    {"lone surrogates and cells", 1u << 11,
     [](std::size_t n) {
       std::string d = kHead;
       // As an unsigned 16-bit value -10179 is 55357, a high surrogate with no low half after it.
       for (std::size_t k = 0; k < n; ++k) d += "\\u-10179?\\cell{\\u-10179?}\\row";
       return d + "}";
     }},
};

TEST(RtfScaling, ReadersTakeTimeInProportionToTheDocument) {
  for (const ScalingCase& c : kCases) {
    SCOPED_TRACE(c.what);
    // The extra parentheses keep the comma in the template argument list from splitting the
    // macro's arguments.
    EXPECT_LT((GrowthFactor<std::string>(c.make, [](const std::string& d) { ReadPlainText(d); }, c.n)),
              kLinearGrowthLimit)
        << "plain reader";
    EXPECT_LT((GrowthFactor<std::string>(c.make, [](const std::string& d) { ReadRichText(d); }, c.n)),
              kLinearGrowthLimit)
        << "rich reader";
  }
}

TEST(RtfScaling, RichWriterTakesTimeInProportionToTheDocument) {
  for (const ScalingCase& c : kCases) {
    SCOPED_TRACE(c.what);
    // The documents come from the rich reader when GrowthFactor builds its inputs, before any
    // timing, so only WriteRichText is measured.
    const auto make = [&c](std::size_t n) { return ReadRichText(c.make(n)).document; };
    EXPECT_LT((GrowthFactor<RichDocument>(make, [](const RichDocument& d) { WriteRichText(d); }, c.n)),
              kLinearGrowthLimit);
  }
}

}  // namespace
}  // namespace pirol::rtf
