#pragma once

#include <string>

#include "bedrock/registry.h"
#include "bridge/states.h"

// What the user can do with a Bedrock profile. Those that change the list or the game's folders
// take turns, so each may wait for as long as a duplicate takes.
namespace orvel {

BedrockInstance bedrock_create(UiState& ui, const std::string& name);
void bedrock_rename(UiState& ui, const std::string& id, const std::string& name);
BedrockInstance bedrock_duplicate(UiState& ui, const std::string& id);
/// Deletes the profile's data too. The active profile is refused.
void bedrock_delete(UiState& ui, const std::string& id);

/// Switches to the profile and starts the game. The profile stays active afterwards.
void bedrock_play(UiState& ui, const std::string& id);
/// Switches to the profile and hands the game an add-on, a world or a template.
void bedrock_import_file(UiState& ui, const std::string& id, const std::string& path);
/// Gives the game its own data back.
void bedrock_restore();

/// Never waits.
void bedrock_open_folder(UiState& ui, const std::string& id);

}  // namespace orvel
