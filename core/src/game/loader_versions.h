#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "instances/instance.h"

// What the mod loaders' services offer. Every call asks them anew.
namespace orvel {

class HttpClient;

/// The game versions that a loader can be installed on; nothing for vanilla, which has no limit.
std::optional<std::set<std::string>> supported_game_versions(const HttpClient& http, Loader loader);

/// Fails with "<Loader> does not support Minecraft <version>" for any other game version.
void check_loader_support(const HttpClient& http, Loader loader, const std::string& mc_version);

/// A loader's versions for one game version: the newest first, but test builds after all others.
/// Vanilla has none.
std::vector<std::string> list_loader_versions(const HttpClient& http, Loader loader,
                                              const std::string& mc_version);

/// The version for an instance that names none: the one Forge promotes, else the first of the list.
std::string default_loader_version(const HttpClient& http, Loader loader,
                                   const std::string& mc_version);

/// The address of Fabric's or Quilt's loader list for a game version. Profiles lie below it.
std::string fabric_loader_list_url(Loader loader, const std::string& mc_version);

/// The name of a Forge build in its repository: "<game>-<forge>", followed for some old builds by a
/// suffix that promotions and modpacks leave out.
std::string forge_maven_version(const HttpClient& http, const std::string& mc_version,
                                const std::string& forge_version);

}  // namespace orvel
