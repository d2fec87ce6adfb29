#pragma once

#include "bridge/frontend.h"
#include "bridge/states.h"
#include "game/command_line.h"

namespace orvel {

/// One game from its preparation to its end. The instance must be in `running_instances`; it is
/// taken out before the one "status" event that ends the start, "exited" or "error". If the
/// launcher closes first, the game runs on.
void launch_task(AppState& state, UiState& ui, Frontend& frontend, LaunchRequest request);

/// Kills the instance's game, if it runs. One that is still being prepared is left alone.
void stop_game(AppState& state, const std::string& id);

}  // namespace orvel
