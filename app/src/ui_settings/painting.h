#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "io/png.h"
#include "ui_settings/color.h"

// The tools with which the menu theme's pictures are drawn.
namespace orvel {

constexpr Color BLACK{0, 0, 0};
constexpr Color WHITE{255, 255, 255};

/// The colour `share` of the way from one to the other; the share is clamped to 0..1.
Color mix(Color from, Color to, float share);
inline Color darken(Color color, float share) { return mix(color, BLACK, share); }
inline Color lighten(Color color, float share) { return mix(color, WHITE, share); }

/// Gives a pixel's colour, or nothing for a transparent one.
using Brush = std::function<std::optional<Color>(uint32_t x, uint32_t y)>;

enum class Alpha { without, with };

/// Asks the brush for each pixel: row by row from the top, and from left to right.
Image paint(uint32_t width, uint32_t height, Alpha alpha, const Brush& brush);

/// Raises each channel of a pixel to at least that of `color`.
void brighten_pixel(Image& image, uint32_t x, uint32_t y, Color color);

/// Random numbers that are the same on every machine, so that equal colours give equal pictures.
class Dice {
 public:
  explicit Dice(uint64_t seed) : state_(seed) {}

  /// A number below `limit`.
  uint32_t roll(uint32_t limit);

 private:
  uint64_t state_;
};

}  // namespace orvel
