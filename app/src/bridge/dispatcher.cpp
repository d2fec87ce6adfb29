/*
 * Turns the text of a call into one reply. The id is parsed first, then the command is looked up
 * and run, at once or on the task pool, and its result or failure is wrapped as JSON text.
 */
#include "bridge/dispatcher.h"

#include "json/value.h"

namespace orvel {
namespace {

/// Read apart from the arguments, so that a call whose arguments do not read is still answered.
struct CallId {
  std::optional<uint64_t> id;

  static constexpr auto json_form = json::object("Call", json::optional("id", &CallId::id));
};

struct Call {
  std::string command;
  // May be left out of the call, for commands without arguments.
  json::Value arguments;

  static constexpr auto json_form = json::object("Call", json::required("cmd", &Call::command),
                                                 json::defaulted("args", &Call::arguments));
};

// `value` is inserted as it stands, so it must already be JSON: id 1, "ok" and `null` give
// `{"id":1,"ok":null}`.
std::string reply(const CallId& call, std::string_view outcome, std::string_view value) {
  return fmt::format(R"({{"id":{},"{}":{}}})", json::to_compact(call.id), outcome, value);
}

// Catches here because an async command runs after the `try` of `dispatch_command` has been left.
std::string answer_invoke(const CallId& id, const Command& command, const Invocation& invocation) {
  try {
    return reply(id, "ok", command.run(invocation));
  } catch (const std::exception& error) {
    return reply(id, "error", json::to_compact(command.word_error(error)));
  }
}

}  // namespace

void Dispatcher::dispatch_command(std::string_view call, const Answer& answer) const {
  CallId id;
  try {
    id = json::parse_record_json<CallId>(call);
    auto parsed = json::parse_record_json<Call>(call);
    const Command* command = commands_.find(parsed.command);
    if (command == nullptr) fail("command {} not found", parsed.command);

    // Owns the parsed call and a copy of `answer`, since the caller's may be gone when a worker
    // runs this. `command` points into `commands_`, so the dispatcher must outlive the task.
    auto task = [this, id, command, parsed = std::move(parsed), answer] {
      answer(answer_invoke(id, *command, {parsed.command, parsed.arguments, states_}));
    };
    command->is_async ? tasks_.spawn(std::move(task)) : task();
  } catch (const std::exception& error) {
    answer(reply(id, "error", json::to_compact(error_text(error))));
  }
}

std::string event_message(std::string_view name, std::string_view payload) {
  return fmt::format(R"({{"event":{},"payload":{}}})", json::to_compact(name), payload);
}

}  // namespace orvel
