#pragma once

#include <map>
#include <string>

#include "net/url.h"
#include "servers/state.h"

// The two files of a server's own that the launcher edits: `server.properties` and `eula.txt`.
namespace orvel::servers {

/// Empty when the file is missing or cannot be read.
std::map<std::string, std::string> read_server_properties(ServerState& state,
                                                          const std::string& id);
/// Merges all of the pairs into the file, or none. A file that cannot be read is left alone.
void write_server_properties(ServerState& state, const std::string& id, const TextPairs& pairs);
uint16_t read_server_port(const fs::path& root, const std::string& id);

bool is_eula_accepted(const fs::path& root, const std::string& id);
void write_server_eula(ServerState& state, const std::string& id, bool accept);

}  // namespace orvel::servers
