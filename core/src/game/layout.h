#pragma once

#include <string>
#include <string_view>

#include "platform/file.h"

// Where the game's own files lie in the data folder; all instances share them. The names come from
// outside, so one that could lead elsewhere fails with "invalid <what>: <name>".
namespace orvel {

/// The text itself, if it is one file name.
std::string checked_name(std::string_view what, const std::string& text);
/// The place of a relative path below `folder`.
fs::path checked_place(std::string_view what, const fs::path& folder, const std::string& path);

fs::path version_json_path(const fs::path& data_dir, const std::string& id);
fs::path client_jar_path(const fs::path& data_dir, const std::string& id);

fs::path libraries_dir(const fs::path& data_dir);
fs::path library_path(const fs::path& data_dir, const std::string& path);

fs::path assets_dir(const fs::path& data_dir);
fs::path asset_index_path(const fs::path& data_dir, const std::string& id);
fs::path logging_config_path(const fs::path& data_dir, const std::string& id);

}  // namespace orvel
