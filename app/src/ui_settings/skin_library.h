#pragma once

#include <optional>
#include <string>

#include "accounts/skins.h"
#include "ui_settings/picture_library.h"

// The user's own collection of skins. Whatever changes it takes the `file_lock` itself.
namespace orvel {

/// How a skin came into the library.
enum class SkinSource { upload, current, stolen };

constexpr auto json_texts(SkinSource) { return json::texts("upload", "current", "stolen"); }

PictureLibrary skin_library(UiState& ui);

/// Gives the entry with the key `existed`; a skin that is there already stays as it is. Without a
/// model, the picture decides.
json::Value import_skin(UiState& ui, std::string_view png, std::string_view name,
                        std::optional<SkinModel> model, SkinSource source);

json::Value update_skin_entry(UiState& ui, const std::string& id,
                              const std::optional<std::string>& name,
                              const std::optional<std::string>& variant);

Skin load_library_skin(UiState& ui, const std::string& id);

/// Never fails.
void mark_skin_used(UiState& ui, const std::string& id);

}  // namespace orvel
