#pragma once

#include <optional>
#include <string>
#include <vector>

#include "instances/instance.h"
#include "json/form.h"

namespace orvel {

/// An instance found in another launcher.
struct ExternalInstance {
  std::string name;
  std::string mc_version;
  Loader loader = Loader::vanilla;
  std::optional<std::string> loader_version;
  std::string game_dir;  ///< the path's own bytes; replies show those that are not UTF-8 as U+FFFD

  static constexpr auto json_form =
      json::record("ExternalInstance", json::required("name", &ExternalInstance::name),
                   json::required("mc_version", &ExternalInstance::mc_version),
                   json::required("loader", &ExternalInstance::loader),
                   json::optional("loader_version", &ExternalInstance::loader_version),
                   json::required("game_dir", &ExternalInstance::game_dir));
};

/// The instances found in one place.
struct DetectedLauncher {
  std::string name;
  std::vector<ExternalInstance> instances;
  std::optional<std::string> note;
  bool custom = false;  ///< found in the folder that the user chose

  static constexpr auto json_form =
      json::record("DetectedLauncher", json::required("name", &DetectedLauncher::name),
                   json::required("instances", &DetectedLauncher::instances),
                   json::optional("note", &DetectedLauncher::note),
                   json::required("custom", &DetectedLauncher::custom));
};

}  // namespace orvel
