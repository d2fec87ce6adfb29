#include "io/tree.h"

#include <algorithm>
#include <vector>

#include "base/stop.h"
#include "io/files.h"

namespace orvel {
namespace {

using platform::FileKind;
using platform::Follow;

class Walk {
 public:
  Walk(Follow follow, const TreeVisitor& visit, Unreadable unreadable)
      : follow_(follow), visit_(visit), unreadable_(unreadable) {}

  void enter(const fs::path& path, const fs::path& relative) {
    throw_if_stopped();
    const auto status = status_of(path, relative.empty());
    if (!status || status->kind == FileKind::other) return;
    const bool is_cycle = std::ranges::count(ancestors_, status->id) > 0;
    if (!visit_({path, relative, *status, is_cycle}) || status->kind != FileKind::folder ||
        is_cycle)
      return;

    auto names = names_in(path);
    std::ranges::sort(names);
    ancestors_.push_back(status->id);
    for (const std::string& name : names) enter(path / name, relative / name);
    ancestors_.pop_back();
  }

 private:
  std::optional<platform::FileStatus> status_of(const fs::path& path, bool is_root) const {
    try {
      return platform::file_status(path, follow_);
    } catch (const std::exception& error) {
      if (unreadable_ == Unreadable::skip || (!is_root && is_not_found(error))) return std::nullopt;
      throw Error(path, error);
    }
  }

  std::vector<std::string> names_in(const fs::path& folder) const {
    try {
      return list_folder(folder);
    } catch (const std::exception& error) {
      if (unreadable_ == Unreadable::skip) return {};
      throw Error(folder, error);
    }
  }

  Follow follow_;
  const TreeVisitor& visit_;
  Unreadable unreadable_;
  std::vector<platform::FileId> ancestors_;
};

void copy_link(const fs::path& source, const fs::path& target) {
  const fs::path destination = fs::read_symlink(source);
  remove_quietly(target);
  fs::create_symlink(destination, target);
}

}  // namespace

void walk_tree(const fs::path& root, Follow follow, const TreeVisitor& visit,
               Unreadable unreadable) {
  Walk(follow, visit, unreadable).enter(root, {});
}

CopyStats copy_tree(const fs::path& source, const fs::path& target, Links links,
                    const TreeVisitor& wanted) {
  CopyStats stats;
  std::optional<platform::FileId> target_id;
  walk_tree(source, links == Links::follow ? Follow::links : Follow::nothing,
            [&](const TreeEntry& entry) {
              const bool is_root = entry.relative.empty();
              const FileKind kind = entry.status.kind;
              // A target that lies inside the source would be copied into itself without end.
              if (entry.status.id == target_id || (kind == FileKind::link && links == Links::skip))
                return false;
              if (!is_root && wanted && !wanted(entry)) return false;
              if (entry.is_cycle) {
                throw Error(entry.path, std::system_error(std::make_error_code(
                                            std::errc::too_many_symbolic_link_levels)));
              }

              const fs::path copy = is_root ? target : target / entry.relative;
              if (is_root && kind != FileKind::folder)
                with_context(copy.parent_path(), [&] { create_parent_dirs(copy); });
              with_context(copy, [&] {
                if (kind == FileKind::folder) {
                  fs::create_directories(copy);
                  if (is_root) target_id = platform::file_status(copy).id;
                } else if (kind == FileKind::link) {
                  copy_link(entry.path, copy);
                } else if (copy_regular_file(entry.path, copy)) {
                  ++stats.files;
                  stats.bytes += entry.status.size;
                }
              });
              return true;
            });
  return stats;
}

}  // namespace orvel
