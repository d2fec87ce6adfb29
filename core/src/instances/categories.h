#pragma once

#include <string>
#include <vector>

#include "io/tree.h"
#include "json/form.h"

// The kinds of content that one instance can take over from another.
namespace orvel {

/// How much of one kind a game folder holds.
struct ImportPreviewItem {
  uint64_t bytes = 0;
  uint64_t files = 0;
  std::string key;
  bool present = false;

  static constexpr auto json_form =
      json::record("ImportPreviewItem", json::required("bytes", &ImportPreviewItem::bytes),
                   json::required("files", &ImportPreviewItem::files),
                   json::required("key", &ImportPreviewItem::key),
                   json::required("present", &ImportPreviewItem::present));
};

/// One item for every kind.
std::vector<ImportPreviewItem> import_preview_items(const fs::path& game_dir);

/// Copies the kinds named by `keys` between two game folders. A single file that is replaced is
/// kept as `<name>.bak`, a world replaces its namesake whole, and every other folder is merged.
/// The first failure ends the copy and leaves what was copied.
CopyStats copy_categories(const fs::path& source_dir, const fs::path& target_dir,
                          const std::vector<std::string>& keys);

}  // namespace orvel
