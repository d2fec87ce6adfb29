#pragma once

#include "bridge/command_table.h"

namespace orvel {

/// Runs the backend with no window: calls on standard input, replies and events on standard output,
/// one message a line. The end of the input is the closing of the window. Gives the exit code.
int run_headless(CommandTable commands);

}  // namespace orvel
