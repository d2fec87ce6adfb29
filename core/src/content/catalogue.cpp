/*
 * Asks Modrinth for projects and versions that suit an instance, and matches the files on disk to
 * it by their SHA-1 digests. Searches and version lists turn the game version and the loader into
 * a filter. The file side hashes a content folder, looks the digests up together and maps the
 * answers back to file names. `fill_mod_index` does so only for files without an entry, and writes
 * the index as its last step.
 */
#include "content/catalogue.h"

#include <algorithm>
#include <ranges>

#include "content/index.h"
#include "io/files.h"

namespace orvel {
namespace {

// Digests keep the order of `files`; `identify_files` relies on this to pair them by position.
std::vector<std::string> digests_of(const fs::path& folder, const std::vector<ContentFile>& files) {
  std::vector<std::string> digests;
  digests.reserve(files.size());
  for (const ContentFile& file : files)
    digests.push_back(file_digest(Algorithm::sha1, folder / file.file_name));
  return digests;
}

std::map<std::string, modrinth::Project> projects_of(const HttpClient& http,
                                                     const modrinth::VersionsByHash& versions) {
  // Several files may belong to one project, so the set asks for each ID once.
  std::set<std::string> ids;
  for (const auto& [digest, version] : versions) ids.insert(version.project_id);
  std::map<std::string, modrinth::Project> projects;
  // Keyed by ID, so the order of the answer does not matter and a project left out is simply not
  // found.
  for (const auto& project : modrinth::get_projects(http, {ids.begin(), ids.end()}))
    projects[project.id] = project;
  return projects;
}

/// The entries of those files that Modrinth knows.
ContentIndex identify_files(const HttpClient& http, const ContentScope& scope,
                            const std::vector<ContentFile>& files) {
  const auto digests = digests_of(content_dir(scope), files);
  const auto versions = modrinth::get_versions_by_hashes(http, digests);
  const auto projects = projects_of(http, versions);
  ContentIndex entries;
  for (size_t i = 0; i < files.size(); ++i) {
    const auto version = versions.find(digests[i]);
    // An entry needs both the version and its project; a file that lacks either is skipped without
    // an error.
    if (version == versions.end()) continue;
    const auto project = projects.find(version->second.project_id);
    if (project == projects.end()) continue;
    entries.push_back(
        make_index_entry(scope, project->second, version->second, files[i].base_name));
  }
  return entries;
}

}  // namespace

// Mods are narrowed by the instance's loader and data packs by a fixed one; other kinds by the
// game version alone.
modrinth::Filter version_filter(const Instance& instance, Kind kind) {
  modrinth::Filter filter{.game_version = instance.mc_version};
  if (kind == Kind::mod) filter.loaders = modrinth::modrinth_loaders(instance.loader);
  // Many projects publish the same release as a data pack and as a mod.
  if (kind == Kind::datapack) filter.loaders = std::vector<std::string>{"datapack"};
  return filter;
}

modrinth::SearchResponse search_content(const HttpClient& http, const Instance& instance, Kind kind,
                                        const std::string& query, uint32_t offset) {
  // Unlike `version_filter`, this sets no loader for data packs, as the project type already
  // narrows the search to them.
  modrinth::Filter filter{.game_version = instance.mc_version};
  if (kind == Kind::mod) {
    // Refused before any request, since a vanilla instance has no loader to filter mods by.
    if (instance.loader == Loader::vanilla)
      fail("Mods need a mod loader. Create an instance with Fabric, Quilt, Forge or NeoForge.");
    filter.loaders = modrinth::modrinth_loaders(instance.loader);
  }
  return modrinth::search_projects_page(http, {.query = query,
                                               .project_type = std::string(json::text_of(kind)),
                                               .filter = filter,
                                               .offset = offset});
}

modrinth::SearchResponse discover_projects(const HttpClient& http, modrinth::Search search,
                                           const std::optional<std::string>& loader) {
  const auto kind = json::from_text<Kind>(search.project_type);
  // Past this check an empty `kind` can only mean "modpack", which the loader test below relies
  // on.
  if (!kind && search.project_type != "modpack") fail("unknown project type");
  const auto known_loader = json::from_text<Loader>(loader.value_or(""));
  // Only modpacks and mods are narrowed by loader; for other kinds a known loader is ignored.
  if (known_loader && (!kind || kind == Kind::mod))
    search.filter.loaders = modrinth::modrinth_loaders(*known_loader);
  return modrinth::search_projects_page(http, search);
}

std::vector<modrinth::VersionSummary> list_content_versions(const HttpClient& http,
                                                            const Instance& instance, Kind kind,
                                                            const std::string& project_id) {
  std::vector<modrinth::VersionSummary> summaries;
  // Uses the same filter as `check_content_updates`, so the list and the offered updates follow
  // the same rules.
  for (const auto& version :
       modrinth::get_project_versions(http, project_id, version_filter(instance, kind))) {
    summaries.push_back(
        {version.id, version.version_number, version.version_type, version.date_published});
  }
  return summaries;
}

std::vector<UpdateInfo> check_content_updates(const HttpClient& http, const ContentScope& scope) {
  const fs::path folder = content_dir(scope);
  // Maps back from digest to file name, because the answer is keyed by digest. The name is the one
  // on disk, not the base name that the index uses.
  std::map<std::string, std::string> name_by_digest;
  for (const ContentFile& file : list_content_files(folder, scope.kind))
    name_by_digest[file_digest(Algorithm::sha1, folder / file.file_name)] = file.file_name;
  // A view of the map's keys, not a copy: the map must stay alive while it is used.
  const auto digests = std::views::keys(name_by_digest);

  std::vector<UpdateInfo> updates;
  for (const auto& [digest, newest] : modrinth::get_latest_versions_by_hashes(
           http, {digests.begin(), digests.end()}, version_filter(scope.instance, scope.kind))) {
    const auto name = name_by_digest.find(digest);
    if (name == name_by_digest.end()) continue;
    // Files that are current are reported too. `up_to_date` holds when the newest version itself
    // contains a file with this digest, so version numbers are not compared.
    updates.push_back({.filename = name->second,
                       .project_id = newest.project_id,
                       .version_id = newest.id,
                       .version_number = newest.version_number,
                       .up_to_date = modrinth::find_file(newest, digest) != nullptr});
  }
  return updates;
}

void fill_mod_index(const HttpClient& http, const ContentScope& scope) {
  // The changes below are made to this copy in memory. Hashing and requests may throw, and nothing
  // they found has been written by then.
  ContentIndex index = read_content_index(scope);
  std::vector<ContentFile> files = list_content_files(content_dir(scope), scope.kind);
  BaseNames present;
  for (const ContentFile& file : files) present.insert(file.base_name);
  drop_gone_entries(scope, present, index);

  BaseNames indexed;
  for (const InstalledMod& entry : index) {
    // The index can hold entries of other worlds; the same file name there must not hide a file of
    // this one.
    if (entry.world == scope.world) indexed.insert(entry.filename);
  }
  // Files that have an entry are matched by base name alone and are neither hashed nor looked up
  // again.
  std::erase_if(files, [&](const ContentFile& file) { return indexed.contains(file.base_name); });
  std::ranges::move(identify_files(http, scope, files), std::back_inserter(index));
  write_content_index(scope, index);
}

}  // namespace orvel
