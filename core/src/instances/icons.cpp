/*
 * Keeps an instance's picture as `icon.<extension>` in the instance's folder, so the extension
 * alone tells its type. Loading looks for the known extensions in the order of `IMAGE_TYPES` and
 * takes the first that exists. Setting writes the new icon and then removes those with other
 * extensions, since one left behind could be found first and hide it.
 */
#include "instances/icons.h"

#include <mutex>

#include "base/encoding.h"
#include "base/error.h"
#include "instances/store.h"
#include "io/files.h"
#include "io/image_types.h"

namespace orvel {
namespace {

constexpr uint64_t MAX_ICON_BYTES = uint64_t{512} * 1024;

/// Without it, two new icons of different types could each remove the other.
std::mutex replace_lock;

fs::path icon_path(const fs::path& data_dir, const std::string& id, const ImageType& type) {
  return instance_dir(data_dir, id) / fmt::format("icon.{}", type.extension);
}

std::optional<fs::path> find_instance_icon(const fs::path& data_dir, const std::string& id) {
  for (const ImageType& type : IMAGE_TYPES) {
    fs::path icon = icon_path(data_dir, id, type);
    if (platform::try_file_status(icon)) return icon;
  }
  return std::nullopt;
}

}  // namespace

std::map<std::string, std::string> load_all_icons(const fs::path& data_dir) {
  std::map<std::string, std::string> icons;
  for (const Instance& instance : load_all_instances(data_dir)) {
    const auto icon = find_instance_icon(data_dir, instance.id);
    if (!icon) continue;
    const std::string_view mime = image_type_of(icon->filename().string())->mime;
    // An icon that cannot be read is left out, and the others still load.
    attempt([&] { icons.emplace(instance.id, to_data_url(mime, read_file(*icon))); });
  }
  return icons;
}

std::string set_instance_icon(const fs::path& data_dir, const std::string& id,
                              const fs::path& picture) {
  const auto type = image_type_of(picture.filename().string());
  if (!type) fail("please pick a png, jpg, webp or gif image");
  if (platform::file_status(picture).size > MAX_ICON_BYTES)
    fail("please pick an image up to 512 KB");
  // Read before anything is written or removed, because the picture may itself be the current
  // icon.
  const std::string bytes = read_file(picture);

  const std::lock_guard lock(replace_lock);
  // Written first, so that a failed write leaves an icon of another type in place.
  replace_file(icon_path(data_dir, id, *type), bytes);
  for (const ImageType& other : IMAGE_TYPES) {
    if (other.extension != type->extension) fs::remove(icon_path(data_dir, id, other));
  }
  return to_data_url(type->mime, bytes);
}

void remove_instance_icons(const fs::path& data_dir, const std::string& id) {
  for (const ImageType& type : IMAGE_TYPES) fs::remove(icon_path(data_dir, id, type));
}

}  // namespace orvel
