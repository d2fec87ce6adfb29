#pragma once

#include <string>
#include <vector>

#include "bridge/states.h"
#include "json/value_fwd.h"

// The user's own themes, one file each. Only what `validate_theme` gives is stored or handed out.
namespace orvel {

/// Refuses a theme that is wrongly named or coloured, corrects its cosmetic members and drops the
/// unknown ones.
json::Value validate_theme(const json::Value& theme);

/// Stores the theme in place of any with its id, and gives it as stored.
json::Value write_theme(const UiState& ui, const json::Value& theme);

/// Sorted by name. Files that hold no valid theme are left out.
std::vector<json::Value> list_themes(const UiState& ui);

void delete_theme_file(const UiState& ui, const std::string& id);

/// Imports a file that the user chose.
json::Value read_theme_file(const UiState& ui, const fs::path& path);

void export_theme(const json::Value& theme, const fs::path& path);

}  // namespace orvel
