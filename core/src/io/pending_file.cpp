/*
 * Creates the temporary file, renames it over the target on commit and removes it otherwise. The
 * two constructors differ in its name: a random one needs no lock, while a fixed one is locked for
 * the life of the object.
 */
#include "io/pending_file.h"

#include "base/digest.h"
#include "io/files.h"

namespace orvel {
namespace {

NamedLocks temporary_names;

platform::File create_anew(const fs::path& path, platform::Access access) {
  create_parent_dirs(path);
  // `create_new` needs the name to be free, and a killed process may have left its file there.
  remove_quietly(path);
  return platform::File::create_new(path, access);
}

}  // namespace

PendingFile::PendingFile(fs::path target, platform::Access access)
    : target_(checked_path(std::move(target))),
      temporary_(unique_temporary_path(target_.parent_path())),
      file_(platform::File::create_new(temporary_, access)) {}

// Members are initialised in the order of their declaration, so the turn is taken before
// `create_anew` deletes what might be another writer's file.
PendingFile::PendingFile(fs::path target, fs::path temporary, platform::Access access)
    : target_(checked_path(std::move(target))),
      temporary_(checked_path(std::move(temporary))),
      turn_(temporary_names.lock(temporary_)),
      file_(create_anew(temporary_, access)) {}

PendingFile::~PendingFile() {
  // Runs before the members are destroyed, so the turn is still held while the file is removed.
  if (!committed_) remove_quietly(temporary_);
}

void PendingFile::commit(Durability durability) {
  // Flushed before the rename, or a power cut could leave the new name on incomplete content.
  if (durability == Durability::flushed) file_.flush();
  file_.close();
  fs::rename(temporary_, target_);
  // Set last: if the rename throws, the destructor still removes the temporary file.
  committed_ = true;
}

fs::path unique_temporary_path(const fs::path& folder) {
  return folder / (".orvel-" + random_hex() + ".tmp");
}

}  // namespace orvel
