#pragma once

#include "instances/instance.h"
#include "ui_settings/launch_options.h"

// The shell lines that a user has set to run around a game. They run in the game folder, with the
// instance's variables and four that describe the instance.
namespace orvel {

/// Waits for the command, if there is one, and fails unless it succeeds.
void run_pre_command(const fs::path& game_dir, const Instance& instance,
                     const InstanceLaunchOptions& options);

/// Starts the command, if there is one. Nothing waits for it or hears of its failure.
void start_post_command(const fs::path& game_dir, const Instance& instance,
                        const InstanceLaunchOptions& options);

}  // namespace orvel
