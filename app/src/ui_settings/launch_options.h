#pragma once

#include <cstdint>
#include <string>

#include "json/value_fwd.h"
#include "platform/process.h"

// What the page's settings document says about a game start. The readers never fail: whatever is
// missing, mistyped or beyond a limit reads as the default.
namespace orvel {

struct InstanceLaunchOptions {
  platform::Environment env;
  bool override_window = false;
  bool fullscreen = false;
  uint32_t width = 0;
  uint32_t height = 0;
  std::string pre;   ///< a shell line to run before the start; empty for none
  std::string post;  ///< likewise, after the end
};

InstanceLaunchOptions read_launch_options(const json::Value& settings, const std::string& id);

/// What the launcher's window does while a game runs.
enum class LaunchBehavior { keep, minimize, hide };

LaunchBehavior launch_behavior(const json::Value& settings);

}  // namespace orvel
