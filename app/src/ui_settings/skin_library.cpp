/*
 * Adds, changes and reads the user's skins on top of `PictureLibrary`. Each change opens a
 * `Change`, which holds the lock until it goes out of scope, edits the entries in memory and
 * counts only once `save` has run. An error thrown before that leaves the stored list alone.
 */
#include "ui_settings/skin_library.h"

#include "io/files.h"

namespace orvel {
namespace {

using json::Value;

constexpr size_t MAX_SKINS = 200;

}  // namespace

PictureLibrary skin_library(UiState& ui) { return {ui, {"skin", "skins", "Skin", MAX_SKIN_BYTES}}; }

Value import_skin(UiState& ui, std::string_view png, std::string_view name,
                  std::optional<SkinModel> model, SkinSource source) {
  check_skin_png(png);
  // The id comes from the bytes alone, so the same picture under another name or model finds the
  // entry already there.
  const std::string id = fnv64_hex(png);
  const PictureLibrary library = skin_library(ui);
  PictureLibrary::Change change(library);
  if (const Value* known = change.find(id)) return library.reimport(*known, png);
  auto& entries = change.entries();
  if (entries.size() >= MAX_SKINS)
    fail("You can keep up to {} skins. Remove some first.", MAX_SKINS);

  Value entry = {{"added", unix_now()},
                 {"id", id},
                 {"lastUsed", 0},
                 {"name", library.clean_name(name)},
                 {"source", json::text_of(source)},
                 {"variant", json::text_of(model ? *model : detect_skin_model(png))}};
  // The picture is written before the list, so a failure in between leaves an unlisted file and
  // not an entry without a picture.
  write_atomic(library.image_file(id), png);
  entries.insert(entries.begin(), entry);
  change.save();
  // Set after the insertion has copied the entry, so this key reaches the reply but not the stored
  // list.
  entry["existed"] = false;
  return entry;
}

Value update_skin_entry(UiState& ui, const std::string& id, const std::optional<std::string>& name,
                        const std::optional<std::string>& variant) {
  const PictureLibrary library = skin_library(ui);
  PictureLibrary::Change change(library);
  Value& entry = change.get(id);
  if (name) entry["name"] = library.clean_name(*name);
  if (variant) {
    // Throwing here also discards a name set just above.
    if (!json::from_text<SkinModel>(*variant)) fail("The model must be classic or slim");
    entry["variant"] = *variant;
  }
  change.save();
  return entry;
}

Skin load_library_skin(UiState& ui, const std::string& id) {
  const PictureLibrary library = skin_library(ui);
  const fs::path file = library.image_file(id);
  const SkinModel model = skin_model_from(json::json_string_field(library.entry(id), "variant"));
  return {read_file(file), model};
}

void mark_skin_used(UiState& ui, const std::string& id) {
  attempt([&] {
    const PictureLibrary library = skin_library(ui);
    PictureLibrary::Change change(library);
    change.get(id)["lastUsed"] = unix_now();
    change.save();
  });
}

}  // namespace orvel
