/*
 * Creates, changes and deletes whole servers: folder, jar, record and properties. Installing and
 * deleting run under a claim on the server, which a `ScopeExit` gives back on every way out, so
 * that a failure does not leave it marked as busy. What the user enters passes through the
 * `check_` functions, which return the accepted value or throw.
 */
#include "servers/lifecycle.h"

#include <algorithm>
#include <set>

#include "base/scope_exit.h"
#include "base/stop.h"
#include "base/text.h"
#include "io/files.h"
#include "platform/network.h"
#include "servers/configuration.h"
#include "servers/jar.h"
#include "servers/properties.h"
#include "servers/software.h"
#include "servers/store.h"
#include "servers/versions.h"

namespace orvel::servers {
namespace {

constexpr size_t MAX_NAME_CHARS = 40;
constexpr uint16_t PORTS_TRIED = 100;

std::string check_server_name(const std::string& text) {
  std::string name = trim(text);
  if (name.empty()) fail("Enter a name for the server");
  // The limit counts characters, not bytes, so a name in a non-Latin script may be just as long.
  if (char_count(name) > MAX_NAME_CHARS || std::ranges::any_of(characters(name), is_control)) {
    fail("The name is too long or contains invalid characters");
  }
  return name;
}

std::string check_release(const std::string& version) {
  if (!is_release_version(version)) fail("Choose a Minecraft version");
  return version;
}

uint32_t check_server_memory(uint32_t memory_mb) {
  if (memory_mb < 512 || memory_mb > 65536) fail("The memory must be between 512 MB and 64 GB");
  return memory_mb;
}

// Each word must be an option by itself: "-Xmx2G -Dkey=value" passes, whereas "-cp lib.jar" fails
// at "lib.jar". `-jar` is refused because Java would take the word after it as the program to run.
std::string check_java_options(const std::string& text) {
  for (const std::string& option : split_white_space(text)) {
    if (!option.starts_with('-') || option == "-jar") {
      fail("\"{}\" is not a valid Java option (they start with -)", option);
    }
  }
  return trim(text);
}

// Both tests are needed: `taken` knows the ports of servers that are stopped, and the system knows
// those used by other programs. If all 100 candidates are in use, the default is given rather than
// an error.
uint16_t pick_free_port(ServerState& state) {
  std::set<uint16_t> taken;
  for (const ServerView& server : list_servers(state)) taken.insert(server.port);
  for (uint16_t port = DEFAULT_PORT; port < DEFAULT_PORT + PORTS_TRIED; ++port) {
    if (!taken.contains(port) && platform::is_port_free(port)) return port;
  }
  return DEFAULT_PORT;
}

void store_new_server(ServerState& state, const Meta& meta) {
  // Held from the choice of the port until it is written down; otherwise two servers created at
  // the same time could get the same one.
  const auto ports = state.port_lock.lock();
  save_server_meta(state.root, meta);
  write_server_properties(state, meta.id,
                          {{"server-port", std::to_string(pick_free_port(state))},
                           {"motd", meta.name + " - hosted with Orvel"}});
}

/// The record is read again for the change, since the user may have edited it meanwhile.
void store_installed_version(ServerState& state, const Meta& installed) {
  const StopScope shielded;  // The jar has been swapped already.
  update_server_meta(state, installed.id, [&](Meta& meta) {
    meta.mc_version = installed.mc_version;
    meta.build = installed.build;
    meta.java_major = installed.java_major;
  });
}

}  // namespace

ServerView create_server(ServerState& state, const std::string& name, const std::string& software,
                         const std::string& mc_version, uint32_t memory_mb) {
  // The checks run while the record is being built, before the claim and the first file, so
  // refused input leaves nothing to clean up.
  Meta meta{.id = new_server_id(),
            .name = check_server_name(name),
            .software = software_by_id(software).id,
            .mc_version = check_release(mc_version),
            .memory_mb = check_server_memory(memory_mb),
            .created = unix_now()};
  claim_server(state, meta.id, Status::installing);
  {
    const ScopeExit release([&] { release_server(state, meta.id); });
    // Destroyed before `release`, as it is declared after it: the folder is removed while the
    // server is still claimed. It is dismissed only when the jar, the record and the properties
    // are all in place.
    ScopeExit undo([&] { remove_tree_quietly(server_dir(state.root, meta.id)); });
    install_server_jar(state, meta);
    store_new_server(state, meta);
    undo.dismiss();
  }
  // Comes after the block, so that the claim is gone by the time the status is sent and the view
  // is built.
  emit_server_status(state, meta.id);
  return get_server(state, meta.id);
}

ServerView change_server_version(ServerState& state, const std::string& id,
                                 const std::string& mc_version) {
  Meta meta = load_server_meta(state.root, id);
  // Changes only this copy. The stored record keeps the old version until the new jar is in place.
  meta.mc_version = check_release(mc_version);
  claim_server(state, id, Status::installing);
  {
    const ScopeExit release([&] {
      release_server(state, id);
      emit_server_status(state, id);
    });
    install_server_jar(state, meta);
    store_installed_version(state, meta);
  }
  return get_server(state, id);
}

// An absent value leaves its field alone, whereas an empty `java_path` or `extra_args` is a value
// and replaces what was there.
ServerView update_server(ServerState& state, const std::string& id,
                         const std::optional<std::string>& name, std::optional<uint32_t> memory_mb,
                         const std::optional<std::string>& java_path,
                         const std::optional<std::string>& extra_args) {
  const Meta saved = update_server_meta(state, id, [&](Meta& meta) {
    if (name) meta.name = check_server_name(*name);
    if (memory_mb) meta.memory_mb = check_server_memory(*memory_mb);
    if (java_path) meta.java_path = trim(*java_path);
    if (extra_args) meta.extra_args = check_java_options(*extra_args);
  });
  return build_server_view(state, saved);
}

void delete_server(ServerState& state, const std::string& id) {
  // The result is not needed: the call makes an unknown server fail before anything is reserved.
  load_server_meta(state.root, id);
  // `reserve_server` answers with the status it found. `release` is set up only after this test,
  // so a refused deletion does not give back a claim that belongs to someone else.
  if (reserve_server(state, id, Status::stopping) != Status::stopped) fail("Stop the server first");
  const ScopeExit release([&] { release_server(state, id); });
  // Whoever still writes into the folder would bring it back.
  const auto content = state.server_content_lock.lock();
  const auto files = state.file_locks.lock(id);
  fs::remove_all(server_dir(state.root, id));
  clear_server_console(state, id);
}

}  // namespace orvel::servers
