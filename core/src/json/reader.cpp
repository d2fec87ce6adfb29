/*
 * Reads JSON values one expected type at a time and words the errors for those that do not fit.
 * Each reading method peeks at the next byte to choose between reading and refusing, then takes
 * whole tokens from the scanner, whose position only moves forward. Arrays and objects whose
 * contents are wanted go through `nested`, which records the closing byte of each open level for
 * the depth limit and for placing errors. Callbacks for elements, entries and fields must read
 * exactly one value before they return.
 */
#include "json/reader.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "json/value.h"

namespace orvel::json {
namespace {

// The 128th open level is refused, which bounds the recursion of `any` and of the callbacks within
// one reader.
constexpr size_t MAX_DEPTH = 127;

bool starts_number(char c) { return c == '-' || is_ascii_digit(c); }

// Arrays and objects are named by kind alone, so `wrong_type` can pass an empty one. Scalars show
// their text, as in integer `300`.
std::string describe(const Value& value) {
  if (value.is_null()) return "null";
  if (value.is_array()) return "sequence";
  if (value.is_object()) return "map";
  if (value.is_string()) return "string " + to_compact(value);
  const char* kind = value.is_boolean()        ? "boolean"
                     : value.is_number_float() ? "floating point"
                                               : "integer";
  return fmt::format("{} `{}`", kind, to_compact(value));
}

std::string invalid_type(std::string_view found, std::string_view expected) {
  return fmt::format("invalid type: {}, expected {}", found, expected);
}

std::string unknown_variant(std::string_view text, std::span<const std::string_view> texts) {
  // The separator closes one backtick and opens the next: two texts give `a` or `b`, three give
  // one of `a`, `b`, `c`.
  const bool many = texts.size() > 2;
  return fmt::format("unknown variant `{}`, expected {}`{}`", text, many ? "one of " : "",
                     fmt::join(texts, many ? "`, `" : "` or `"));
}

// Gives `texts.size()` for an unknown text; callers must test for that before they use the index.
size_t index_of(std::string_view text, std::span<const std::string_view> texts) {
  return static_cast<size_t>(std::ranges::find(texts, text) - texts.begin());
}

Value number_value(const Number& number) {
  return std::visit([](auto n) { return Value(n); }, number);
}

}  // namespace

std::string Reader::text() {
  // `Scanner::string` steps over the opening quote unchecked, so the peek has to confirm it first.
  if (scanner_.peek_in("a value") != '"') wrong_type("a string");
  return scanner_.string();
}

bool Reader::boolean() {
  const char next = scanner_.peek_in("a value");
  if (next != 't' && next != 'f') wrong_type("a boolean");
  scanner_.literal(next == 't' ? "true" : "false");
  return next == 't';
}

uint64_t Reader::unsigned_integer(int bits) {
  const auto expected = [&] { return fmt::format("u{}", bits); };
  if (!starts_number(scanner_.peek_in("a value"))) wrong_type(expected());
  const Number number = scanner_.number();
  const auto* value = std::get_if<uint64_t>(&number);
  // For 8 bits the shift is 56 and leaves 255 as the largest value. `bits` must lie between 1 and
  // 64, since a shift by 64 is undefined.
  if (value != nullptr && *value <= UINT64_MAX >> (64 - bits)) return *value;
  const std::string found = describe(number_value(number));
  // A fraction, an exponent or a size past 64 bits arrives as a double and counts as a wrong type,
  // so `1.0` is refused too. For u8, 300 and -1 have the right type but an invalid value.
  scanner_.fail_at_last(std::holds_alternative<double>(number)
                            ? invalid_type(found, expected())
                            : fmt::format("invalid value: {}, expected {}", found, expected()));
}

bool Reader::null() {
  // At the end of the input this gives false and leaves the error to the next read.
  if (scanner_.peek() != 'n') return false;
  scanner_.literal("null");
  return true;
}

// Accepts the text alone or as the single key of an object whose value is null, such as "left" or
// {"left": null}.
size_t Reader::choice(std::span<const std::string_view> texts) {
  size_t index = 0;
  const auto read_text = [&] {
    const std::string text = scanner_.string();
    index = index_of(text, texts);
    if (index == texts.size()) scanner_.fail_at_last(unknown_variant(text, texts));
  };
  const char next = scanner_.peek_in("a value");
  if (next == '"') {
    read_text();
    return index;
  }
  if (next != '{') scanner_.fail_at_next("expected value");
  nested('}', [&] {
    if (scanner_.peek_in("an object") == '}') scanner_.fail_at_next("expected value");
    expect_key();
    read_text();
    colon();
    if (!null()) wrong_type("unit");
    if (scanner_.peek_in("an object") != '}') scanner_.fail_at_next("expected value");
  });
  return index;
}

void Reader::any(Value& value) {
  const char next = scanner_.peek_in("a value");
  if (next == '[') {
    value = Value::array();
    list([&] { any(value.emplace_back()); });
  } else if (next == '{') {
    value = Value::object();
    // A repeated key is read into the same entry, so its last value wins.
    map([&](std::string key) { any(value[std::move(key)]); });
  } else if (next == '"') {
    value = scanner_.string();
  } else if (next == 't' || next == 'f') {
    value = boolean();
  } else if (starts_number(next)) {
    value = number_value(scanner_.number());
  } else if (null()) {
    value = nullptr;
  } else {
    scanner_.fail_at_next("expected value");
  }
}

void Reader::list(const std::function<void()>& element) {
  if (scanner_.peek_in("a value") != '[') wrong_type("a sequence");
  nested(']', [&] {
    for (bool first = true; has_next(']', first); first = false) element();
  });
}

void Reader::map(const std::function<void(std::string)>& entry) {
  if (scanner_.peek_in("a value") != '{') wrong_type("a map");
  nested('}', [&] {
    for (bool first = true; has_next('}', first); first = false) {
      expect_key();
      std::string key = scanner_.string();
      colon();
      entry(std::move(key));
    }
  });
}

void Reader::record(std::string_view name, std::span<const FieldRule> fields, bool has_array_form,
                    const std::function<void(size_t)>& field) {
  const char next = scanner_.peek_in("a value");
  if (next == '{') {
    nested('}', [&] { record_object(fields, field); });
  } else if (next == '[' && has_array_form) {
    nested(']', [&] { record_array(name, fields, field); });
  } else {
    wrong_type(fmt::format("struct {}", name));
  }
}

void Reader::record_object(std::span<const FieldRule> fields,
                           const std::function<void(size_t)>& field) {
  std::vector<bool> seen(fields.size());
  for (bool first = true; has_next('}', first); first = false) {
    expect_key();
    const std::string key = scanner_.string();
    const auto index =
        static_cast<size_t>(std::ranges::find(fields, key, &FieldRule::key) - fields.begin());
    const bool known = index < fields.size();
    // Only known keys are tracked; a repeated unknown key is skipped like the first.
    if (known && seen[index]) wrong_shape(fmt::format("duplicate field `{}`", key));
    colon();
    if (known) {
      seen[index] = true;
      field(index);
    } else {
      skip();
    }
  }
  // An absent optional or defaulted field gets no callback, so it keeps what the caller's record
  // already held.
  for (size_t i = 0; i < fields.size(); ++i) {
    if (!seen[i] && fields[i].presence == Presence::required) {
      wrong_shape(fmt::format("missing field `{}`", fields[i].key));
    }
  }
}

void Reader::record_array(std::string_view name, std::span<const FieldRule> fields,
                          const std::function<void(size_t)>& field) {
  // Once the array ends, `has_next` stays before the bracket and gives false for each later field
  // too. With three fields of which only the last is defaulted, [1,2] passes and [1] fails with
  // invalid length 1.
  for (size_t i = 0; i < fields.size(); ++i) {
    if (has_next(']', i == 0)) {
      field(i);
    } else if (fields[i].presence != Presence::defaulted) {
      wrong_shape(fmt::format("invalid length {}, expected struct {} with {} element{}", i, name,
                              fields.size(), fields.size() == 1 ? "" : "s"));
    }
  }
  // For two fields, [1,2,] is a trailing comma, while [1,2,3] has trailing characters.
  const bool comma = scanner_.accept(',');
  const bool closes = scanner_.peek_in("a list") == ']';
  if (comma || !closes) scanner_.fail_at_next(closes ? "trailing comma" : "trailing characters");
}

void Reader::untagged(std::string_view name, const std::function<bool(std::string_view)>& reads) {
  const size_t start = scanner_.position();
  Value whole;
  any(whole);  // Faults of syntax are reported as such, not as a mismatch.
  // The alternatives get the raw text, not the tree, where repeated keys have already merged; a
  // record can still refuse them.
  if (!reads(scanner_.since(start))) {
    wrong_shape(fmt::format("data did not match any variant of untagged enum {}", name));
  }
}

void Reader::end() {
  if (scanner_.peek()) scanner_.fail_at_next("trailing characters");
}

/// Opens the array or object that comes next; `body` reads up to its closing byte.
void Reader::nested(char close, const std::function<void()>& body) {
  if (closers_.size() == MAX_DEPTH) scanner_.fail_at_next("recursion limit exceeded");
  scanner_.accept(close == ']' ? '[' : '{');
  closers_.push_back(close);
  body();
  // Reached only when `body` returns. A throw leaves the level recorded, which `wrong_shape`
  // relies on, so a reader that has failed must not be used again.
  closers_.pop_back();
  scanner_.accept(close);
}

/// Moves to the next element or key. Stays before the closing byte when there is none.
bool Reader::has_next(char close, bool first) {
  if (scanner_.peek_in(close == ']' ? "a list" : "an object") == close) return false;
  // No comma is due straight after the opening byte. Later ones must be followed by another
  // element, so [1,] fails below.
  if (first) return true;
  if (!scanner_.accept(',')) scanner_.fail_at_next(fmt::format("expected `,` or `{}`", close));
  if (scanner_.peek_in("a value") == close) scanner_.fail_at_next("trailing comma");
  return true;
}

void Reader::expect_key() {
  if (scanner_.peek() != '"') scanner_.fail_at_next("key must be a string");
}

void Reader::colon() {
  scanner_.peek_in("an object");
  if (!scanner_.accept(':')) scanner_.fail_at_next("expected `:`");
}

/// Passes over a value that need only be well-formed. It has no depth limit, so it does not
/// recurse.
void Reader::skip() {
  // Serves as the stack: the closing bytes still awaited, innermost last. In [[],1] it grows to
  // two brackets, the inner one is popped at once, and the comma then leads on to 1.
  std::string open;
  while (true) {
    bool first = true;
    if (scanner_.accept('[')) {
      open += ']';
    } else if (scanner_.accept('{')) {
      open += '}';
    } else {
      skip_scalar(scanner_.peek_in("a value"));
      first = false;
    }
    // One value may end several levels, so this closes them until one has more to read. After the
    // first pass the level in hand has just had a value, hence `first` turns false.
    for (; !open.empty() && !has_next(open.back(), first); first = false) {
      scanner_.accept(open.back());
      open.pop_back();
    }
    if (open.empty()) return;
    if (open.back() == '}') {
      expect_key();
      scanner_.skip_string();
      colon();
    }
  }
}

void Reader::skip_scalar(char first) {
  if (first == '"') {
    scanner_.skip_string();
  } else if (starts_number(first)) {
    scanner_.skip_number();
  } else if (first == 't' || first == 'f') {
    boolean();
  } else if (!null()) {
    scanner_.fail_at_next("expected value");
  }
}

void Reader::wrong_type(std::string_view expected) {
  const char next = scanner_.peek_in("a value");
  // A scalar is read in full, which puts the error at its last byte and lets a syntax fault within
  // it come first. An array or object stays unread.
  Value found = next == '[' ? Value::array() : Value::object();
  if (next != '[' && next != '{') any(found);
  scanner_.fail_at_last(invalid_type(describe(found), expected));
}

/// A fault of a record as a whole is placed where the innermost open level stops reading.
void Reader::wrong_shape(std::string reason) {
  // For a field missing from {"a":1}, the brace is taken here and the error stands at column 7. In
  // an array that goes on, the comma and the white space after it are taken instead.
  if (!closers_.empty() && !scanner_.accept(closers_.back()) && closers_.back() == ']' &&
      scanner_.accept(',')) {
    scanner_.peek();
  }
  scanner_.fail_at_last(std::move(reason));
}

size_t choice_of(const Value& value, std::span<const std::string_view> texts) {
  if (!value.is_string() && !value.is_object())
    throw Error(invalid_type(describe(value), "string or map"));
  // An empty object must be refused before `begin().key()` and `front()`, which need an entry.
  if (value.is_object() && value.size() != 1)
    fail("invalid value: map, expected map with a single key");
  const std::string text = value.is_string() ? value.get<std::string>() : value.begin().key();
  const size_t index = index_of(text, texts);
  if (index == texts.size()) throw Error(unknown_variant(text, texts));
  if (value.is_object() && !value.front().is_null())
    throw Error(invalid_type(describe(value.front()), "unit"));
  return index;
}

}  // namespace orvel::json
