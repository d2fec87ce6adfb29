/*
 * Turns calls into Modrinth requests and the JSON answers into the records of `records.h`. Lookups
 * by id and the search are GET requests, while both lookups by digest share one POST in
 * `look_up_hashes`. An id is checked before it goes into an address, and an error status throws
 * before the body is decoded. No state is kept between calls.
 */
#include "modrinth/client.h"

#include <algorithm>
#include <span>

#include "base/text.h"
#include "json/value.h"
#include "net/addresses.h"

namespace orvel::modrinth {
namespace {

using Texts = std::vector<std::string>;

// Bounds the length of the address in `get_projects`, where the ids travel in the query.
constexpr size_t IDS_PER_REQUEST = 50;
constexpr auto SORT_ORDERS =
    std::to_array<std::string_view>({"relevance", "downloads", "follows", "newest", "updated"});

// The check comes first because the id goes into the path unencoded: a "/" or "?" in it would
// change which address is asked.
std::string address_of(std::string_view collection, const std::string& id) {
  check_modrinth_id(id);
  return fmt::format("{}/{}/{}", address::MODRINTH_API, collection, id);
}

/// A hit must match one facet of every group.
std::string facets_of(const Search& search) {
  // For mods on 1.20.1 with the loaders quilt and fabric this gives
  // [["project_type:mod"],["versions:1.20.1"],["categories:quilt","categories:fabric"]], so either
  // loader will do but the type and game version must both fit.
  std::vector<Texts> groups{Texts{"project_type:" + search.project_type}};
  const auto& [game_version, loaders] = search.filter;
  if (game_version) groups.push_back({"versions:" + *game_version});
  if (loaders) {
    Texts& categories = groups.emplace_back();
    for (const std::string& loader : *loaders) categories.push_back("categories:" + loader);
  }
  return json::to_compact(groups);
}

std::string sort_order_of(const Search& search) {
  // `sort` is dereferenced only after the test that it is set. Any text outside `SORT_ORDERS` is
  // replaced, so it never reaches the query.
  const bool is_known = search.sort && std::ranges::count(SORT_ORDERS, *search.sort) > 0;
  return is_known ? *search.sort : "relevance";
}

VersionsByHash look_up_hashes(const HttpClient& http, const std::string& path, const Texts& hashes,
                              const Filter& filter) {
  if (hashes.empty()) return {};
  json::Value body{{"algorithm", "sha1"}, {"hashes", hashes}};
  // A filter that is not set adds no key at all. `get_versions_by_hashes` passes an empty filter,
  // so its body holds just the algorithm and the digests.
  if (filter.game_version) body["game_versions"] = Texts{*filter.game_version};
  if (filter.loaders) body["loaders"] = *filter.loaders;
  // The temporary `Response` lives until the end of this statement, so the reference from
  // `check_status` is still valid when `json` reads the body.
  return http
      .send({.method = Method::post, .url = address::MODRINTH_API + path, .body = json_body(body)})
      .check_status()
      .json<VersionsByHash>();
}

}  // namespace

void check_modrinth_id(const std::string& id) {
  if (!is_ascii_word(id, "-_")) fail("invalid Modrinth id: {}", id);
}

SearchResponse search_projects_page(const HttpClient& http, const Search& search) {
  // `offset` counts hits, not pages: with 20 hits to a page, the third page starts at 40.
  const TextPairs query{{"query", search.query},
                        {"facets", facets_of(search)},
                        {"index", sort_order_of(search)},
                        {"limit", "20"},
                        {"offset", std::to_string(search.offset)}};
  return http.get_json<SearchResponse>(with_query(address::MODRINTH_API + "/search", query));
}

Project get_project(const HttpClient& http, const std::string& id) {
  return http.get_json<Project>(address_of("project", id));
}

std::vector<Project> get_projects(const HttpClient& http, const Texts& ids) {
  std::vector<Project> projects;
  for (size_t first = 0; first < ids.size(); first += IDS_PER_REQUEST) {
    // The minimum keeps the last chunk inside the list: 120 ids are asked for as 50, 50 and 20.
    const auto chunk = std::span(ids).subspan(first, std::min(IDS_PER_REQUEST, ids.size() - first));
    // Each chunk is checked just before its own request, so a bad id at position 60 throws after
    // the first 50 projects were fetched, and those are dropped.
    std::ranges::for_each(chunk, check_modrinth_id);
    const std::string url =
        with_query(address::MODRINTH_API + "/projects", {{"ids", json::to_compact(chunk)}});
    for (Project& project : http.get_json<std::vector<Project>>(url))
      projects.push_back(std::move(project));
  }
  return projects;
}

Version get_version(const HttpClient& http, const std::string& id) {
  return http.get_json<Version>(address_of("version", id));
}

std::vector<Version> get_project_versions(const HttpClient& http, const std::string& project_id,
                                          const Filter& filter) {
  // Both filters are sent as JSON lists inside the query text, so the single game version is
  // wrapped in a list of one.
  TextPairs query;
  if (filter.loaders) query.emplace_back("loaders", json::to_compact(*filter.loaders));
  if (filter.game_version)
    query.emplace_back("game_versions", json::to_compact(Texts{*filter.game_version}));
  return http.get_json<std::vector<Version>>(
      with_query(address_of("project", project_id) + "/version", query));
}

VersionsByHash get_versions_by_hashes(const HttpClient& http, const Texts& hashes) {
  return look_up_hashes(http, "/version_files", hashes, {});
}

VersionsByHash get_latest_versions_by_hashes(const HttpClient& http, const Texts& hashes,
                                             const Filter& filter) {
  return look_up_hashes(http, "/version_files/update", hashes, filter);
}

}  // namespace orvel::modrinth
