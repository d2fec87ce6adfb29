#include "backend/backend.h"

#include "config.h"
#include "instances/paths.h"
#include "platform/system.h"

namespace orvel {

Backend::Backend(Frontend& frontend, CommandTable commands)
    : state_{.data_dir = default_data_dir(), .http_client = build_http_client()},
      ui_{.config_dir = platform::user_config_dir() / config::IDENTIFIER},
      dispatcher_(std::move(commands), states_, tasks_) {
  states_.manage(frontend);
  states_.manage(tasks_);
  states_.manage(state_);
  states_.manage(ui_);
}

void Backend::shut_down() { tasks_.shut_down(); }

}  // namespace orvel
