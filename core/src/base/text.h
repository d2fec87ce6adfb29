#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 in a `std::string`. A "character" is one Unicode scalar value.
namespace orvel {

/// The length of the longest prefix that is valid UTF-8.
size_t valid_utf8_length(std::string_view bytes);
bool is_utf8(std::string_view bytes);
/// The bytes as text, with one U+FFFD for each broken sequence, as Unicode recommends.
std::string lossy_utf8(std::string_view bytes);
void append_utf8(std::string& text, char32_t character);
/// The characters of a text; a broken sequence reads U+FFFD, as in `lossy_utf8`.
std::u32string characters(std::string_view text);
size_t char_count(std::string_view text);
/// At most the first `count` characters.
std::string_view first_chars(std::string_view text, size_t count);

bool is_white_space(char32_t character);
bool is_control(char32_t character);
std::string without_controls(std::string_view text);
/// Without Unicode white space at either end.
std::string trim(std::string_view text);
std::string trim_start(std::string_view text);
std::string trim_end(std::string_view text);
/// Full Unicode lower-casing, independent of the locale.
std::string to_lower(std::string_view text);

constexpr bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool is_ascii_alnum(char c) { return is_ascii_digit(c) || is_ascii_letter(c); }
/// Whether the text is not empty and holds only ASCII letters, digits and the bytes of `others`.
bool is_ascii_word(std::string_view text, std::string_view others);
/// Whether the text holds nothing but hexadecimal digits and "-", as a UUID does.
constexpr bool is_dashed_hex(std::string_view text) {
  return text.find_first_not_of("0123456789abcdefABCDEF-") == std::string_view::npos;
}
std::string ascii_lower(std::string_view text);
bool equals_ignore_ascii_case(std::string_view a, std::string_view b);

bool contains(std::string_view text, std::string_view part);
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);
/// The pieces between any of the `separators`, empty ones included.
std::vector<std::string> split(std::string_view text, std::string_view separators);
/// The runs of characters between Unicode white space.
std::vector<std::string> split_white_space(std::string_view text);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// The whole text as a decimal number with an optional "+", or nothing if it is none or too large.
template <std::unsigned_integral T>
std::optional<T> parse_unsigned(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace orvel
