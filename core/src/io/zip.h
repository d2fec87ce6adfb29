#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "io/pending_file.h"

namespace orvel {

/// Reads a zip archive entry by entry, in the order of its central directory. Entry names are
/// outside text: they reach the disk through `RelativePath` only.
class ZipReader {
 public:
  explicit ZipReader(const fs::path& archive);

  /// Moves to the next entry, at first to the first; false when there is none. An entry that
  /// cannot be read (encrypted, or neither stored nor deflated) is an error.
  bool next();
  /// Moves to the entry with exactly this name, or throws.
  void find(std::string_view name);

  /// The current entry's name, as the bytes that the archive holds.
  const std::string& name() const { return name_; }
  bool is_folder() const { return name_.ends_with('/') || name_.ends_with('\\'); }

  /// The current entry's content. One longer than `limit` is an error, whatever size it claims.
  std::string read(uint64_t limit);
  /// Writes the current entry as a plain file, even if it is a link, creating missing folders.
  void extract(const fs::path& target);

 private:
  bool step();
  void check_readable() const;
  void stream(const std::function<void(std::string_view)>& sink);

  std::unique_ptr<void, int (*)(void*)> zip_;
  uint64_t entries_ = 0;
  uint64_t visited_ = 0;
  std::string name_;
  bool readable_ = false;
};

/// Writes a zip archive of deflated entries that all carry the same date. The target is replaced
/// by `finish`, and only then.
class ZipWriter {
 public:
  explicit ZipWriter(const fs::path& archive);

  void add_bytes(const std::string& name, std::string_view bytes);
  void add_file(const std::string& name, const fs::path& source);
  void finish();

 private:
  void add(const std::string& name, const std::function<std::string_view()>& next_piece);

  PendingFile pending_;
  std::unique_ptr<void, int (*)(void*)> zip_;
};

}  // namespace orvel
