#pragma once

#include <optional>
#include <string>
#include <vector>

#include "launchers/records.h"
#include "platform/file.h"

// The readers of other launchers' files. They change nothing and never fail: what they cannot read
// or do not know is left out.
namespace orvel {

/// `root` holds the `instances` folder of Prism Launcher, PolyMC or MultiMC.
std::vector<ExternalInstance> read_multimc_instances(const fs::path& root);

/// `folder` holds one folder for each instance.
std::vector<ExternalInstance> read_curseforge_instances(const fs::path& folder);

/// `data_dir` is the official launcher's `.minecraft`.
std::vector<ExternalInstance> read_official_profiles(const fs::path& data_dir);

struct ModrinthAppProfiles {
  std::vector<ExternalInstance> instances;
  std::optional<std::string> note;  ///< why there are none
};

/// The places below `roots` where the Modrinth App may keep its data.
std::vector<fs::path> modrinth_app_folders(const std::vector<fs::path>& roots);

/// From the app's database, or else from the `profile.json` files of its older versions.
ModrinthAppProfiles read_modrinth_app_profiles(const fs::path& folder);

}  // namespace orvel
