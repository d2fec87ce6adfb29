/*
 * Checks that hex colors parse with six or three digits, "f80" meaning "ff8800".
 */
#include "ui_settings/color.h"

#include <gtest/gtest.h>

namespace orvel {
namespace {

TEST(Color, ReadsBothLengthsInEitherCase) {
  EXPECT_EQ(parse_hex_color("#8B5cf6"), (Color{139, 92, 246}));
  EXPECT_EQ(parse_hex_color("#f80"), (Color{255, 136, 0}));
}

}  // namespace
}  // namespace orvel
