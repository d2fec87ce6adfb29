/*
 * Reads and writes whole JSON files at paths given by the caller, with a size limit on the way in.
 */
#include "ui_settings/json_file.h"

#include "io/files.h"
#include "json/value.h"

namespace orvel {

std::string read_json_file(const fs::path& path, uint64_t max_bytes) {
  // The size is checked before reading, so a huge file is not loaded just to be refused.
  const uint64_t size = platform::file_status(path).size;
  if (size > max_bytes)
    fail("The file is too large ({} KB, at most {} KB)", size / 1024, max_bytes / 1024);
  return read_file(path);
}

json::Value import_json_file(const fs::path& path, uint64_t max_bytes) {
  const std::string bytes = read_json_file(path, max_bytes);
  try {
    return json::parse_record_json<json::Value>(bytes);
  } catch (const json::ParseError&) {
    fail("This file is not valid JSON");
  }
}

void export_json_file(const fs::path& path, const json::Value& document) {
  create_parent_dirs(path);
  replace_file(path, json::to_pretty(document));
}

}  // namespace orvel
