/*
 * Keeps each instance as a folder with a JSON record in it. Making one claims a folder name first,
 * then fills the folder and writes the record last, and a failure on the way removes the folder
 * again. Changes to a record go through a lock per id from read to write. Removal takes that lock
 * too, after the one that long writers into the folder hold.
 */
#include "instances/store.h"

#include "base/locks.h"
#include "base/scope_exit.h"
#include "base/sort.h"
#include "base/stop.h"
#include "base/text.h"
#include "instances/settings.h"
#include "io/files.h"
#include "io/tree.h"
#include "json/json.h"

namespace orvel {
namespace {

constexpr std::string_view INSTANCE_FILE = "instance.json";
/// Leaves room for a counter within the 255 bytes that a folder's name can have.
constexpr size_t MAX_ID_LENGTH = 240;

// Where both locks are needed, this one is taken before `record_locks`; the opposite order
// elsewhere could deadlock with a removal.
NamedLocks folder_locks;
NamedLocks record_locks;

/// False when anything has that name already.
bool create_folder_exclusively(const fs::path& folder) {
  std::error_code error;
  // An existing folder gives false without an error, another kind of file gives `file_exists`.
  // Both mean that the name is taken; other errors, such as a missing permission, would make the
  // caller's loop run on and are thrown.
  const bool created = fs::create_directory(folder, error);
  if (error && error != std::errc::file_exists) throw std::system_error(error);
  return created;
}

/// A folder name for a display name: lower-case ASCII letters and digits, with "-" between runs;
/// at most MAX_ID_LENGTH bytes, and no "-" at either end.
std::string slugify(std::string_view name) {
  std::string slug;
  // "My  Pack!" becomes "my-pack-" here: a run of other characters adds one "-", and none at the
  // start.
  for (const char c : ascii_lower(name)) {
    if (is_ascii_alnum(c)) {
      slug += c;
    } else if (!slug.empty() && slug.back() != '-') {
      slug += '-';
    }
  }
  if (slug.size() > MAX_ID_LENGTH) slug.resize(MAX_ID_LENGTH);
  // One removal is enough, since the loop never puts two "-" side by side. The cut above may also
  // have left one at the end.
  if (slug.ends_with('-')) slug.pop_back();
  // A name without ASCII letters or digits would leave no folder name at all.
  return slug.empty() ? "instance" : slug;
}

/// Takes a free id for `name` by creating its folder.
std::string claim_instance_id(const fs::path& data_dir, const std::string& name) {
  fs::create_directories(instances_dir(data_dir));
  const std::string slug = slugify(name);
  std::string id = slug;
  // Tries "my-pack", "my-pack-2", "my-pack-3" and so on. Creating the folder is both the test and
  // the claim, so two callers with the same name cannot get the same id.
  for (int counter = 2; !create_folder_exclusively(instance_dir(data_dir, id)); ++counter) {
    id = fmt::format("{}-{}", slug, counter);
  }
  return id;
}

void save_instance(const fs::path& data_dir, const Instance& instance) {
  // Creates the instance's folder as well, so `update_instance` must hold the record lock, or it
  // could bring back a folder that is just being removed.
  fs::create_directories(instance_game_dir(data_dir, instance.id));
  write_atomic(instance_dir(data_dir, instance.id) / INSTANCE_FILE, json::to_pretty(instance));
}

Instance make_instance(const fs::path& data_dir, Instance instance, const InstanceFiller& fill) {
  instance.id = claim_instance_id(data_dir, instance.name);
  // Refers to `instance.id` when it runs, not now: a filler that changed the id would make this
  // remove another folder.
  ScopeExit undo([&] { remove_instance_dir(data_dir, instance.id); });
  if (fill) fill(instance);
  // Until the record is there, `load_all_instances` skips the folder, since loading it fails.
  save_instance(data_dir, instance);
  undo.dismiss();
  return instance;
}

}  // namespace

Instance load_instance(const fs::path& data_dir, const std::string& id) {
  const fs::path file = instance_dir(data_dir, id) / INSTANCE_FILE;
  const std::string document =
      with_context(fmt::format("instance '{}' not found", id), [&] { return read_file(file); });
  auto instance = json::parse_record_json<Instance>(document);
  // The folder's name wins over the id in the record, so a folder that was copied or renamed by
  // hand still saves into itself.
  instance.id = id;
  return instance;
}

std::vector<Instance> load_all_instances(const fs::path& data_dir) {
  std::vector<Instance> instances;
  for (const std::string& id : list_folder_if_exists(instances_dir(data_dir))) {
    // A stray file, a folder whose name is no valid id and a half-made instance fail to load, and
    // are left out without hiding the rest.
    attempt([&] { instances.push_back(load_instance(data_dir, id)); });
  }
  sort_by_key(instances, [](const Instance& instance) { return to_lower(instance.name); });
  return instances;
}

Instance update_instance(const fs::path& data_dir, const std::string& id,
                         const std::function<void(Instance&)>& change) {
  const StopScope shielded;
  // The record is loaded only under the lock; a copy read earlier could undo another caller's
  // change.
  const auto lock = record_locks.lock(id);
  Instance instance = load_instance(data_dir, id);
  change(instance);
  save_instance(data_dir, instance);
  return instance;
}

Instance add_instance(const fs::path& data_dir, const std::string& name,
                      const std::string& mc_version, Loader loader, const InstanceFiller& fill) {
  const Settings settings = load_settings(data_dir);
  return make_instance(data_dir,
                       {.name = name,
                        .mc_version = mc_version,
                        .loader = loader,
                        .min_mem_mb = settings.default_min_mem_mb,
                        .max_mem_mb = settings.default_max_mem_mb},
                       fill);
}

Instance copy_instance(const fs::path& data_dir, const std::string& id) {
  Instance copy = load_instance(data_dir, id);
  // The cut applies to the name with its suffix: 38 characters and " (copy)" make 45, and the last
  // five are dropped.
  copy.name = first_chars(copy.name + " (copy)", MAX_INSTANCE_NAME_LENGTH);
  copy.played_secs = 0;
  copy.last_played.reset();
  // `make_instance` has given the copy its new id by now, while the captured `id` is still the
  // source's.
  return make_instance(data_dir, std::move(copy), [&](const Instance& made) {
    copy_tree(instance_dir(data_dir, id), instance_dir(data_dir, made.id), Links::follow,
              [](const TreeEntry& entry) { return entry.relative != INSTANCE_FILE; });
  });
}

NamedLocks::Guard keep_instance_dir(const std::string& id) { return folder_locks.lock(id); }

void remove_instance_dir(const fs::path& data_dir, const std::string& id) {
  const fs::path folder = instance_dir(data_dir, id);
  const StopScope shielded;
  // Waits for the holders of `keep_instance_dir` first, then for a running `update_instance`;
  // either could recreate part of the folder after its removal.
  const auto writers_done = folder_locks.lock(id);
  const auto lock = record_locks.lock(id);
  remove_tree(folder);
}

}  // namespace orvel
