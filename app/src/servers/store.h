#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "servers/records.h"
#include "servers/state.h"

// A server's folder, `servers/<id>`, and its two records. Whatever takes an id fails with "Unknown
// server" unless that is 1 to 40 ASCII letters or digits.
namespace orvel::servers {

fs::path server_dir(const fs::path& root, const std::string& id);
/// The working folder of the server's process.
fs::path server_data_dir(const fs::path& root, const std::string& id);
fs::path server_jar_path(const fs::path& root, const std::string& id);

std::string new_server_id();

/// The record's `id` is always its folder's name, so a copied folder is a server of its own.
Meta load_server_meta(const fs::path& root, const std::string& id);
/// Every record that can be read, oldest first.
std::vector<Meta> load_all_server_metas(const fs::path& root);
/// For a new server. A record that exists changes through `update_server_meta`.
void save_server_meta(const fs::path& root, const Meta& meta);
/// Locks, reads, changes and writes the record. Nothing is written when `change` throws.
Meta update_server_meta(ServerState& state, const std::string& id,
                        const std::function<void(Meta&)>& change);

/// Empty when the list is missing or damaged.
std::vector<Content> read_server_content(const fs::path& root, const std::string& id);
/// A damaged list is set aside, not overwritten. The caller holds `server_content_lock`.
void write_server_content(const fs::path& root, const std::string& id,
                          const std::vector<Content>& entries);

/// Whether the text may name a plugin or mod file.
bool is_content_jar_name(std::string_view name);

}  // namespace orvel::servers
