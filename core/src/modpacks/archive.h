#pragma once

#include "io/relative_path.h"
#include "modpacks/records.h"

// The .mrpack archive: an index of files to download, and "overrides" to copy as they are.
namespace orvel::modpacks {

Index read_mrpack_index(const fs::path& archive);

/// Writes "overrides/" and then "client-overrides/" into `folder`, and gives the paths in that
/// order. Entries that would lead elsewhere are passed over.
std::vector<RelativePath> extract_overrides(const fs::path& archive, const fs::path& folder);

struct OverrideEntry {
  RelativePath path;  ///< in the game folder
  fs::path source;
};

/// Replaces `archive` whole or not at all.
void write_mrpack_zip(const fs::path& archive, std::string_view index_document,
                      const std::vector<OverrideEntry>& overrides);

}  // namespace orvel::modpacks
