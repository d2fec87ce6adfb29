/*
 * Takes cape images into the library, renames them and copies them out, on top of PictureLibrary.
 * A cape's id is a hash of its bytes, so importing the same image again finds the entry it already
 * has. Import and rename work on a Change, which holds the lock and the loaded entries, and the
 * index on disk stays as it was until save.
 */
#include "ui_settings/cape_library.h"

#include "accounts/texture_image.h"
#include "io/files.h"
#include "io/path_names.h"

namespace orvel {
namespace {

using json::Value;

constexpr size_t MAX_CAPES = 100;

}  // namespace

PictureLibrary cape_library(UiState& ui) { return {ui, {"cape", "capes", "Cape", MAX_CAPE_BYTES}}; }

Value import_cape(UiState& ui, std::string_view png, std::string_view name,
                  const std::optional<std::string>& replace) {
  check_cape_png(png);
  const std::string id = fnv64_hex(png);
  const PictureLibrary library = cape_library(ui);
  PictureLibrary::Change change(library);
  auto& entries = change.entries();
  // An id that is no longer listed, or that of the very image being imported, is no replacement,
  // and the import goes on as a plain one.
  const bool replaces = replace && replace != id && change.find(*replace) != nullptr;
  if (!replaces) {
    if (const Value* known = change.find(id)) return library.reimport(*known, png);
    if (entries.size() >= MAX_CAPES)
      fail("You can keep up to {} custom capes. Remove some first.", MAX_CAPES);
  }

  Value entry = {{"added", unix_now()}, {"id", id}, {"name", library.clean_name(name)}};
  write_atomic(library.image_file(id), png);
  if (replaces) {
    // The new image may already be listed under its own id. That entry goes before the reference
    // below is taken, because erasing shifts the entries.
    change.erase(id);
    Value& predecessor = change.get(*replace);
    entry["added"] = json::member(predecessor, "added");
    predecessor = entry;
  } else {
    entries.insert(entries.begin(), entry);
  }
  change.save();
  // Only now: had the list not been written, it would still name the old image.
  if (replaces) attempt([&] { remove_quietly(library.image_file(*replace)); });
  entry["existed"] = false;
  return entry;
}

Value rename_cape_entry(UiState& ui, const std::string& id, const std::string& name) {
  const PictureLibrary library = cape_library(ui);
  PictureLibrary::Change change(library);
  Value& entry = change.get(id);
  entry["name"] = library.clean_name(name);
  change.save();
  return entry;
}

void export_cape(UiState& ui, const std::string& id, const fs::path& path) {
  const PictureLibrary library = cape_library(ui);
  const fs::path file = library.image_file(id);
  // Reading and checking come before any folder is made, so a refused export leaves nothing
  // behind.
  std::string png;
  if (!attempt([&] { png = read_file(file); })) library.fail_as_missing();
  if (lower_extension(path) != "png") fail("The file name must end in .png");
  create_parent_dirs(path);
  replace_file(path, png);
}

}  // namespace orvel
