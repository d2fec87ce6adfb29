#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Failures of the platform layer are `std::system_error`s; see `error_text`.
namespace orvel {

namespace fs = std::filesystem;

namespace platform {

enum class FileKind { file, folder, link, other };
enum class Follow { links, nothing };

/// Equal for two paths that lead to the same file.
struct FileId {
  uint64_t device = 0;
  uint64_t number = 0;

  auto operator<=>(const FileId&) const = default;
};

struct FileStatus {
  FileKind kind = FileKind::other;
  uint64_t size = 0;
  std::optional<uint64_t> modified;  ///< Unix seconds; none before 1970
  std::optional<uint64_t> created;   ///< none too where the file system does not record it
  FileId id;
};

FileStatus file_status(const fs::path& path, Follow follow = Follow::links);
/// As `file_status`, but any failure gives nothing.
std::optional<FileStatus> try_file_status(const fs::path& path, Follow follow = Follow::links);

// These follow links and never fail.
bool is_file(const fs::path& path);
bool is_folder(const fs::path& path);

/// Owns one handle of the system. No child process inherits it.
class Handle {
 public:
  explicit Handle(int native = -1) : native_(native) {}
  Handle(Handle&& other) noexcept;
  Handle& operator=(Handle&& other) noexcept;
  ~Handle();

  int native() const { return native_; }
  int release() { return std::exchange(native_, -1); }
  explicit operator bool() const { return native_ >= 0; }

 private:
  int native_;
};

enum class Access { normal, owner_only, executable };

/// An open regular file.
class File {
 public:
  /// Opens for reading. A folder, pipe or device is refused without being opened.
  static File open(const fs::path& path);
  /// Creates for writing. Fails when anything has that name, a link included.
  static File create_new(const fs::path& path, Access access = Access::normal);

  /// The next piece, valid until the next call; empty at the end.
  std::string_view read();
  /// Reading goes on at this distance from the start.
  void seek(uint64_t offset);
  void write(std::string_view bytes);
  uint64_t size() const;
  /// Appends the rest of `source`, and takes over its permissions and modification time.
  void copy_from(File& source);
  /// Returns once the content is on the disk.
  void flush();
  /// Closes now, reporting a write that failed late.
  void close();

 private:
  explicit File(Handle handle) : handle_(std::move(handle)) {}

  Handle handle_;
  std::string buffer_;
};

}  // namespace platform
}  // namespace orvel
