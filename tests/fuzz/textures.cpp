#include <zlib.h>

#include <array>
#include <cstdlib>

#include "accounts/profile_textures.h"
#include "accounts/texture_image.h"
#include "base/encoding.h"
#include "json/value.h"
#include "net/addresses.h"

namespace {

using namespace orvel;

void insist_on_texture_host(const std::string& url) {
  if (!url.starts_with(address::TEXTURES + "/")) std::abort();
}

struct Format {
  uint8_t bit_depth;
  uint8_t color_type;
  uint8_t channels;
};

/// Every pairing of bit depth and colour type that a PNG may have.
constexpr auto FORMATS = std::to_array<Format>({{1, 0, 1},
                                                {2, 0, 1},
                                                {4, 0, 1},
                                                {8, 0, 1},
                                                {16, 0, 1},
                                                {8, 2, 3},
                                                {16, 2, 3},
                                                {1, 3, 1},
                                                {2, 3, 1},
                                                {4, 3, 1},
                                                {8, 3, 1},
                                                {8, 4, 2},
                                                {16, 4, 2},
                                                {8, 6, 4},
                                                {16, 6, 4}});

std::string big_endian(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string chunk(std::string_view type, std::string_view data) {
  const std::string typed = std::string(type) + std::string(data);
  const auto crc =
      crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
  return big_endian(static_cast<uint32_t>(data.size())) + typed +
         big_endian(static_cast<uint32_t>(crc));
}

/// Random bytes seldom make a PNG whose sums are right, so the input also becomes the pixels of a
/// skin-sized one: its first byte picks the format, and the bits of its second the interlacing, the
/// height and a transparency chunk.
std::string png_around(std::string_view input) {
  const Format format = FORMATS[static_cast<uint8_t>(input[0]) % FORMATS.size()];
  std::string header = big_endian(64) + big_endian(input[1] & 2 ? 32 : 64);
  header += {static_cast<char>(format.bit_depth), static_cast<char>(format.color_type), 0, 0,
             static_cast<char>(input[1] & 1)};
  std::string png = "\x89PNG\r\n\x1A\n" + chunk("IHDR", header);
  if (format.color_type == 3) png += chunk("PLTE", std::string(3 * 256, '\x7F'));
  if (input[1] & 4) png += chunk("tRNS", input.substr(2, 6));
  // The bytes are repeated to fill the image, unless the fourth bit asks for them as they are.
  std::string pixels(input.substr(2));
  if (!(input[1] & 8) && !pixels.empty()) {
    const size_t row = 1 + (size_t{64} * format.channels * format.bit_depth + 7) / 8;
    while (pixels.size() < 64 * (row + 7)) pixels += pixels;
    // The decoder is not instrumented, so the fuzzer could not learn which filters there are.
    for (size_t y = 0; y < 64 && !(input[1] & 1); ++y)
      pixels[y * row] = static_cast<char>(static_cast<uint8_t>(pixels[y * row]) % 5);
  }
  std::string packed(compressBound(static_cast<uLong>(pixels.size())), '\0');
  uLongf packed_size = packed.size();
  compress(reinterpret_cast<Bytef*>(packed.data()), &packed_size,
           reinterpret_cast<const Bytef*>(pixels.data()), static_cast<uLong>(pixels.size()));
  packed.resize(packed_size);
  return png + chunk("IDAT", packed) + chunk("IEND", "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
  const std::string_view input(bytes, size);
  attempt([&] { check_skin_png(input); });
  detect_skin_model(input);
  if (size >= 2) {
    const std::string png = png_around(input);
    check_skin_png(png);
    detect_skin_model(png);
  }
  attempt([&] {
    const auto profile = json::parse_record_json<json::Value>(input);
    for (const ProfileCape& cape : read_profile_capes(profile)) insist_on_texture_host(cape.url);
    insist_on_texture_host(read_profile_skin(profile).url);
  });
  // Changed Base64 seldom decodes to a document, so the input is also encoded here.
  attempt([&] {
    const auto profile = json::parse_record_json<json::Value>(
        R"({"properties":[{"name":"textures","value":")" + base64_encode(input) + R"("}]})");
    insist_on_texture_host(read_profile_skin(profile).url);
  });
  return 0;
}
