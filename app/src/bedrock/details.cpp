/*
 * Collects the worlds and packs of a Bedrock profile by walking its user folders and the
 * `games/com.mojang` tree below them. Names come from a file inside the world or pack, with the
 * folder's name as the fallback. Nothing is written.
 */
#include "bedrock/details.h"

#include "base/text.h"
#include "bedrock/paths.h"
#include "bedrock/registry.h"
#include "io/files.h"
#include "io/lenient.h"
#include "io/path_names.h"
#include "json/value.h"

namespace orvel {
namespace {

constexpr size_t MAX_LISTED = 500;
constexpr size_t MAX_WORLD_NAME_CHARS = 80;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// The cap is applied after sorting and per folder, so one user can add up to 500 worlds, 500
// resource packs and 500 behavior packs.
std::vector<fs::path> first_folders(const fs::path& folder) {
  auto folders = list_dir_sorted(folder);
  if (folders.size() > MAX_LISTED) folders.resize(MAX_LISTED);
  return folders;
}

std::string world_name(const fs::path& world) {
  // A missing file and a blank one both end as an empty name here, which selects the folder's name
  // below.
  const std::string name = trim(try_read_text(world / "levelname.txt").value_or(""));
  return name.empty() ? file_name_lossy(world)
                      : std::string(first_chars(name, MAX_WORLD_NAME_CHARS));
}

std::string pack_name(const fs::path& pack) {
  // Stays empty when the manifest is missing or malformed, since `attempt` swallows the failure.
  std::string name;
  attempt([&] {
    std::string bytes = read_file(pack / "manifest.json");
    // A byte order mark is not part of JSON text, so it is cut off before parsing.
    if (bytes.starts_with(BYTE_ORDER_MARK)) bytes.erase(0, BYTE_ORDER_MARK.size());
    const auto manifest = json::parse_record_json<json::Value>(bytes);
    name = json::json_string_field(json::member(manifest, "header"), "name");
  });
  // "pack.name" is a key into the pack's translations.
  return trim(name).empty() || name.starts_with("pack.") ? file_name_lossy(pack) : name;
}

}  // namespace

BedrockDetails bedrock_details(UiState& ui, const std::string& id) {
  check_bedrock_instance_exists(ui.config_dir, id);
  BedrockDetails details{.path = bedrock_instance_folder(bedrock_paths(), id)};
  for (const fs::path& user_folder : list_dir_sorted(details.path)) {
    const std::string user = file_name_lossy(user_folder);
    const fs::path data = user_folder / "games" / "com.mojang";
    for (const fs::path& world : first_folders(data / "minecraftWorlds")) {
      details.worlds.push_back({file_name_lossy(world), world_name(world), user});
    }
    for (const std::string kind : {"resource", "behavior"}) {
      // The kind doubles as the folder's prefix: "resource" is read from `resource_packs`.
      for (const fs::path& pack : first_folders(data / (kind + "_packs"))) {
        details.packs.push_back({kind, pack_name(pack), user});
      }
    }
  }
  return details;
}

}  // namespace orvel
