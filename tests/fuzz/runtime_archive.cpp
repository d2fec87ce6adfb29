#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "base/scope_exit.h"
#include "base/text.h"
#include "io/files.h"
#include "io/tar.h"
#include "io/tree.h"

namespace {

using namespace orvel;

using Writer = std::unique_ptr<archive, int (*)(archive*)>;

void add_entry(archive* writer, std::string_view line) {
  const std::unique_ptr<archive_entry, void (*)(archive_entry*)> entry(archive_entry_new(),
                                                                       archive_entry_free);
  const char kind = line.empty() ? 'f' : line.front();
  const std::string_view rest = line.substr(line.empty() ? 0 : 1);
  const size_t space = std::min(rest.find(' '), rest.size());
  const std::string_view name = rest.substr(0, space);
  const std::string_view target = rest.substr(std::min(space + 1, rest.size()));
  archive_entry_copy_pathname(entry.get(), std::string(name).c_str());
  archive_entry_set_perm(entry.get(), 0755);
  if (kind == 'l') {
    archive_entry_set_filetype(entry.get(), AE_IFLNK);
    archive_entry_copy_symlink(entry.get(), std::string(target).c_str());
  } else if (kind == 'h') {
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_copy_hardlink(entry.get(), std::string(target).c_str());
  } else if (kind == 'd') {
    archive_entry_set_filetype(entry.get(), AE_IFDIR);
  } else {
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_size(entry.get(), static_cast<la_int64_t>(target.size()));
  }
  if (archive_write_header(writer, entry.get()) != ARCHIVE_OK) return;
  if (archive_entry_size(entry.get()) > 0) archive_write_data(writer, target.data(), target.size());
}

/// Random bytes seldom pass for a tar.gz archive, so each line of the input also becomes an entry
/// of a sound one: a kind ("f", "d", "l" for a link, "h" for a hard link), a name, a space and the
/// content or the destination.
void write_sound_archive(const fs::path& path, std::string_view bytes) {
  const Writer writer(archive_write_new(), archive_write_free);
  archive_write_add_filter_gzip(writer.get());
  archive_write_set_format_pax_restricted(writer.get());
  if (archive_write_open_filename(writer.get(), path.c_str()) != ARCHIVE_OK) std::abort();
  for (const std::string& line : split(bytes, "\n")) add_entry(writer.get(), line);
  archive_write_close(writer.get());
}

bool is_inside(const fs::path& path, const fs::path& folder) {
  return path.lexically_normal().native().starts_with(folder.native() + '/');
}

/// A link that leads nowhere is harmless: nothing is written after the unpacking.
bool leads_outside(const fs::path& link, const fs::path& folder) {
  std::error_code error;
  const fs::path real = fs::canonical(link, error);
  return !error && real != folder && !is_inside(real, folder);
}

/// Whatever the archive holds, nothing comes of it outside the folder, and every link that it
/// leaves leads to something inside.
void unpack(const fs::path& archive, const fs::path& root) {
  const fs::path folder = root / "runtime";
  remove_tree_quietly(folder);
  attempt([&] { unpack_tar_gz(archive, folder); });
  if (read_file(root / "outside/victim") != "untouched") std::abort();
  const auto check = [&](const TreeEntry& entry) {
    if (entry.path == root || entry.path == archive || entry.path.filename() == "outside" ||
        entry.path == root / "outside/victim" || entry.path == folder)
      return true;
    if (!is_inside(entry.path, folder)) std::abort();
    if (entry.status.kind == platform::FileKind::link && leads_outside(entry.path, folder))
      std::abort();
    return true;
  };
  walk_tree(root, platform::Follow::nothing, check, Unreadable::skip);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
  const fs::path root =
      fs::canonical(fs::temp_directory_path()) / unique_temporary_path("").filename();
  const ScopeExit clean_up([&] { remove_tree(root); });
  fs::create_directories(root / "outside");
  platform::File::create_new(root / "outside/victim").write("untouched");
  const fs::path archive = root / "runtime.tar.gz";
  platform::File::create_new(archive).write({bytes, size});
  unpack(archive, root);
  remove_quietly(archive);
  write_sound_archive(archive, {bytes, size});
  unpack(archive, root);
  return 0;
}
