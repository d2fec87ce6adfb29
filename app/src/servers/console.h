#pragma once

#include <string>
#include <string_view>

#include "platform/process.h"
#include "servers/state.h"

// What a server prints, and what the launcher learns from it.
namespace orvel::servers {

/// Without its line end and without terminal escape sequences.
std::string clean_console_line(std::string_view text);

/// Logs one line of output, and follows the server's readiness and its players by it.
void handle_console_line(ServerState& state, const std::string& id, std::string_view text);

/// Hands each line of the pipe to `handle_console_line`, until its end.
void pump_server_output(ServerState& state, const std::string& id, platform::Pipe& pipe);

}  // namespace orvel::servers
