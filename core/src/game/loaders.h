#pragma once

#include <string>

#include "game/documents.h"
#include "instances/instance.h"
#include "platform/process.h"

// Installing the mod loaders. Each gives its profile, and makes no request once it is installed.
namespace orvel {

struct LoaderBuild {
  Loader loader = Loader::vanilla;
  std::string mc_version;
  std::string version;
};

/// Fabric or Quilt.
Profile install_fabric(const Installation& installation, const LoaderBuild& build);

/// Forge or NeoForge, over the version `game`. `java` is the command, without arguments, that runs
/// the installer.
Profile install_forge(const Installation& installation, const LoaderBuild& build,
                      const VersionJson& game, platform::Command java);

}  // namespace orvel
