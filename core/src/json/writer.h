#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "json/value_fwd.h"

namespace orvel::json {

enum class Layout { compact, pretty };

/// Builds JSON text token by token; json/json.h drives it. The text is always valid UTF-8: bytes
/// that are not are written as U+FFFD.
class Writer {
 public:
  explicit Writer(Layout layout) : layout_(layout) {}

  void null() { out_ += "null"; }
  void boolean(bool value) { out_ += value ? "true" : "false"; }
  void number(uint64_t value) { out_ += std::to_string(value); }
  void number(int64_t value) { out_ += std::to_string(value); }
  /// The shortest form that reads back the same, and still as a floating number.
  void number(double value);
  void text(std::string_view value);
  void any(const Value& value);

  void open(char bracket);
  /// Precedes each element of an array.
  void element();
  /// Precedes each value of an object.
  void key(std::string_view name);
  void close(char bracket);

  std::string take() { return std::move(out_); }

 private:
  void new_line();
  void escaped(std::string_view value);

  Layout layout_;
  std::string out_;
  size_t depth_ = 0;
  bool level_is_empty_ = false;
};

}  // namespace orvel::json
