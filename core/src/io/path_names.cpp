/*
 * Takes names from the end of a path, after trimming what `std::filesystem` would treat as an
 * empty or "." last component.
 */
#include "io/path_names.h"

#include "base/text.h"

namespace orvel {

fs::path without_trailing_separators(fs::path path) {
  // "mods/./" becomes "mods/." and then "mods". The first two conditions end the loop at a root
  // such as "/" and at a lone ".".
  while (path.has_relative_path() && path.has_parent_path() &&
         (!path.has_filename() || path.filename() == ".")) {
    path = path.parent_path();
  }
  return path;
}

std::string file_name_lossy(const fs::path& path) {
  const std::string name = without_trailing_separators(path).filename();
  return name == ".." ? "" : lossy_utf8(name);
}

std::string lower_extension(const fs::path& path) {
  const std::string extension = path.extension();
  return extension.empty() ? "" : to_lower(extension.substr(1));
}

}  // namespace orvel
