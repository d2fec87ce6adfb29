#pragma once

#include <string>
#include <string_view>

#include "bridge/states.h"

// The pictures behind the window's content. The page knows them by their file names.
namespace orvel {

/// Stores a copy under a name made from its content, and gives that name.
std::string import_background_file(const UiState& ui, const fs::path& path);

/// The picture as a data URL.
std::string get_background(const UiState& ui, const std::string& name);

/// Deletes every stored file but `keep`, as far as it can.
void prune_background_files(const UiState& ui, const std::string& keep);

/// Whether `get_background` would serve such a picture.
bool is_valid_background(const std::string& name, std::string_view bytes);

/// Stores a picture that `is_valid_background` accepts.
void write_background(const UiState& ui, const std::string& name, std::string_view bytes);

}  // namespace orvel
