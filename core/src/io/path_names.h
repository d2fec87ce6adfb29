#pragma once

#include <string>

#include "platform/file.h"

namespace orvel {

/// The path without the "/" and "/." at its end, which would pass for its last component.
fs::path without_trailing_separators(fs::path path);

/// The last component as text; empty when the path ends in the root or in "..".
std::string file_name_lossy(const fs::path& path);

/// In lower case and without the dot; empty when the name has none.
std::string lower_extension(const fs::path& path);

}  // namespace orvel
