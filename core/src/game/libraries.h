#pragma once

#include <string>
#include <vector>

#include "game/library.h"
#include "net/download.h"

namespace orvel {

/// The relative path of a Maven coordinate, "group:artifact:version[:classifier][@extension]".
std::string library_maven_path(const std::string& coordinate);

/// Equal for two coordinates that differ in version or extension only.
std::string library_identity(const std::string& coordinate);

/// The files that a list of libraries stands for on this system, in order and each once.
struct LibraryFiles {
  std::vector<fs::path> class_path;
  std::vector<fs::path> natives;  ///< jars to unpack

  // Each of the above is in one of these.
  std::vector<Download> downloads;
  std::vector<fs::path> made_by_installer;
};

LibraryFiles resolve_libraries(const fs::path& data_dir, const std::vector<Library>& libraries);

/// Makes `folder` hold the content of the jars, less META-INF and whatever would lead out of it.
void unpack_natives(const std::vector<fs::path>& jars, const fs::path& folder);

}  // namespace orvel
