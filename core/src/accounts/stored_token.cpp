#include "accounts/stored_token.h"

#include <algorithm>

#include "base/error.h"
#include "base/text.h"
#include "platform/credentials.h"

namespace orvel {
namespace {

constexpr size_t PIECE_CHARS = 500;
/// Far more than any token has; it bounds the work that a damaged count can cause.
constexpr uint64_t MAX_PIECES = 200;

std::string count_entry(const std::string& key) { return key + "-count"; }

std::string piece_entry(const std::string& key, uint64_t index) {
  return fmt::format("{}-{}", key, index);
}

std::optional<std::string> read_entry(const std::string& name) {
  std::optional<std::string> text;
  attempt([&] { text = platform::read_credential(name); });
  return text && is_utf8(*text) ? text : std::nullopt;
}

bool delete_entry(const std::string& name) {
  bool existed = false;
  attempt([&] { existed = platform::delete_credential(name); });
  return existed;
}

std::optional<uint64_t> read_count(const std::string& key) {
  return parse_unsigned<uint64_t>(read_entry(count_entry(key)).value_or(""));
}

}  // namespace

std::string refresh_token_key(const std::string& uuid) { return "ms-refresh-token-" + uuid; }

std::string access_token_key(const std::string& uuid) { return "mc-access-token-" + uuid; }

std::optional<std::string> read_stored_token(const std::string& key) {
  const auto count = read_count(key);
  if (!count) return std::nullopt;
  std::string token;
  for (uint64_t index = 0; index < *count; ++index) {
    const auto piece = read_entry(piece_entry(key, index));
    if (!piece) return std::nullopt;
    token += *piece;
  }
  return token;
}

void store_token(const std::string& key, const std::string& token) {
  // The count goes first and returns last, so that even a crash leaves no mixed pieces readable.
  platform::delete_credential(count_entry(key));
  uint64_t count = 0;
  for (std::string_view rest = token; !rest.empty(); ++count) {
    const std::string_view piece = first_chars(rest, PIECE_CHARS);
    platform::write_credential(piece_entry(key, count), std::string(piece));
    rest.remove_prefix(piece.size());
  }
  platform::write_credential(count_entry(key), std::to_string(count));
}

void delete_stored_token(const std::string& key) {
  const uint64_t count = std::min(read_count(key).value_or(0), MAX_PIECES);
  // An earlier, longer token may have left pieces beyond the count.
  uint64_t index = 0;
  while (delete_entry(piece_entry(key, index)) || index < count) ++index;
  delete_entry(count_entry(key));
}

}  // namespace orvel
