#pragma once

#include <string_view>

#include "base/task_pool.h"
#include "bridge/dispatcher.h"
#include "bridge/frontend.h"
#include "bridge/states.h"
#include "servers/state.h"

namespace orvel {

/// The whole launcher without its window: the managed states, the workers and the dispatcher.
class Backend {
 public:
  /// `frontend` must outlive the backend.
  Backend(Frontend& frontend, CommandTable commands);
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;
  ~Backend() { shut_down(); }

  /// Adds a state of the user interface's own, before the first call. It must outlive the tasks.
  template <class State>
  void manage(State& state) {
    states_.manage(state);
  }

  void dispatch_command(std::string_view call, const Dispatcher::Answer& answer) const {
    dispatcher_.dispatch_command(call, answer);
  }

  /// The exit hook: stops the hosted servers, ends every wait and returns when all tasks have
  /// ended. A running game goes on.
  void shut_down();

 private:
  TaskPool tasks_;
  AppState state_;
  UiState ui_;
  servers::ServerState servers_;
  ManagedStates states_;
  Dispatcher dispatcher_;
};

}  // namespace orvel
