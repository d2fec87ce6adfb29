/*
 * Carries one run of a server from the request to its end. `start_server` makes the quick checks,
 * claims the server as `preparing` and spawns a task; that task finds Java, starts the process,
 * publishes it as `starting` and attends to its pipes until it exits. Both ways out, a normal end
 * and an exception, log a line, release the claim and then emit the status, in that order, so that
 * the event already says `stopped`.
 */
#include "servers/run.h"

#include <algorithm>
#include <thread>

#include "base/scope_exit.h"
#include "base/stop.h"
#include "base/text.h"
#include "json/value.h"
#include "platform/network.h"
#include "servers/configuration.h"
#include "servers/console.h"
#include "servers/java_choice.h"
#include "servers/running_server.h"
#include "servers/store.h"

namespace orvel::servers {
namespace {

constexpr uint32_t MAX_INITIAL_HEAP_MB = 1024;

platform::Command server_command(const fs::path& root, const Meta& meta, const std::string& java) {
  std::vector<std::string> arguments{
      fmt::format("-Xms{}M", std::min(meta.memory_mb, MAX_INITIAL_HEAP_MB)),
      fmt::format("-Xmx{}M", meta.memory_mb), "-Dfile.encoding=UTF-8"};
  // These must stand before `-jar`, because Java hands whatever follows the jar to the server
  // program.
  std::ranges::move(split_white_space(meta.extra_args), std::back_inserter(arguments));
  arguments.insert(arguments.end(), {"-jar", "server.jar", "nogui"});
  return {.program = java,
          .arguments = std::move(arguments),
          .folder = server_data_dir(root, meta.id),
          .input = platform::Stream::pipe,
          .output = platform::Stream::pipe,
          .errors = platform::Stream::pipe};
}

/// A thread that serves one pipe. Once it is destroyed it reads what is there but waits for no
/// more, so a program that the server left behind with its pipes cannot hold up the end of the run.
template <class Work>
std::jthread serve_pipe(Work work) {
  return std::jthread([work](std::stop_token finished) {
    const StopScope scope(std::move(finished));
    // An exception that left the thread would end the whole launcher, and `feed_input` has no
    // other way to finish.
    attempt(work);
  });
}

/// Returns when the process has ended and all its output is in the console.
platform::ExitStatus attend(ServerState& state, const std::string& id, RunningServer& run) {
  const auto input = serve_pipe([&] { run.feed_input(); });
  const auto output = serve_pipe([&] { pump_server_output(state, id, run.process.output); });
  const auto errors = serve_pipe([&] { pump_server_output(state, id, run.process.errors); });
  // Declared after the threads and so destroyed before them: if the wait throws, the process is
  // killed first and the threads are joined afterwards.
  ScopeExit abandon([&] { run.process.kill(); });
  const platform::ExitStatus exit = run.process.wait();
  abandon.dismiss();
  return exit;
}

void report_end(ServerState& state, const std::string& id, const platform::ExitStatus& exit) {
  // Read before the release, after which the status would be `stopped`. A bad exit code during
  // `stopping` does not count as a crash.
  const bool crashed = get_server_status(state, id) != Status::stopping && !exit.succeeded();
  emit_launcher_log(state, id,
                    fmt::format("The server stopped (exit code {}).",
                                exit.code ? std::to_string(*exit.code) : "?"));
  release_server(state, id);
  emit_server_status(
      state, id,
      {{"code", exit.code ? json::Value(*exit.code) : json::Value()}, {"crashed", crashed}});
}

void run_server(ServerState& state, const Meta& meta) {
  const std::string java = resolve_server_java(state, meta);
  emit_launcher_log(
      state, meta.id,
      fmt::format("Starting {} {} with {}", meta.software, meta.mc_version, lossy_utf8(java)));
  throw_if_stopped();
  const auto run = with_context("Could not start Java", [&] {
    return std::make_shared<RunningServer>(server_command(state.root, meta, java));
  });
  // Replaces the claim's entry, so that others can reach the process through `run`. The lock ends
  // with this statement, before the event takes it again.
  state.maps.lock()->claimed[meta.id] = {.status = Status::starting, .run = run};
  emit_server_status(state, meta.id);
  // The process is already running, so a failure to store the time must not end the run.
  attempt([&] {
    update_server_meta(state, meta.id, [](Meta& stored) { stored.last_started = unix_now(); });
  });
  report_end(state, meta.id, attend(state, meta.id, *run));
}

void server_run_task(ServerState& state, const Meta& meta) {
  try {
    run_server(state, meta);
  } catch (const std::exception& error) {
    const std::string message = error_text(error);
    emit_launcher_log(state, meta.id, message);
    release_server(state, meta.id);
    emit_server_status(state, meta.id, {{"message", message}, {"error", true}});
  }
}

}  // namespace

void start_server(ServerState& state, const std::string& id) {
  const Meta meta = load_server_meta(state.root, id);
  if (!is_eula_accepted(state.root, id)) fail("Accept the Minecraft EULA first");
  if (!platform::is_file(server_jar_path(state.root, id))) {
    fail("server.jar is missing. Use \"Change version\" to download it again.");
  }
  if (const uint16_t port = read_server_port(state.root, id); !platform::is_port_free(port)) {
    fail("Port {} is already used by another program or server. Change the port in the settings.",
         port);
  }
  // Claimed only after the checks, so none of their failures has to release it.
  claim_server(state, id, Status::preparing);
  // Follows the claim, so a refused start leaves the console of the current run alone.
  clear_server_console(state, id);
  state.tasks.spawn([&state, meta] { server_run_task(state, meta); });
}

}  // namespace orvel::servers
