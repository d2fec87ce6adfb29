/*
 * Runs the user's shell lines before and after a game. Both are built the same way, but the first
 * is waited for and its failure reaches the caller, while the second is started and let go.
 */
#include "play/user_commands.h"

#include "base/error.h"

namespace orvel {
namespace {

platform::Command user_command(const std::string& line, const fs::path& game_dir,
                               const Instance& instance, const platform::Environment& variables) {
  platform::Command command = platform::shell_command(line);
  command.folder = game_dir;
  command.environment = variables;
  command.environment.insert(command.environment.end(), {{"ORVEL_INSTANCE_ID", instance.id},
                                                         {"ORVEL_INSTANCE_NAME", instance.name},
                                                         {"ORVEL_MC_VERSION", instance.mc_version},
                                                         {"ORVEL_GAME_DIR", game_dir}});
  return command;
}

}  // namespace

void run_pre_command(const fs::path& game_dir, const Instance& instance,
                     const InstanceLaunchOptions& options) {
  if (options.pre.empty()) return;
  with_context("Pre-launch command failed", [&] {
    const platform::Process shell(user_command(options.pre, game_dir, instance, options.env));
    const auto code = shell.wait().code;
    // The code is empty after a signal, so this test must come before the value is read. An exit
    // code of 3 is reported as "exit code 3", within the context given above.
    if (!code) fail("it was ended by a signal");
    if (*code != 0) fail("exit code {}", *code);
  });
}

void start_post_command(const fs::path& game_dir, const Instance& instance,
                        const InstanceLaunchOptions& options) {
  if (options.post.empty()) return;
  attempt([&] {
    // Detaching lets the shell run on after this temporary process object is gone.
    platform::Process(user_command(options.post, game_dir, instance, options.env)).detach();
  });
}

}  // namespace orvel
