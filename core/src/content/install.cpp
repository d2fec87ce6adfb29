/*
 * Fetches a project with what it requires, or swaps one file for that of another version, and
 * records the result in the kind's index. Both ways read the index, settle on a version and its
 * file, download it and write the index last, so that an error on the way leaves the stored index
 * alone. Requirements are followed breadth first through a queue, while a set of seen project ids
 * ends repeats and cycles.
 */
#include "content/install.h"

#include <algorithm>
#include <queue>

#include "content/catalogue.h"
#include "content/index.h"
#include "io/files.h"
#include "net/download.h"

namespace orvel {
namespace {

using modrinth::Version;

/// Links count too: what the user put in place of a file is not installed over.
BaseNames base_names_in(const fs::path& folder) {
  // "a.jar" and "a.jar.disabled" both give "a.jar", so a disabled file counts as present and is
  // not fetched a second time.
  BaseNames names;
  for (const std::string& name : list_folder(folder))
    names.insert(parse_content_name(name).base_name);
  return names;
}

/// A project whose file has gone is installed again; the entries of the others stay as they are.
std::set<std::string> collect_installed_project_ids(const ContentScope& scope,
                                                    const ContentIndex& index,
                                                    const BaseNames& present) {
  std::set<std::string> ids;
  for (const InstalledMod& entry : index) {
    // The world has to match too: a data pack in one world does not count as installed in another.
    if (entry.world == scope.world && present.contains(entry.filename))
      ids.insert(entry.project_id);
  }
  return ids;
}

Version pick_version(const HttpClient& http, const ContentScope& scope,
                     const std::string& project_id, const std::string& title) {
  const auto versions =
      modrinth::get_project_versions(http, project_id, version_filter(scope.instance, scope.kind));
  const Version* version = modrinth::pick_release_version(versions);
  if (!version) {
    fail("{} has no {} for Minecraft {}", title, traits_of(scope.kind).noun,
         scope.instance.mc_version);
  }
  // Given by value, since the pointer must not outlive the local `versions`.
  return *version;
}

// The result refers into `version`, which must live as long as the result is used. The file name
// comes from the service and is checked here, before a caller joins it to a folder.
const modrinth::VersionFile& file_of(const Version& version, std::string_view subject) {
  const auto* file = modrinth::pick_primary_file(version);
  if (!file) fail("{} has no downloadable file", subject);
  check_file_name(file->filename);
  return *file;
}

/// A version that a dependency names only leads to its project: it may not suit this instance.
std::vector<std::string> required_projects(const HttpClient& http, const Version& version) {
  std::vector<std::string> ids;
  for (const modrinth::Dependency& dependency : version.dependencies) {
    if (dependency.dependency_type != "required") continue;
    // The project id is preferred because it needs no further request. A dependency that names
    // neither a project nor a version is passed over.
    if (dependency.project_id) {
      ids.push_back(*dependency.project_id);
    } else if (dependency.version_id) {
      ids.push_back(modrinth::get_version(http, *dependency.version_id).project_id);
    }
  }
  return ids;
}

/// The entry of a file, which is added for `version` if there is none.
InstalledMod& entry_for(const HttpClient& http, const ContentScope& scope, ContentIndex& index,
                        const std::string& base_name, const Version& version) {
  const auto found = std::ranges::find_if(index, [&](const InstalledMod& entry) {
    return entry.filename == base_name && entry.world == scope.world;
  });
  if (found != index.end()) return *found;
  const auto project = modrinth::get_project(http, version.project_id);
  // Reached for a file that has no entry, such as one the user copied in by hand. The reference
  // holds until the index next grows or shrinks.
  return index.emplace_back(make_index_entry(scope, project, version, base_name));
}

}  // namespace

std::vector<InstalledMod> install_content(const HttpClient& http, const ContentScope& scope,
                                          const std::string& project_id) {
  if (scope.kind == Kind::mod && scope.instance.loader == Loader::vanilla)
    fail("mods need a mod loader (Fabric, Quilt, Forge or NeoForge)");
  const fs::path folder = content_dir(scope);
  // Has to come before base_names_in, which lists the folder without allowing for a missing one.
  fs::create_directories(folder);
  ContentIndex index = read_content_index(scope);
  // Since the set starts with what is installed, asking for such a project ends the loop at once
  // and gives an empty list.
  std::set<std::string> seen = collect_installed_project_ids(scope, index, base_names_in(folder));
  std::vector<InstalledMod> added;
  std::queue<std::string> wanted;
  for (wanted.push(project_id); !wanted.empty(); wanted.pop()) {
    const std::string id = wanted.front();
    // If A requires B and C, and B requires C, the queue yields A, B, C, C, and the second C stops
    // here. `continue` still runs the `pop` of the loop header.
    if (!seen.insert(id).second) continue;
    const auto project = modrinth::get_project(http, id);
    const Version version = pick_version(http, scope, id, project.title);
    const auto& file = file_of(version, project.title);
    download_file(http, {file.url, folder / file.filename, file.hashes.sha1});
    // Requirements are followed for mods alone; other kinds install just the project asked for.
    if (scope.kind == Kind::mod) {
      for (std::string& required : required_projects(http, version))
        wanted.push(std::move(required));
    }
    InstalledMod& entry =
        added.emplace_back(make_index_entry(scope, project, version, file.filename));
    // Stored as it was asked for, so that a later request with the same id finds it among the
    // installed ones.
    entry.project_id = id;
    entry.dependency = id != project_id;
  }
  // A project installed again replaces the entry that its lost file left.
  std::erase_if(index, [&](const InstalledMod& entry) {
    return entry.world == scope.world &&
           std::ranges::count(added, entry.project_id, &InstalledMod::project_id) > 0;
  });
  // Added after the removal above, which would otherwise take the new entries out again.
  index.insert(index.end(), added.begin(), added.end());
  write_content_index(scope, index);
  return added;
}

InstalledMod set_content_version(const HttpClient& http, const ContentScope& scope,
                                 const std::string& file_name, const std::string& version_id) {
  check_file_name(file_name);
  const fs::path folder = content_dir(scope);
  const Version version = modrinth::get_version(http, version_id);
  const auto& file = file_of(version, "this version");
  // For example, "a-1.jar.disabled" with a new file "a-2.jar" is looked up as "a-1.jar",
  // downloaded as "a-2.jar.disabled" and recorded as "a-2.jar".
  const ContentFile old_file = parse_content_name(file_name);

  ContentIndex index = read_content_index(scope);
  InstalledMod& entry = entry_for(http, scope, index, old_file.base_name, version);
  entry.version_id = version.id;
  entry.version_number = version.version_number;
  entry.filename = file.filename;

  const Download download{file.url, folder / content_name(file.filename, old_file.enabled),
                          file.hashes.sha1};
  // Without a digest, nothing says that a file of this name is this version.
  if (!download.sha1 || !is_downloaded(download)) fetch_file(http, download);
  // With equal base names the new file lies at the old one's path, and removing that would delete
  // what has just been put there.
  if (file.filename != old_file.base_name) fs::remove(folder / file_name);
  write_content_index(scope, index);
  return entry;
}

}  // namespace orvel
