/*
 * Builds the shared states, registers them for the command handlers to draw on, and on exit stops
 * the hosted servers before the task pool.
 */
#include "backend/backend.h"

#include "config.h"
#include "instances/paths.h"
#include "platform/system.h"
#include "servers/control.h"

namespace orvel {

// Members initialise in the header's order, so `tasks_` and `state_` must stay declared before
// `servers_`, which takes the pool and `state_.http_client`.
Backend::Backend(Frontend& frontend, CommandTable commands)
    : state_{.data_dir = default_data_dir(), .http_client = build_http_client()},
      ui_{.config_dir = platform::user_config_dir() / config::IDENTIFIER},
      servers_{.root = platform::user_data_dir() / config::IDENTIFIER,
               .http_client = state_.http_client,
               .frontend = frontend,
               .tasks = tasks_},
      dispatcher_(std::move(commands), states_, tasks_) {
  states_.manage(frontend);
  states_.manage(tasks_);
  states_.manage(state_);
  states_.manage(ui_);
  states_.manage(servers_);
}

void Backend::shut_down() {
  servers::stop_all_servers(servers_, std::chrono::seconds(30));
  tasks_.shut_down();
}

}  // namespace orvel
