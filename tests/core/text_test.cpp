#include "ui/core/text.h"

#include <gtest/gtest.h>

#include <climits>

namespace pirol {
namespace {

TEST(Text, CharCountCountsCharactersNotBytes) {
  EXPECT_EQ(CharCount(""), 0u);
  EXPECT_EQ(CharCount("Müller"), 6u);
  EXPECT_EQ(CharCount("Größe ß"), 7u);
  EXPECT_EQ(CharCount("\xC3"), 1u);  // a cut sequence counts as one
}

}  // namespace
}  // namespace pirol
