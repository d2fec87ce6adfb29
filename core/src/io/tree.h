#pragma once

#include <cstdint>
#include <functional>

#include "json/form.h"
#include "platform/file.h"

// Whole trees of files. Failures read "<path>: <the system's text>"; shutdown throws `Stopped`.
namespace orvel {

struct TreeEntry {
  fs::path path;
  fs::path relative;  ///< to the root of the walk; empty for the root itself
  platform::FileStatus status;
  bool is_cycle = false;  ///< a folder that the walk is already inside; it is never entered
};

/// Gives false to keep the walk out of a folder.
using TreeVisitor = std::function<bool(const TreeEntry&)>;

/// What a walk does about an entry that it cannot examine, or a folder that it cannot list.
enum class Unreadable { fail, skip };

/// Visits `root` and everything below it, each folder before its entries and those in the order of
/// their names. Pipes, devices and entries that vanish meanwhile are passed over, and so are
/// dangling links when links are followed.
void walk_tree(const fs::path& root, platform::Follow follow, const TreeVisitor& visit,
               Unreadable unreadable = Unreadable::fail);

enum class Links {
  skip,
  keep,     ///< the copy is a link to the same place
  follow,   ///< the copy holds what the link leads to; a cycle fails the copy
  require,  ///< as `follow`, and a link that leads nowhere fails the copy too
};

struct CopyStats {
  uint64_t files = 0;
  uint64_t bytes = 0;

  CopyStats& operator+=(const CopyStats& more) {
    files += more.files;
    bytes += more.bytes;
    return *this;
  }

  static constexpr auto json_form =
      json::record("CopyStats", json::required("bytes", &CopyStats::bytes),
                   json::required("files", &CopyStats::files));
};

/// Copies a file or a tree, merging into folders that exist and replacing files. `wanted` is asked
/// about every entry below the root. The first failure ends the copy and leaves what was copied.
CopyStats copy_tree(const fs::path& source, const fs::path& target, Links links,
                    const TreeVisitor& wanted = {});

}  // namespace orvel
