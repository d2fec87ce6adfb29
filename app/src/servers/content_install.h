#pragma once

#include <optional>
#include <string>

#include "json/value_fwd.h"
#include "servers/state.h"

namespace orvel::servers {

/// Installs a Modrinth project, and whatever it requires that the server lacks. Gives the record of
/// each with `exact` added, in the order of installation. Each project is recorded before the next
/// begins, so a failure keeps those before it.
json::Value install_server_content(ServerState& state, const std::string& id,
                                   const std::string& project_id, std::optional<bool> any_version);

}  // namespace orvel::servers
