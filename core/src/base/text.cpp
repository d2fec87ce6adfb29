/*
 * Decodes, cleans and cuts UTF-8 text with the help of utf8proc. Character-wise functions rest on
 * `decode`, which reads one character from the front and tells how many bytes to step over, so
 * broken input counts as U+FFFD and their loops still advance. Trimming and cutting copy the
 * original bytes, while functions that re-encode characters write U+FFFD for broken ones. The
 * ASCII helpers, `split` and `replace_all` compare plain bytes and decode nothing.
 */
#include "base/text.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace orvel {
namespace {

constexpr char32_t REPLACEMENT = U'\uFFFD';

// `length` counts bytes and is at least 1 even for a broken sequence. `valid` tells a broken
// sequence from a U+FFFD that really stands in the text.
struct Decoded {
  char32_t character;
  size_t length;
  bool valid;
};

/// The length of a broken sequence at the start of a text: the lead byte and those after it that
/// could still have made a character (Unicode's "maximal subpart"). One U+FFFD stands for it.
size_t broken_length(std::string_view text) {
  const auto lead = static_cast<uint8_t>(text[0]);
  // Bytes that cannot lead a character, such as 0x80, 0xC0 or 0xF5, leave this at 0 and are one
  // broken byte each.
  size_t needed = 0;
  uint8_t low = 0x80;
  uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    needed = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    needed = 2;
    if (lead == 0xE0) low = 0xA0;   // shorter forms are overlong
    if (lead == 0xED) high = 0x9F;  // beyond are the surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    needed = 3;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // beyond is past U+10FFFF
  }
  // E2 82 41 gives 2: 82 may follow E2, but 41 is below 0x80. ED A0 80 gives 1, since A0 is above
  // the limit of 9F for that lead.
  size_t length = 1;
  for (; length <= needed && length < text.size(); ++length) {
    const auto next = static_cast<uint8_t>(text[length]);
    if (next < low || next > high) break;
    // Only the second byte has a narrowed range; later ones may be any continuation byte.
    low = 0x80;
    high = 0xBF;
  }
  return length;
}

/// Decodes the first character of a text that is not empty.
Decoded decode(std::string_view text) {
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  if (bytes[0] < 0x80) return {bytes[0], 1, true};
  utf8proc_int32_t character = 0;
  const auto length =
      utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size()), &character);
  // utf8proc reports malformed input as a negative length.
  if (length < 1) return {REPLACEMENT, broken_length(text), false};
  return {static_cast<char32_t>(character), static_cast<size_t>(length), true};
}

utf8proc_category_t category(char32_t character) {
  return utf8proc_category(static_cast<utf8proc_int32_t>(character));
}

bool is_cased(char32_t character) {
  const auto kind = category(character);
  return kind == UTF8PROC_CATEGORY_LU || kind == UTF8PROC_CATEGORY_LL ||
         kind == UTF8PROC_CATEGORY_LT;
}

// Bytes of multi-byte characters lie outside 'A' to 'Z' and pass unchanged, so UTF-8 stays intact.
char ascii_lower_byte(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

size_t valid_utf8_length(std::string_view bytes) {
  size_t length = 0;
  while (length < bytes.size()) {
    const Decoded next = decode(bytes.substr(length));
    // A character cut off by the end of the bytes also stops the count here.
    if (!next.valid) break;
    length += next.length;
  }
  return length;
}

bool is_utf8(std::string_view bytes) { return valid_utf8_length(bytes) == bytes.size(); }

std::string lossy_utf8(std::string_view bytes) {
  std::string text;
  while (true) {
    // Each round copies the valid prefix and replaces one broken sequence. For "a", FF, "b" the
    // first round adds "a" and U+FFFD and drops two bytes; the second adds "b" and returns.
    const size_t valid = valid_utf8_length(bytes);
    text += bytes.substr(0, valid);
    if (valid == bytes.size()) return text;
    append_utf8(text, REPLACEMENT);
    bytes.remove_prefix(valid + decode(bytes.substr(valid)).length);
  }
}

void append_utf8(std::string& text, char32_t character) {
  std::array<utf8proc_uint8_t, 4> bytes{};
  // Gives 1 to 4 bytes, or 0 for a value past U+10FFFF, which then appends nothing.
  const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
  text.append(bytes.begin(), bytes.begin() + length);
}

std::u32string characters(std::string_view text) {
  std::u32string result;
  while (!text.empty()) {
    const Decoded next = decode(text);
    result += next.character;
    text.remove_prefix(next.length);
  }
  return result;
}

size_t char_count(std::string_view text) { return characters(text).size(); }

// The result is a view into `text`, so it must not outlive those bytes. Cuts fall between
// characters, never inside a valid one.
std::string_view first_chars(std::string_view text, size_t count) {
  size_t length = 0;
  for (; count > 0 && length < text.size(); --count) length += decode(text.substr(length)).length;
  return text.substr(0, length);
}

bool is_white_space(char32_t character) {
  const auto kind = category(character);
  // Tab to carriage return and U+0085 are control characters by category, so they are named apart
  // from the separators.
  return (character >= U'\t' && character <= U'\r') || character == 0x85 ||
         kind == UTF8PROC_CATEGORY_ZS || kind == UTF8PROC_CATEGORY_ZL ||
         kind == UTF8PROC_CATEGORY_ZP;
}

bool is_control(char32_t character) { return category(character) == UTF8PROC_CATEGORY_CC; }

std::string without_controls(std::string_view text) {
  std::string kept;
  for (const char32_t character : characters(text)) {
    // Tabs and line ends are controls too: "a\nb" becomes "ab".
    if (!is_control(character)) append_utf8(kept, character);
  }
  return kept;
}

std::string trim(std::string_view text) { return trim_end(trim_start(text)); }

std::string trim_start(std::string_view text) {
  while (!text.empty()) {
    const Decoded next = decode(text);
    if (!is_white_space(next.character)) break;
    text.remove_prefix(next.length);
  }
  return std::string(text);
}

std::string trim_end(std::string_view text) {
  // Characters are decoded from the front, so the scan runs forward and remembers the byte after
  // the last one that is not white space. For "a b " it goes 1, 3 and stays at 3.
  size_t end = 0;
  for (size_t at = 0; at < text.size();) {
    const Decoded next = decode(text.substr(at));
    at += next.length;
    if (!is_white_space(next.character)) end = at;
  }
  return std::string(text.substr(0, end));
}

std::string to_lower(std::string_view text) {
  // Decoded as a whole because the sigma rule looks at both neighbours.
  const std::u32string all = characters(text);
  std::string lower;
  for (size_t i = 0; i < all.size(); ++i) {
    // The two mappings that are not one character for one: the dotted I and the final sigma.
    if (all[i] == U'İ') {
      lower += "i\u0307";
    } else if (all[i] == U'Σ' && i > 0 && is_cased(all[i - 1]) &&
               (i + 1 == all.size() || !is_cased(all[i + 1]))) {
      // The last letter of "ΟΔΟΣ" follows a cased letter and precedes none, so it becomes "ς". A
      // lone "Σ" takes the simple mapping to "σ".
      lower += "ς";
    } else {
      append_utf8(lower,
                  static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(all[i]))));
    }
  }
  return lower;
}

bool is_ascii_word(std::string_view text, std::string_view others) {
  // `all_of` holds for an empty range, so emptiness is ruled out separately.
  return !text.empty() && std::ranges::all_of(text, [&](char c) {
    return is_ascii_alnum(c) || others.find(c) != std::string_view::npos;
  });
}

std::string ascii_lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), ascii_lower_byte);
  return lower;
}

// Only ASCII letters fold: "Ä" and "ä" differ.
bool equals_ignore_ascii_case(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, ascii_lower_byte, ascii_lower_byte);
}

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 forever, so it leaves the text unchanged. Replacements are
  // not searched again: "aaa" with "aa" to "a" gives "aa".
  for (size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  while (true) {
    // `separators` is a set of single bytes, not one string, so it should hold ASCII only. With
    // "," the text "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
    const size_t at = text.find_first_of(separators);
    pieces.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + 1);
  }
}

std::vector<std::string> split_white_space(std::string_view text) {
  std::vector<std::string> words;
  bool in_word = false;
  while (!text.empty()) {
    const Decoded next = decode(text);
    // `exchange` yields the previous state, so a word opens only where white space, or the start,
    // meets another character. Runs of white space therefore make no empty words.
    const bool was_in_word = std::exchange(in_word, !is_white_space(next.character));
    if (in_word && !was_in_word) words.emplace_back();
    if (in_word) words.back() += text.substr(0, next.length);
    text.remove_prefix(next.length);
  }
  return words;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < pieces.size(); ++i) text.append(i > 0 ? separator : "").append(pieces[i]);
  return text;
}

}  // namespace orvel
