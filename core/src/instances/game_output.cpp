/*
 * Turns worlds, screenshots and the log into text that a page can show: pictures become data URLs,
 * and log bytes become valid UTF-8. Sizes are checked before a file is read, so an oversized one
 * is not loaded whole. An icon that fails to load costs just the icon, while a screenshot that
 * fails is an error for the caller.
 */
#include "instances/game_output.h"

#include <algorithm>

#include "base/encoding.h"
#include "base/error.h"
#include "base/text.h"
#include "instances/store.h"
#include "io/files.h"
#include "io/image_types.h"

namespace orvel {
namespace {

constexpr uint64_t KIB = 1024;
// This is 307199 bytes; the test below includes the limit, so an icon of 307200 is left out.
constexpr uint64_t MAX_WORLD_ICON_BYTES = 300 * KIB - 1;
constexpr uint64_t MAX_SCREENSHOT_BYTES = 40 * KIB * KIB;
constexpr uint64_t LOG_TAIL_BYTES = 256 * KIB;

std::optional<std::string> load_world_icon(const fs::path& world) {
  const fs::path file = world / "icon.png";
  std::optional<std::string> icon;
  attempt([&] {
    if (platform::file_status(file).size <= MAX_WORLD_ICON_BYTES)
      icon = to_data_url("image/png", read_file(file));
  });
  return icon;
}

}  // namespace

std::vector<WorldInfo> load_world_infos(const fs::path& game_dir) {
  const fs::path saves = game_dir / "saves";
  std::vector<WorldInfo> worlds;
  for (const std::string& name : list_folder_if_exists(saves)) {
    // A folder without level.dat is not a world, and that file's time counts as the last save.
    const auto level = platform::try_file_status(saves / name / "level.dat");
    if (level && is_utf8(name))
      worlds.push_back({name, load_world_icon(saves / name), level->modified});
  }
  // Worlds with equal times keep the order of the listing.
  std::ranges::stable_sort(worlds, std::greater{}, &WorldInfo::last_modified);
  return worlds;
}

std::string load_screenshot(const fs::path& data_dir, const std::string& id,
                            const std::string& name) {
  if (name.empty() || name.starts_with('.') || name.find_first_of("/\\") != std::string::npos)
    fail("Invalid file name");
  const auto type = image_type_of(name);
  if (!type || (type->mime != "image/png" && type->mime != "image/jpeg"))
    fail("This is not an image");
  load_instance(data_dir, id);
  const fs::path file = resolve_game_path(data_dir, id, "screenshots/" + name);
  if (platform::file_status(file).size > MAX_SCREENSHOT_BYTES) fail("The screenshot is too large");
  return to_data_url(type->mime, read_file(file));
}

std::string read_log_tail(const fs::path& game_dir) {
  const fs::path log = game_dir / "logs" / "latest.log";
  try {
    const uint64_t size = platform::file_status(log).size;
    if (size <= LOG_TAIL_BYTES) return lossy_utf8(read_file(log));
    // A log of 300000 bytes is read from byte 37856 on, which may fall inside a line or a
    // character; dropping all up to the first line break removes the broken piece.
    const std::string tail = read_file(log, size - LOG_TAIL_BYTES);
    const size_t line_end = tail.find('\n');
    return line_end == std::string::npos ? "" : lossy_utf8(tail.substr(line_end + 1));
  } catch (const std::exception& error) {
    if (is_not_found(error)) return "";
    throw;
  }
}

}  // namespace orvel
