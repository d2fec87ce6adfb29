#pragma once

#include <string>
#include <string_view>

#include "json/json.h"

namespace orvel {

/// What the backend can do to its user interface: the window, or the headless driver. Any thread
/// may call it; calls keep their order, never fail and never wait for the main thread.
class Frontend {
 public:
  Frontend() = default;
  Frontend(const Frontend&) = delete;
  Frontend& operator=(const Frontend&) = delete;
  virtual ~Frontend() = default;

  template <class Payload>
  void emit_event(std::string_view name, const Payload& payload) {
    send_event(name, json::to_compact(payload));
  }

  virtual void minimize_window() {}
  virtual void hide_window() {}
  /// Unminimises, shows and focuses.
  virtual void restore_window() {}

 private:
  virtual void send_event(std::string_view name, std::string payload) = 0;
};

}  // namespace orvel
