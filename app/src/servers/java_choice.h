#pragma once

#include <string>

#include "servers/records.h"
#include "servers/state.h"

namespace orvel::servers {

/// The Java that the version's document asks for, or a guess when that cannot be had.
uint32_t required_java_major(ServerState& state, const std::string& mc_version);

/// The program that runs the server. A download is reported in its console and as its progress.
std::string resolve_server_java(ServerState& state, const Meta& meta);

}  // namespace orvel::servers
