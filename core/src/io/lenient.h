#pragma once

#include <optional>
#include <string>
#include <vector>

#include "json/value_fwd.h"
#include "platform/file.h"

// Reading where whatever cannot be read counts as absent.
namespace orvel {

/// Nothing too when the file is not UTF-8.
std::optional<std::string> try_read_text(const fs::path& file);

/// Null too when the file is not JSON.
json::Value try_read_json(const fs::path& file);

/// The names in a folder, in the system's order.
std::vector<std::string> try_list_folder(const fs::path& folder);

/// The paths of the folders in a folder, links to folders included, in byte order.
std::vector<fs::path> list_dir_sorted(const fs::path& folder);

}  // namespace orvel
