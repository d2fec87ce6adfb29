#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/locks.h"
#include "instances/instance.h"
#include "instances/paths.h"

// The instances on disk. An instance's id is the name of its folder, whatever its record says.
namespace orvel {

/// In characters. It binds a rename, a copy and an import; a new instance may have any name.
constexpr size_t MAX_INSTANCE_NAME_LENGTH = 40;

Instance load_instance(const fs::path& data_dir, const std::string& id);

/// Every instance that reads, sorted by name without regard to case.
std::vector<Instance> load_all_instances(const fs::path& data_dir);

/// Locks, reads, changes and writes a record, and gives the result: the only way to change one.
/// `change` must not wait; if it throws, nothing is written.
Instance update_instance(const fs::path& data_dir, const std::string& id,
                         const std::function<void(Instance&)>& change);

/// Puts files into the folder of an instance that is being made, and may change its record.
using InstanceFiller = std::function<void(Instance&)>;

/// Creates an instance with the default memory, under an id made from its name. The record is
/// written after `fill`, so nothing lists, plays or changes half an instance. A failure leaves
/// none.
Instance add_instance(const fs::path& data_dir, const std::string& name,
                      const std::string& mc_version, Loader loader,
                      const InstanceFiller& fill = {});

/// Copies an instance with all its files, but without its played time, as "<name> (copy)". What
/// links lead to is copied too, so that the two share no world. A failure leaves no copy.
Instance copy_instance(const fs::path& data_dir, const std::string& id);

/// Makes `remove_instance_dir` wait while the guard lives. It is for a long write into the folder,
/// which would otherwise bring a part of it back.
NamedLocks::Guard keep_instance_dir(const std::string& id);

void remove_instance_dir(const fs::path& data_dir, const std::string& id);

}  // namespace orvel
