/*
 * Holds the parts of Modrinth's answers that the launcher uses, as plain records without
 * behaviour. Each record carries a `json_form` that binds JSON keys to its members, and records
 * nest: a `Version` holds files, which hold their digests. A new member also needs an entry in the
 * form, or no key is tied to it. `client.cpp` decodes answers into these types and `versions.cpp`
 * chooses among them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "json/form.h"

namespace orvel::modrinth {

struct SearchHit {
  // The same id that `Project` has under the key "id", so it can be handed to `get_project`.
  std::string project_id;
  std::string slug;
  std::string title;
  std::string description;
  // Empty for a project without an icon, so test it before use.
  std::optional<std::string> icon_url;
  std::string author;
  uint64_t downloads = 0;

  static constexpr auto json_form = json::record(
      "SearchHit", json::required("project_id", &SearchHit::project_id),
      json::required("slug", &SearchHit::slug), json::required("title", &SearchHit::title),
      json::required("description", &SearchHit::description),
      json::optional("icon_url", &SearchHit::icon_url),
      json::required("author", &SearchHit::author),
      json::required("downloads", &SearchHit::downloads));
};

struct SearchResponse {
  std::vector<SearchHit> hits;
  // Counts the matches of the whole search, not the entries of `hits`, which is one page. With 45
  // matches, the pages at offsets 0, 20 and 40 hold 20, 20 and 5 hits.
  uint64_t total_hits = 0;

  static constexpr auto json_form =
      json::record("SearchResponse", json::required("hits", &SearchResponse::hits),
                   json::defaulted("total_hits", &SearchResponse::total_hits));
};

// Serves both the answer for one project and the entries of the list that `get_projects` collects.
struct Project {
  std::string id;
  std::string title;
  std::optional<std::string> icon_url;

  static constexpr auto json_form = json::record("Project", json::required("id", &Project::id),
                                                 json::required("title", &Project::title),
                                                 json::optional("icon_url", &Project::icon_url));
};

struct Hashes {
  // A file without this digest matches nothing in `find_file`, not even an empty text, because an
  // empty optional never equals a string.
  std::optional<std::string> sha1;

  static constexpr auto json_form = json::record("Hashes", json::optional("sha1", &Hashes::sha1));
};

struct VersionFile {
  std::string url;
  std::string filename;
  // `pick_primary_file` takes the first file with this flag and falls back to the first file of
  // all, so a version that flags none still yields one.
  bool primary = false;
  Hashes hashes;

  static constexpr auto json_form =
      json::record("VersionFile", json::required("url", &VersionFile::url),
                   json::required("filename", &VersionFile::filename),
                   json::required("primary", &VersionFile::primary),
                   json::required("hashes", &VersionFile::hashes));
};

struct Dependency {
  // Either id may be absent, so test each one before use. A version id names one exact version,
  // while a project id alone leaves the version open.
  std::optional<std::string> version_id;
  std::optional<std::string> project_id;
  // Kept as plain text, so whoever reads the record has to compare it with Modrinth's words, such
  // as "required" or "optional".
  std::string dependency_type;

  static constexpr auto json_form =
      json::record("Dependency", json::optional("version_id", &Dependency::version_id),
                   json::optional("project_id", &Dependency::project_id),
                   json::required("dependency_type", &Dependency::dependency_type));
};

struct Version {
  std::string id;
  std::string project_id;
  std::string version_number;
  // `pick_release_version` compares this with the exact text "release".
  std::string version_type;
  // Bound as defaulted here but as required in `VersionSummary`. It stays text and is not parsed
  // into a time.
  std::string date_published;
  // May be an empty list, for which `pick_primary_file` gives null.
  std::vector<VersionFile> files;
  std::vector<Dependency> dependencies;

  static constexpr auto json_form =
      json::record("Version", json::required("id", &Version::id),
                   json::required("project_id", &Version::project_id),
                   json::required("version_number", &Version::version_number),
                   json::required("version_type", &Version::version_type),
                   json::defaulted("date_published", &Version::date_published),
                   json::required("files", &Version::files),
                   json::defaulted("dependencies", &Version::dependencies));
};

/// What the page learns of a `Version`.
struct VersionSummary {
  std::string id;
  std::string version_number;
  std::string version_type;
  std::string date_published;

  static constexpr auto json_form =
      json::record("VersionSummary", json::required("id", &VersionSummary::id),
                   json::required("version_number", &VersionSummary::version_number),
                   json::required("version_type", &VersionSummary::version_type),
                   json::required("date_published", &VersionSummary::date_published));
};

}  // namespace orvel::modrinth
