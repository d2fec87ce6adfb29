#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orvel {

/// Files that the build has compressed into the program (cmake/Embed.cmake).
struct EmbeddedFiles {
  std::map<std::string_view, std::string_view> compressed;  ///< by path, with a leading "/"

  std::optional<std::string> read(std::string_view path) const;
};

/// All of ui/.
const EmbeddedFiles& page_files();
/// The scripts of this folder.
const EmbeddedFiles& bridge_scripts();
/// The application's icon, as a PNG file for each size.
const EmbeddedFiles& icon_files();

}  // namespace orvel
