/*
 * Decides whether a PNG can serve as a skin or cape, and which arm width a skin is drawn for. The
 * two checks read only the size stated in the header, while `detect_skin_model` decodes the pixels
 * and answers classic whenever that fails.
 */
#include "accounts/texture_image.h"

#include <algorithm>
#include <array>

#include "base/error.h"
#include "io/png.h"

namespace orvel {
namespace {

struct Size {
  uint32_t width;
  uint32_t height;
};

struct Area {
  size_t x;
  size_t y;
  size_t height;
};

/// Two pixels wide each: the ends of the arms' bottom and back faces.
constexpr auto CLASSIC_ONLY =
    std::to_array<Area>({{50, 16, 4}, {54, 20, 12}, {42, 48, 4}, {46, 52, 12}});

// Casting to unsigned keeps a byte of 0x80 or more from extending its sign over the value. The
// bytes 00 00 00 40 give 64.
uint32_t big_endian_at(std::string_view bytes, size_t offset) {
  uint32_t value = 0;
  for (const char byte : bytes.substr(offset, 4)) value = (value << 8) | static_cast<uint8_t>(byte);
  return value;
}

Size stated_size(std::string_view png) {
  // 33 bytes are the 8 of the signature and the 25 of the IHDR chunk, so width at 16 and height at
  // 20 can be read.
  if (png.size() < 33 || !png.starts_with("\x89PNG\r\n\x1A\n")) fail("This is not a PNG image");
  return {big_endian_at(png, 16), big_endian_at(png, 20)};
}

bool is_transparent(const Image& image, const Area& area) {
  const auto alpha = [&](size_t x, size_t y) {
    // Four bytes a pixel, alpha last: in a 64 pixel wide image, (50, 16) has its alpha at (16 * 64
    // + 50) * 4 + 3 = 4299.
    return image.pixels[(y * image.width + x) * 4 + 3];
  };
  for (size_t y = area.y; y < area.y + area.height; ++y) {
    if (alpha(area.x, y) != 0 || alpha(area.x + 1, y) != 0) return false;
  }
  return true;
}

}  // namespace

void check_skin_png(std::string_view png) {
  const auto [width, height] = stated_size(png);
  if (png.size() > MAX_SKIN_BYTES) fail("The skin file is too large");
  // 64x32 is the format of old, which the game still takes.
  if (width != 64 || (height != 64 && height != 32))
    fail("A skin must be 64x64 pixels (this image is {}x{})", width, height);
}

void check_cape_png(std::string_view png) {
  const auto [width, height] = stated_size(png);
  if (png.size() > MAX_CAPE_BYTES) fail("The cape file is too large");
  if (width != 64 || height != 32)
    fail("A cape must be 64x32 pixels (this image is {}x{})", width, height);
}

SkinModel detect_skin_model(std::string_view png) {
  // Also keeps the areas inside the image, since they reach down to row 63.
  const auto check_size = [](uint32_t width, uint32_t height) {
    if (width != 64 || height != 64) fail("only the square format has slim arms");
  };
  Image image;
  if (!attempt([&] { image = decode_png(png, check_size); })) return SkinModel::classic;
  const bool is_slim = std::ranges::all_of(
      CLASSIC_ONLY, [&](const Area& area) { return is_transparent(image, area); });
  return is_slim ? SkinModel::slim : SkinModel::classic;
}

}  // namespace orvel
