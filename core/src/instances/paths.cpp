/*
 * Builds the paths of the data folder from an instance id and a relative text. The functions nest:
 * a world goes through the game path, that through the instance folder, and there the id is
 * checked, so a bad id fails before a path is made from it.
 */
#include "instances/paths.h"

#include "base/error.h"
#include "base/text.h"
#include "config.h"
#include "io/relative_path.h"
#include "platform/system.h"

namespace orvel {

fs::path default_data_dir() { return platform::user_data_dir() / config::PRODUCT_NAME; }

void check_instance_id(const std::string& id) {
  if (!is_ascii_word(id, "-")) fail("invalid instance id: {}", id);
}

fs::path instances_dir(const fs::path& data_dir) { return data_dir / "instances"; }

fs::path instance_dir(const fs::path& data_dir, const std::string& id) {
  check_instance_id(id);
  return instances_dir(data_dir) / id;
}

fs::path instance_game_dir(const fs::path& data_dir, const std::string& id) {
  return instance_dir(data_dir, id) / "game";
}

fs::path resolve_game_path(const fs::path& data_dir, const std::string& id,
                           const std::string& rel) {
  const auto path = RelativePath::parse(rel);
  // Were a leading "." dropped like the others, "." would be a second name for the game folder.
  if (!path || split(rel, "/\\").front() == ".") fail("invalid path: {}", rel);
  return path->under(instance_game_dir(data_dir, id));
}

fs::path find_world_folder(const fs::path& data_dir, const std::string& id,
                           const std::string& world) {
  // The world's name is checked as part of the whole relative path, so it cannot lead out of the
  // game folder.
  fs::path folder = resolve_game_path(data_dir, id, "saves/" + world);
  if (!fs::exists(folder / "level.dat")) fail("world '{}' not found", world);
  return folder;
}

}  // namespace orvel
