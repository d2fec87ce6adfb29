/*
 * Defines the snapshot of the Bedrock setup that is sent as JSON: one entry per profile, plus what
 * is known about the game's folders. `bedrock_state` fills it, with the game's own data as the
 * first entry when its folder was found.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bedrock/paths.h"
#include "bridge/states.h"
#include "json/form.h"

namespace orvel {

struct BedrockEntry {
  bool active = false;
  // Named `default` in the JSON, a word that C++ reserves.
  bool is_default = false;
  std::string id;
  std::string name;

  static constexpr auto json_form = json::record(
      "BedrockEntry", json::required("active", &BedrockEntry::active),
      json::required("default", &BedrockEntry::is_default), json::required("id", &BedrockEntry::id),
      json::required("name", &BedrockEntry::name));
};

struct BedrockState {
  // The initial value also stands when the game's folder was not found.
  std::string active{DEFAULT_PROFILE};  ///< empty when there is a `problem`
  bool found = false;                   ///< the game's data folder exists
  std::vector<BedrockEntry> instances;
  // Text of the failure to tell which profile `Users` shows; absent otherwise.
  std::optional<std::string> problem;
  // Whether a switch back to the game's own data would have something to change.
  bool restorable = false;
  bool supported = false;

  static constexpr auto json_form =
      json::record("BedrockState", json::required("active", &BedrockState::active),
                   json::required("found", &BedrockState::found),
                   json::required("instances", &BedrockState::instances),
                   json::optional("problem", &BedrockState::problem),
                   json::required("restorable", &BedrockState::restorable),
                   json::required("supported", &BedrockState::supported));
};

/// Never fails, never waits and changes nothing.
BedrockState bedrock_state(UiState& ui);

}  // namespace orvel
