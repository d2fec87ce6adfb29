#pragma once

#include <map>
#include <string>

#include "platform/file.h"

// An instance's own picture: `icon.<extension>` beside its record.
namespace orvel {

/// Instance id to data URL, for every icon that reads. Of several icons of one instance, the first
/// in the order of `IMAGE_TYPES` counts.
std::map<std::string, std::string> load_all_icons(const fs::path& data_dir);

/// Makes a copy of a picture the icon and gives its data URL. The old icon goes only once the new
/// one is there.
std::string set_instance_icon(const fs::path& data_dir, const std::string& id,
                              const fs::path& picture);

void remove_instance_icons(const fs::path& data_dir, const std::string& id);

}  // namespace orvel
