/*
 * Works on the files in an instance's game folder: it lists, deletes, adds and opens them, and
 * reads worlds, screenshots and the log. Most commands get their path from game_path, which loads
 * the instance and then resolves the relative path. None of them holds the instance, so a running
 * game does not block them.
 */
#include "bridge/states.h"
#include "commands/commands.h"
#include "instances/game_files.h"
#include "instances/game_output.h"
#include "instances/store.h"
#include "io/files.h"

namespace orvel {
namespace {

/// A place in the game folder of an instance that exists.
fs::path game_path(AppState& state, const std::string& id, const std::string& rel = "") {
  // The result is dropped: the call is there to fail for an unknown instance before a path is made
  // for it.
  load_instance(state.data_dir, id);
  return resolve_game_path(state.data_dir, id, rel);
}

std::vector<FileEntry> list_files(AppState& state, const std::string& id, const std::string& rel) {
  return list_file_entries(game_path(state, id, rel));
}

void delete_file(AppState& state, const std::string& id, const std::string& rel) {
  const fs::path path = game_path(state, id, rel);
  // An empty rel stands for the game folder, and without this check remove_tree would take all of
  // it.
  if (rel.empty()) fail("the game folder itself cannot be deleted here");
  remove_tree(path);
}

uint64_t add_files(AppState& state, const std::string& id, const std::string& rel,
                   const std::vector<std::string>& paths) {
  return copy_files_into(game_path(state, id, rel), paths);
}

void open_path(AppState& state, const std::string& id, const std::string& rel) {
  const fs::path path = game_path(state, id, rel);
  // Only the game folder itself is created when missing, and an existing one is left as it is. A
  // missing subfolder is not created.
  if (rel.empty()) fs::create_directories(path);
  open_in_explorer(path);
}

void open_folder(AppState& state, const std::string& id) { open_path(state, id, ""); }

std::vector<WorldInfo> list_world_infos(AppState& state, const std::string& id) {
  return load_world_infos(game_path(state, id));
}

void open_world_folder(AppState& state, const std::string& id, const std::string& folder) {
  // Called for its failure alone, as in game_path, which does not fit here because the folder is
  // looked up by its world.
  load_instance(state.data_dir, id);
  open_in_explorer(find_world_folder(state.data_dir, id, folder));
}

std::string read_screenshot(AppState& state, const std::string& id, const std::string& name) {
  return load_screenshot(state.data_dir, id, name);
}

std::string read_log(AppState& state, const std::string& id) {
  return read_log_tail(game_path(state, id));
}

}  // namespace

CommandTable instance_file_commands() {
  CommandTable commands;
  // Here rel is a plain string, so the page must send it even for the game folder, as an empty
  // text.
  commands.add_async("list_files", list_files, {"id", "rel"});
  commands.add_async("delete_file", delete_file, {"id", "rel"});
  commands.add_async("add_files", add_files, {"id", "rel", "paths"});
  commands.add_async("open_path", open_path, {"id", "rel"});
  commands.add_async("open_folder", open_folder, {"id"});
  commands.add_async("list_world_infos", list_world_infos, {"id"});
  commands.add_async("open_world_folder", open_world_folder, {"id", "folder"});
  commands.add_async("read_screenshot", read_screenshot, {"id", "name"});
  commands.add_async("read_log", read_log, {"id"});
  return commands;
}

}  // namespace orvel
