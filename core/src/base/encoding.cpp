/*
 * Writes bytes as hexadecimal, Base64 or a data URL, and reads Base64 back. Both Base64 directions
 * collect bits in `pending`, with `bits` counting those not yet written.
 */
#include "base/encoding.h"

#include <cstdint>

namespace orvel {
namespace {

constexpr std::string_view BASE64_ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string hex_encode(std::string_view bytes) {
  constexpr std::string_view DIGITS = "0123456789abcdef";
  std::string text;
  for (const char c : bytes) {
    // A negative `char` would give a negative index after the shift.
    const auto byte = static_cast<uint8_t>(c);
    text += DIGITS[byte >> 4];
    text += DIGITS[byte & 15];
  }
  return text;
}

std::string base64_encode(std::string_view bytes) {
  std::string text;
  // Four characters for each group of three bytes begun: 4 bytes need 8.
  text.reserve((bytes.size() + 2) / 3 * 4);
  uint32_t pending = 0;
  int bits = 0;
  for (const char byte : bytes) {
    pending = pending << 8 | static_cast<uint8_t>(byte);
    for (bits += 8; bits >= 6; bits -= 6) text += BASE64_ALPHABET[pending >> (bits - 6) & 63];
  }
  // Fills the last digit with zero bits. "M" (0x4D) gives T from 010011, Q from 01 and four zeros,
  // then "==".
  if (bits > 0) text += BASE64_ALPHABET[pending << (6 - bits) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<std::string> base64_decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  for (int i = 0; i < 2 && text.ends_with('='); ++i) text.remove_suffix(1);
  std::string bytes;
  uint32_t pending = 0;
  int bits = 0;
  for (const char digit : text) {
    const size_t value = BASE64_ALPHABET.find(digit);
    if (value == std::string_view::npos) return std::nullopt;
    pending = pending << 6 | static_cast<uint32_t>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>(pending >> bits);
    }
  }
  // Refuses leftover bits that are not zero, so "TQ==" decodes to "M" but "TR==" is rejected.
  if ((pending & ((1U << bits) - 1)) != 0) return std::nullopt;
  return bytes;
}

std::string to_data_url(std::string_view content_type, std::string_view bytes) {
  return std::string("data:").append(content_type).append(";base64,").append(base64_encode(bytes));
}

}  // namespace orvel
