/*
 * Carries out the user's actions on Bedrock profiles: edits of the stored list, copies and
 * deletions of profile folders, and the switch of the game's `Users` folder before a launch or an
 * import. An action that edits the list loads it afresh under `bedrock_lock`, changes it in memory
 * and saves it last, so a failure on the way leaves the stored list as it was. Opening a folder
 * takes no lock.
 */
#include "bedrock/operations.h"

#include <set>

#include "base/scope_exit.h"
#include "base/text.h"
#include "bedrock/switching.h"
#include "instances/counted_copy.h"
#include "io/files.h"
#include "io/path_names.h"
#include "platform/system.h"

namespace orvel {
namespace {

// Held for the whole of an action, so that no other one can save the list or switch `Users`
// between its load and its save.
TaskMutex bedrock_lock;

const std::set<std::string_view> IMPORTABLE_EXTENSIONS{"mcpack", "mcaddon", "mcworld",
                                                       "mctemplate"};

/// A profile that was never played has no folder; its copy is an empty one, as is the copy of a
/// folder that cannot be looked at.
void copy_profile(const fs::path& source, const fs::path& target) {
  // The folder may be a link to another disk, and the copy follows none.
  std::error_code error;
  const fs::path resolved = fs::canonical(source, error);

  fs::create_directories(target);
  // From here on a failed copy removes the half-filled target; `dismiss` keeps it once the copy is
  // complete.
  ScopeExit undo([&] { remove_tree_quietly(target); });
  CopyStats unused;
  if (!error) copy_tree_counted(resolved, target, unused);
  undo.dismiss();
}

void delete_profile_data(const BedrockPaths& paths, const std::string& id) {
  std::string active;
  // When `Users` is a link that cannot be matched to a profile, the lookup fails and `active`
  // stays empty, which does not hold up the deletion.
  attempt([&] { active = current_bedrock_profile(paths); });
  if (active == id)
    fail("Bedrock uses this instance right now. Use \"Restore normal Bedrock\" first.");
  // A profile has no folder until it is first switched to, opened or made as a duplicate.
  if (!platform::is_folder(paths.profiles / id)) return;
  with_context("Could not delete the data", [&] { fs::remove_all(paths.profiles / id); });
}

}  // namespace

// Writes the list entry alone; the profile's folder comes later, with the first switch or when it
// is opened.
BedrockInstance bedrock_create(UiState& ui, const std::string& name) {
  const auto lock = bedrock_lock.lock();
  auto list = load_bedrock_list(ui.config_dir);
  list.push_back({new_bedrock_id(), check_bedrock_name(name)});
  save_bedrock_list(ui.config_dir, list);
  return list.back();
}

void bedrock_rename(UiState& ui, const std::string& id, const std::string& name) {
  const auto lock = bedrock_lock.lock();
  // Checked before the list is loaded, so a bad name changes nothing.
  const std::string checked_name = check_bedrock_name(name);
  auto list = load_bedrock_list(ui.config_dir);
  find_bedrock_instance(list, id).name = checked_name;
  save_bedrock_list(ui.config_dir, list);
}

BedrockInstance bedrock_duplicate(UiState& ui, const std::string& id) {
  const auto lock = bedrock_lock.lock();
  auto list = load_bedrock_list(ui.config_dir);
  const std::string name =
      id == DEFAULT_PROFILE ? "Minecraft Bedrock" : find_bedrock_instance(list, id).name;
  // The game could write to the source folder during the copy, so it must be closed.
  check_bedrock_closed();
  const BedrockPaths paths = bedrock_paths();

  // The suffix counts towards the limit of 40: a name of 38 characters keeps just " c" of " copy".
  list.push_back(
      {new_bedrock_id(), std::string(first_chars(name + " copy", MAX_BEDROCK_NAME_CHARS))});
  // The copy precedes the save, so a failed copy leaves no entry behind.
  copy_profile(bedrock_instance_folder(paths, id), paths.profiles / list.back().id);
  save_bedrock_list(ui.config_dir, list);
  return list.back();
}

void bedrock_delete(UiState& ui, const std::string& id) {
  const auto lock = bedrock_lock.lock();
  auto list = load_bedrock_list(ui.config_dir);
  // Called for its failure on an unknown id. The default id is never loaded into the list, so the
  // game's own data is refused here too.
  find_bedrock_instance(list, id);
  // The entry can be deleted after the game's data folder has gone, too.
  if (BedrockPaths paths; attempt([&] { paths = bedrock_paths(); })) delete_profile_data(paths, id);
  // Removes duplicates of the id as well, whereas the lookup above stops at the first.
  std::erase_if(list, [&](const BedrockInstance& entry) { return entry.id == id; });
  save_bedrock_list(ui.config_dir, list);
}

void bedrock_play(UiState& ui, const std::string& id) {
  const auto lock = bedrock_lock.lock();
  check_bedrock_instance_exists(ui.config_dir, id);
  switch_bedrock_profile(bedrock_paths(), id);
  platform::open_address("minecraft:");
}

void bedrock_import_file(UiState& ui, const std::string& id, const std::string& path) {
  const auto lock = bedrock_lock.lock();
  check_bedrock_instance_exists(ui.config_dir, id);
  // Tested before the switch, so a wrong file leaves the active profile alone.
  if (!IMPORTABLE_EXTENSIONS.contains(lower_extension(path)) || !platform::is_file(path)) {
    fail("Choose a .mcpack, .mcaddon, .mcworld or .mctemplate file");
  }
  switch_bedrock_profile(bedrock_paths(), id);
  platform::open_path(path);
}

void bedrock_restore() {
  const auto lock = bedrock_lock.lock();
  switch_bedrock_profile(bedrock_paths(), std::string(DEFAULT_PROFILE));
}

void bedrock_open_folder(UiState& ui, const std::string& id) {
  check_bedrock_instance_exists(ui.config_dir, id);
  const fs::path folder = bedrock_instance_folder(bedrock_paths(), id);
  // The folder may not exist yet, for instance when the profile was never played.
  fs::create_directories(folder);
  platform::open_path(folder);
}

}  // namespace orvel
