/*
 * Builds JSON by appending to one string. The caller opens a level, announces each item with
 * `element` or `key`, writes its value and closes the level. One flag serves every depth: opening
 * sets it, and the first item or the closing bracket clears it, so a parent counts as filled once
 * a nested level ends.
 */
#include "json/writer.h"

#include <cmath>

#include "base/text.h"
#include "json/value.h"

namespace orvel::json {

void Writer::number(double value) {
  // JSON has no NaN or infinity, so both become null.
  if (!std::isfinite(value)) {
    null();
    return;
  }
  const std::string digits = fmt::format("{}", value);
  // fmt pads and signs exponents, and `stoi` undoes that: 1e-07 becomes 1e-7, and 1e+20 becomes
  // 1e20.
  if (const size_t e = digits.find('e'); e != std::string::npos) {
    out_ += fmt::format("{}e{}", digits.substr(0, e), std::stoi(digits.substr(e + 1)));
  } else {
    // fmt writes 1.0 as "1", which would read back as an integer, so ".0" is added.
    out_ += contains(digits, ".") ? digits : digits + ".0";
  }
}

void Writer::text(std::string_view value) {
  out_ += '"';
  if (is_utf8(value)) {
    escaped(value);
  } else {
    escaped(lossy_utf8(value));
  }
  out_ += '"';
}

void Writer::escaped(std::string_view value) {
  for (const char c : value) {
    // Without the unsigned cast, the bytes of multi-byte characters would be negative where `char`
    // is signed, and would be escaped.
    if (c != '"' && c != '\\' && static_cast<uint8_t>(c) >= 0x20) {
      out_ += c;
    } else if (const size_t at = std::string_view("\"\\\b\t\n\f\r").find(c);
               at != std::string_view::npos) {
      out_ += {'\\', std::string_view("\"\\btnfr")[at]};
    } else {
      out_ += fmt::format("\\u{:04x}", static_cast<int>(c));
    }
  }
}

void Writer::any(const Value& value) {
  if (value.is_object()) {
    write(*this, value.get_ref<const Value::object_t&>());
  } else if (value.is_array()) {
    write(*this, value.get_ref<const Value::array_t&>());
  } else if (value.is_string()) {
    text(value.get_ref<const std::string&>());
  } else if (value.is_boolean()) {
    boolean(value.get<bool>());
  } else if (value.is_number_unsigned()) {
    // This test must precede the next one, since the library counts unsigned numbers as integers
    // too, and values above the signed range would turn negative.
    number(value.get<uint64_t>());
  } else if (value.is_number_integer()) {
    number(value.get<int64_t>());
  } else if (value.is_number_float()) {
    number(value.get<double>());
  } else {
    null();
  }
}

void Writer::open(char bracket) {
  out_ += bracket;
  ++depth_;
  level_is_empty_ = true;
}

void Writer::element() {
  if (!std::exchange(level_is_empty_, false)) out_ += ',';
  new_line();
}

void Writer::key(std::string_view name) {
  element();
  text(name);
  out_ += layout_ == Layout::pretty ? ": " : ":";
}

void Writer::close(char bracket) {
  --depth_;
  if (!std::exchange(level_is_empty_, false)) new_line();
  out_ += bracket;
}

void Writer::new_line() {
  if (layout_ == Layout::pretty) out_.append("\n").append(2 * depth_, ' ');
}

}  // namespace orvel::json
