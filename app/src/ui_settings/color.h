#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvel {

struct Color {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;

  bool operator==(const Color&) const = default;
};

/// Reads exactly "#rgb" or "#rrggbb", in either case.
std::optional<Color> parse_hex_color(std::string_view text);

}  // namespace orvel
