#pragma once

#include <optional>
#include <string>
#include <vector>

#include "accounts/launch_identity.h"
#include "game/install.h"
#include "instances/instance.h"

namespace orvel {

/// What is to be played, and by whom.
struct LaunchRequest {
  Instance instance;
  LaunchIdentity identity;
  std::optional<std::string> world;  ///< a folder of `saves` to open at once, if the version can
};

/// The arguments of the `java` that runs the game.
std::vector<std::string> build_command_line(const fs::path& data_dir, const LaunchRequest& request,
                                            const GameVersion& version,
                                            const InstalledFiles& files);

}  // namespace orvel
