#pragma once

#include <cstdint>
#include <string>

#include "json/value_fwd.h"
#include "platform/file.h"

// The documents of the page's folder, and those that the user imports and exports.
namespace orvel {

/// All bytes of a regular file of at most `max_bytes`, JSON or not. The caller parses them.
std::string read_json_file(const fs::path& path, uint64_t max_bytes);

/// Parses a file that the user chose; fails with a sentence for the user.
json::Value import_json_file(const fs::path& path, uint64_t max_bytes);

/// Writes to a place that the user chose, touching no other file there.
void export_json_file(const fs::path& path, const json::Value& document);

}  // namespace orvel
