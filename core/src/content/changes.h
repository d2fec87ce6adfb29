#pragma once

#include "content/folder.h"

// Changes one content file, given by its name on disk. The caller holds the content lock.
namespace orvel {

/// Renames the file. It never takes the place of one with other bytes.
void toggle_content(const ContentScope& scope, const std::string& file_name, bool enabled);

/// Deletes the file and its index entries.
void remove_content(const ContentScope& scope, const std::string& file_name);

}  // namespace orvel
