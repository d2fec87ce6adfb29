#pragma once

#include <functional>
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

/// Gives the command, without arguments, that starts Java.
using JavaFinder = std::function<platform::Command()>;

/// Forge or NeoForge, over the version `game`. Java is asked for only if the installer has to run.
Profile install_forge(const Installation& installation, const LoaderBuild& build,
                      const VersionJson& game, const JavaFinder& find_java);

}  // namespace orvel
