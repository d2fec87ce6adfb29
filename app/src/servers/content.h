#pragma once

#include <string>

#include "json/value_fwd.h"
#include "servers/records.h"
#include "servers/state.h"

// The plugins or mods that a server has.
namespace orvel::servers {

/// Fails for software that takes none.
fs::path server_content_dir(const fs::path& root, const Meta& meta);

/// The recorded files that are still there and the `manual` ones beside them, sorted by title.
json::Value list_server_content(ServerState& state, const std::string& id);

/// Deletes one file of a stopped server, and its record.
void remove_server_content(ServerState& state, const std::string& id, const std::string& file);

}  // namespace orvel::servers
