#pragma once

#include "updater/release.h"

namespace orvel {

/// The whole program: opens the window, serves the page until it closes, and runs the exit hook.
/// Gives the exit code.
int run_app(const UpdateSource& updates);

}  // namespace orvel
