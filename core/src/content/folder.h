#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/records.h"
#include "instances/instance.h"
#include "platform/file.h"

// Where content lies and how its files are named. A file is disabled by its name alone.
namespace orvel {

/// The content of one kind in one instance.
struct ContentScope {
  fs::path data_dir;
  Instance instance;
  Kind kind = Kind::mod;
  /// Chooses the folder of data packs, and for every kind the index entries that count.
  std::optional<std::string> world;
};

struct KindTraits {
  std::string_view folder;
  std::string_view index_file;
  std::string_view ending;
  std::string_view noun;
};

const KindTraits& traits_of(Kind kind);

/// Refuses all but the name of a visible file directly inside a folder.
void check_file_name(const std::string& name);

/// The folder need not exist.
fs::path content_dir(const ContentScope& scope);

struct ContentFile {
  std::string file_name;  ///< on disk
  std::string base_name;  ///< without ".disabled"
  bool enabled = true;
};

ContentFile parse_content_name(const std::string& file_name);
std::string content_name(const std::string& base_name, bool enabled);

/// The regular files of the kind, in the system's order. A missing folder is empty.
std::vector<ContentFile> list_content_files(const fs::path& folder, Kind kind);

}  // namespace orvel
