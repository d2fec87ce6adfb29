#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "json/form.h"
#include "json/scanner.h"
#include "json/value_fwd.h"

namespace orvel::json {

/// Reads the values of one document in order. It knows every rule and error text of the forms, but
/// no C++ type; json/json.h drives it. Every failure is a `ParseError`.
class Reader {
 public:
  explicit Reader(std::string_view document) : scanner_(document) {}

  std::string text();
  bool boolean();
  uint64_t unsigned_integer(int bits);
  /// Takes a null if one comes next.
  bool null();
  /// The index of an enum's text.
  size_t choice(std::span<const std::string_view> texts);
  void any(Value& value);

  // The callbacks read one value each.
  void list(const std::function<void()>& element);
  void map(const std::function<void(std::string key)>& entry);
  void record(std::string_view name, std::span<const FieldRule> fields, bool has_array_form,
              const std::function<void(size_t index)>& field);
  /// Offers the next value's text to `reads`, which tells whether some alternative accepts it.
  void untagged(std::string_view name, const std::function<bool(std::string_view)>& reads);

  /// Refuses anything but white space after the document's value.
  void end();

 private:
  void nested(char close, const std::function<void()>& body);
  bool has_next(char close, bool first);
  void expect_key();
  void colon();
  void skip();
  void skip_scalar(char first);
  void record_object(std::span<const FieldRule> fields, const std::function<void(size_t)>& field);
  void record_array(std::string_view name, std::span<const FieldRule> fields,
                    const std::function<void(size_t)>& field);
  [[noreturn]] void wrong_type(std::string_view expected);
  [[noreturn]] void wrong_shape(std::string reason);

  Scanner scanner_;
  std::string closers_;  // The closing byte of each open level.
};

/// `Reader::choice` for a value that has no position in a document. Failures are plain `Error`s.
size_t choice_of(const Value& value, std::span<const std::string_view> texts);

}  // namespace orvel::json
