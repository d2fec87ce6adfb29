/*
 * Queues closures on GLib's default main loop and turns a reported GError into a C++ exception.
 */
#include "shell/gobject.h"

#include "base/error.h"

namespace orvel {

void on_main_thread(std::function<void()> action, Duration delay) {
  using Action = std::function<void()>;
  // The closure goes to the heap because it outlives this call; GLib's destroy callback frees it.
  g_timeout_add_full(
      G_PRIORITY_DEFAULT, static_cast<guint>(delay.count()),
      [](gpointer held) noexcept -> gboolean {
        (*static_cast<Action*>(held))();
        return G_SOURCE_REMOVE;
      },
      new Action(std::move(action)), [](gpointer held) { delete static_cast<Action*>(held); });
}

void throw_if_failed(const GError* error) {
  if (error != nullptr) throw Error(error->message);
}

}  // namespace orvel
