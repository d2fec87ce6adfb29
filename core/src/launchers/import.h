#pragma once

#include <optional>
#include <string>
#include <vector>

#include "launchers/records.h"
#include "platform/file.h"

namespace orvel {

/// Picks an instance out of a scan by the texts that an earlier scan's reply gave. `name` tells
/// apart profiles that share one game folder.
ExternalInstance find_external_instance(const std::vector<DetectedLauncher>& groups,
                                        const std::string& launcher, const std::string& game_dir,
                                        const std::optional<std::string>& name);

/// Makes an instance with a copy of the game folder, less what the other launcher downloaded or
/// keeps for itself. The source is only read, and a failure leaves no instance.
Instance import_external_instance(const fs::path& data_dir, const ExternalInstance& source);

}  // namespace orvel
