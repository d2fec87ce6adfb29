#pragma once

#include "content/folder.h"
#include "modrinth/client.h"

// What Modrinth offers for an instance, and what it knows of the instance's files.
namespace orvel {

/// Passes the versions that suit the instance.
modrinth::Filter version_filter(const Instance& instance, Kind kind);

modrinth::SearchResponse search_content(const HttpClient& http, const Instance& instance, Kind kind,
                                        const std::string& query, uint32_t offset);

/// A search apart from any instance. A `loader` that is unknown, or means nothing for the type of
/// project, does not narrow it.
modrinth::SearchResponse discover_projects(const HttpClient& http, modrinth::Search search,
                                           const std::optional<std::string>& loader);

std::vector<modrinth::VersionSummary> list_content_versions(const HttpClient& http,
                                                            const Instance& instance, Kind kind,
                                                            const std::string& project_id);

/// The newest suitable version of each file that Modrinth knows by its bytes.
std::vector<UpdateInfo> check_content_updates(const HttpClient& http, const ContentScope& scope);

/// Brings the index in line with the folder: entries without a file go, and files without an entry
/// get one if Modrinth knows them. A failure leaves the index as it was.
void fill_mod_index(const HttpClient& http, const ContentScope& scope);

}  // namespace orvel
