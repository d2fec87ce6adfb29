#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <string>
#include <string_view>

#include "base/guarded.h"
#include "bridge/outbox.h"

namespace orvel {

/// The native end of bridge.js. Any thread may send, and none waits for the main thread.
class PageChannel {
 public:
  explicit PageChannel(WebKitWebView* view) : view_(view) {}

  /// Runs one of `bridge_scripts` before the page's own.
  void inject(std::string_view script);
  /// `handler` gets the JSON text of each call, on the main thread.
  void on_call(std::function<void(std::string_view)> handler);

  void send_reply(std::string message);
  void send_event(std::string_view name, std::string_view payload);

 private:
  struct Sending {
    Outbox outbox;
    bool under_way = false;
  };

  void start_delivery(Sending& sending);
  void deliver_batch();

  WebKitWebView* view_;
  Guarded<Sending> sending_;
};

}  // namespace orvel
