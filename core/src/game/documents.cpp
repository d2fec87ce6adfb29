/*
 * Reads the version documents of the game and of mod loaders and joins them into one record to
 * launch from. A game document is taken from disk if it can be read and is otherwise fetched
 * through the version manifest, while a loader's profile is just read from disk. Merging lays the
 * profile over the game: some fields are replaced, libraries are merged by identity and argument
 * lists are extended. Old documents with a single argument text are brought to the list form by
 * arguments_of, on which the merge relies.
 */
#include "game/documents.h"

#include <set>

#include "base/text.h"
#include "game/layout.h"
#include "game/libraries.h"
#include "game/manifest.h"
#include "io/files.h"
#include "json/value.h"

namespace orvel {
namespace {

std::optional<LoggingConfig> read_logging(const json::Value& document) {
  const json::Value& client = json::member(json::member(document, "logging"), "client");
  const json::Value& file = json::member(client, "file");
  // The lookups above are chained without checks; if a step is missing, the result is no object
  // and there is no logging setup.
  if (!file.is_object()) return std::nullopt;
  return LoggingConfig{.argument = json::json_string_field(client, "argument"),
                       .id = json::json_string_field(file, "id"),
                       .sha1 = json::as_text(json::member(file, "sha1")),
                       .url = json::json_string_field(file, "url")};
}

/// The loader's libraries, then those of the game that none of them replaces.
std::vector<Library> merge_libraries(const std::vector<Library>& loader,
                                     const std::vector<Library>& game) {
  std::set<std::string> replaced;
  for (const Library& library : loader) replaced.insert(library_identity(library.name));
  std::vector<Library> merged = loader;
  for (const Library& library : game) {
    // A game library is compared with the loader's alone, so two entries of the game with the same
    // identity both stay.
    if (!replaced.contains(library_identity(library.name))) merged.push_back(library);
  }
  return merged;
}

void append(std::vector<Argument>& list, const std::vector<Argument>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

GameVersion parse_version_json(std::string_view document) {
  return {.record = json::parse_record_json<VersionJson>(document),
          .logging = read_logging(json::parse_record_json<json::Value>(document))};
}

Profile parse_profile(std::string_view document) {
  auto record = json::parse_record_json<LoaderProfile>(document);
  const auto tree = json::parse_record_json<json::Value>(document);
  // Tells a profile that is silent about logging from one that has the member without a usable
  // file. An empty object there counts as replacing, and the merged version then has no logging
  // setup.
  return {.record = std::move(record),
          .replaces_logging = !json::member(tree, "logging").is_null(),
          .logging = read_logging(tree)};
}

GameVersion load_game_version(const Installation& installation, const std::string& id) {
  const fs::path file = version_json_path(installation.data_dir, id);
  GameVersion stored;
  // A missing file and a damaged one are treated alike: both lead to a fresh download.
  if (attempt([&] { stored = parse_version_json(read_file(file)); })) return stored;

  const auto entry =
      find_version_entry(load_version_manifest(installation.data_dir, installation.http), id);
  if (!entry) fail("unknown Minecraft version {}", id);
  download_file(installation.http, {entry->url, file, entry->sha1});
  // Outside `attempt`, so a document that is still unreadable after the download is reported to
  // the caller.
  return parse_version_json(read_file(file));
}

std::optional<Profile> read_stored_profile(const fs::path& data_dir, const std::string& id) {
  std::optional<Profile> stored;
  // Any error in reading or parsing leaves the result empty instead of reaching the caller.
  attempt([&] { stored = parse_profile(read_file(version_json_path(data_dir, id))); });
  return stored;
}

GameVersion merge_loader_profile(GameVersion game, const Profile& profile) {
  VersionJson& merged = game.record;
  const LoaderProfile& loader = profile.record;
  // With the game "1.20.1" and the loader "loader-1.20.1", the latter becomes `id` and "1.20.1"
  // moves to `inherits_from`, where client_download needs it.
  merged.inherits_from = std::exchange(merged.id, loader.id);
  merged.type = loader.type.value_or(merged.type);
  merged.main_class = loader.main_class;
  merged.libraries = merge_libraries(loader.libraries, merged.libraries);
  if (loader.minecraft_arguments) merged.minecraft_arguments = loader.minecraft_arguments;
  if (loader.arguments) {
    // Follows the replacement of the old argument text, since arguments_of may build its lists
    // from that text. Storing the loader's lists alone would hide the game's own arguments.
    Arguments arguments = arguments_of(merged);
    append(arguments.jvm, loader.arguments->jvm);
    append(arguments.game, loader.arguments->game);
    merged.arguments = std::move(arguments);
  }
  if (profile.replaces_logging) game.logging = profile.logging;
  return game;
}

Arguments arguments_of(const VersionJson& version) {
  if (version.arguments) return *version.arguments;
  Arguments arguments;
  // The old form describes game arguments only, so the options by which Java finds native
  // libraries and classes are supplied here.
  for (const char* text : {"-Djava.library.path=${natives_directory}", "-cp", "${classpath}"})
    arguments.jvm.push_back({text});
  // Split while the placeholders are still unfilled, so a value with a space, such as a folder
  // path, remains one argument.
  for (const std::string& word : split_white_space(version.minecraft_arguments.value_or("")))
    arguments.game.push_back({word});
  return arguments;
}

Download client_download(const fs::path& data_dir, const VersionJson& version) {
  const FileDownload& client = version.downloads.client;
  // The jar is stored under the game's id even for a loader version, so all loaders of one game
  // version share it.
  return {client.url, client_jar_path(data_dir, version.inherits_from.value_or(version.id)),
          client.sha1};
}

}  // namespace orvel
