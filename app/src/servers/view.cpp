/*
 * Joins a server's stored record with what is looked up at each call: its port, its EULA answer
 * and its current activity. get_server and list_servers only load records and leave the joining to
 * build_server_view.
 */
#include "servers/view.h"

#include "servers/configuration.h"
#include "servers/store.h"

namespace orvel::servers {

ServerView build_server_view(ServerState& state, const Meta& meta) {
  ServerView view{.id = meta.id,
                  .name = meta.name,
                  .software = meta.software,
                  .mc_version = meta.mc_version,
                  .build = meta.build,
                  .memory_mb = meta.memory_mb,
                  .java_path = meta.java_path,
                  .extra_args = meta.extra_args,
                  .java_major = meta.java_major,
                  .created = meta.created,
                  .last_started = meta.last_started,
                  .port = read_server_port(state.root, meta.id),
                  .eula = is_eula_accepted(state.root, meta.id)};
  // Status and players are taken from the result of one call, so they belong together. The list of
  // players is moved out, as the activity is not used afterwards.
  Activity activity = get_server_activity(state, meta.id);
  view.status = activity.status;
  view.players = std::move(activity.players);
  return view;
}

ServerView get_server(ServerState& state, const std::string& id) {
  return build_server_view(state, load_server_meta(state.root, id));
}

std::vector<ServerView> list_servers(ServerState& state) {
  std::vector<ServerView> views;
  for (const Meta& meta : load_all_server_metas(state.root))
    views.push_back(build_server_view(state, meta));
  return views;
}

}  // namespace orvel::servers
