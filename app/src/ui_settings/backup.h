#pragma once

#include <cstdint>

#include "bridge/states.h"
#include "json/value.h"

// One file that carries the settings, the user's themes and the background in use.
namespace orvel {

struct RestoredBackup {
  json::Value settings;
  uint64_t themes = 0;

  static constexpr auto json_form =
      json::object("RestoredBackup", json::required("settings", &RestoredBackup::settings),
                   json::required("themes", &RestoredBackup::themes));
};

void export_backup(const UiState& ui, const json::Value& settings, const fs::path& path);

/// Adds and replaces, but never deletes. A backup that is refused has changed nothing.
RestoredBackup import_backup_file(const UiState& ui, const fs::path& path);

}  // namespace orvel
