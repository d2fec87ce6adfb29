#pragma once

#include <optional>

#include "base/locks.h"
#include "platform/file.h"

namespace orvel {

/// Whether a file must be on the disk before it takes its name. `lazy` is for what can be fetched
/// or copied again; it is as safe against a killed process, but not against a power cut.
enum class Durability { flushed, lazy };

/// The one way to replace a file: the content goes into a temporary file beside the target, and
/// `commit` renames it. Without a commit the temporary file is removed and the target stays as it
/// was.
class PendingFile {
 public:
  /// With a unique temporary name, so that nothing else in the folder is touched. The folder must
  /// exist.
  explicit PendingFile(fs::path target, platform::Access access = platform::Access::normal);
  /// With a fixed temporary name, so that a crash leaves no litter: a leftover is replaced.
  /// Writers that share the name take turns. Missing folders are created.
  PendingFile(fs::path target, fs::path temporary,
              platform::Access access = platform::Access::normal);
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile();

  platform::File& file() { return file_; }
  const fs::path& temporary_path() const { return temporary_; }
  void commit(Durability durability = Durability::flushed);

 private:
  fs::path target_;
  fs::path temporary_;
  std::optional<NamedLocks::Guard> turn_;
  platform::File file_;
  bool committed_ = false;
};

/// A hidden name in `folder` that nothing else has.
fs::path unique_temporary_path(const fs::path& folder);

}  // namespace orvel
