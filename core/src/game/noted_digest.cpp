/*
 * Writes a file's SHA-1 beside it and later deletes both when they disagree.
 */
#include "game/noted_digest.h"

#include "base/text.h"
#include "io/files.h"
#include "net/download.h"

namespace orvel {
namespace {

fs::path note_of(const fs::path& file) { return file.string() + ".sha1"; }

}  // namespace

void note_digest(const fs::path& file) {
  if (!platform::is_file(note_of(file)))
    replace_file(note_of(file), file_digest(Algorithm::sha1, file));
}

void discard_if_damaged(const fs::path& file) {
  const auto noted = read_file_if_exists(note_of(file));
  // A file without a note stays, since there is nothing to compare it with.
  if (!noted || is_downloaded({.target = file, .sha1 = trim(*noted)})) return;
  fs::remove(file);
  fs::remove(note_of(file));
}

}  // namespace orvel
