#pragma once

#include <optional>
#include <string>

#include "bridge/states.h"
#include "json/value.h"

// `settings.json` in the page's folder. Nothing here takes the `file_lock`: the commands do.
namespace orvel {

struct UiSettingsLoad {
  json::Value settings;  ///< always an object with every member of the default document
  bool existed = true;
  bool read_only = false;             ///< the page must not save it
  std::optional<std::string> notice;  ///< what happened to the file, for the user

  static constexpr auto json_form =
      json::object("UiSettingsLoad", json::required("existed", &UiSettingsLoad::existed),
                   json::optional("notice", &UiSettingsLoad::notice),
                   json::required("readOnly", &UiSettingsLoad::read_only),
                   json::required("settings", &UiSettingsLoad::settings));
};

/// Never fails: a damaged file is set aside, and one that cannot be used is left alone.
UiSettingsLoad load_settings_file(const UiState& ui);

/// Throws what `save_settings_file` would refuse the document for, and writes nothing.
void check_settings_can_be_saved(const UiState& ui, const json::Value& settings);

void save_settings_file(const UiState& ui, const json::Value& settings);

}  // namespace orvel
