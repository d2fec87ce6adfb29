#pragma once

#include <optional>
#include <vector>

#include "launchers/records.h"
#include "platform/file.h"

namespace orvel {

/// The instances of every known launcher in its usual place, then those in the folder `extra`.
/// While the disk is unchanged the result is too, so an import can find its instance again.
std::vector<DetectedLauncher> scan_launchers(const std::optional<fs::path>& extra);

}  // namespace orvel
