/*
 * Reads a `server.properties` into lines that hold their raw bytes beside the decoded key and
 * value. Reading runs through `parse_line` and `unescape`; `set` goes the other way through
 * `check_setting` and `escape`, then parses its own line so that both views agree. `bytes` joins
 * the raw bytes alone, so comments and the spacing of untouched lines outlive an edit. Escapes
 * stand for UTF-16 code units, hence the detour through that encoding in both directions.
 */
#include "servers/properties.h"

#include <algorithm>
#include <charconv>

#include "base/error.h"
#include "base/lines.h"
#include "base/text.h"

namespace orvel::servers {
namespace {

constexpr std::string_view PORT_KEY = "server-port";
constexpr size_t MAX_KEY_BYTES = 60;
constexpr size_t MAX_VALUE_BYTES = 500;

constexpr char32_t HIGH_SURROGATES = 0xD800;
constexpr char32_t LOW_SURROGATES = 0xDC00;
constexpr char32_t SURROGATE_COUNT = 0x400;
constexpr char32_t FIRST_PAIRED = 0x10000;

std::string latin1_to_utf8(std::string_view bytes) {
  std::string text;
  // An ISO-8859-1 byte is its own code point. Without the cast, 0xE9 in a signed `char` would turn
  // into 0xFFFFFFE9.
  for (const char byte : bytes) append_utf8(text, static_cast<unsigned char>(byte));
  return text;
}

// U+1F600 leaves 0xF600 after the subtraction, which splits into 0x3D and 0x200, so the pair is
// D83D DE00.
std::u16string to_utf16(std::string_view text) {
  std::u16string units;
  for (const char32_t character : characters(text)) {
    if (character < FIRST_PAIRED) {
      units += static_cast<char16_t>(character);
    } else {
      units +=
          static_cast<char16_t>(HIGH_SURROGATES + (character - FIRST_PAIRED) / SURROGATE_COUNT);
      units += static_cast<char16_t>(LOW_SURROGATES + (character - FIRST_PAIRED) % SURROGATE_COUNT);
    }
  }
  return units;
}

/// A surrogate without its partner becomes U+FFFD.
std::string from_utf16(const std::u16string& units) {
  std::string text;
  for (size_t i = 0; i < units.size(); ++i) {
    // Units below the range wrap round to huge numbers, so one comparison tests both ends of it.
    const char32_t high = units[i] - HIGH_SURROGATES;
    const char32_t low = units[i + 1] - LOW_SURROGATES;  // A string ends with a readable NUL.
    if (high < SURROGATE_COUNT && low < SURROGATE_COUNT) {
      append_utf8(text, FIRST_PAIRED + high * SURROGATE_COUNT + low);
      ++i;
    } else {
      append_utf8(text, high < 2 * SURROGATE_COUNT ? U'\uFFFD' : char32_t{units[i]});
    }
  }
  return text;
}

std::optional<char16_t> parse_code_unit(std::string_view digits) {
  if (digits.starts_with('+')) digits.remove_prefix(1);
  uint16_t unit = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, unit, 16);
  if (error != std::errc() || stop != end) return std::nullopt;
  return unit;
}

// Units are collected first and joined into characters at the end, because a character beyond
// U+FFFF takes two escapes. A malformed code is dropped together with the digits taken for it, and
// a lone backslash at the end vanishes.
std::string unescape(std::string_view text) {
  const auto take = [&](size_t count) {
    const std::string_view taken = first_chars(text, count);
    text.remove_prefix(taken.size());
    return taken;
  };
  std::u16string units;
  while (!text.empty()) {
    if (const auto next = take(1); next != "\\") {
      units += to_utf16(next);
    } else if (const auto escaped = take(1); escaped != "u") {
      units += to_utf16(escaped == "n" ? "\n" : escaped);
    } else if (const auto unit = parse_code_unit(take(4))) {
      units += *unit;
    }
  }
  return from_utf16(units);
}

/// Pure ASCII, so it means the same in a file of either encoding.
std::string escape(std::string_view text) {
  std::string escaped;
  for (const char16_t unit : to_utf16(text)) {
    if (unit == u'\\') {
      escaped += "\\\\";
    } else if (unit >= u' ' && unit <= u'~') {
      escaped += static_cast<char>(unit);
    } else {
      escaped += fmt::format("\\u{:04x}", uint16_t{unit});
    }
  }
  return escaped;
}

void check_setting(const std::string& key, const std::string& value) {
  if (key.size() > MAX_KEY_BYTES || !is_ascii_word(key, "-.") || key != ascii_lower(key)) {
    fail("Invalid setting name: {}", key);
  }
  if (value.size() > MAX_VALUE_BYTES || value.find_first_of("\r\n") != std::string::npos) {
    fail("Invalid value for {}", key);
  }
  if (key != PORT_KEY) return;
  // Read as 32 bits, so that 70000 gets the message about the range and not the one about numbers.
  const auto port = parse_unsigned<uint32_t>(trim(value));
  if (!port) fail("The port must be a number");
  if (*port < 1024 || *port > 65535) fail("The port must be between 1024 and 65535");
}

}  // namespace

Properties::Properties(std::string_view bytes) {
  // The encoding is settled once for the whole content: a single sequence that is not UTF-8 makes
  // every line ISO-8859-1.
  const bool is_latin1 = !is_utf8(bytes);
  for (const std::string& line : split_lines(bytes)) lines_.push_back(parse_line(line, is_latin1));
}

Properties::Line Properties::parse_line(const std::string& bytes, bool is_latin1) {
  const std::string text = trim_start(is_latin1 ? latin1_to_utf8(bytes) : bytes);
  if (text.empty() || text[0] == '#' || text[0] == '!') return {.bytes = bytes};
  // The first separator ends the key, so `a=b:c` holds `b:c` under `a`.
  const size_t separator = text.find_first_of("=:");
  Line line{.bytes = bytes, .key = trim(text.substr(0, separator))};
  if (separator != std::string::npos) line.value = unescape(trim_start(text.substr(separator + 1)));
  return line;
}

std::map<std::string, std::string> Properties::values() const {
  std::map<std::string, std::string> values;
  for (const Line& line : lines_) {
    if (line.key && line.value) values[*line.key] = *line.value;
  }
  return values;
}

uint16_t Properties::port() const {
  // A missing key becomes an empty text in the temporary map, which yields the default. The lower
  // bound of 1024 binds `set` alone, so a file may still give 80.
  return parse_unsigned<uint16_t>(trim(values()[std::string(PORT_KEY)])).value_or(DEFAULT_PORT);
}

void Properties::set(const std::string& key, const std::string& value) {
  check_setting(key, value);
  // The new line is pure ASCII, hence `false` whatever the encoding of the rest.
  const Line written = parse_line(key + '=' + escape(trim_end(value)), false);
  const auto has_key = [&](const Line& line) { return line.key == key; };
  if (std::ranges::none_of(lines_, has_key)) lines_.push_back(written);
  std::ranges::replace_if(lines_, has_key, written);
}

std::string Properties::bytes() const {
  std::string bytes;
  for (const Line& line : lines_) bytes += line.bytes + '\n';
  return bytes.empty() ? "\n" : bytes;
}

}  // namespace orvel::servers
