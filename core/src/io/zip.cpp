/*
 * Reads and writes zip archives through minizip. The reader steps along the central directory,
 * keeps the current entry's name and whether it can be read, and passes content in pieces through
 * `stream`, which `read` and `extract` share. The writer builds the archive under a temporary name
 * and puts it in place in `finish`. Call `next` or `find` before reading content, and `finish`
 * after the last entry.
 */
#include "io/zip.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <algorithm>
#include <cerrno>

#include "base/scope_exit.h"
#include "base/stop.h"
#include "io/files.h"

namespace orvel {
namespace {

constexpr uLong FLAG_ENCRYPTED = 1;
constexpr uLong FLAG_UTF8 = 1 << 11;
// The high byte names the system, 3 for Unix, which makes the upper half of the external
// attributes a file mode.
constexpr uLong MADE_BY_UNIX = 3 << 8 | 20;
constexpr uLong REGULAR_FILE_0644 = 0100644UL << 16;
constexpr int DEFAULT_MEMORY_LEVEL = 8;

[[noreturn]] void invalid(std::string_view reason) { fail("invalid Zip archive: {}", reason); }

void check_written(int result) {
  if (result == ZIP_ERRNO) throw std::system_error(errno, std::generic_category());
  if (result != ZIP_OK) fail("the zip archive could not be written");
}

}  // namespace

ZipReader::ZipReader(const fs::path& archive) : zip_(nullptr, unzClose) {
  platform::File::open(archive);  // For the system's own error, and to refuse a pipe.
  zip_.reset(unzOpen64(archive.c_str()));
  unz_global_info64 info{};
  if (!zip_ || unzGetGlobalInfo64(zip_.get(), &info) != UNZ_OK)
    invalid("could not find the central directory");
  entries_ = info.number_entry;
}

bool ZipReader::step() {
  throw_if_stopped();
  if (visited_ == entries_) return false;
  const int moved = visited_++ == 0 ? unzGoToFirstFile(zip_.get()) : unzGoToNextFile(zip_.get());
  unz_file_info64 info{};
  // Runs twice, as the name's length is known only after the first call. If the buffer still has 2
  // bytes from the last entry and the new name has 10, the first call reports 10 and the second
  // fills them.
  const auto read_record = [&] {
    return unzGetCurrentFileInfo64(zip_.get(), &info, name_.data(), name_.size(), nullptr, 0,
                                   nullptr, 0) == UNZ_OK;
  };
  if (moved != UNZ_OK || !read_record()) invalid("the central directory is damaged");
  name_.resize(info.size_filename);
  if (!read_record()) invalid("the central directory is damaged");
  readable_ = (info.flag & FLAG_ENCRYPTED) == 0 &&
              (info.compression_method == 0 || info.compression_method == Z_DEFLATED);
  return true;
}

void ZipReader::check_readable() const {
  if (!readable_)
    fail("unsupported Zip archive: {} is encrypted or compressed by an unknown method", name_);
}

bool ZipReader::next() {
  if (!step()) return false;
  check_readable();
  return true;
}

// Starts again at the first entry, whatever the position was. Unreadable entries on the way are
// passed by, unlike in `next`. Of equal names the first wins.
void ZipReader::find(std::string_view name) {
  visited_ = 0;
  do {
    if (!step()) fail("specified file not found in archive");
  } while (name_ != name);
  check_readable();
}

// The sink gets pieces before the checksum and length have been compared, so callers must not rely
// on them until this returns.
void ZipReader::stream(const std::function<void(std::string_view)>& sink) {
  if (unzOpenCurrentFile(zip_.get()) != UNZ_OK) invalid(name_ + " has a damaged header");
  ScopeExit close([&] { unzCloseCurrentFile(zip_.get()); });
  unz_file_info64 info{};
  unzGetCurrentFileInfo64(zip_.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0);
  std::string buffer(size_t{64} * 1024, '\0');
  uint64_t total = 0;
  int length = 0;
  while ((length = unzReadCurrentFile(zip_.get(), buffer.data(),
                                      static_cast<unsigned>(buffer.size()))) > 0) {
    throw_if_stopped();
    sink({buffer.data(), static_cast<size_t>(length)});
    total += static_cast<uint64_t>(length);
  }
  // Dismissed because the close below has to give its result, and a second close must not follow.
  close.dismiss();
  // Closing compares the checksum, but only of an entry that had its full length.
  if (unzCloseCurrentFile(zip_.get()) != UNZ_OK || length < 0 || total != info.uncompressed_size) {
    invalid(name_ + " is damaged");
  }
}

std::string ZipReader::read(uint64_t limit) {
  std::string bytes;
  stream([&](std::string_view piece) {
    if (bytes.size() + piece.size() > limit) invalid(name_ + " is too large");
    bytes += piece;
  });
  return bytes;
}

void ZipReader::extract(const fs::path& target) {
  create_parent_dirs(target);
  PendingFile pending(target);
  stream([&](std::string_view piece) { pending.file().write(piece); });
  pending.commit(Durability::lazy);
}

ZipWriter::ZipWriter(const fs::path& archive)
    : pending_(archive),
      zip_(zipOpen64(pending_.temporary_path().c_str(), APPEND_STATUS_CREATE),
           [](void* zip) { return zipClose(zip, nullptr); }) {
  if (!zip_) check_written(ZIP_ERRNO);
}

void ZipWriter::add_bytes(const std::string& name, std::string_view bytes) {
  // Gives the whole content on the first call and an empty piece on the second, which ends the
  // loop in `add`.
  add(name, [&] { return std::exchange(bytes, {}); });
}

void ZipWriter::add_file(const std::string& name, const fs::path& source) {
  auto file = platform::File::open(source);
  // `add` opens entries without zip64, which limits them to 32-bit sizes.
  if (file.size() > UINT32_MAX) fail("Large file option has not been set");
  add(name, [&] { return file.read(); });
}

void ZipWriter::add(const std::string& name, const std::function<std::string_view()>& next_piece) {
  zip_fileinfo info{};
  info.tmz_date.tm_mday = 1;
  info.tmz_date.tm_year = 1980;
  info.external_fa = REGULAR_FILE_0644;
  const bool is_ascii =
      std::ranges::all_of(name, [](char c) { return static_cast<uint8_t>(c) < 0x80; });
  // Negative window bits give raw deflate without zlib's header, as zip requires.
  check_written(zipOpenNewFileInZip4_64(zip_.get(), name.c_str(), &info, nullptr, 0, nullptr, 0,
                                        nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS,
                                        DEFAULT_MEMORY_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0,
                                        MADE_BY_UNIX, is_ascii ? 0 : FLAG_UTF8, 0));
  for (auto piece = next_piece(); !piece.empty(); piece = next_piece()) {
    throw_if_stopped();
    check_written(
        zipWriteInFileInZip(zip_.get(), piece.data(), static_cast<unsigned>(piece.size())));
  }
  check_written(zipCloseFileInZip(zip_.get()));
}

void ZipWriter::finish() {
  // Released first, so the destructor does not close it again even if this fails. Closing writes
  // the central directory, so it must precede the commit.
  check_written(zipClose(zip_.release(), nullptr));
  pending_.commit();
}

}  // namespace orvel
