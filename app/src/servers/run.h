#pragma once

#include <string>

#include "servers/state.h"

namespace orvel::servers {

/// Makes the checks that can fail at once, and leaves the run to a task of its own. From then on
/// the run reports through the console and `server-status`.
void start_server(ServerState& state, const std::string& id);

}  // namespace orvel::servers
