#pragma once

#include <string>

#include "json/value_fwd.h"
#include "platform/file.h"
#include "ui_settings/menu_textures.h"

// The resource pack that dresses the game's menus in the launcher's colours.
namespace orvel {

/// Builds the pack and switches it on in `options.txt`, or switches it off, as the page's settings
/// document says. A failure leaves `options.txt` as it was.
void apply_menu_theme(const fs::path& game_dir, const json::Value& settings, const std::string& id,
                      const std::string& mc_version);

/// Draws the pack into `folder`, unless it was last drawn in the same colours.
void build_menu_theme_pack(const fs::path& folder, const MenuColors& colors);

}  // namespace orvel
