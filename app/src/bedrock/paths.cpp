/*
 * Finds the game's data folder through APPDATA and derives from it the `Users` and profile folders
 * that the other Bedrock code works on.
 */
#include "bedrock/paths.h"

#include "base/error.h"
#include "bedrock/switching.h"
#include "platform/system.h"

namespace orvel {

bool is_bedrock_supported() { return platform::environment_variable("APPDATA").has_value(); }

BedrockPaths bedrock_paths() {
  const auto app_data = platform::environment_variable("APPDATA");
  if (!app_data) fail("The Windows data folder was not found");
  // Absolute, because profile links are made with these paths as targets, and a relative target
  // would be resolved from the link's own folder.
  const fs::path data = fs::absolute(*app_data) / "Minecraft Bedrock";
  if (!platform::is_folder(data)) {
    fail(
        "Minecraft Bedrock was not found. Start it once from the Microsoft Store or the Xbox app "
        "first.");
  }
  return {.users = data / "Users", .profiles = data / "orvel-profiles"};
}

fs::path bedrock_instance_folder(const BedrockPaths& paths, const std::string& id) {
  if (id != DEFAULT_PROFILE) return paths.profiles / id;
  // While a profile is linked, `Users` shows that profile's data; the game's own is parked, if
  // there was any.
  std::string active(DEFAULT_PROFILE);
  // On a link that Orvel did not make this fails and `active` stays the default, so the parked
  // folder alone decides.
  attempt([&] { active = current_bedrock_profile(paths); });
  if (active != DEFAULT_PROFILE || platform::is_folder(paths.saved_original()))
    return paths.saved_original();
  return paths.users;
}

}  // namespace orvel
