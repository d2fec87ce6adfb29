/*
 * Writes the settings, the themes and the background picture into one JSON file, and restores them
 * from it. The picture travels inside the file as a data URL. An import parses and checks every
 * part before it writes the first, so a backup that is refused leaves the stored themes, picture
 * and settings as they were.
 */
#include "ui_settings/backup.h"

#include "base/encoding.h"
#include "base/time.h"
#include "ui_settings/backgrounds.h"
#include "ui_settings/json_file.h"
#include "ui_settings/settings_document.h"
#include "ui_settings/settings_store.h"
#include "ui_settings/themes.h"

namespace orvel {
namespace {

using json::member;

constexpr uint64_t MAX_BACKUP_BYTES = 52'428'800;
constexpr std::string_view BACKUP_FORMAT = "orvel-backup";
constexpr uint64_t BACKUP_VERSION = 1;

struct Picture {
  std::string name;
  std::string bytes;
};

/// Null when the settings name no picture that can be read.
json::Value embed_background(const UiState& ui, const json::Value& settings) {
  const std::string name =
      json::json_string_field(member(member(settings, "appearance"), "background"), "value");
  json::Value embedded;
  // When `get_background` fails, nothing is assigned and the value stays null, so the export goes
  // on without the picture.
  attempt([&] { embedded = {{"name", name}, {"dataUrl", get_background(ui, name)}}; });
  return embedded;
}

std::optional<Picture> extract_background(const json::Value& embedded) {
  const auto name = json::as_text(member(embedded, "name"));
  // No name means a backup made without a picture, which is no error. Once there is a name, a
  // picture that cannot be used refuses the whole backup.
  if (!name) return std::nullopt;
  constexpr std::string_view MARK = ";base64,";
  const std::string url = json::json_string_field(embedded, "dataUrl");
  // In `data:image/png;base64,AAAA` the mark is at 14 and 8 long, so decoding starts at 22.
  const size_t mark = url.find(MARK);
  std::optional<std::string> bytes;
  if (mark != std::string::npos)
    bytes = base64_decode(std::string_view(url).substr(mark + MARK.size()));
  // Reached both when the mark is missing and when the text after it does not decode.
  if (!bytes) fail("The background image in the backup is damaged");
  // The name comes from the backup and becomes part of a path in `write_background`, which does
  // not check it.
  if (!is_valid_background(*name, *bytes)) fail("The background image in the backup is not valid");
  return Picture{*name, std::move(*bytes)};
}

json::Value extract_settings(const json::Value& backup) {
  if (json::json_string_field(backup, "format") != BACKUP_FORMAT)
    fail("This is not a Orvel backup file");
  if (json::as_unsigned(member(backup, "version")) != BACKUP_VERSION)
    fail("This backup was made by a different version of Orvel");
  const json::Value& settings = member(backup, "settings");
  if (!settings.is_object() || schema_of(settings) > SETTINGS_SCHEMA)
    fail("The settings in this backup are from a newer version of Orvel");
  // A schema below SETTINGS_SCHEMA is accepted too, so older backups depend on this step.
  return migrate_settings(settings);
}

void forget_background_picture(json::Value& settings) {
  json::Value& background = settings["appearance"]["background"];
  background["value"] = "";
  // The type `image` would need a picture; another type stays as it is.
  if (background["type"] == "image") background["type"] = "none";
}

}  // namespace

void export_backup(const UiState& ui, const json::Value& settings, const fs::path& path) {
  export_json_file(path, {{"format", BACKUP_FORMAT},
                          {"version", BACKUP_VERSION},
                          {"created", unix_now()},
                          {"settings", settings},
                          {"themes", list_themes(ui)},
                          {"background", embed_background(ui, settings)}});
}

RestoredBackup import_backup_file(const UiState& ui, const fs::path& path) {
  const json::Value backup = import_json_file(path, MAX_BACKUP_BYTES);
  json::Value settings = extract_settings(backup);
  const auto& themes = json::elements(member(backup, "themes"));
  // A separate pass, so that a bad third theme does not leave the first two written.
  for (const auto& theme : themes) validate_theme(theme);
  const auto picture = extract_background(member(backup, "background"));
  // The settings could otherwise name a picture that this backup does not bring along.
  if (!picture) forget_background_picture(settings);
  check_settings_can_be_saved(ui, settings);

  for (const auto& theme : themes) write_theme(ui, theme);
  if (picture) write_background(ui, picture->name, picture->bytes);
  // Written last: if storing a theme or the picture throws, the saved settings are still the old
  // ones.
  save_settings_file(ui, settings);
  return {std::move(settings), themes.size()};
}

}  // namespace orvel
