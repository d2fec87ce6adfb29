/*
 * Changes files step by step and records after each change how to undo it. A displaced file is
 * kept in the spare folder or at the source, so the steps stay possible until commit drops them.
 * The destructor runs the remaining steps from last to first, which means that the spare folder
 * must outlive this object.
 */
#include "modpacks/reversible_moves.h"

#include "base/error.h"
#include "io/files.h"
#include "io/swap.h"
#include "io/tree.h"

namespace orvel::modpacks {
namespace {

using platform::FileKind;

std::optional<FileKind> kind_at(const fs::path& path) {
  const auto status = platform::try_file_status(path, platform::Follow::nothing);
  return status ? std::optional(status->kind) : std::nullopt;
}

bool is_file_or_link(const fs::path& path) {
  // A missing path counts as a folder here, so both give false.
  return kind_at(path).value_or(FileKind::folder) != FileKind::folder;
}

void move_file(const fs::path& source, const fs::path& target) {
  if (attempt([&] { fs::rename(source, target); })) return;
  // A folder of the game may be a link to another disk, where no rename reaches.
  copy_tree(source, target, Links::keep);
  remove_tree(source);
}

}  // namespace

ReversibleMoves::~ReversibleMoves() {
  // A failed step must neither stop the others nor throw out of the destructor.
  for (; !undo_steps_.empty(); undo_steps_.pop_back()) attempt(undo_steps_.back());
}

void ReversibleMoves::remove(const fs::path& file) {
  if (!is_file_or_link(file)) return;
  fs::create_directories(spare_dir_);
  const fs::path spare = unique_temporary_path(spare_dir_);
  move_file(file, spare);
  undo_steps_.emplace_back([=] { move_file(spare, file); });
}

void ReversibleMoves::move_in(const fs::path& source, const fs::path& target) {
  // Where the two can trade places, no crash finds the target missing.
  if (is_file_or_link(target) && attempt([&] { swap_in(source, target); })) {
    // Trading places a second time restores both.
    undo_steps_.emplace_back([=] { swap_in(source, target); });
    return;
  }
  with_context(target, [&] {
    create_folders(target.parent_path());
    // A file or link is set aside here. A folder is left for the next call, which throws if there
    // is a file inside.
    remove(target);
    remove_empty_folders(target);
  });
  move_file(source, target);
  undo_steps_.emplace_back([=] { remove_tree(target); });
}

void ReversibleMoves::create_folders(const fs::path& folder) {
  if (platform::is_folder(folder)) return;
  // Outer folders are made first, so undoing removes the inner ones first and finds each outer one
  // empty.
  create_folders(folder.parent_path());
  fs::create_directory(folder);
  undo_steps_.emplace_back([=] { fs::remove(folder); });
}

void ReversibleMoves::remove_empty_folders(const fs::path& folder) {
  if (kind_at(folder) != FileKind::folder) return;
  for (const std::string& name : list_folder(folder)) remove_empty_folders(folder / name);
  fs::remove(folder);
  undo_steps_.emplace_back([=] { fs::create_directory(folder); });
}

}  // namespace orvel::modpacks
