#pragma once

#include <gmock/gmock.h>

#include <string>

#include "base/error.h"
#include "io/files.h"
#include "io/tree.h"
#include "platform/process.h"

namespace orvel {

/// An empty folder that goes with the test.
class TempDir {
 public:
  TempDir() : root_(unique_temporary_path(fs::temp_directory_path())) {
    fs::create_directory(root_);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() { remove_tree_quietly(root_); }

  const fs::path& path() const { return root_; }
  fs::path operator/(const fs::path& relative) const { return root_ / relative; }

  fs::path write(const fs::path& relative, std::string_view bytes) const {
    create_parent_dirs(root_ / relative);
    replace_file(root_ / relative, bytes);
    return root_ / relative;
  }

  /// Runs a shell line in the folder, to lay out links, pipes and archives.
  void shell(const std::string& line) const {
    auto command = platform::shell_command(line);
    command.folder = root_;
    const auto run = platform::run_captured(command);
    if (!run->status.succeeded()) fail("{}: {}", line, run->errors);
  }

  /// The files and links below `relative`, sorted.
  std::vector<std::string> files(const fs::path& relative = {}) const {
    std::vector<std::string> found;
    walk_tree(root_ / relative, platform::Follow::nothing, [&](const TreeEntry& entry) {
      if (entry.status.kind != platform::FileKind::folder) found.push_back(entry.relative);
      return true;
    });
    return found;
  }

 private:
  fs::path root_;
};

/// The text of what `action` throws, or "no error".
template <class Action>
std::string error_of(Action action) {
  try {
    action();
    return "no error";
  } catch (const std::exception& error) {
    return error_text(error);
  }
}

}  // namespace orvel
