/*
 * Escapes text for addresses and form bodies. Both public encoders go through `encode` and differ
 * in the characters they keep.
 */
#include "net/url.h"

#include <fmt/core.h>

#include "base/text.h"

namespace orvel {
namespace {

std::string encode(std::string_view text, std::string_view kept) {
  std::string encoded;
  for (const char c : text) {
    if (is_ascii_word({&c, 1}, kept)) {
      encoded += c;
    } else {
      // The cast keeps bytes above 0x7F from being formatted as negative numbers.
      encoded += fmt::format("%{:02X}", static_cast<uint8_t>(c));
    }
  }
  return encoded;
}

// Spaces become "+" only after a real plus has become "%2B": "a b+c" gives "a+b%2Bc".
std::string form_value(std::string_view text) {
  return replace_all(encode(text, "*-._ "), " ", "+");
}

}  // namespace

std::string percent_encode(std::string_view text) { return encode(text, "-._~"); }

std::string form_encode(const TextPairs& pairs) {
  std::string form;
  for (const auto& [key, value] : pairs) {
    form += fmt::format("{}{}={}", form.empty() ? "" : "&", form_value(key), form_value(value));
  }
  return form;
}

std::string with_query(const std::string& url, const TextPairs& pairs) {
  // Expects an address that has no query yet.
  return pairs.empty() ? url : url + '?' + form_encode(pairs);
}

std::string with_tls(std::string url) {
  if (url.starts_with("http://")) url.insert(4, "s");
  return url;
}

}  // namespace orvel
