#pragma once

#include "modpacks/records.h"
#include "modrinth/client.h"
#include "platform/file.h"

// Modpacks on Modrinth. Only versions for the launcher's mod loaders are considered.
namespace orvel::modpacks {

modrinth::SearchResponse search_packs(const HttpClient& http, const std::string& query,
                                      uint32_t offset);

/// The version that an installation or an update takes.
modrinth::Version newest_pack_version(const HttpClient& http, const std::string& project_id);

/// Nothing unless the instance came from a pack that has a later version by now.
std::optional<ModpackUpdate> check_pack_update(const HttpClient& http, const Instance& instance);

/// Fetches a version's archive into `folder`, and gives its path.
fs::path download_pack_file(const HttpClient& http, const modrinth::Version& version,
                            const fs::path& folder);

/// The published version that an archive is; nothing when Modrinth does not know or cannot say.
std::optional<ModpackSource> identify_pack(const HttpClient& http, const fs::path& archive);

}  // namespace orvel::modpacks
