#pragma once

#include "platform/file.h"

namespace orvel {

/// Unpacks a tar.gz archive into a folder that does not exist yet or is empty. Execute bits are
/// kept, and so are links that lead to something inside the folder. An entry that would lead out,
/// and anything but a file, folder or link, is skipped. Nothing is written through a link.
void unpack_tar_gz(const fs::path& archive_path, const fs::path& folder);

}  // namespace orvel
