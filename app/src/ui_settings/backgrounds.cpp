/*
 * Keeps the background pictures as files in one folder under the settings directory. An import
 * names its copy by a hash of the bytes, so the same file imported twice is stored once.
 * `get_background` checks a name before it becomes part of a path, while `write_background` leaves
 * that to its caller.
 */
#include "ui_settings/backgrounds.h"

#include "base/encoding.h"
#include "base/text.h"
#include "io/files.h"
#include "io/image_types.h"
#include "io/lenient.h"
#include "io/path_names.h"
#include "ui_settings/json_file.h"

namespace orvel {
namespace {

// 25 * 1024 * 1024 bytes, or 25 MiB.
constexpr uint64_t MAX_IMAGE_BYTES = 26'214'400;

fs::path backgrounds_dir(const UiState& ui) { return ui.config_dir / "backgrounds"; }

bool is_valid_file_name(std::string_view name) {
  // The leading dot is refused because `..` consists of permitted characters; the slash is not
  // among those listed.
  return name.size() <= 80 && !name.starts_with('.') && is_ascii_word(name, "-._");
}

}  // namespace

std::string import_background_file(const UiState& ui, const fs::path& path) {
  const std::string extension = lower_extension(path);
  // `lower_extension` gives `png` without its dot, and `image_type_of` is otherwise given whole
  // file names, hence the dot.
  if (!image_type_of("." + extension)) fail("Choose a PNG, JPG, WebP or GIF image");
  const std::string bytes = read_json_file(path, MAX_IMAGE_BYTES);
  std::string name = fmt::format("bg-{}.{}", fnv64_hex(bytes), extension);
  write_background(ui, name, bytes);
  return name;
}

std::string get_background(const UiState& ui, const std::string& name) {
  if (!is_valid_file_name(name)) fail("Invalid file name");
  const auto type = image_type_of(name);
  if (!type) fail("Unknown image type");
  return to_data_url(type->mime, read_json_file(backgrounds_dir(ui) / name, MAX_IMAGE_BYTES));
}

void prune_background_files(const UiState& ui, const std::string& keep) {
  for (const auto& name : try_list_folder(backgrounds_dir(ui))) {
    const fs::path path = backgrounds_dir(ui) / name;
    // `keep` is UTF-8 text, so the name from the disk is converted before comparing. Subfolders
    // stay.
    if (lossy_utf8(name) != keep && !platform::is_folder(path)) remove_quietly(path);
  }
}

bool is_valid_background(const std::string& name, std::string_view bytes) {
  // Keep these tests in step with `get_background`, or a restored picture could be stored and then
  // refused.
  return is_valid_file_name(name) && bytes.size() <= MAX_IMAGE_BYTES && image_type_of(name);
}

void write_background(const UiState& ui, const std::string& name, std::string_view bytes) {
  write_atomic(backgrounds_dir(ui) / name, bytes);
}

}  // namespace orvel
