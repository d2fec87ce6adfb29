#pragma once

#include <functional>
#include <vector>

#include "platform/file.h"

namespace orvel::modpacks {

/// Removes and replaces files so that, unless `commit` is called, its end puts all of them back.
class ReversibleMoves {
 public:
  /// What is removed or replaced waits in `spare_dir`, which the caller deletes afterwards.
  explicit ReversibleMoves(fs::path spare_dir) : spare_dir_(std::move(spare_dir)) {}
  ReversibleMoves(const ReversibleMoves&) = delete;
  ReversibleMoves& operator=(const ReversibleMoves&) = delete;
  ~ReversibleMoves();

  /// Takes a file or a link away. A folder stays, and a missing file is no error.
  void remove(const fs::path& file);

  /// Moves a file or a folder to `target`, creating missing folders. It takes the place of a file,
  /// a link or a folder without files. What it replaced may wait at `source`.
  void move_in(const fs::path& source, const fs::path& target);

  void commit() { undo_steps_.clear(); }

 private:
  void create_folders(const fs::path& folder);
  void remove_empty_folders(const fs::path& folder);

  fs::path spare_dir_;
  std::vector<std::function<void()>> undo_steps_;
};

}  // namespace orvel::modpacks
