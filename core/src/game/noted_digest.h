#pragma once

#include "platform/file.h"

// Some libraries come without a digest, and some are made on this machine. A note of their SHA-1,
// in `<file>.sha1`, lets a later start see that one was damaged.
namespace orvel {

/// Notes the file's digest, unless there is a note already.
void note_digest(const fs::path& file);

/// Removes a file that no longer matches its note, and the note with it.
void discard_if_damaged(const fs::path& file);

}  // namespace orvel
