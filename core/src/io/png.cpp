/*
 * Converts between PNG bytes in memory and rows of 8-bit pixels by means of libpng. Callbacks
 * append to a string or consume a view in place of a file, and libpng's errors become exceptions.
 * In both directions a scope guard frees the libpng structures, also when a callback throws.
 */
#include "io/png.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>

#include "base/error.h"
#include "base/scope_exit.h"

namespace orvel {
namespace {

// libpng requires an error handler that does not return; the exception unwinds through it.
[[noreturn]] void on_error(png_structp /*png*/, png_const_charp message) { throw Error(message); }

// An empty handler keeps libpng from printing its warnings to the standard error stream.
void on_warning(png_structp /*png*/, png_const_charp /*message*/) {}

void append_bytes(png_structp png, png_bytep bytes, size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(bytes, bytes + length);
}

void take_bytes(png_structp png, png_bytep bytes, size_t length) {
  // The pointer leads to the view itself, so shortening it moves the read position for the next
  // call.
  auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(png));
  if (rest.size() < length) fail("unexpected end of file");
  std::copy_n(rest.begin(), length, bytes);
  rest.remove_prefix(length);
}

// Widened before the multiplication, as a 32-bit product would overflow from a width of 2^30 with
// four bytes a pixel.
size_t row_size(const Image& image) { return size_t{image.width} * (image.has_alpha ? 4 : 3); }

}  // namespace

std::string encode_png(const Image& image) {
  // The row pointers below rest on this: 1920 x 1080 without alpha needs rows of 5760 bytes,
  // 6220800 in all.
  if (image.pixels.size() != row_size(image) * image.height)
    fail("the pixels do not fit the image's size");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
  png_infop info = png_create_info_struct(png);
  const ScopeExit release([&] { png_destroy_write_struct(&png, &info); });
  // Covers both allocations: without a `png`, `png_create_info_struct` gives null too. The guard
  // is already in place, so a `png` without an `info` is freed.
  if (info == nullptr) throw std::bad_alloc();

  std::string bytes;
  // The flush callback is empty because the bytes are already in the string. Passing null would
  // select libpng's default, which expects a `FILE`.
  png_set_write_fn(png, &bytes, append_bytes, [](png_structp) {});
  png_set_IHDR(png, info, image.width, image.height, 8,
               image.has_alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // One fixed filter and the fastest compression trade a larger file for less time; the pixels
  // stay lossless.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_compression_level(png, Z_BEST_SPEED);
  png_write_info(png, info);
  for (size_t y = 0; y < image.height; ++y) png_write_row(png, &image.pixels[y * row_size(image)]);
  png_write_end(png, nullptr);
  return bytes;
}

Image decode_png(std::string_view bytes,
                 const std::function<void(uint32_t, uint32_t)>& check_size) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
  png_infop info = png_create_info_struct(png);
  const ScopeExit release([&] { png_destroy_read_struct(&png, &info, nullptr); });
  if (info == nullptr) throw std::bad_alloc();

  // `bytes` is this function's own copy of the view, so consuming it leaves the caller's as it
  // was.
  png_set_read_fn(png, &bytes, take_bytes);
  png_read_info(png, info);
  Image image{.width = png_get_image_width(png, info), .height = png_get_image_height(png, info)};
  // Called before the pixels are allocated, so that the caller can throw on a size that a small
  // file merely claims.
  check_size(image.width, image.height);

  // These four bring the different PNG kinds to 8-bit RGBA: palettes, low bit depths and
  // transparency entries are expanded, 16 bits are cut to 8, grey becomes RGB, and a picture
  // without alpha gets an opaque one.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  // Gives 7 for an interlaced picture and 1 for others. It must come before
  // `png_read_update_info`, which fixes the row layout.
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  image.pixels.resize(row_size(image) * image.height);
  for (int pass = 0; pass < passes; ++pass) {
    // Each pass goes over the same rows again, because libpng adds its pixels to those that
    // earlier passes left there.
    for (size_t y = 0; y < image.height; ++y)
      png_read_row(png, &image.pixels[y * row_size(image)], nullptr);
  }
  return image;
}

}  // namespace orvel
