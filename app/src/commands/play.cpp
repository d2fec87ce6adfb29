/*
 * Starts and stops games and reports play sessions. play marks the instance, prepares the request
 * and hands it to a pool task, so it returns without waiting for the launch.
 */
#include "accounts/client_id.h"
#include "base/scope_exit.h"
#include "base/task_pool.h"
#include "commands/commands.h"
#include "instances/store.h"
#include "json/value.h"
#include "play/launch_task.h"
#include "ui_settings/play_sessions.h"

namespace orvel {
namespace {

void play(AppState& state, UiState& ui, Frontend& frontend, TaskPool& tasks, const std::string& id,
          const std::optional<std::string>& world) {
  if (!state.running_instances.insert(id)) fail("This instance is already running");
  // Clears the mark if a step below throws; otherwise each later attempt would be refused as
  // already running.
  ScopeExit refuse([&] { state.running_instances.erase(id); });

  LaunchRequest request{.instance = load_instance(state.data_dir, id), .world = world};
  // The result is dropped: the call makes a missing world fail here, before the task starts.
  if (world) find_world_folder(state.data_dir, id, *world);
  request.identity =
      prepare_launch_account(state.data_dir, state.http_client, find_client_id(state.data_dir));

  // The states and the frontend are captured by reference and must outlive the task, while the
  // request is moved in because it is local.
  tasks.spawn([&state, &ui, &frontend, request = std::move(request)] {
    launch_task(state, ui, frontend, request);
  });
  // Dismissed only after the spawn has succeeded, since the mark must then outlast this call.
  refuse.dismiss();
}

}  // namespace

CommandTable play_commands() {
  CommandTable commands;
  commands.add_async("play", play, {"id", "world"});
  commands.add_async("stop", stop_game, {"id"});
  commands.add_sync("get_sessions", get_sessions);
  return commands;
}

}  // namespace orvel
