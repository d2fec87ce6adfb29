#pragma once

#include <cstdint>

#include "json/value_fwd.h"

// The shape of the page's settings document. The backend interprets little of it.
namespace orvel {

constexpr uint64_t SETTINGS_SCHEMA = 1;

/// The document's `schemaVersion`; 0 unless that is a non-negative integer.
uint64_t schema_of(const json::Value& settings);

json::Value default_ui_settings();

/// `stored`, with whatever is missing or of the wrong type taken from `defaults`. Unknown members
/// stay, arrays are taken whole, and a default of null accepts anything.
json::Value merge_json_defaults(json::Value stored, const json::Value& defaults);

/// Brings a stored document to the current schema and fills in the defaults.
json::Value migrate_settings(json::Value stored);

}  // namespace orvel
