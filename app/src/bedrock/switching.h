#pragma once

#include <string>

#include "bedrock/paths.h"

namespace orvel {

/// Fails while the game runs.
void check_bedrock_closed();

/// The id of the profile that the game would read now. Fails when `Users` is someone else's link.
std::string current_bedrock_profile(const BedrockPaths& paths);

/// Makes a profile the one that the game reads. Wherever it fails or is cut off, the game's own
/// data is whole, in its place or parked, and a switch to `DEFAULT_PROFILE` brings it back. The
/// caller keeps other changes away.
void switch_bedrock_profile(const BedrockPaths& paths, const std::string& id);

}  // namespace orvel
