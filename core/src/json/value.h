#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/json.h"

// Lenient look-ups in documents of no fixed shape: whatever is missing or of another type reads as
// nothing. They nest: `as_text(member(member(document, "a"), "b"))`.
namespace orvel::json {

/// Null when `value` is no object or lacks the key.
const Value& member(const Value& value, std::string_view key);
/// Empty when `value` is no array.
const std::vector<Value>& elements(const Value& value);

std::optional<std::string> as_text(const Value& value);
std::optional<bool> as_bool(const Value& value);
/// A non-negative integer; 1.0 is none.
std::optional<uint64_t> as_unsigned(const Value& value);

/// The text under `key`, or the empty text.
std::string json_string_field(const Value& value, std::string_view key);

}  // namespace orvel::json
