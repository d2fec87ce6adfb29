#pragma once

#include <optional>
#include <string>

#include "ui_settings/picture_library.h"

// The user's own cape images. Whatever changes them takes the `file_lock` itself.
namespace orvel {

PictureLibrary cape_library(UiState& ui);

/// Gives the entry with the key `existed`. When `replace` is the id of another cape in the library,
/// the new one takes its place and its date.
json::Value import_cape(UiState& ui, std::string_view png, std::string_view name,
                        const std::optional<std::string>& replace);

json::Value rename_cape_entry(UiState& ui, const std::string& id, const std::string& name);

void export_cape(UiState& ui, const std::string& id, const fs::path& path);

}  // namespace orvel
