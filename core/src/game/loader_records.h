#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "json/form.h"

namespace orvel {

struct LoaderInfo {
  std::string version;
  std::optional<bool> stable;

  static constexpr auto json_form =
      json::record("LoaderInfo", json::required("version", &LoaderInfo::version),
                   json::defaulted("stable", &LoaderInfo::stable));
};

/// An element of Fabric's or Quilt's list of loader versions.
struct LoaderEntry {
  LoaderInfo loader;

  static constexpr auto json_form =
      json::record("LoaderEntry", json::required("loader", &LoaderEntry::loader));
};

/// An element of Fabric's or Quilt's list of game versions.
struct GameEntry {
  std::string version;

  static constexpr auto json_form =
      json::record("GameEntry", json::required("version", &GameEntry::version));
};

/// Forge's promotions: "<game>-recommended" or "<game>-latest" to a Forge version.
struct Promos {
  std::map<std::string, std::string> promos;

  static constexpr auto json_form =
      json::record("Promos", json::required("promos", &Promos::promos));
};

/// NeoForge's list of versions.
struct NeoList {
  std::vector<std::string> versions;

  static constexpr auto json_form =
      json::record("NeoList", json::required("versions", &NeoList::versions));
};

}  // namespace orvel
