/*
 * Builds the table of skin and cape commands, which fall into two kinds. Some work on the library
 * of saved images, reached through UiState; others read or change what an account wears, with the
 * data folder and HTTP client of AppState. Images from a chosen file, from data sent by the page
 * or from another player all end in import_skin or import_cape, and the handlers differ in where
 * the bytes, the name and the model come from.
 */
#include "accounts/capes.h"
#include "base/digest.h"
#include "base/encoding.h"
#include "commands/commands.h"
#include "ui_settings/cape_library.h"
#include "ui_settings/skin_library.h"

namespace orvel {
namespace {

using json::Value;

std::vector<Value> skins_list(UiState& ui) { return skin_library(ui).list(); }

// The entry is named after the file without its extension, so "steve.png" gives "steve". A file
// says nothing of the skin's model, which is why none is passed.
Value skin_add_file(UiState& ui, const fs::path& path) {
  const std::string png = skin_library(ui).read_chosen_file(path);
  return import_skin(ui, png, path.stem().string(), std::nullopt, SkinSource::upload);
}

Value skin_add_data(UiState& ui, const std::string& data, const std::string& name) {
  return import_skin(ui, decode_base64_payload(data), name, std::nullopt, SkinSource::upload);
}

// The name is fixed, since the page sends the image alone.
Value skin_register_current(UiState& ui, const std::string& data_url) {
  const std::string png = decode_base64_payload(data_url);
  Value entry = import_skin(ui, png, "Current skin", std::nullopt, SkinSource::current);
  // Only a skin that is new to the library is marked as used. Registering the same image again
  // leaves the existing entry's mark alone. The id for the mark is computed from the same decoded
  // bytes that were imported.
  if (!entry["existed"].get<bool>()) mark_skin_used(ui, fnv64_hex(png));
  return entry;
}

void skin_remove(UiState& ui, const std::string& id) { skin_library(ui).remove(id); }

// The upload comes first, so a skin whose upload throws is not marked as used.
void skin_apply(AppState& state, UiState& ui, const std::string& id) {
  upload_skin(state.data_dir, state.http_client, load_library_skin(ui, id));
  mark_skin_used(ui, id);
}

// Works without the library: the image goes straight to the account, and no entry is added or
// marked.
void skin_apply_data(AppState& state, const std::string& data, const std::string& variant) {
  upload_skin(state.data_dir, state.http_client,
              {decode_base64_payload(data), skin_model_from(variant)});
}

// The entry takes the player name that the lookup returns, not the one typed by the user. The
// model is known here, unlike for a file, and is passed along.
Value skin_steal(AppState& state, UiState& ui, const std::string& name) {
  const auto [player_name, skin] = fetch_player_skin(state.http_client, name);
  return import_skin(ui, skin.png, player_name, skin.model, SkinSource::stolen);
}

// Gives the image as a data URL, which the page can use directly as an image source, or nothing
// when the account has no skin to give.
std::optional<std::string> get_skin(AppState& state, const std::string& uuid) {
  const auto png = account_skin(state.data_dir, state.http_client, uuid);
  return png ? std::optional(to_data_url("image/png", *png)) : std::nullopt;
}

std::vector<Value> capes_list(UiState& ui) { return cape_library(ui).list(); }

// The empty last argument means that a cape from a file replaces nothing; only cape_add_data
// passes such a value on.
Value cape_add_file(UiState& ui, const fs::path& path) {
  return import_cape(ui, cape_library(ui).read_chosen_file(path), path.stem().string(), {});
}

Value cape_add_data(UiState& ui, const std::string& data, const std::string& name,
                    const std::optional<std::string>& replace) {
  return import_cape(ui, decode_base64_payload(data), name, replace);
}

void cape_remove(UiState& ui, const std::string& id) { cape_library(ui).remove(id); }

OwnedCapes capes_owned(AppState& state) {
  return fetch_owned_capes(state.data_dir, state.http_client);
}

void cape_set_active(AppState& state, const std::optional<std::string>& id) {
  set_active_cape(state.data_dir, state.http_client, id);
}

}  // namespace

CommandTable skin_commands() {
  CommandTable commands;
  commands.add_sync("skins_list", skins_list);
  commands.add_sync("skin_add_file", skin_add_file, {"path"});
  commands.add_sync("skin_add_data", skin_add_data, {"data", "name"});
  commands.add_sync("skin_register_current", skin_register_current, {"dataUrl"});
  commands.add_sync("skin_remove", skin_remove, {"id"});
  commands.add_sync("skin_update", update_skin_entry, {"id", "name", "variant"});
  // The async entries in this table are the ones whose handlers use the HTTP client, and so may
  // wait for the network.
  commands.add_async("skin_apply", skin_apply, {"id"});
  commands.add_async("skin_apply_data", skin_apply_data, {"data", "variant"});
  commands.add_async("skin_steal", skin_steal, {"name"});
  commands.add_async("get_skin", get_skin, {"uuid"});

  commands.add_sync("capes_list", capes_list);
  commands.add_sync("cape_add_file", cape_add_file, {"path"});
  commands.add_sync("cape_add_data", cape_add_data, {"data", "name", "replace"});
  commands.add_sync("cape_remove", cape_remove, {"id"});
  commands.add_sync("cape_rename", rename_cape_entry, {"id", "name"});
  commands.add_sync("cape_export", export_cape, {"id", "path"});
  commands.add_async("capes_owned", capes_owned);
  commands.add_async("cape_set_active", cape_set_active, {"id"});
  return commands;
}

}  // namespace orvel
