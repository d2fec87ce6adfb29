/*
 * Sends a desktop notification over the D-Bus session bus with blocking calls. Before each one it
 * asks the service for its capabilities, because they decide whether the body goes out escaped or
 * as it is. A stop request cancels the call in progress.
 */
#include "shell/notifications.h"

#include <gio/gio.h>

#include "base/stop.h"
#include "config.h"
#include "shell/gobject.h"

namespace orvel {
namespace {

/// Takes `arguments` over; the caller owns the answer.
GVariant* call_notification_service(const char* method, GVariant* arguments,
                                    const char* answer_type) {
  constexpr const char* SERVICE = "org.freedesktop.Notifications";
  // A new variant has a floating reference. Sinking it makes this function the owner, so the
  // arguments are also freed when connecting fails before the call.
  g_autoptr(GVariant) held = g_variant_ref_sink(arguments);
  g_autoptr(GCancellable) cancel = g_cancellable_new();
  // Declared after `cancel`, so it is unregistered before that object is released. If a stop was
  // already requested, it runs at once.
  const std::stop_callback on_stop(current_stop_token(), [&] { g_cancellable_cancel(cancel); });
  g_autoptr(GError) error = nullptr;
  g_autoptr(GDBusConnection) bus = g_bus_get_sync(G_BUS_TYPE_SESSION, cancel, &error);
  throw_if_failed(error);
  GVariant* answer = g_dbus_connection_call_sync(bus, SERVICE, "/org/freedesktop/Notifications",
                                                 SERVICE, method, held, G_VARIANT_TYPE(answer_type),
                                                 G_DBUS_CALL_FLAGS_NONE, -1, cancel, &error);
  // Comes before the error check because cancelling sets an error too, and a shutdown should
  // surface here as `Stopped`.
  throw_if_stopped();
  throw_if_failed(error);
  return answer;
}

bool desktop_reads_markup() {
  g_autoptr(GVariant) answer =
      call_notification_service("GetCapabilities", g_variant_new("()"), "(as)");
  g_auto(GStrv) capabilities = nullptr;
  g_variant_get(answer, "(^as)", &capabilities);
  return g_strv_contains(capabilities, "body-markup");
}

}  // namespace

void send_notification(const std::string& title, const std::string& body) {
  g_autofree char* escaped = g_markup_escape_text(body.c_str(), -1);
  // For the body `R&B`, a desktop that reads markup needs the ampersand as an entity; another
  // would show that entity literally, so it gets the plain text.
  const char* shown_body = desktop_reads_markup() ? escaped : body.c_str();
  const std::string name(config::PRODUCT_NAME);
  const std::string id(config::IDENTIFIER);
  // Sender, notification to replace, icon, title, body, actions, hints, time limit.
  GVariant* arguments =
      g_variant_new_parsed("(%s, @u 0, %s, %s, %s, @as [], {'desktop-entry': <%s>}, -1)",
                           name.c_str(), id.c_str(), title.c_str(), shown_body, id.c_str());
  g_variant_unref(call_notification_service("Notify", arguments, "(u)"));
}

}  // namespace orvel
