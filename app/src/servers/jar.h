#pragma once

#include "servers/records.h"
#include "servers/state.h"

namespace orvel::servers {

/// Puts the program for the record's software and version in place, keeping the previous one as
/// `server.jar.bak`, and then sets the record's `build` and `java_major`. The caller has claimed
/// the server, and stores the record.
void install_server_jar(ServerState& state, Meta& meta);

}  // namespace orvel::servers
