#pragma once

#include <string>
#include <vector>

#include "bridge/states.h"
#include "json/form.h"

namespace orvel {

struct BedrockWorld {
  std::string folder;
  std::string name;
  std::string user;

  static constexpr auto json_form = json::record(
      "BedrockWorld", json::required("folder", &BedrockWorld::folder),
      json::required("name", &BedrockWorld::name), json::required("user", &BedrockWorld::user));
};

struct BedrockPack {
  std::string kind;  ///< "resource" or "behavior"
  std::string name;
  std::string user;

  static constexpr auto json_form = json::record(
      "BedrockPack", json::required("kind", &BedrockPack::kind),
      json::required("name", &BedrockPack::name), json::required("user", &BedrockPack::user));
};

struct BedrockDetails {
  std::vector<BedrockPack> packs;
  std::string path;
  std::vector<BedrockWorld> worlds;

  static constexpr auto json_form =
      json::record("BedrockDetails", json::required("packs", &BedrockDetails::packs),
                   json::required("path", &BedrockDetails::path),
                   json::required("worlds", &BedrockDetails::worlds));
};

/// The worlds and packs of every user in a profile. It takes no lock: what cannot be read at this
/// moment is left out, or goes by the name of its folder.
BedrockDetails bedrock_details(UiState& ui, const std::string& id);

}  // namespace orvel
