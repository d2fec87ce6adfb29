/*
 * Switches the data that the game reads by replacing `Users` with a link to a profile's folder.
 * The game's own folder is parked by a rename and later renamed back, never copied. The state
 * lives in the file system alone: whether `Users` is a link, where it points, and whether a parked
 * folder exists. Callers must hold off other changes, since these checks and the steps after them
 * are separate operations.
 */
#include "bedrock/switching.h"

#include <algorithm>

#include "base/scope_exit.h"
#include "base/text.h"
#include "io/path_names.h"
#include "platform/system.h"

namespace orvel {
namespace {

bool is_bedrock_running() {
  // Under Wine a program is named by its Windows path.
  return std::ranges::any_of(platform::running_programs(), [](const std::string& program) {
    // Splitting at both separators finds the name in `C:\Games\Minecraft.Windows.exe` as well as
    // in a path with forward slashes.
    return split(program, "/\\").back() == "Minecraft.Windows.exe";
  });
}

// Looks at the path itself without following it, or a link to a folder would pass for a real one.
bool is_link(const fs::path& path) {
  const auto status = platform::try_file_status(path, platform::Follow::nothing);
  return status && status->kind == platform::FileKind::link;
}

bool is_present(const fs::path& path) { return platform::try_file_status(path).has_value(); }

/// Frees the name `Users`.
void vacate_users(const BedrockPaths& paths) {
  if (is_link(paths.users)) {
    // Removes the link itself; the profile's folder that it points to stays.
    with_context("Could not remove the folder link", [&] { fs::remove(paths.users); });
  } else if (is_present(paths.users)) {
    with_context("Could not move the original data",
                 [&] { fs::rename(paths.users, paths.saved_original()); });
  }
}

void move_original_back(const BedrockPaths& paths) {
  // Nothing is parked if the game had no data of its own; `Users` is then left missing.
  if (!platform::is_folder(paths.saved_original())) return;
  with_context("Could not move the original data back",
               [&] { fs::rename(paths.saved_original(), paths.users); });
}

void link_folder(const fs::path& link, const fs::path& target) {
  with_context("Could not link the folder", [&] { fs::create_directory_symlink(target, link); });
}

}  // namespace

void check_bedrock_closed() {
  if (is_bedrock_running()) fail("Close Minecraft Bedrock first");
}

std::string current_bedrock_profile(const BedrockPaths& paths) {
  if (!is_link(paths.users)) return std::string(DEFAULT_PROFILE);
  std::error_code unreadable;  // It leaves the target empty.
  // With a trailing separator the last path element would be empty and no id could be read.
  const fs::path target = without_trailing_separators(fs::read_symlink(paths.users, unreadable));
  std::string id = file_name_lossy(target);
  // Only a direct child of `profiles` counts: a link to `orvel-profiles/b1` gives "b1", one to any
  // other place fails.
  if (id.empty() || target.parent_path() != paths.profiles) {
    fail("The Bedrock Users folder is a link that Orvel did not create, so Orvel leaves it alone.");
  }
  return id;
}

// Nothing here watches the stop token, so the exit waits for a switch that has begun.
void switch_bedrock_profile(const BedrockPaths& paths, const std::string& id) {
  check_bedrock_closed();
  const bool to_original = id == DEFAULT_PROFILE;
  // After a switch that was cut off `Users` is missing, which reads as the game's own data too.
  const bool must_move_back = to_original && platform::is_folder(paths.saved_original());
  if (current_bedrock_profile(paths) == id && !must_move_back) return;
  // Parking needs the name that the saved original already has. Refusing here, before the first
  // change, leaves both folders as they are.
  if (!is_link(paths.users) && is_present(paths.users) && is_present(paths.saved_original())) {
    fail(
        "Both a Users folder and a saved original exist. Please check %appdata%\\Minecraft Bedrock "
        "by hand.");
  }

  if (to_original) {
    vacate_users(paths);
    move_original_back(paths);
    return;
  }
  // Made before `Users` is vacated, so a failure here leaves the current setup in place.
  fs::create_directories(paths.profiles / id);
  vacate_users(paths);
  // If linking fails, the name `Users` is free again and the parked data goes back to it. After a
  // switch from one profile to another this also ends at the game's own data, not at the former
  // profile.
  ScopeExit roll_back([&] {
    if (!is_present(paths.users)) move_original_back(paths);
  });
  link_folder(paths.users, paths.profiles / id);
  roll_back.dismiss();
}

}  // namespace orvel
