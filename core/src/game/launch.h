#pragma once

#include <memory>

#include "game/command_line.h"
#include "platform/process.h"

namespace orvel {

/// Installs whatever the instance's game lacks (version, Java, loader, libraries, assets) and
/// starts it. With everything in place it makes no request. `environment` is for the loader's
/// installer and the game, which outlives both the result and the launcher.
std::unique_ptr<platform::Process> prepare_and_launch(const Installation& installation,
                                                      const LaunchRequest& request,
                                                      const platform::Environment& environment);

}  // namespace orvel
