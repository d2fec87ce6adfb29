#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/task_pool.h"
#include "bridge/command_table.h"

namespace orvel {

/// Routes calls to their commands. The window and the headless driver speak the same messages:
///
///     call    {"id": 1, "cmd": "get_instance", "args": {"id": "survival"}}
///     reply   {"id": 1, "ok": {...}}   or   {"id": 1, "error": "text"}
///     event   {"event": "status", "payload": {...}}
class Dispatcher {
 public:
  /// Takes the reply; it may be called on any thread.
  using Answer = std::function<void(std::string)>;

  Dispatcher(CommandTable commands, const ManagedStates& states, TaskPool& tasks)
      : commands_(std::move(commands)), states_(states), tasks_(tasks) {}

  /// Answers exactly once, however wrong the call is. A call without a readable id gets id null.
  void dispatch_command(std::string_view call, const Answer& answer) const;

 private:
  CommandTable commands_;
  const ManagedStates& states_;
  TaskPool& tasks_;
};

/// `payload` is JSON text.
std::string event_message(std::string_view name, std::string_view payload);

}  // namespace orvel
