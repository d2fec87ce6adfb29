/*
 * Fetches the objects that a stored asset index lists and settles which folder the game reads them
 * from. Objects are kept under their hashes, so names and indexes with the same content share one
 * file. The same document is read once for the objects and once for the marks of old layouts;
 * where a mark is set, the objects are also copied out under their names. The index document has
 * to be on disk beforehand.
 */
#include "game/assets.h"

#include <set>

#include "base/text.h"
#include "game/layout.h"
#include "game/version.h"
#include "io/files.h"
#include "json/value.h"
#include "net/addresses.h"

namespace orvel {
namespace {

constexpr size_t SHA1_DIGITS = 40;

/// How an old index asks to be laid out by name. Any value but true is no mark.
struct IndexMarks {
  // Kept as raw values, so that another type than a boolean can be treated as no mark.
  json::Value is_virtual;
  json::Value map_to_resources;

  static constexpr auto json_form =
      json::record("IndexMarks", json::defaulted("virtual", &IndexMarks::is_virtual),
                   json::defaulted("map_to_resources", &IndexMarks::map_to_resources));
};

/// Where an object lies, both on the vendor's host and in the objects folder.
std::string object_name(const std::string& hash) {
  if (hash.size() != SHA1_DIGITS || !is_ascii_word(hash, "")) fail("invalid asset hash: {}", hash);
  // A hash that starts with "ab12" lies in the folder "ab" under its full 40 digits. The check
  // above comes first because the result goes into both an address and a path.
  return hash.substr(0, 2) + "/" + hash;
}

fs::path asset_object_path(const fs::path& data_dir, const std::string& hash) {
  return assets_dir(data_dir) / "objects" / object_name(hash);
}

std::vector<Download> object_downloads(const fs::path& data_dir, const AssetIndex& index) {
  std::vector<Download> downloads;
  std::set<std::string_view> known;
  for (const auto& [name, object] : index.objects) {
    // Several names may share one hash, and the object then needs a single download.
    if (!known.insert(object.hash).second) continue;
    downloads.push_back({address::ASSETS + "/" + object_name(object.hash),
                         asset_object_path(data_dir, object.hash), object.hash});
  }
  return downloads;
}

void lay_out_by_name(const fs::path& data_dir, const AssetIndex& index, const fs::path& folder) {
  for (const auto& [name, object] : index.objects) {
    const fs::path copy = checked_place("asset name", folder, name);
    // A copy that already matches its hash is kept, which spares the copying on later runs.
    if (is_downloaded({.target = copy, .sha1 = object.hash})) continue;
    create_parent_dirs(copy);
    copy_regular_file(asset_object_path(data_dir, object.hash), copy);
  }
}

}  // namespace

fs::path install_assets(const Installation& installation, const std::string& index_id,
                        const fs::path& game_dir) {
  const fs::path& data_dir = installation.data_dir;
  const std::string document = read_file(asset_index_path(data_dir, index_id));
  const auto index = json::parse_record_json<AssetIndex>(document);
  // Must precede the laying out by name, which copies from the objects folder.
  installation.download(object_downloads(data_dir, index));

  const auto marks = json::parse_record_json<IndexMarks>(document);
  const bool in_game_dir = json::as_bool(marks.map_to_resources).value_or(false);
  if (!in_game_dir && !json::as_bool(marks.is_virtual).value_or(false)) return assets_dir(data_dir);
  // If both marks are set, `map_to_resources` wins and the copies go into the game folder. With
  // `virtual` alone they go into a folder per index id under the shared assets.
  fs::path folder =
      in_game_dir ? game_dir / "resources" : assets_dir(data_dir) / "virtual" / index_id;
  lay_out_by_name(data_dir, index, folder);
  return folder;
}

}  // namespace orvel
