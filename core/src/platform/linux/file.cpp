/*
 * Provides file status and file access through Linux system calls. The path queries rest on
 * `try_file_status`, which gives nothing on failure and leaves the reason in `errno` for
 * `file_status` to throw. A `File` holds its descriptor in a `Handle`, which closes it on every
 * way out, and reads into one buffer that the next `read` overwrites.
 */
#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <array>

#include "base/stop.h"
#include "platform/linux/posix.h"

namespace orvel::platform {
namespace {

constexpr size_t READ_SIZE = size_t{64} * 1024;
constexpr size_t COPY_SIZE = size_t{8} * 1024 * 1024;

FileKind kind_of(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::file;
  if (S_ISDIR(mode)) return FileKind::folder;
  return S_ISLNK(mode) ? FileKind::link : FileKind::other;
}

std::optional<uint64_t> seconds(const statx_timestamp& time) {
  if (time.tv_sec < 0) return std::nullopt;
  return static_cast<uint64_t>(time.tv_sec);
}

struct stat status_of(const Handle& handle) {
  struct stat status{};
  checked([&] { return ::fstat(handle.native(), &status); });
  return status;
}

}  // namespace

std::optional<FileStatus> try_file_status(const fs::path& path, Follow follow) {
  struct statx status{};
  const int flags = follow == Follow::links ? 0 : AT_SYMLINK_NOFOLLOW;
  // A path with a NUL never reaches the system call, so its error is set beforehand; otherwise
  // `file_status` would throw whatever error came last.
  errno = EINVAL;
  if (path.native().find('\0') != std::string::npos ||
      ::statx(AT_FDCWD, path.c_str(), flags, STATX_BASIC_STATS | STATX_BTIME, &status) != 0) {
    return std::nullopt;
  }
  return FileStatus{
      .kind = kind_of(status.stx_mode),
      .size = status.stx_size,
      .modified = seconds(status.stx_mtime),
      .created = (status.stx_mask & STATX_BTIME) != 0 ? seconds(status.stx_btime) : std::nullopt,
      .id = {makedev(status.stx_dev_major, status.stx_dev_minor), status.stx_ino}};
}

FileStatus file_status(const fs::path& path, Follow follow) {
  const auto status = try_file_status(path, follow);
  if (!status) throw_system_error();
  return *status;
}

bool is_file(const fs::path& path) {
  const auto status = try_file_status(path);
  return status && status->kind == FileKind::file;
}

bool is_folder(const fs::path& path) {
  const auto status = try_file_status(path);
  return status && status->kind == FileKind::folder;
}

Handle::Handle(Handle&& other) noexcept : native_(other.release()) {}

// The previous descriptor ends up in `old` and is closed with it. Self-assignment works too: 5
// moves to `old`, leaves -1 here, and the swap brings it back.
Handle& Handle::operator=(Handle&& other) noexcept {
  Handle old(std::move(other));
  std::swap(native_, old.native_);
  return *this;
}

Handle::~Handle() {
  if (native_ >= 0) ::close(native_);
}

File File::open(const fs::path& path) {
  const FileKind kind = file_status(path).kind;
  if (kind == FileKind::folder) throw_system_error(EISDIR);
  if (kind != FileKind::file) fail("not a regular file");
  // O_NONBLOCK: should a pipe have taken the file's place by now, opening it must not wait.
  return File(
      Handle(checked([&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); })));
}

File File::create_new(const fs::path& path, Access access) {
  // The process's umask still takes bits away: 0666 under a umask of 022 gives 0644.
  const mode_t mode = access == Access::owner_only   ? 0600
                      : access == Access::executable ? 0777
                                                     : 0666;
  const char* name = c_text(path.native());
  return File(
      Handle(checked([&] { return ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode); })));
}

std::string_view File::read() {
  buffer_.resize(READ_SIZE);
  const auto length =
      checked([&] { return ::read(handle_.native(), buffer_.data(), buffer_.size()); });
  // A read may return less than the buffer holds before the end of the file; only a length of 0 is
  // the end.
  return {buffer_.data(), static_cast<size_t>(length)};
}

void File::seek(uint64_t offset) {
  checked([&] { return ::lseek(handle_.native(), static_cast<off_t>(offset), SEEK_SET); });
}

void File::write(std::string_view bytes) { write_all(handle_, bytes); }

uint64_t File::size() const { return static_cast<uint64_t>(status_of(handle_).st_size); }

void File::copy_from(File& source) {
  // The null offsets make the kernel move both files' own positions, so the loop below goes on
  // exactly where this one ended, be it at the end or at an error.
  while (::copy_file_range(source.handle_.native(), nullptr, handle_.native(), nullptr, COPY_SIZE,
                           0) > 0) {
    // A stop is noticed between steps of at most 8 MiB.
    throw_if_stopped();
  }
  // Copies what the kernel would not, and meets any real error again.
  for (auto piece = source.read(); !piece.empty(); piece = source.read()) {
    throw_if_stopped();
    write(piece);
  }

  // Not every file system has these, and the copy is good without them.
  const struct stat status = status_of(source.handle_);
  // The access time is left alone. The times are set after the last write, which would change the
  // modification time again.
  const std::array times{timespec{0, UTIME_OMIT}, status.st_mtim};
  ::fchmod(handle_.native(), status.st_mode & 0777);
  ::futimens(handle_.native(), times.data());
}

void File::flush() {
  checked([&] { return ::fsync(handle_.native()); });
}

void File::close() {
  // Releasing first keeps the destructor from closing the number again, when another thread may
  // already have it. On Linux the descriptor is gone even after EINTR, so that is no failure and
  // must not be retried.
  if (::close(handle_.release()) != 0 && errno != EINTR) throw_system_error();
}

}  // namespace orvel::platform
