#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "json/form.h"

namespace orvel {

class HttpClient;

struct Latest {
  std::string release;
  std::string snapshot;

  static constexpr auto json_form =
      json::record("Latest", json::required("release", &Latest::release),
                   json::required("snapshot", &Latest::snapshot));
};

struct VersionEntry {
  std::string id;
  std::string type;
  std::string url;
  std::string sha1;

  static constexpr auto json_form = json::record(
      "VersionEntry", json::required("id", &VersionEntry::id),
      json::required("type", &VersionEntry::type), json::required("url", &VersionEntry::url),
      json::required("sha1", &VersionEntry::sha1));
};

/// The vendor's list of all game versions.
struct VersionManifest {
  Latest latest;
  std::vector<VersionEntry> versions;

  static constexpr auto json_form =
      json::record("VersionManifest", json::required("latest", &VersionManifest::latest),
                   json::required("versions", &VersionManifest::versions));
};

/// Fetches the manifest and keeps a copy in the data folder, which serves when a later fetch fails.
/// Without a copy that reads, the failure is the request's.
VersionManifest load_version_manifest(const std::filesystem::path& data_dir,
                                      const HttpClient& http);

/// The first entry with that id, of any type.
std::optional<VersionEntry> find_version_entry(const VersionManifest& manifest,
                                               const std::string& id);

}  // namespace orvel
