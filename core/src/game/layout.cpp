/*
 * Turns ids and relative paths into places below the data folder. Single names pass through
 * checked_name and library paths through checked_place, and a bad one fails before its path is
 * handed out.
 */
#include "game/layout.h"

#include "base/error.h"
#include "io/relative_path.h"

namespace orvel {
namespace {

// The id names both the folder and the file: "1.20.1" with ".json" gives
// versions/1.20.1/1.20.1.json. Checking one use is enough, as a failure abandons the whole path.
fs::path version_file(const fs::path& data_dir, const std::string& id, const char* ending) {
  return data_dir / "versions" / checked_name("version id", id) / (id + ending);
}

}  // namespace

std::string checked_name(std::string_view what, const std::string& text) {
  if (!is_plain_name(text)) fail("invalid {}: {}", what, text);
  return text;
}

// Unlike checked_name this takes a path with folders in it, as libraries have.
fs::path checked_place(std::string_view what, const fs::path& folder, const std::string& path) {
  const auto relative = safe_relative_path(path);
  if (!relative) fail("invalid {}: {}", what, path);
  return relative->under(folder);
}

fs::path version_json_path(const fs::path& data_dir, const std::string& id) {
  return version_file(data_dir, id, ".json");
}

fs::path client_jar_path(const fs::path& data_dir, const std::string& id) {
  return version_file(data_dir, id, ".jar");
}

fs::path libraries_dir(const fs::path& data_dir) { return data_dir / "libraries"; }

fs::path library_path(const fs::path& data_dir, const std::string& path) {
  return checked_place("library path", libraries_dir(data_dir), path);
}

fs::path assets_dir(const fs::path& data_dir) { return data_dir / "assets"; }

fs::path asset_index_path(const fs::path& data_dir, const std::string& id) {
  return assets_dir(data_dir) / "indexes" / (checked_name("asset index id", id) + ".json");
}

fs::path logging_config_path(const fs::path& data_dir, const std::string& id) {
  return assets_dir(data_dir) / "log_configs" / checked_name("logging file id", id);
}

}  // namespace orvel
