/*
 * Runs the backend over the standard streams. Each input line is one call for the command table;
 * replies and events share one guarded output pipe. The loop ends with the input or with a request
 * to terminate, and the backend is then shut down.
 */
#include "headless/driver.h"

#include "backend/backend.h"
#include "base/stop.h"
#include "platform/program.h"

namespace orvel {
namespace {

class LineFrontend final : public Frontend {
 public:
  explicit LineFrontend(platform::Pipe output) : output_(std::move(output)) {}

  /// A reader that has gone is no failure of the command that speaks.
  void send(std::string message) {
    const StopScope shielded;
    // The line end joins the message before the pipe is locked, so one write carries the whole
    // line and messages from several threads do not mix.
    message += '\n';
    attempt([&] { output_.lock()->write(message); });
  }

 private:
  void send_event(std::string_view name, std::string payload) override {
    send(event_message(name, payload));
  }

  Guarded<platform::Pipe> output_;
};

std::optional<std::string> next_call(platform::Pipe& input, const std::stop_token& terminated) {
  try {
    const StopScope scope(terminated);
    // Catches a request that arrived between two reads. It ends in the same empty result as the
    // end of the input.
    throw_if_stopped();
    return input.read_line();
  } catch (const Stopped&) {
    return std::nullopt;
  }
}

}  // namespace

int run_headless(CommandTable commands) try {
  auto streams = platform::claim_standard_streams();
  std::stop_source terminated;
  const platform::TerminationWatcher watcher([&] { terminated.request_stop(); });
  // The frontend is declared before the backend that refers to it, and so outlives it.
  LineFrontend frontend(std::move(streams.output));
  Backend backend(frontend, std::move(commands));
  while (const auto call = next_call(streams.input, terminated.get_token())) {
    backend.dispatch_command(*call, [&](std::string reply) { frontend.send(std::move(reply)); });
  }
  backend.shut_down();
  return 0;
} catch (const std::exception& error) {
  log_failure("orvel", error);
  return 1;
}

}  // namespace orvel
