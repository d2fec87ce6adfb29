/*
 * Reads profiles from the app's SQLite database and falls back on `profile.json` files when there
 * is no database or reading it fails. The database path either returns at least one profile or
 * throws an error that explains why not. That error becomes the note, which reaches the caller
 * only if the files yield nothing either. Both paths leave out profiles with an unknown loader.
 */
#include <algorithm>

#include "base/text.h"
#include "io/lenient.h"
#include "io/path_names.h"
#include "io/relative_path.h"
#include "json/value.h"
#include "launchers/database.h"
#include "launchers/readers.h"

namespace orvel {
namespace {

std::optional<Loader> supported_loader(const std::optional<std::string>& text) {
  // There are three outcomes: no text means vanilla, a known name in any letter case gives its
  // loader, and an unknown name gives nothing, on which callers drop the profile.
  return text ? json::from_text<Loader>(to_lower(*text)) : Loader::vanilla;
}

std::string table_names(const Database& database) {
  std::vector<std::string> names;
  // The names merely enrich another error's message, so a failure here must not replace that
  // error.
  const bool is_whole = attempt([&] {
    Query tables(database, "SELECT name FROM sqlite_master WHERE type = 'table'");
    while (tables.next()) names.push_back(tables.text("name").value());
  });
  return is_whole ? join(names, ", ") : "";
}

Query select_profiles(const Database& database) {
  try {
    return {database, "SELECT * FROM profiles"};
  } catch (const std::exception& error) {
    // The table names show what the database holds instead when the profiles table cannot be
    // queried.
    fail("{} (tables: {})", error_text(error), table_names(database));
  }
}

void check_layout(const std::vector<std::string>& columns) {
  // Checked before the first row is read. The loader columns are not demanded: without
  // `mod_loader` a profile counts as vanilla.
  for (const char* needed : {"path", "name", "game_version"}) {
    if (std::ranges::count(columns, needed) == 0) {
      fail("unexpected layout of the profiles table (columns: {})", join(columns, ", "));
    }
  }
}

std::string required_text(const Query& row, const std::string& column) {
  const auto text = row.text(column);
  // One such value, a NULL or a number for instance, ends the whole database read, not just this
  // row.
  if (!text) fail("a value in the column {} is not text", column);
  return *text;
}

std::optional<std::string> non_empty_text(const Query& row, const std::string& column) {
  const auto text = row.text(column);
  return text == "" ? std::nullopt : text;
}

/// The profile's folder; none when the row names no folder inside the profiles folder.
std::optional<fs::path> profile_dir(const fs::path& profiles_dir, const std::string& path) {
  const auto relative = safe_relative_path(path);
  if (!relative) return std::nullopt;
  return relative->under(profiles_dir);
}

/// Fails, saying why, when no row is usable.
std::vector<ExternalInstance> query_profiles(const Database& database,
                                             const fs::path& profiles_dir) {
  Query rows = select_profiles(database);
  check_layout(rows.columns());

  std::vector<ExternalInstance> instances;
  // Kept for the final message, which names one folder as an example.
  std::optional<std::string> first_missing;
  size_t count = 0;
  // Counts every row, usable or not, so that an empty table can be told from one whose rows were
  // all turned down.
  for (; rows.next(); ++count) {
    ExternalInstance instance{.name = required_text(rows, "name"),
                              .mc_version = required_text(rows, "game_version"),
                              .loader_version = non_empty_text(rows, "mod_loader_version")};
    const std::string path = required_text(rows, "path");
    const auto game_dir = profile_dir(profiles_dir, path);
    // The folder is tested before the loader, so a row that fails on both counts as a missing
    // folder.
    if (!game_dir || !platform::is_folder(*game_dir)) {
      // A path that was refused has no folder to show, so its raw text is joined on for the
      // message.
      if (!first_missing)
        first_missing = game_dir ? game_dir->string() : profiles_dir.string() + "/" + path;
    } else if (const auto loader = supported_loader(non_empty_text(rows, "mod_loader"))) {
      instance.loader = *loader;
      instance.game_dir = *game_dir;
      instances.push_back(std::move(instance));
    }
  }

  if (!instances.empty()) return instances;
  if (count == 0) fail("the database contains no profiles");
  // No missing folder was noted, so each row had its folder and was turned down for its loader.
  if (!first_missing)
    fail("{} profile(s) in the database, but none uses a supported mod loader", count);
  fail("{} profile(s) in the database, but their folders are missing (looked for {})", count,
       *first_missing);
}

std::vector<ExternalInstance> read_modrinth_app_db(const fs::path& folder) {
  const DatabaseCopy copy(folder / "app.db", "orvel-modrinth-app.db");
  // The temporary `Database` lives until `query_profiles` has returned, and so outlasts the query
  // inside. `copy` was declared earlier, so its folder is removed after the connection is closed.
  return with_context("could not read the Modrinth App database",
                      [&] { return query_profiles(Database(copy.path()), folder / "profiles"); });
}

std::vector<ExternalInstance> read_profile_files(const fs::path& folder) {
  std::vector<ExternalInstance> instances;
  for (const fs::path& game_dir : list_dir_sorted(folder / "profiles")) {
    const json::Value document = try_read_json(game_dir / "profile.json");
    // This refers into `document`, as `version` does below, so neither may be kept beyond this
    // pass of the loop.
    const json::Value& metadata = json::member(document, "metadata");
    const auto mc_version = json::as_text(json::member(metadata, "game_version"));
    const auto loader = supported_loader(json::as_text(json::member(metadata, "loader")));
    if (!mc_version || !loader) continue;
    // The version is either an object or plain text: {"id": "0.15.7"} and "0.15.7" both give
    // 0.15.7.
    const json::Value& version = json::member(metadata, "loader_version");
    instances.push_back(
        {.name = json::as_text(json::member(metadata, "name")).value_or(file_name_lossy(game_dir)),
         .mc_version = *mc_version,
         .loader = *loader,
         .loader_version =
             json::as_text(version.is_object() ? json::member(version, "id") : version),
         .game_dir = game_dir});
  }
  return instances;
}

}  // namespace

std::vector<fs::path> modrinth_app_folders(const std::vector<fs::path>& roots) {
  std::vector<fs::path> folders;
  for (const fs::path& root : roots) {
    // All names under one root come before the next root, so two roots give six candidates. The
    // order matters, because the scan stops at the first folder that yields profiles.
    for (const char* name : {"ModrinthApp", "com.modrinth.theseus", "Modrinth App"})
      folders.push_back(root / name);
  }
  return folders;
}

ModrinthAppProfiles read_modrinth_app_profiles(const fs::path& folder) {
  std::string note = "No profiles found in this folder.";
  try {
    // A return from here holds at least one instance, so it needs no note.
    if (platform::is_file(folder / "app.db")) return {.instances = read_modrinth_app_db(folder)};
  } catch (const std::exception& error) {
    // The failure is not final: the profile files are still tried, and if they yield anything this
    // text is dropped.
    note = error_text(error);
  }
  auto instances = read_profile_files(folder);
  if (instances.empty()) return {.note = note};
  return {.instances = std::move(instances)};
}

}  // namespace orvel
