#pragma once

#include <optional>
#include <string>

#include "servers/state.h"
#include "servers/view.h"

// Creating, changing and deleting whole servers.
namespace orvel::servers {

/// Installs the server's program and gives it a free port. A failure leaves nothing behind.
ServerView create_server(ServerState& state, const std::string& name, const std::string& software,
                         const std::string& mc_version, uint32_t memory_mb);

/// Installs the program of another release, or of the same one again.
ServerView change_server_version(ServerState& state, const std::string& id,
                                 const std::string& mc_version);

/// Changes what is given. A running server feels it at its next start.
ServerView update_server(ServerState& state, const std::string& id,
                         const std::optional<std::string>& name, std::optional<uint32_t> memory_mb,
                         const std::optional<std::string>& java_path,
                         const std::optional<std::string>& extra_args);

/// Removes a stopped server with its worlds.
void delete_server(ServerState& state, const std::string& id);

}  // namespace orvel::servers
