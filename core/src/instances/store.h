#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "instances/instance.h"
#include "instances/paths.h"

// The instances on disk. An instance's id is the name of its folder, whatever its record says.
namespace orvel {

constexpr std::string_view INSTANCE_FILE = "instance.json";
/// In characters. It binds a rename and a copy; a new instance may have any name.
constexpr size_t MAX_INSTANCE_NAME_LENGTH = 40;

Instance load_instance(const fs::path& data_dir, const std::string& id);

/// Every instance that reads, sorted by name without regard to case.
std::vector<Instance> load_all_instances(const fs::path& data_dir);

/// Locks, reads, changes and writes a record, and gives the result: the only way to change one.
/// `change` must not wait; if it throws, nothing is written.
Instance update_instance(const fs::path& data_dir, const std::string& id,
                         const std::function<void(Instance&)>& change);

/// Creates an instance with the default memory, under an id made from its name.
Instance add_instance(const fs::path& data_dir, const std::string& name,
                      const std::string& mc_version, Loader loader);

/// Copies an instance with all its files, but without its played time, as "<name> (copy)". What
/// links lead to is copied too, so that the two share no world. A failure leaves no copy.
Instance copy_instance(const fs::path& data_dir, const std::string& id);

/// Takes a free id for `name` by creating its folder. It is no instance until `save_instance`.
std::string claim_instance_id(const fs::path& data_dir, const std::string& name);

/// Writes the first record of a claimed id, and creates its game folder.
void save_instance(const fs::path& data_dir, const Instance& instance);

void remove_instance_dir(const fs::path& data_dir, const std::string& id);

/// A folder name for a display name: lower-case ASCII letters and digits, with "-" between runs.
std::string slugify(std::string_view name);

}  // namespace orvel
