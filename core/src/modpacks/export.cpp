/*
 * Turns an instance into a pack from two groups of files. Mods, resource packs and shaders are
 * hashed and looked up on Modrinth by SHA-1; those found become links in the index, and the others
 * join the configuration files as overrides inside the archive. Hashing, the lookup and the index
 * all come before the archive is written, so a failure in them leaves the destination as it was.
 */
#include "modpacks/export.h"

#include <algorithm>

#include "base/encoding.h"
#include "base/stop.h"
#include "base/text.h"
#include "content/folder.h"
#include "game/loader_versions.h"
#include "instances/store.h"
#include "io/files.h"
#include "io/lenient.h"
#include "io/tree.h"
#include "json/value.h"
#include "modpacks/archive.h"
#include "modpacks/pack_index.h"
#include "modrinth/client.h"

namespace orvel::modpacks {
namespace {

// Both digests and the size go into a link; the SHA-1 is also the key for the lookup.
struct ExportFile {
  OverrideEntry entry;
  std::string sha1;
  std::string sha512;
  uint64_t size = 0;
};

/// Passes over a file whose name, read as a pack's path, would lead somewhere else.
void add_entry(const fs::path& game_dir, const fs::path& relative,
               std::vector<OverrideEntry>& entries) {
  if (auto path = safe_relative_path(lossy_utf8(relative.generic_string())))
    entries.push_back({std::move(*path), game_dir / relative});
}

// One pass feeds both digests and counts the size, so a large file is read once and in pieces. An
// empty piece marks its end.
ExportFile measure(const OverrideEntry& entry) {
  auto file = platform::File::open(entry.source);
  Digest sha1(Algorithm::sha1);
  Digest sha512(Algorithm::sha512);
  uint64_t size = 0;
  for (auto piece = file.read(); !piece.empty(); piece = file.read()) {
    throw_if_stopped();
    sha1.update(piece);
    sha512.update(piece);
    size += piece.size();
  }
  return {entry, hex_encode(sha1.finish()), hex_encode(sha512.finish()), size};
}

std::vector<ExportFile> list_export_content(const fs::path& game_dir) {
  std::vector<OverrideEntry> entries;
  for (const Kind kind : {Kind::mod, Kind::resourcepack, Kind::shader}) {
    const fs::path folder = traits_of(kind).folder;
    for (const std::string& name : try_list_folder(game_dir / folder)) {
      if (name.ends_with(traits_of(kind).ending) && platform::is_file(game_dir / folder / name))
        add_entry(game_dir, folder / name, entries);
    }
  }
  std::vector<ExportFile> files;
  std::ranges::transform(entries, std::back_inserter(files), measure);
  return files;
}

std::vector<OverrideEntry> collect_export_overrides(const fs::path& game_dir) {
  std::vector<OverrideEntry> entries;
  const auto add_file = [&](const TreeEntry& found) {
    // An empty relative path is the start of the walk itself, not a file below `config`.
    if (found.status.kind == platform::FileKind::file && !found.relative.empty())
      add_entry(game_dir, "config" / found.relative, entries);
    return true;
  };
  // Links are followed so that the pack carries what they lead to. An unreadable entry is passed
  // over instead of failing the export.
  walk_tree(game_dir / "config", platform::Follow::links, add_file, Unreadable::skip);
  if (platform::is_file(game_dir / "options.txt")) add_entry(game_dir, "options.txt", entries);
  return entries;
}

modrinth::VersionsByHash look_up(const HttpClient& http, const std::vector<ExportFile>& files) {
  std::vector<std::string> digests;
  std::ranges::transform(files, std::back_inserter(digests), &ExportFile::sha1);
  return with_context("could not look the files up on Modrinth (no internet?)",
                      [&] { return modrinth::get_versions_by_hashes(http, digests); });
}

const modrinth::VersionFile* published_copy(const modrinth::VersionsByHash& versions,
                                            const ExportFile& file) {
  const auto version = versions.find(file.sha1);
  // A version can have several files, so the one with this hash is taken, not the primary one.
  return version == versions.end() ? nullptr : modrinth::find_file(version->second, file.sha1);
}

json::Value link_to(const ExportFile& file, const std::string& url) {
  // The path is the local one, so a file that the user renamed keeps its name in the pack,
  // whatever the address ends with.
  return {{"path", file.entry.path.text()},
          {"hashes", {{"sha1", file.sha1}, {"sha512", file.sha512}}},
          {"env", {{"client", "required"}, {"server", "required"}}},
          {"downloads", json::Value::array({url})},
          {"fileSize", file.size}};
}

json::Value index_of(const HttpClient& http, const Instance& instance,
                     const std::vector<json::Value>& links) {
  json::Value dependencies{{"minecraft", instance.mc_version}};
  // Vanilla has no loader key. For the others, an instance without a fixed loader version gets the
  // default for its game version, so the pack still names one.
  if (instance.loader != Loader::vanilla) {
    dependencies[loader_key(instance.loader)] =
        instance.loader_version
            ? *instance.loader_version
            : default_loader_version(http, instance.loader, instance.mc_version);
  }
  return {{"formatVersion", 1},
          {"game", "minecraft"},
          {"versionId", "1.0.0"},
          {"name", instance.name},
          {"summary", fmt::format("Exported from Orvel ({})", instance.name)},
          {"files", links},
          {"dependencies", dependencies}};
}

}  // namespace

ExportSummary export_instance_mrpack(const fs::path& data_dir, const HttpClient& http,
                                     const std::string& id, const fs::path& destination) {
  const Instance instance = load_instance(data_dir, id);
  const fs::path game_dir = instance_game_dir(data_dir, id);
  const std::vector<ExportFile> content = list_export_content(game_dir);
  std::vector<OverrideEntry> overrides = collect_export_overrides(game_dir);

  const auto versions = look_up(http, content);
  std::vector<json::Value> links;
  for (const ExportFile& file : content) {
    if (const auto* published = published_copy(versions, file)) {
      links.push_back(link_to(file, published->url));
    } else {
      overrides.push_back(file.entry);
    }
  }
  write_mrpack_zip(destination, json::to_pretty(index_of(http, instance, links)), overrides);
  // With 10 content files of which 8 are published, and 5 configuration files, linked is 8 and
  // included is 2 + 5 = 7.
  return {.linked = links.size(), .included = overrides.size()};
}

}  // namespace orvel::modpacks
