#pragma once

#include <set>

#include "content/folder.h"
#include "modrinth/records.h"

// A kind's index file remembers which Modrinth version each content file is. An entry can outlive
// its file, and a file need not have one. Whoever changes an index holds the content lock from the
// read to the write, unless the instance is still being made.
namespace orvel {

/// The entries of all worlds.
using ContentIndex = std::vector<InstalledMod>;
using BaseNames = std::set<std::string>;

/// Empty when there is no file yet.
ContentIndex read_content_index(const ContentScope& scope);
void write_content_index(const ContentScope& scope, const ContentIndex& index);

InstalledMod make_index_entry(const ContentScope& scope, const modrinth::Project& project,
                              const modrinth::Version& version, const std::string& base_name);

/// Drops those entries of the scope's world whose file is not among `present`.
void drop_gone_entries(const ContentScope& scope, const BaseNames& present, ContentIndex& index);

/// Rewrites the index without the entries that the scope's world has for these files.
void forget_files(const ContentScope& scope, const BaseNames& names);

}  // namespace orvel
