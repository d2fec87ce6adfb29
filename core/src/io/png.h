#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

/// Rows from top to bottom without gaps; 8 bits each of red, green, blue and perhaps alpha.
struct Image {
  uint32_t width = 0;
  uint32_t height = 0;
  bool has_alpha = true;
  std::vector<uint8_t> pixels;
};

/// A PNG file with no chunk but the header, the pixels and the end.
std::string encode_png(const Image& image);

/// Decodes any kind of PNG to pixels with alpha. `check_size` sees the decoder's own width and
/// height before any pixel is allocated, and throws to refuse them.
Image decode_png(std::string_view bytes, const std::function<void(uint32_t, uint32_t)>& check_size);

}  // namespace orvel
