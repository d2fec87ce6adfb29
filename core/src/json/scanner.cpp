/*
 * Splits a JSON document into tokens from a single position that only moves forward. `peek`,
 * `peek_in` and `accept` skip white space first; the token methods then work byte by byte from
 * there. Strings are decoded in runs between escapes, and numbers are checked against the grammar
 * before they are converted. The skipping methods share those steps but build no value.
 */
#include "json/scanner.h"

#include <algorithm>
#include <charconv>

#include "base/text.h"

namespace orvel::json {
namespace {

constexpr std::string_view DIGITS = "0123456789";

std::string with_position(const std::string& reason, std::string_view document, size_t end) {
  const std::string_view before = document.substr(0, end > 0 ? end - 1 : 0);
  const size_t line_start = before.rfind('\n') + 1;  // 0 when there is no line feed
  return fmt::format("{} at line {} column {}", reason, std::ranges::count(before, '\n') + 1,
                     end - line_start);
}

bool is_high_surrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool is_low_surrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

// Succeeds only if the whole text is used up and fits, so `1.5` is no integer and a minus sign
// rules out an unsigned one.
template <class T>
std::optional<T> convert(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

/// Tells the two ways apart in which a well-formed number can miss the range of a double.
bool is_below_one(std::string_view number) {
  const size_t e = std::min(number.find_first_of("eE"), number.size());
  const auto point = static_cast<int64_t>(std::min(number.find('.'), e));
  const auto first_digit = static_cast<int64_t>(number.find_first_of("123456789"));
  if (e == number.size()) return point < first_digit;
  std::string_view exponent = number.substr(e + 1);
  if (exponent.starts_with('+')) exponent.remove_prefix(1);
  const auto shift = convert<int32_t>(exponent);
  // Adds the exponent to the place of the first non-zero digit: 1e-400 gives 1 - 0 - 400, which is
  // below zero. An exponent too long for 32 bits is judged by its sign alone.
  return shift ? point - first_digit + *shift < 0 : exponent.starts_with('-');
}

}  // namespace

// The base is initialised first, so it reads `reason` before the move empties it.
ParseError::ParseError(std::string reason, std::string_view document, size_t end)
    : Error(with_position(reason, document, end)), reason_(std::move(reason)) {}

std::optional<char> Scanner::peek() {
  for (; position_ < document_.size(); ++position_) {
    const char c = document_[position_];
    if (c != ' ' && c != '\n' && c != '\t' && c != '\r') return c;
  }
  return std::nullopt;
}

char Scanner::peek_in(std::string_view inside) {
  const auto next = peek();
  if (!next) fail_at_last(fmt::format("EOF while parsing {}", inside));
  return *next;
}

bool Scanner::accept(char expected) {
  if (peek() != expected) return false;
  ++position_;
  return true;
}

// Skips no white space, so a number ends at the first blank.
bool Scanner::next_is(std::string_view any_of) const {
  return position_ < document_.size() &&
         any_of.find(document_[position_]) != std::string_view::npos;
}

char Scanner::take_in(std::string_view inside) {
  if (position_ == document_.size()) fail_at_last(fmt::format("EOF while parsing {}", inside));
  return document_[position_++];
}

/// Reads a string's bytes up to and including the next quote or backslash.
std::string_view Scanner::plain_run() {
  const size_t start = position_;
  while (true) {
    const char c = take_in("a string");
    if (c == '"' || c == '\\') return since(start);
    // The cast keeps UTF-8 bytes from 0x80 up, which a signed char holds as negative, from passing
    // for control characters.
    if (static_cast<uint8_t>(c) < 0x20) {
      fail_at_last("control character (\\u0000-\\u001F) found while parsing a string");
    }
  }
}

/// Reads what follows a backslash, as one UTF-16 unit.
char32_t Scanner::escape() {
  const char kind = take_in("a string");
  // Both strings list the escapes in the same order: n is at index 5, where the second holds the
  // line feed.
  if (const size_t at = std::string_view("\"\\/bfnrt").find(kind); at != std::string_view::npos) {
    return std::u32string_view(U"\"\\/\b\f\n\r\t")[at];
  }
  if (kind != 'u') fail_at_last("invalid escape");
  char32_t unit = 0;
  for (int i = 0; i < 4; ++i) {
    const char c = take_in("a string");
    uint8_t digit = 0;
    if (std::from_chars(&c, &c + 1, digit, 16).ec != std::errc()) fail_at_last("invalid escape");
    unit = unit << 4 | digit;
  }
  return unit;
}

char32_t Scanner::surrogate_pair(char32_t first) {
  if (take_in("a string") != '\\') fail_at_last("unexpected end of hex escape");
  // Without this check, `escape` would accept a short escape such as \n as the second half.
  if (position_ < document_.size() && !next_is("u")) fail_at_next("unexpected end of hex escape");
  const char32_t second = escape();
  if (!is_low_surrogate(second)) fail_at_last("lone leading surrogate in hex escape");
  // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10 | 0x200), which is
  // 0x1F600.
  return 0x10000 + ((first - 0xD800) << 10 | (second - 0xDC00));
}

std::string Scanner::string() {
  ++position_;
  std::string text;
  while (true) {
    const size_t start = position_;
    const std::string_view run = plain_run();
    if (const size_t valid = valid_utf8_length(run); valid < run.size()) {
      // The position is already past the run, so the first invalid byte is counted from the run's
      // start.
      throw ParseError("invalid unicode code point", document_, start + valid + 1);
    }
    text += run.substr(0, run.size() - 1);
    if (run.back() == '"') return text;
    const char32_t unit = escape();
    if (is_low_surrogate(unit)) fail_at_last("lone leading surrogate in hex escape");
    append_utf8(text, is_high_surrogate(unit) ? surrogate_pair(unit) : unit);
  }
}

// Checks the form of escapes, but neither surrogate pairs nor UTF-8.
void Scanner::skip_string() {
  ++position_;
  while (plain_run().back() != '"') escape();
}

void Scanner::digits() {
  if (!is_ascii_digit(take_in("a value"))) fail_at_last("invalid number");
  while (next_is(DIGITS)) ++position_;
}

std::string_view Scanner::skip_number() {
  const size_t start = position_;
  if (next_is("-")) ++position_;
  if (next_is("0")) {
    ++position_;
    // A leading zero must stand alone, so 01 is refused at the 1.
    if (next_is(DIGITS)) fail_at_next("invalid number");
  } else {
    digits();
  }
  if (next_is(".")) {
    ++position_;
    digits();
  }
  if (next_is("eE")) {
    ++position_;
    if (next_is("+-")) ++position_;
    digits();
  }
  return since(start);
}

Number Scanner::number() {
  const std::string_view text = skip_number();
  if (const auto value = convert<uint64_t>(text)) return *value;
  if (const auto value = convert<int64_t>(text); value && *value != 0)
    return *value;  // -0 is floating
  if (const auto value = convert<double>(text)) return *value;
  // Only numbers outside the range of a double get here: huge ones fail, tiny ones become a zero
  // that keeps its sign.
  if (!is_below_one(text)) fail_at_last("number out of range");
  return text.starts_with('-') ? -0.0 : 0.0;
}

void Scanner::literal(std::string_view word) {
  for (const char expected : word) {
    if (take_in("a value") != expected) fail_at_last("expected ident");
  }
}

void Scanner::fail_at_next(std::string reason) const {
  // Counts the unread next byte as the one at fault, but never goes past the document's end.
  throw ParseError(std::move(reason), document_, std::min(position_ + 1, document_.size()));
}

void Scanner::fail_at_last(std::string reason) const {
  throw ParseError(std::move(reason), document_, position_);
}

}  // namespace orvel::json
