#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "json/form.h"

namespace orvel {

/// One world of an instance.
struct WorldInfo {
  std::string folder;
  std::optional<std::string> icon;  ///< a data URL
  std::optional<uint64_t> last_modified;

  static constexpr auto json_form =
      json::record("WorldInfo", json::required("folder", &WorldInfo::folder),
                   json::optional("icon", &WorldInfo::icon),
                   json::optional("last_modified", &WorldInfo::last_modified));
};

/// One entry of a folder inside the game folder.
struct FileEntry {
  std::string name;
  bool is_dir = false;
  uint64_t size = 0;
  std::optional<uint64_t> modified;

  static constexpr auto json_form = json::record(
      "FileEntry", json::required("name", &FileEntry::name),
      json::required("is_dir", &FileEntry::is_dir), json::required("size", &FileEntry::size),
      json::optional("modified", &FileEntry::modified));
};

}  // namespace orvel
