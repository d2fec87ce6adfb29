#pragma once

#include "platform/file.h"

namespace orvel::platform {

/// Has two files or folders trade their names in one step. False, and no change, on a file system
/// that cannot do that.
bool exchange_names(const fs::path& first, const fs::path& second);

}  // namespace orvel::platform
