#include "instances/counted_copy.h"

#include "base/stop.h"

namespace orvel {
namespace {

using platform::FileKind;

bool is_skipped_name(const fs::path& name) { return name == "OrvelMenu" || name == "session.lock"; }

}  // namespace

void copy_tree_counted(const fs::path& source, const fs::path& target, CopyStats& stats,
                       const TreeVisitor& wanted) {
  stats += copy_tree(source, target, Links::skip, [&](const TreeEntry& entry) {
    return !is_skipped_name(entry.path.filename()) && (!wanted || wanted(entry));
  });
}

void measure_path(const fs::path& path, CopyStats& stats) {
  // Each folder gets a walk of its own, so that one that cannot be listed hides only itself.
  attempt([&] {
    walk_tree(path, platform::Follow::nothing, [&](const TreeEntry& entry) {
      const bool is_root = entry.relative.empty();
      if (!is_root && is_skipped_name(entry.relative)) return false;
      if (entry.status.kind == FileKind::file) stats += {.files = 1, .bytes = entry.status.size};
      if (!is_root && entry.status.kind == FileKind::folder) measure_path(entry.path, stats);
      return is_root;
    });
  });
  throw_if_stopped();
}

}  // namespace orvel
