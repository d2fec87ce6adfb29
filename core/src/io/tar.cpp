/*
 * Reads a tar.gz with libarchive in one pass and writes what it holds below a folder. Each entry's
 * name goes through `place_of`, which yields a path under the root or nothing. Files and folders
 * are then made at once, hard links as copies, while symbolic links are collected for `make_links`
 * to create after the last entry. A damaged archive ends the work with an error and leaves what
 * was unpacked so far.
 */
#include "io/tar.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "base/stop.h"
#include "io/files.h"
#include "io/relative_path.h"

namespace orvel {
namespace {

constexpr size_t BLOCK_SIZE = size_t{64} * 1024;

struct Link {
  fs::path path;
  fs::path destination;
};

[[noreturn]] void fail_archive(archive* reader) {
  const char* reason = archive_error_string(reader);
  fail("invalid tar.gz archive: {}", reason != nullptr ? reason : "it is damaged");
}

std::optional<fs::path> place_of(const char* name, const fs::path& root) {
  const auto relative = safe_relative_path(name != nullptr ? name : "");
  return relative ? std::optional(relative->under(root)) : std::nullopt;
}

void write_entry(archive* reader, archive_entry* entry, const fs::path& path) {
  create_parent_dirs(path);
  remove_quietly(path);
  // Any one of the three execute bits is enough: 0744 & 0111 gives 0100, while 0644 & 0111 gives
  // 0.
  const bool runs = (archive_entry_perm(entry) & 0111) != 0;
  auto file = platform::File::create_new(
      path, runs ? platform::Access::executable : platform::Access::normal);
  std::string buffer(BLOCK_SIZE, '\0');
  // Zero ends the entry; an error is negative, so it enters the loop and fails there before it
  // could be used as a length.
  while (const la_ssize_t length = archive_read_data(reader, buffer.data(), buffer.size())) {
    if (length < 0) fail_archive(reader);
    throw_if_stopped();
    file.write({buffer.data(), static_cast<size_t>(length)});
  }
  file.close();
}

// Compares whole components of two canonical paths, so for the root "/a/b" the path "/a/bc" is
// outside. A dangling link has no canonical path and counts as outside too.
bool resolves_inside(const fs::path& path, const fs::path& root) {
  std::error_code error;
  const fs::path real = fs::canonical(path, error);
  return !error && std::ranges::mismatch(root, real).in1 == root.end();
}

/// Links come last and after their folders, so nothing is written through one. Where a link leads
/// can depend on other links, so that is judged only when all stand.
void make_links(std::vector<Link> links, const fs::path& root) {
  for (const Link& link : links) attempt([&] { create_parent_dirs(link.path); });
  std::erase_if(links, [](const Link& link) {
    return link.destination.is_absolute() ||
           !attempt([&] { fs::create_symlink(link.destination, link.path); });
  });
  for (const Link& link : links) {
    // Removes the link itself, not what it leads to. A link that leads through one removed earlier
    // no longer resolves, so it goes too.
    if (!resolves_inside(link.path, root)) fs::remove(link.path);
  }
}

}  // namespace

void unpack_tar_gz(const fs::path& archive_path, const fs::path& folder) {
  platform::File::open(archive_path);  // For the system's own error, and to refuse a pipe.
  fs::create_directories(folder);
  // `resolves_inside` compares canonical paths with this one, so links on the way to the folder
  // must be resolved first.
  const fs::path root = fs::canonical(folder);

  const std::unique_ptr<archive, int (*)(archive*)> reader(archive_read_new(), archive_read_free);
  archive_read_support_filter_gzip(reader.get());
  archive_read_support_format_tar(reader.get());
  if (archive_read_open_filename(reader.get(), archive_path.c_str(), BLOCK_SIZE) != ARCHIVE_OK)
    fail_archive(reader.get());

  std::vector<Link> links;
  archive_entry* entry = nullptr;
  for (int result = 0; (result = archive_read_next_header(reader.get(), &entry)) != ARCHIVE_EOF;) {
    if (result != ARCHIVE_OK && result != ARCHIVE_WARN) fail_archive(reader.get());
    const auto path = place_of(archive_entry_pathname(entry), root);
    if (!path) continue;
    if (const char* original = archive_entry_hardlink(entry)) {
      const auto source = place_of(original, root);
      if (!source || !platform::is_file(*source)) continue;
      create_parent_dirs(*path);
      copy_regular_file(*source, *path);
    } else if (const char* destination = archive_entry_symlink(entry)) {
      links.push_back({*path, destination});
    } else if (archive_entry_filetype(entry) == AE_IFDIR) {
      fs::create_directories(*path);
    } else if (archive_entry_filetype(entry) == AE_IFREG) {
      write_entry(reader.get(), entry, *path);
    }
  }
  make_links(std::move(links), root);
}

}  // namespace orvel
