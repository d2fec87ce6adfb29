#pragma once

#include "bridge/command_table.h"

namespace orvel {

/// The operations behind bridge.js. They need the `MainWindow` as a managed state.
CommandTable shell_commands();

}  // namespace orvel
