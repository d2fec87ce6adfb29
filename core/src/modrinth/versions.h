#pragma once

#include <optional>
#include <string>
#include <vector>

#include "instances/instance.h"
#include "modrinth/records.h"

// Which versions suit an instance, and which one of them is taken.
namespace orvel::modrinth {

/// None means any loader, which is not the same as an empty list.
using LoaderNames = std::optional<std::vector<std::string>>;

/// Narrows a search or a list of versions.
struct Filter {
  std::optional<std::string> game_version;
  LoaderNames loaders;
};

/// Modrinth's names for the loaders whose mods `loader` runs; none for vanilla.
LoaderNames modrinth_loaders(Loader loader);

/// The first release, else the first version; null when there is none.
const Version* pick_release_version(const std::vector<Version>& versions);

/// The first primary file, else the first file; null when there is none.
const VersionFile* pick_primary_file(const Version& version);

/// The first file with this digest, or null.
const VersionFile* find_file(const Version& version, const std::string& sha1);

}  // namespace orvel::modrinth
