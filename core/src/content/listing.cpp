/*
 * Joins the files on disk with what the index says of them. The disk decides what is listed: a
 * file without an entry appears with its name alone, and an entry without a file is left out.
 * World names come from a folder scan too, which keeps the folders that hold a `level.dat`.
 */
#include "content/listing.h"

#include <unordered_map>

#include "base/sort.h"
#include "base/text.h"
#include "content/index.h"
#include "io/files.h"

namespace orvel {
namespace {

void describe(ContentItem& item, const InstalledMod& entry) {
  item.title = entry.title;
  item.project_id = entry.project_id;
  item.version_id = entry.version_id;
  item.version_number = entry.version_number;
  item.icon_url = entry.icon_url;
  item.dependency = entry.dependency;
}

}  // namespace

std::vector<ContentItem> list_content(const ContentScope& scope) {
  const fs::path folder = content_dir(scope);
  const ContentIndex index = read_content_index(scope);
  // Keys and values point into `index`, which must stay unchanged while the map is in use. If two
  // entries share a file name, the first one counts.
  std::unordered_map<std::string_view, const InstalledMod*> entries;
  for (const InstalledMod& entry : index) {
    if (entry.world == scope.world) entries.try_emplace(entry.filename, &entry);
  }

  std::vector<ContentItem> items;
  for (const ContentFile& file : list_content_files(folder, scope.kind)) {
    items.push_back({.filename = file.file_name, .enabled = file.enabled});
    if (const auto found = entries.find(file.base_name); found != entries.end())
      describe(items.back(), *found->second);
  }
  // Lower case puts "beta" between "Alpha" and "Gamma"; compared by bytes, it would follow both.
  sort_by_key(items,
              [](const ContentItem& item) { return to_lower(item.title.value_or(item.filename)); });
  return items;
}

std::vector<std::string> list_world_names(const fs::path& game_dir) {
  const fs::path saves = game_dir / "saves";
  std::vector<std::string> names = list_folder_if_exists(saves);
  std::erase_if(names, [&](const std::string& name) {
    return !is_utf8(name) || !platform::is_file(saves / name / "level.dat");
  });
  sort_by_key(names, to_lower);
  return names;
}

}  // namespace orvel
