/*
 * Enables, disables and deletes content files. Whether a file is enabled shows in its name alone,
 * so toggling is a rename and leaves the index untouched, while removal also drops the index
 * entry, which goes by base name. Both check the given name before they build a path from it.
 */
#include "content/changes.h"

#include <algorithm>
#include <array>

#include "base/error.h"
#include "content/index.h"
#include "io/files.h"

namespace orvel {
namespace {

bool have_same_bytes(const fs::path& a, const fs::path& b) {
  return file_digest(Algorithm::sha256, a) == file_digest(Algorithm::sha256, b);
}

}  // namespace

void toggle_content(const ContentScope& scope, const std::string& file_name, bool enabled) {
  check_file_name(file_name);
  const fs::path folder = content_dir(scope);
  const std::string target_name = content_name(parse_content_name(file_name).base_name, enabled);
  // The file already has the wanted form.
  if (target_name == file_name) return;
  const fs::path source = folder / file_name;
  const fs::path target = folder / target_name;
  // If both forms exist with the same bytes, the rename replaces the target and one file remains.
  if (fs::exists(target) && !have_same_bytes(source, target))
    fail("{} already exists", target_name);
  fs::rename(source, target);
}

void remove_content(const ContentScope& scope, const std::string& file_name) {
  check_file_name(file_name);
  const fs::path folder = content_dir(scope);
  // Deleted before the search below, so that only the other form can still be found.
  remove_file(folder / file_name);
  const std::string base_name = parse_content_name(file_name).base_name;
  // The entry stays while the other form of the same file uses it.
  const bool is_left = std::ranges::any_of(std::array{true, false}, [&](bool enabled) {
    // Links are not followed, so one whose target is gone still counts as present.
    return platform::try_file_status(folder / content_name(base_name, enabled),
                                     platform::Follow::nothing)
        .has_value();
  });
  forget_files(scope, is_left ? BaseNames{} : BaseNames{base_name});
}

}  // namespace orvel
