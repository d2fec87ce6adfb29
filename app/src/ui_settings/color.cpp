/*
 * Turns a hexadecimal colour text into three channels, or into nothing when the text has another
 * form.
 */
#include "ui_settings/color.h"

#include <charconv>

namespace orvel {

std::optional<Color> parse_hex_color(std::string_view text) {
  const bool is_short = text.size() == 4;
  if (!text.starts_with('#') || (!is_short && text.size() != 7)) return std::nullopt;
  uint32_t digits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;

  // The short form doubles each digit: "#fa0" gives 0xf * 0x11 = 0xff, then 0xaa and 0x00, the
  // same as "#ffaa00".
  const auto channel = [&](int place) {
    return static_cast<uint8_t>(is_short ? ((digits >> (4 * place)) & 0xF) * 0x11
                                         : digits >> (8 * place));
  };
  return Color{channel(2), channel(1), channel(0)};
}

}  // namespace orvel
