/*
 * Walks a tree depth first and hands entries to a visitor, whose answer decides whether a folder
 * is entered. `copy_tree` works as such a visitor: it makes the copy of a folder during the visit,
 * so that it stands before the entries arrive. An exception from the visitor ends the walk. The
 * choice of `Links` sets whether the walk sees links or what they lead to.
 */
#include "io/tree.h"

#include <algorithm>
#include <vector>

#include "base/stop.h"
#include "io/files.h"

namespace orvel {
namespace {

using platform::FileKind;
using platform::Follow;

/// What a walk that follows links does with one that leads nowhere.
enum class BrokenLinks { pass_over, visit };

// Holds one walk's settings and the folders it is inside. It refers to the visitor without copying
// it, so the visitor must outlive the walk.
class Walk {
 public:
  Walk(Follow follow, const TreeVisitor& visit, Unreadable unreadable, BrokenLinks broken_links)
      : follow_(follow), visit_(visit), unreadable_(unreadable), broken_links_(broken_links) {}

  void enter(const fs::path& path, const fs::path& relative) {
    throw_if_stopped();
    const auto status = status_of(path, relative.empty());
    if (!status || status->kind == FileKind::other) return;
    // Just the folders on the way down count, so two links side by side to the same folder are
    // both entered, while "a/b/up" that leads to "a" is a cycle.
    const bool is_cycle = std::ranges::count(ancestors_, status->id) > 0;
    if (!visit_({path, relative, *status, is_cycle}) || status->kind != FileKind::folder ||
        is_cycle)
      return;

    // Listed after the visit, so what the visitor created in this folder is walked as well.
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
      if (broken_links_ == BrokenLinks::visit) {
        // Gives the visitor the link itself, which `check_copyable` then reports.
        if (const auto link = platform::try_file_status(path, Follow::nothing)) return link;
      }
      // An entry below the root may vanish between listing and examining; a missing root is the
      // caller's error unless unreadable entries are skipped.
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
  BrokenLinks broken_links_;
  std::vector<platform::FileId> ancestors_;
};

void check_copyable(const TreeEntry& entry, Links links) {
  with_context(entry.path, [&] {
    if (entry.is_cycle) {
      throw std::system_error(std::make_error_code(std::errc::too_many_symbolic_link_levels));
    }
    // The walk could not follow this link; asking again gives the reason.
    if (links == Links::require && entry.status.kind == FileKind::link)
      platform::file_status(entry.path);
  });
}

void copy_link(const fs::path& source, const fs::path& target) {
  const fs::path destination = fs::read_symlink(source);
  remove_quietly(target);
  fs::create_symlink(destination, target);
}

}  // namespace

void walk_tree(const fs::path& root, Follow follow, const TreeVisitor& visit,
               Unreadable unreadable) {
  Walk(follow, visit, unreadable, BrokenLinks::pass_over).enter(root, {});
}

CopyStats copy_tree(const fs::path& source, const fs::path& target, Links links,
                    const TreeVisitor& wanted) {
  CopyStats stats;
  // Empty until the root folder's copy exists, and an empty one equals no id. Copying "src" to
  // "src/copy" makes "copy" before "src" is listed; its id then matches and it is left out.
  std::optional<platform::FileId> target_id;
  const TreeVisitor copy_entry = [&](const TreeEntry& entry) {
    const bool is_root = entry.relative.empty();
    const FileKind kind = entry.status.kind;
    // A target that lies inside the source would be copied into itself without end.
    if (entry.status.id == target_id || (kind == FileKind::link && links == Links::skip))
      return false;
    if (!is_root && wanted && !wanted(entry)) return false;
    check_copyable(entry, links);

    const fs::path copy = is_root ? target : target / entry.relative;
    // Below the root, the visit of the parent folder has made the parent already.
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
  };
  const Follow follow =
      links == Links::skip || links == Links::keep ? Follow::nothing : Follow::links;
  const BrokenLinks broken = links == Links::require ? BrokenLinks::visit : BrokenLinks::pass_over;
  Walk(follow, copy_entry, Unreadable::fail, broken).enter(source, {});
  return stats;
}

}  // namespace orvel
