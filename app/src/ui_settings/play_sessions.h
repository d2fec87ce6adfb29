#pragma once

#include <cstdint>
#include <string>

#include "bridge/states.h"
#include "json/value_fwd.h"

// The finished game runs, for the statistics screen: `stats.json` in the page's folder.
namespace orvel {

/// Appends a session, unless it lasted no second. Never fails: a session that cannot be stored
/// without harm to the earlier ones is dropped.
void record_play_session(const UiState& ui, const std::string& id, uint64_t start, uint64_t secs);

/// The stored sessions as they are, or an empty array.
json::Value get_sessions(UiState& ui);

}  // namespace orvel
