#pragma once

#include <string>

#include "base/time.h"
#include "servers/state.h"

// Orders to a server that has a process. Without one they fail with "The server is not running".
namespace orvel::servers {

/// Types one command into the console; leading slashes are dropped.
void send_server_command(ServerState& state, const std::string& id, const std::string& line);

/// Asks the server to stop, and kills this run of it if it is still there after `patience`.
void stop_server(ServerState& state, const std::string& id, Duration patience);

void kill_server(ServerState& state, const std::string& id);

/// Asks every server to stop, waits for them, and kills those that outlast `grace`. When none runs
/// it returns at once.
void stop_all_servers(ServerState& state, Duration grace);

}  // namespace orvel::servers
