/*
 * Builds the table through which the page manages game servers: their versions and settings, their
 * process and console, and the content installed in them. Most entries bind a command name
 * straight to a function of the servers library. The small wrappers here cover the cases where a
 * call needs something more first: a fixed time limit, a conversion of its values or a check of a
 * folder name.
 */
#include <set>

#include "commands/commands.h"
#include "platform/network.h"
#include "platform/system.h"
#include "servers/configuration.h"
#include "servers/content.h"
#include "servers/content_install.h"
#include "servers/content_lookup.h"
#include "servers/control.h"
#include "servers/lifecycle.h"
#include "servers/run.h"
#include "servers/software.h"
#include "servers/store.h"
#include "servers/versions.h"

namespace orvel {
namespace {

using namespace servers;

// The limit of 60 seconds is set here, so the page sends only the id.
void server_stop(ServerState& state, const std::string& id) {
  stop_server(state, id, std::chrono::seconds(60));
}

void server_set_properties(ServerState& state, const std::string& id,
                           const std::map<std::string, std::string>& values) {
  // The map becomes a list of pairs, in key order and with each key once, and goes over in a
  // single call, so that all the changes are merged into the file together.
  write_server_properties(state, id, {values.begin(), values.end()});
}

void server_open_folder(ServerState& state, const std::string& id,
                        const std::optional<std::string>& sub) {
  // A name must equal one of these entries as a whole, so "../other" or an absolute path fails
  // before it is joined to the data folder.
  static const std::set<std::string> KNOWN{"logs", "mods", "plugins", "world"};
  fs::path folder = server_data_dir(state.root, id);
  // A missing or empty name opens the data folder itself.
  if (sub && !sub->empty()) {
    if (!KNOWN.contains(*sub)) fail("Unknown folder");
    folder /= *sub;
  }
  // A folder such as "logs" may not exist yet, and it has to before it can be opened. One that
  // exists is left as it is.
  fs::create_directories(folder);
  platform::open_path(folder);
}

}  // namespace

CommandTable server_commands() {
  CommandTable commands(error_text);  // These errors are worded in full where they arise.
  commands.add_sync("server_software", software_catalogue);
  commands.add_sync("server_local_ip", platform::local_address);
  // The names in braces are the call's arguments, in the order of the handler's parameters after
  // the state. Whoever reorders the parameters must reorder the names too.
  commands.add_async("server_versions", list_server_versions, {"software"});

  commands.add_async("server_list", list_servers);
  commands.add_async("server_get", get_server, {"id"});
  commands.add_async("server_create", create_server, {"name", "software", "mcVersion", "memoryMb"});
  commands.add_async("server_change_version", change_server_version, {"id", "mcVersion"});
  commands.add_async("server_update", update_server,
                     {"id", "name", "memoryMb", "javaPath", "extraArgs"});
  commands.add_async("server_delete", delete_server, {"id"});

  commands.add_async("server_start", start_server, {"id"});
  commands.add_async("server_stop", server_stop, {"id"});
  commands.add_async("server_kill", kill_server, {"id"});
  commands.add_async("server_command", send_server_command, {"id", "line"});
  commands.add_async("server_console", read_server_console, {"id"});

  commands.add_async("server_eula", write_server_eula, {"id", "accept"});
  commands.add_async("server_properties", read_server_properties, {"id"});
  commands.add_async("server_set_properties", server_set_properties, {"id", "values"});
  commands.add_async("server_open_folder", server_open_folder, {"id", "sub"});

  commands.add_async("server_content_search", search_server_content,
                     {"id", "query", "offset", "anyVersion"});
  commands.add_async("server_content_list", list_server_content, {"id"});
  commands.add_async("server_content_install", install_server_content,
                     {"id", "projectId", "anyVersion"});
  commands.add_async("server_content_remove", remove_server_content, {"id", "file"});
  commands.add_async("server_content_updates", check_server_content_updates, {"id"});
  return commands;
}

}  // namespace orvel
