#pragma once

#include <optional>
#include <string>

// The user's credential store: short secret texts by name. A call may wait while the user unlocks
// the store, but never for good: a store that is missing or silent is a failure.
namespace orvel::platform {

/// Nothing when there is no such entry.
std::optional<std::string> read_credential(const std::string& name);
/// Replaces an entry of the same name.
void write_credential(const std::string& name, const std::string& secret);
/// Whether there was such an entry.
bool delete_credential(const std::string& name);

}  // namespace orvel::platform
