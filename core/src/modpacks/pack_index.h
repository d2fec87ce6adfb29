#pragma once

#include "instances/instance.h"
#include "io/relative_path.h"
#include "modpacks/records.h"

// What a pack's index asks for, once it has been checked.
namespace orvel::modpacks {

struct PackDependencies {
  std::string mc_version;
  Loader loader = Loader::vanilla;
  std::optional<std::string> loader_version;

  void apply_to(Instance& instance) const;
};

/// Refuses versions that could not be the name of a folder, which they later become.
PackDependencies read_pack_dependencies(const Index& index);

/// The key under which an index names the version of a loader, which must not be vanilla.
std::string loader_key(Loader loader);

RelativePath check_pack_path(const std::string& path);

struct PackDownload {
  std::string url;
  RelativePath path;  ///< in the game folder
  std::string sha1;
};

/// The files that the game's client needs. One with an unsafe path, or without an address on an
/// allowed host, refuses the whole pack.
std::vector<PackDownload> plan_downloads(const Index& index);

}  // namespace orvel::modpacks
