#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/error.h"

namespace orvel::json {

/// A document that cannot be read. Its text is the reason followed by " at line L column C".
class ParseError : public Error {
 public:
  /// `end` counts the bytes of the document up to and including the one at fault.
  ParseError(std::string reason, std::string_view document, size_t end);

  const std::string& reason() const { return reason_; }

 private:
  std::string reason_;
};

using Number = std::variant<uint64_t, int64_t, double>;

/// The tokens of RFC 8259, and nothing more lenient.
class Scanner {
 public:
  explicit Scanner(std::string_view document) : document_(document) {}

  /// Skips white space and shows the next byte, if there is one.
  std::optional<char> peek();
  /// As `peek`, but the end of the input is the error "EOF while parsing <inside>".
  char peek_in(std::string_view inside);
  /// Skips white space, and the next byte if it is `expected`.
  bool accept(char expected);

  // Each of these starts at the byte that `peek` showed.
  std::string string();
  void skip_string();
  Number number();
  /// Checks the number's syntax only and gives its text.
  std::string_view skip_number();
  void literal(std::string_view word);

  size_t position() const { return position_; }
  std::string_view since(size_t start) const { return document_.substr(start, position_ - start); }

  [[noreturn]] void fail_at_next(std::string reason) const;
  [[noreturn]] void fail_at_last(std::string reason) const;

 private:
  bool next_is(std::string_view any_of) const;
  char take_in(std::string_view inside);
  void digits();
  std::string_view plain_run();
  char32_t escape();
  char32_t surrogate_pair(char32_t first);

  std::string_view document_;
  size_t position_ = 0;
};

}  // namespace orvel::json
