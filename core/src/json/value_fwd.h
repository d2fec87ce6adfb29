#pragma once

#include <nlohmann/json_fwd.hpp>

namespace orvel::json {

/// Any JSON value. It is parsed and written by json/json.h only, never by its own `parse` or
/// `dump`.
using Value = nlohmann::json;

}  // namespace orvel::json
