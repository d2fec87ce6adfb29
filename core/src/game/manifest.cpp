#include "game/manifest.h"

#include <algorithm>

#include "base/text.h"
#include "io/files.h"
#include "net/addresses.h"
#include "net/http.h"

namespace orvel {

VersionManifest load_version_manifest(const fs::path& data_dir, const HttpClient& http) {
  const fs::path cache = data_dir / "version_manifest.json";
  VersionManifest manifest;
  try {
    // Read as text, so that a byte which is not UTF-8 spoils only its own string; the copy keeps
    // that text.
    const std::string document = lossy_utf8(http.get(address::VERSION_MANIFEST).bytes());
    manifest = json::parse_record_json<VersionManifest>(document);
    attempt([&] { write_atomic(cache, document); });
  } catch (const std::exception&) {
    if (!attempt([&] { manifest = json::parse_record_json<VersionManifest>(read_file(cache)); }))
      throw;
  }
  return manifest;
}

std::optional<VersionEntry> find_version_entry(const VersionManifest& manifest,
                                               const std::string& id) {
  const auto entry = std::ranges::find(manifest.versions, id, &VersionEntry::id);
  if (entry == manifest.versions.end()) return std::nullopt;
  return *entry;
}

}  // namespace orvel
