/*
 * Asks Modrinth for packs and their versions, and fetches or recognises an archive. Searching,
 * choosing a version and checking for an update share one loader filter, so they agree on which
 * versions count. A chosen version leads to the download of its archive; identification goes the
 * other way, from an archive's hash to its version and project.
 */
#include "modpacks/catalogue.h"

#include <algorithm>

#include "content/folder.h"
#include "io/files.h"
#include "net/download.h"

namespace orvel::modpacks {
namespace {

using modrinth::Version;

modrinth::Filter any_mod_loader() {
  return {.loaders = std::vector<std::string>{"fabric", "quilt", "forge", "neoforge"}};
}

}  // namespace

modrinth::SearchResponse search_packs(const HttpClient& http, const std::string& query,
                                      uint32_t offset) {
  return modrinth::search_projects_page(
      http,
      {.query = query, .project_type = "modpack", .filter = any_mod_loader(), .offset = offset});
}

Version newest_pack_version(const HttpClient& http, const std::string& project_id) {
  const auto versions = modrinth::get_project_versions(http, project_id, any_mod_loader());
  const Version* newest = modrinth::pick_release_version(versions);
  if (!newest) fail("this modpack has no version for a loader Orvel supports");
  return *newest;
}

std::optional<ModpackUpdate> check_pack_update(const HttpClient& http, const Instance& instance) {
  if (!instance.modpack) return std::nullopt;
  const ModpackSource& source = *instance.modpack;
  const auto versions = modrinth::get_project_versions(http, source.project_id, any_mod_loader());
  const Version* newest = modrinth::pick_release_version(versions);
  if (!newest) return std::nullopt;
  // An installed beta can be later than the newest release; a withdrawn version counts as oldest.
  const auto position_of = [&](const std::string& id) {
    return std::ranges::find(versions, id, &Version::id);
  };
  // The list is taken as newest first. With the newest release at position 1, an installed beta at
  // 0 gives no update, and a version at 3 does. An id that is not in the list gives end(), which
  // lies behind every position, so it gets the update.
  if (position_of(source.version_id) <= position_of(newest->id)) return std::nullopt;
  return ModpackUpdate{source.title, source.version_number, newest->version_number};
}

fs::path download_pack_file(const HttpClient& http, const Version& version,
                            const fs::path& folder) {
  const auto* file = modrinth::pick_primary_file(version);
  if (!file) fail("this modpack version has no file");
  if (!file->filename.ends_with(".mrpack")) fail("unexpected file type: {}", file->filename);
  // The name comes from the service and is joined to a local path next, so it has to pass as a
  // file name first.
  check_file_name(file->filename);
  fs::path archive = folder / file->filename;
  download_file(http, {file->url, archive, file->hashes.sha1});
  return archive;
}

std::optional<ModpackSource> identify_pack(const HttpClient& http, const fs::path& archive) {
  std::optional<ModpackSource> source;
  attempt([&] {
    const std::string digest = file_digest(Algorithm::sha1, archive);
    const auto versions = modrinth::get_versions_by_hashes(http, {digest});
    if (!versions.contains(digest)) return;
    const Version& version = versions.at(digest);
    const auto project = modrinth::get_project(http, version.project_id);
    // Set last, so a failed project lookup leaves nothing rather than a source without a title.
    source = ModpackSource{version.project_id, version.id, version.version_number, project.title};
  });
  return source;
}

}  // namespace orvel::modpacks
