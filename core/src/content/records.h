/*
 * Defines the content records that have a JSON form: the stored index entry, the item of a listing
 * and the newest version of a file. Each record pairs its JSON names with member pointers in
 * `json_form`, so a new field has to be added there as well. A listing item is built from a file
 * on disk and takes over the fields of the matching index entry, if there is one.
 */
#pragma once

#include <optional>
#include <string>

#include "json/form.h"

namespace orvel {

// The order is relied on elsewhere: the number picks the row of the table in folder.cpp, and the
// texts below follow the same order. `shader` is 2, for instance, which is the row of
// "shaderpacks".
enum class Kind { mod, resourcepack, shader, datapack };

constexpr auto json_texts(Kind) { return json::texts("mod", "resourcepack", "shader", "datapack"); }

/// An entry of a kind's index file: where one content file came from.
struct InstalledMod {
  std::string project_id;
  std::string version_id;
  std::string version_number;
  std::string title;
  std::string filename;  ///< never with ".disabled"
  std::optional<std::string> icon_url;
  // False for the project that was asked for, true for one that was installed because another
  // requires it.
  bool dependency = false;
  // Taken from the scope at installation. Together with `filename` it identifies an entry, as two
  // worlds may hold files of the same name.
  std::optional<std::string> world;

  static constexpr auto json_form =
      json::record("InstalledMod", json::required("project_id", &InstalledMod::project_id),
                   json::required("version_id", &InstalledMod::version_id),
                   json::defaulted("version_number", &InstalledMod::version_number),
                   json::required("title", &InstalledMod::title),
                   json::required("filename", &InstalledMod::filename),
                   json::defaulted("icon_url", &InstalledMod::icon_url),
                   json::defaulted("dependency", &InstalledMod::dependency),
                   json::defaulted("world", &InstalledMod::world));
};

/// A content file as it lies on disk, with what its index entry knows.
struct ContentItem {
  // The full name on disk, with ".disabled" where it applies, unlike the file name of an index
  // entry.
  std::string filename;
  bool enabled = false;
  // A file without an index entry leaves the optional fields empty, and `version_number` is then
  // an empty text.
  std::optional<std::string> title;
  std::optional<std::string> project_id;
  std::optional<std::string> version_id;
  std::string version_number;
  std::optional<std::string> icon_url;
  bool dependency = false;

  static constexpr auto json_form =
      json::record("ContentItem", json::required("filename", &ContentItem::filename),
                   json::required("enabled", &ContentItem::enabled),
                   json::optional("title", &ContentItem::title),
                   json::optional("project_id", &ContentItem::project_id),
                   json::optional("version_id", &ContentItem::version_id),
                   json::required("version_number", &ContentItem::version_number),
                   json::optional("icon_url", &ContentItem::icon_url),
                   json::required("dependency", &ContentItem::dependency));
};

/// The newest version of a content file.
struct UpdateInfo {
  std::string filename;
  std::string project_id;
  std::string version_id;
  std::string version_number;
  bool up_to_date = false;

  static constexpr auto json_form =
      json::record("UpdateInfo", json::required("filename", &UpdateInfo::filename),
                   json::required("project_id", &UpdateInfo::project_id),
                   json::required("version_id", &UpdateInfo::version_id),
                   json::required("version_number", &UpdateInfo::version_number),
                   json::required("up_to_date", &UpdateInfo::up_to_date));
};

}  // namespace orvel
