/*
 * Gathers a snapshot of the Bedrock setup from the environment, the game's folders and the stored
 * list. Failures become field values instead of exceptions.
 */
#include "bedrock/state.h"

#include "base/error.h"
#include "bedrock/registry.h"
#include "bedrock/switching.h"

namespace orvel {
namespace {

void describe_game_data(const BedrockPaths& paths, BedrockState& state) {
  try {
    state.active = current_bedrock_profile(paths);
  } catch (const std::exception& error) {
    // Empty matches neither the default id nor a normal profile, so no entry is shown as active
    // beside the problem.
    state.active.clear();
    state.problem = error_text(error);
  }
  const bool uses_original = state.active == DEFAULT_PROFILE;
  // There is something to undo when data is parked or a profile is linked. With data parked but
  // `Users` missing, `active` reads as the default, yet this is true.
  state.restorable =
      platform::is_folder(paths.saved_original()) || (!uses_original && !state.problem);
  state.instances.push_back({.active = uses_original,
                             .is_default = true,
                             .id = std::string(DEFAULT_PROFILE),
                             .name = "Minecraft Bedrock (original data)"});
}

}  // namespace

BedrockState bedrock_state(UiState& ui) {
  BedrockState state{.supported = is_bedrock_supported()};
  BedrockPaths paths;
  state.found = attempt([&] { paths = bedrock_paths(); });
  if (state.found) describe_game_data(paths, state);
  // Listed profiles appear even when the game's folder was not found.
  for (const auto& [id, name] : load_bedrock_list(ui.config_dir)) {
    state.instances.push_back({.active = id == state.active, .id = id, .name = name});
  }
  return state;
}

}  // namespace orvel
