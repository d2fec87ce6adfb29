#pragma once

#include <map>

#include "modrinth/versions.h"
#include "net/http.h"

// The Modrinth API. Nothing is cached or retried, and an empty list is answered without a request.
namespace orvel::modrinth {

/// Refuses all but a non-empty text of ASCII letters, digits, "-" and "_".
void check_modrinth_id(const std::string& id);

struct Search {
  std::string query;
  std::string project_type;
  Filter filter;
  std::optional<std::string> sort;  ///< none or unknown: by relevance
  uint32_t offset = 0;
};

/// One page of 20 hits.
SearchResponse search_projects_page(const HttpClient& http, const Search& search);

Project get_project(const HttpClient& http, const std::string& id);
/// Those of the projects that exist.
std::vector<Project> get_projects(const HttpClient& http, const std::vector<std::string>& ids);

Version get_version(const HttpClient& http, const std::string& id);
/// In Modrinth's order, which is the newest first.
std::vector<Version> get_project_versions(const HttpClient& http, const std::string& project_id,
                                          const Filter& filter);

/// By the SHA-1 of a file. Digests that Modrinth does not know are missing.
using VersionsByHash = std::map<std::string, Version>;

/// The version that each file belongs to.
VersionsByHash get_versions_by_hashes(const HttpClient& http,
                                      const std::vector<std::string>& hashes);
/// The newest version of each file's project that passes the filter.
VersionsByHash get_latest_versions_by_hashes(const HttpClient& http,
                                             const std::vector<std::string>& hashes,
                                             const Filter& filter);

}  // namespace orvel::modrinth
