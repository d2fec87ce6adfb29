/*
 * Follows the desktop's dark or light preference through the settings portal on the session bus.
 * The steps are asynchronous: follow_desktop_color_scheme asks for a proxy, on_portal_found
 * subscribes to changes and requests the current value, and both the answer and later changes end
 * in apply_scheme. If a step fails, the chain stops quietly and GTK's setting stays as it is.
 */
#include "shell/color_scheme.h"

#include <gtk/gtk.h>

#include <string_view>

#include "shell/gobject.h"

namespace orvel {
namespace {

constexpr const char* GROUP = "org.freedesktop.appearance";
constexpr const char* KEY = "color-scheme";
constexpr const char* PREFER_DARK = "gtk-application-prefer-dark-theme";

enum Scheme : guint32 { dark = 1, light = 2 };

/// The portal wraps the number in one or two variants.
void apply_scheme(GVariant* value) {
  // Unwraps one layer per call until the number itself is reached, so the depth does not matter.
  if (g_variant_is_of_type(value, G_VARIANT_TYPE_VARIANT)) {
    g_autoptr(GVariant) inner = g_variant_get_variant(value);
    apply_scheme(inner);
    return;
  }
  if (!g_variant_is_of_type(value, G_VARIANT_TYPE_UINT32)) return;
  GtkSettings* settings = gtk_settings_get_default();
  const guint32 scheme = g_variant_get_uint32(value);
  if (scheme == dark || scheme == light) {
    // 1 sets TRUE and 2 sets FALSE. Any other number, such as 0, drops the override below, and the
    // notification makes listeners read the setting again.
    g_object_set(settings, PREFER_DARK, gboolean{scheme == dark}, nullptr);
  } else {
    gtk_settings_reset_property(settings, PREFER_DARK);
    g_object_notify(G_OBJECT(settings), PREFER_DARK);
  }
}

void on_scheme_read(GObject* portal, GAsyncResult* result, gpointer /*unused*/) {
  g_autoptr(GVariant) answer = g_dbus_proxy_call_finish(G_DBUS_PROXY(portal), result, nullptr);
  if (answer == nullptr || !g_variant_is_of_type(answer, G_VARIANT_TYPE("(v)"))) return;
  g_autoptr(GVariant) value = g_variant_get_child_value(answer, 0);
  apply_scheme(value);
}

void on_setting_changed(GVariant* change) {
  // g_variant_get requires a matching type, so other shapes are turned away first.
  if (!g_variant_is_of_type(change, G_VARIANT_TYPE("(ssv)"))) return;
  const char* group = nullptr;
  const char* key = nullptr;
  g_autoptr(GVariant) value = nullptr;
  // The "&s" texts are borrowed from the change and must not be freed; the variant is a reference
  // of its own, released by g_autoptr.
  g_variant_get(change, "(&s&sv)", &group, &key, &value);
  if (std::string_view(group) == GROUP && std::string_view(key) == KEY) apply_scheme(value);
}

void on_portal_found(GObject* /*source*/, GAsyncResult* result, gpointer /*unused*/) {
  GDBusProxy* portal = g_dbus_proxy_new_for_bus_finish(result, nullptr);
  if (portal == nullptr) return;
  // The settings object now owns the proxy, which must stay alive for its signal to arrive.
  g_object_set_data_full(G_OBJECT(gtk_settings_get_default()), "portal", portal, g_object_unref);
  // Subscribing before the read leaves no gap in which a change could be missed.
  on_signal(portal, "g-signal::SettingChanged",
            [](const char* /*sender*/, const char* /*signal*/, GVariant* change) {
              on_setting_changed(change);
            });
  g_dbus_proxy_call(portal, "Read", g_variant_new("(ss)", GROUP, KEY), G_DBUS_CALL_FLAGS_NONE, -1,
                    nullptr, on_scheme_read, nullptr);
}

}  // namespace

void follow_desktop_color_scheme() {
  g_dbus_proxy_new_for_bus(G_BUS_TYPE_SESSION, G_DBUS_PROXY_FLAGS_DO_NOT_LOAD_PROPERTIES, nullptr,
                           "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                           "org.freedesktop.portal.Settings", nullptr, on_portal_found, nullptr);
}

}  // namespace orvel
