#pragma once

#include "platform/file.h"

namespace orvel {

/// Gives the file or folder `fresh` the name `target`. What had that name is left as `fresh`, for
/// the caller to keep or delete. Where the file system allows it this is one step, so that `target`
/// is never missing, whenever the program is killed.
void swap_in(const fs::path& fresh, const fs::path& target);

}  // namespace orvel
