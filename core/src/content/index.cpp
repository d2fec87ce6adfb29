/*
 * Keeps one JSON file per kind in the instance's own folder and changes it as a whole: the list is
 * read, altered in memory and written back. The entries of all worlds share that file, so the
 * functions that remove entries compare the world as well as the file name.
 */
#include "content/index.h"

#include "instances/paths.h"
#include "io/files.h"
#include "json/json.h"

namespace orvel {
namespace {

fs::path content_index_path(const ContentScope& scope) {
  return instance_dir(scope.data_dir, scope.instance.id) / traits_of(scope.kind).index_file;
}

}  // namespace

ContentIndex read_content_index(const ContentScope& scope) {
  const auto document = read_file_if_exists(content_index_path(scope));
  return document ? json::parse_record_json<ContentIndex>(*document) : ContentIndex{};
}

void write_content_index(const ContentScope& scope, const ContentIndex& index) {
  const fs::path path = content_index_path(scope);
  // Called for its error alone, which a missing folder raises before anything is written.
  platform::file_status(path.parent_path());  // An instance deleted meanwhile must stay deleted.
  write_atomic(path, json::to_pretty(index));
}

InstalledMod make_index_entry(const ContentScope& scope, const modrinth::Project& project,
                              const modrinth::Version& version, const std::string& base_name) {
  // The project id comes from the version here; install_content afterwards puts the id it asked
  // for in its place.
  return {.project_id = version.project_id,
          .version_id = version.id,
          .version_number = version.version_number,
          .title = project.title,
          .filename = base_name,
          .icon_url = project.icon_url,
          .world = scope.world};
}

void drop_gone_entries(const ContentScope& scope, const BaseNames& present, ContentIndex& index) {
  std::erase_if(index, [&](const InstalledMod& entry) {
    // Two empty optionals are equal, so a scope without a world matches the entries without one.
    return entry.world == scope.world && !present.contains(entry.filename);
  });
}

void forget_files(const ContentScope& scope, const BaseNames& names) {
  ContentIndex index = read_content_index(scope);
  std::erase_if(index, [&](const InstalledMod& entry) {
    return entry.world == scope.world && names.contains(entry.filename);
  });
  write_content_index(scope, index);
}

}  // namespace orvel
