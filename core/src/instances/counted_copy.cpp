/*
 * Copies and measures with one list of skipped names, so a preview and a copy leave out the same
 * ones.
 */
#include "instances/counted_copy.h"

namespace orvel {
namespace {

bool is_skipped_name(const fs::path& name) {
  return name == "OrvelMenu" || name == "session.lock" || name == WORLD_STAGING_FOLDER;
}

}  // namespace

void copy_tree_counted(const fs::path& source, const fs::path& target, CopyStats& stats,
                       const TreeVisitor& wanted) {
  stats += copy_tree(source, target, Links::skip, [&](const TreeEntry& entry) {
    // Skipped names are tested first, so `wanted` cannot bring them back.
    return !is_skipped_name(entry.path.filename()) && (!wanted || wanted(entry));
  });
}

void measure_path(const fs::path& path, CopyStats& stats) {
  const auto count = [&](const TreeEntry& entry) {
    if (is_skipped_name(entry.relative.filename())) return false;
    // A file of 500 bytes adds one file and 500 bytes; folders add nothing.
    if (entry.status.kind == platform::FileKind::file) stats += {1, entry.status.size};
    return true;
  };
  walk_tree(path, platform::Follow::nothing, count, Unreadable::skip);
}

}  // namespace orvel
