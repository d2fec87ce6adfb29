/*
 * Loads and saves the settings file, and decides when the page may write to it. Loading tells
 * apart a missing file, one that cannot be read, one that does not parse and one with a newer
 * schema. Saving renders and checks the whole text first, so a refused document leaves the file as
 * it was.
 */
#include "ui_settings/settings_store.h"

#include "base/text.h"
#include "io/files.h"
#include "ui_settings/json_file.h"
#include "ui_settings/settings_document.h"

namespace orvel {
namespace {

constexpr uint64_t MAX_SETTINGS_BYTES = 2'097'152;

fs::path settings_path(const UiState& ui) { return ui.config_dir / "settings.json"; }

/// Null when the file does not parse; a failure to read it is thrown.
json::Value read_stored(const fs::path& path) {
  // Only parse errors become null, because null makes `load_stored` move the file away. A read
  // error, such as denied access, must not do that and goes on to `load_settings_file`.
  try {
    return json::parse_record_json<json::Value>(read_json_file(path, MAX_SETTINGS_BYTES));
  } catch (const json::ParseError&) {
    return nullptr;
  }
}

UiSettingsLoad load_stored(const fs::path& path) {
  json::Value stored = read_stored(path);
  if (!stored.is_object()) {
    return {.settings = default_ui_settings(),
            .notice = fmt::format("settings.json could not be read. It was moved to {}",
                                  lossy_utf8(set_aside(path).string()))};
  }
  const uint64_t schema = schema_of(stored);
  // The merge keeps the stored schema number, unlike `migrate_settings`, so `text_to_save` would
  // refuse this document as well.
  if (schema > SETTINGS_SCHEMA) {
    return {.settings = merge_json_defaults(std::move(stored), default_ui_settings()),
            .read_only = true,
            .notice = fmt::format("settings.json was written by a newer version of Orvel "
                                  "(schema {}). It is used read-only.",
                                  schema)};
  }
  // The copy is made before the migrated settings can replace the file; schema 0 gives
  // `settings.json.v0.bak`. A failed copy does not stop the load.
  if (schema < SETTINGS_SCHEMA)
    attempt([&] { copy_regular_file(path, fmt::format("{}.v{}.bak", path.string(), schema)); });
  return {.settings = migrate_settings(std::move(stored))};
}

std::string text_to_save(const UiState& ui, const json::Value& settings) {
  if (!settings.is_object()) fail("The settings must be a JSON object");
  if (schema_of(settings) != SETTINGS_SCHEMA)
    fail("Unsupported schema version {}", schema_of(settings));
  std::string text = json::to_pretty(settings);
  if (text.size() > MAX_SETTINGS_BYTES) fail("The settings are too large");

  // The file is read again because it may have changed since it was loaded. If it cannot be read,
  // the number stays 0.
  uint64_t stored_schema = 0;
  attempt([&] { stored_schema = schema_of(read_stored(settings_path(ui))); });
  if (stored_schema > SETTINGS_SCHEMA)
    fail("settings.json was written by a newer version of Orvel and is not overwritten");
  return text;
}

}  // namespace

UiSettingsLoad load_settings_file(const UiState& ui) {
  const fs::path path = settings_path(ui);
  try {
    return load_stored(path);
  } catch (const std::exception& error) {
    // No file at all is the normal first start, so it gives no notice and stays writable.
    if (!platform::try_file_status(path))
      return {.settings = default_ui_settings(), .existed = false};
    return {.settings = default_ui_settings(), .read_only = true, .notice = error_text(error)};
  }
}

void check_settings_can_be_saved(const UiState& ui, const json::Value& settings) {
  text_to_save(ui, settings);
}

void save_settings_file(const UiState& ui, const json::Value& settings) {
  write_atomic(settings_path(ui), text_to_save(ui, settings));
}

}  // namespace orvel
