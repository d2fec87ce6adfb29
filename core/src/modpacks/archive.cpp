/*
 * Reads and writes packs as zip archives. Reading gives the parsed index or unpacks the two
 * override folders, and each call opens the archive anew, so no reader state passes between them.
 * Writing puts the index first, then local files under one override folder, and finishes the zip
 * last.
 */
#include "modpacks/archive.h"

#include "base/text.h"
#include "io/zip.h"
#include "json/json.h"

namespace orvel::modpacks {
namespace {

const std::string INDEX_ENTRY = "modrinth.index.json";
/// The index of a pack with a thousand mods has less than 1 MB.
constexpr uint64_t MAX_INDEX_BYTES = uint64_t{64} << 20;

/// The path of an entry below one of the archive's top folders.
std::optional<RelativePath> path_below(std::string_view top_folder, std::string_view name) {
  if (!name.starts_with(top_folder)) return std::nullopt;
  name.remove_prefix(top_folder.size());
  const size_t start = name.find_first_not_of("/\\");
  // The name must go on with a separator: `overrides/config/a.txt` gives `config/a.txt`, while
  // `overrides-old/a.txt` has start 0 and is no match. A bare `overrides/` has nothing after it
  // and gives npos.
  if (start == 0 || start == std::string_view::npos) return std::nullopt;
  return safe_relative_path(name.substr(start));
}

}  // namespace

Index read_mrpack_index(const fs::path& archive) {
  ZipReader zip(archive);
  with_context("not a Modrinth modpack (modrinth.index.json is missing)",
               [&] { zip.find(INDEX_ENTRY); });
  const std::string document = zip.read(MAX_INDEX_BYTES);
  if (!is_utf8(document)) fail("stream did not contain valid UTF-8");
  return json::parse_record_json<Index>(document);
}

std::vector<RelativePath> extract_overrides(const fs::path& archive, const fs::path& folder) {
  std::vector<RelativePath> written;
  // One pass for each folder keeps the promised order however the zip stores its entries. A path
  // in both folders is listed twice.
  for (const std::string_view top_folder : {"overrides", "client-overrides"}) {
    for (ZipReader zip(archive); zip.next();) {
      auto path = path_below(top_folder, zip.name());
      if (!path || zip.is_folder()) continue;
      zip.extract(path->under(folder));
      written.push_back(std::move(*path));
    }
  }
  return written;
}

void write_mrpack_zip(const fs::path& archive, std::string_view index_document,
                      const std::vector<OverrideEntry>& overrides) {
  ZipWriter zip(archive);
  zip.add_bytes(INDEX_ENTRY, index_document);
  for (const OverrideEntry& entry : overrides)
    zip.add_file("overrides/" + entry.path.text(), entry.source);
  zip.finish();
}

}  // namespace orvel::modpacks
