/*
 * Wraps the strict readers so that a failure becomes an empty value. Callers cannot tell a missing
 * file from an unreadable one, so these do not suit data that is to be written back.
 */
#include "io/lenient.h"

#include <algorithm>

#include "base/text.h"
#include "io/files.h"
#include "json/value.h"

namespace orvel {

std::optional<std::string> try_read_text(const fs::path& file) {
  std::string bytes;
  if (!attempt([&] { bytes = read_file(file); }) || !is_utf8(bytes)) return std::nullopt;
  return bytes;
}

json::Value try_read_json(const fs::path& file) {
  json::Value document;
  // The assignment happens only after reading and parsing have both succeeded; otherwise the value
  // stays null.
  attempt([&] { document = json::parse_record_json<json::Value>(read_file(file)); });
  return document;
}

std::vector<std::string> try_list_folder(const fs::path& folder) {
  std::vector<std::string> names;
  // A listing that fails halfway gives no names, not a part of them.
  attempt([&] { names = list_folder(folder); });
  return names;
}

std::vector<fs::path> list_dir_sorted(const fs::path& folder) {
  std::vector<std::string> names = try_list_folder(folder);
  // The system's order can differ between folders and machines; sorting makes the result
  // repeatable.
  std::ranges::sort(names);
  std::vector<fs::path> folders;
  for (const std::string& name : names) {
    if (platform::is_folder(folder / name)) folders.push_back(folder / name);
  }
  return folders;
}

}  // namespace orvel
