/*
 * Looks up parts of a value tree, giving a null, an empty list, no value or an empty text where
 * the wanted part is absent or of another type.
 */
#include "json/value.h"

namespace orvel::json {

const Value& member(const Value& value, std::string_view key) {
  // Shared by all failed lookups, so the returned reference stays valid.
  static const Value null;
  const auto found = value.find(key);
  return found == value.end() ? null : *found;
}

const std::vector<Value>& elements(const Value& value) {
  static const std::vector<Value> none;
  return value.is_array() ? value.get_ref<const Value::array_t&>() : none;
}

std::optional<std::string> as_text(const Value& value) {
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

std::optional<bool> as_bool(const Value& value) {
  if (!value.is_boolean()) return std::nullopt;
  return value.get<bool>();
}

std::optional<uint64_t> as_unsigned(const Value& value) {
  // A signed integer is accepted if it is not negative; a floating-point 3.0 is refused.
  if (!value.is_number_unsigned() && !(value.is_number_integer() && value.get<int64_t>() >= 0)) {
    return std::nullopt;
  }
  return value.get<uint64_t>();
}

std::string json_string_field(const Value& value, std::string_view key) {
  return as_text(member(value, key)).value_or("");
}

}  // namespace orvel::json
