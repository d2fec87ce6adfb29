/*
 * Blends colours, fills images from a brush and supplies repeatable random numbers. Pixels lie row
 * by row with 3 or 4 bytes each, and painting and brightening both rely on that layout.
 */
#include "ui_settings/painting.h"

#include <algorithm>
#include <cmath>

namespace orvel {
namespace {

size_t channels_of(const Image& image) { return image.has_alpha ? 4 : 3; }

}  // namespace

Color mix(Color from, Color to, float share) {
  const auto channel = [k = std::clamp(share, 0.0F, 1.0F)](float x, float y) {
    // The channels come in as floats, so a falling one works too: from 200 to 100 at 0.25 gives
    // 175.
    return static_cast<uint8_t>(std::lround(x + (y - x) * k));
  };
  return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

Image paint(uint32_t width, uint32_t height, Alpha alpha, const Brush& brush) {
  Image image{.width = width, .height = height, .has_alpha = alpha == Alpha::with};
  image.pixels.reserve(channels_of(image) * width * height);
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      const auto drawn = brush(x, y);
      const Color color = drawn.value_or(BLACK);
      image.pixels.insert(image.pixels.end(), {color.red, color.green, color.blue});
      if (image.has_alpha) image.pixels.push_back(drawn ? 255 : 0);
    }
  }
  return image;
}

void brighten_pixel(Image& image, uint32_t x, uint32_t y, Color color) {
  // x must be below the width, or the write would land in a later row.
  size_t at = (size_t{y} * image.width + x) * channels_of(image);
  for (const uint8_t level : {color.red, color.green, color.blue}) {
    uint8_t& channel = image.pixels.at(at++);
    // Taking the larger level means that overlapping stars do not darken one another.
    channel = std::max(channel, level);
  }
}

uint32_t Dice::roll(uint32_t limit) {
  // The state wraps modulo 2^64 by design. The result uses its upper bits, since the low bits of
  // such a generator repeat after few steps. The limit must not be 0.
  state_ = state_ * 6364136223846793005U + 1442695040888963407U;
  return static_cast<uint32_t>(state_ >> 33U) % limit;
}

}  // namespace orvel
