/*
 * Stores pictures of one kind as files named by id, beside a JSON index that holds their entries.
 * Changes go through a Change, which takes the lock, loads the index and writes it back on save.
 * Listing and looking up take no lock and treat an index they cannot read as empty.
 */
#include "ui_settings/picture_library.h"

#include <algorithm>

#include "base/encoding.h"
#include "base/text.h"
#include "io/files.h"
#include "io/path_names.h"

namespace orvel {
namespace {

using json::Value;

constexpr size_t MAX_NAME_CHARS = 32;

bool is_library_id(std::string_view text) {
  // The test also guards the file path: with 16 lower-case hex digits, an id can add no separator
  // or dots to it.
  return text.size() == 16 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

auto has_id(const std::string& id) {
  return [&id](const Value& entry) { return json::as_text(json::member(entry, "id")) == id; };
}

}  // namespace

PictureLibrary::Change::Change(const PictureLibrary& library)
    : library_(library), lock_(library.file_lock_) {
  // The index is read under the lock, so no other holder can change it between this read and save.
  // A missing index means an empty library.
  const auto bytes = read_file_if_exists(library.index_file());
  if (!bytes) return;
  if (auto entries = library.parse_index(*bytes)) {
    entries_ = std::move(*entries);
  } else {
    // The damaged index is moved out of the way, or the next save would overwrite it with a list
    // that lacks its entries.
    set_aside(library.index_file());
  }
}

// The pointer holds only until entries are added or erased.
Value* PictureLibrary::Change::find(const std::string& id) {
  const auto found = std::ranges::find_if(entries_, has_id(id));
  return found == entries_.end() ? nullptr : &*found;
}

Value& PictureLibrary::Change::get(const std::string& id) {
  Value* entry = find(id);
  if (entry == nullptr) library_.fail_as_missing();
  return *entry;
}

void PictureLibrary::Change::erase(const std::string& id) { std::erase_if(entries_, has_id(id)); }

void PictureLibrary::Change::save() const {
  const Value index = {{library_.kind_.plural, entries_}, {"version", 1}};
  write_atomic(library_.index_file(), json::to_pretty(index));
}

PictureLibrary::PictureLibrary(UiState& ui, const PictureKind& kind)
    : kind_(kind), folder_(ui.config_dir / kind.plural), file_lock_(ui.file_lock) {}

PictureLibrary::Entries PictureLibrary::list() const {
  Entries shown;
  for (Value& entry : read_leniently()) {
    // Each entry is tried on its own, so one missing image hides that entry and not the rest. The
    // image data goes into the returned copy, not into the index.
    attempt([&] {
      const std::string png = read_file(image_file(json::json_string_field(entry, "id")));
      entry["image"] = to_data_url("image/png", png);
      shown.push_back(std::move(entry));
    });
  }
  return shown;
}

Value PictureLibrary::entry(const std::string& id) const {
  const Entries entries = read_leniently();
  const auto found = std::ranges::find_if(entries, has_id(id));
  if (found == entries.end()) fail_as_missing();
  return *found;
}

void PictureLibrary::remove(const std::string& id) const {
  // Building the path first refuses a malformed id before the index is touched.
  const fs::path file = image_file(id);
  Change change(*this);
  change.erase(id);
  change.save();
  // The file goes last: if saving fails, the entry still has its image.
  remove_quietly(file);
}

fs::path PictureLibrary::image_file(const std::string& id) const {
  if (!is_library_id(id)) fail("Invalid {}", kind_.noun);
  return folder_ / (id + ".png");
}

Value PictureLibrary::reimport(Value entry, std::string_view png) const {
  // Without its file the entry is not shown, so the user could not even remove it.
  const fs::path file = image_file(fnv64_hex(png));
  if (!platform::is_file(file)) write_atomic(file, png);
  entry["existed"] = true;
  return entry;
}

std::string PictureLibrary::clean_name(std::string_view name) const {
  // Control characters go before trimming, so a name made of nothing but them and spaces ends up
  // empty and gets the default.
  const std::string cleaned = trim(without_controls(name));
  return std::string(cleaned.empty() ? kind_.default_name : first_chars(cleaned, MAX_NAME_CHARS));
}

std::string PictureLibrary::read_chosen_file(const fs::path& path) const {
  if (lower_extension(path) != "png") fail("Choose a PNG file");
  if (platform::file_status(path).size > kind_.max_bytes)
    fail("The {} file is too large", kind_.noun);
  return read_file(path);
}

void PictureLibrary::fail_as_missing() const {
  fail("This {} is not in your library any more", kind_.noun);
}

std::optional<PictureLibrary::Entries> PictureLibrary::parse_index(std::string_view bytes) const {
  Value index;
  // A parse failure leaves the index without a list, so it ends as no result. An empty list is a
  // valid index, and the caller can tell the two apart.
  attempt([&] { index = json::parse_record_json<Value>(bytes); });
  const Value& list = json::member(index, kind_.plural);
  if (!list.is_array()) return std::nullopt;
  return json::elements(list);
}

PictureLibrary::Entries PictureLibrary::read_leniently() const {
  std::string bytes;
  attempt([&] { bytes = read_file(index_file()); });
  // Damage reads as empty here and the file is left alone; only a Change sets it aside.
  return parse_index(bytes).value_or(Entries());
}

std::string decode_base64_payload(std::string_view text) {
  constexpr std::string_view MARK = ";base64,";
  // A data URL such as "data:image/png;base64,AAAA" is cut to "AAAA"; text without the mark is
  // taken as the payload itself.
  if (const size_t at = text.find(MARK); at != std::string_view::npos)
    text.remove_prefix(at + MARK.size());
  auto bytes = base64_decode(trim(text));
  if (!bytes) fail("The image data is damaged");
  return std::move(*bytes);
}

}  // namespace orvel
