// Stands in for a desktop's notification service and settings portal on the session bus. It prints
// "ready", then each notification as a line of JSON. It prefers dark until its "Prefer" is called.
#include <gio/gio.h>

#include <iostream>
#include <map>

#include "json/json.h"

namespace {

constexpr const char* NOTIFICATIONS = "org.freedesktop.Notifications";
constexpr const char* SETTINGS = "org.freedesktop.portal.Settings";
constexpr const char* PORTAL_PATH = "/org/freedesktop/portal/desktop";
// GDBus checks incoming calls against these signatures before on_call runs, so answer can unpack
// arguments without testing their types. The value that answer returns must match the "out"
// arguments here as well.
constexpr const char* INTERFACES = R"(<node>
  <interface name="org.freedesktop.Notifications">
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="Notify">
      <arg type="s"/><arg type="u"/><arg type="s"/><arg type="s"/><arg type="s"/><arg type="as"/>
      <arg type="a{sv}"/><arg type="i"/><arg type="u" direction="out"/>
    </method>
  </interface>
  <interface name="org.freedesktop.portal.Settings">
    <method name="Read"><arg type="s"/><arg type="s"/><arg type="v" direction="out"/></method>
    <method name="Prefer"><arg type="u"/></method>
  </interface>
</node>)";

guint32 color_scheme = 1;

// Returns the reply as a tuple, or null where the method has no result. Whatever is not named in
// the first three tests is taken to be Notify, so a method added to the XML needs a branch above
// the lambda.
GVariant* answer(GDBusConnection* bus, std::string_view method, GVariant* arguments) {
  if (method == "GetCapabilities") return g_variant_new_parsed("(['body', 'body-markup'],)");
  // The two pairs of angle brackets make a variant within a variant: Read's declared result is a
  // variant, and the number sits one layer deeper.
  if (method == "Read") return g_variant_new_parsed("(<<%u>>,)", color_scheme);
  if (method == "Prefer") {
    // The number is stored before the signal goes out, so a Read made in response to the signal
    // already gets the new one.
    g_variant_get(arguments, "(u)", &color_scheme);
    GVariant* change =
        g_variant_new_parsed("('org.freedesktop.appearance', 'color-scheme', <%u>)", color_scheme);
    // With no destination the signal is broadcast, and it reaches every connection that subscribed
    // to it. The call also takes over the floating reference in change.
    g_dbus_connection_emit_signal(bus, nullptr, PORTAL_PATH, SETTINGS, "SettingChanged", change,
                                  nullptr);
    return nullptr;
  }
  // The "&s" format lends a pointer into arguments instead of copying, so the text must be copied
  // while arguments lives, as the map does.
  const auto text = [&](gsize index) {
    const char* value = nullptr;
    g_variant_get_child(arguments, index, "&s", &value);
    return value;
  };
  // Counted from 0, Notify's arguments 3 and 4 are the summary and the body.
  const std::map<std::string, std::string> shown{{"title", text(3)}, {"body", text(4)}};
  std::cout << orvel::json::to_compact(shown) << std::endl;
  return g_variant_new("(u)", 1);
}

void on_call(GDBusConnection* bus, const char*, const char*, const char*, const char* method,
             GVariant* arguments, GDBusMethodInvocation* call, gpointer) {
  g_dbus_method_invocation_return_value(call, answer(bus, method, arguments));
}

}  // namespace

int main() {
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(INTERFACES, nullptr);
  const GDBusInterfaceVTable table{.method_call = on_call};
  // The object is registered before the name is requested, so whoever sees the name on the bus
  // also finds the object behind it.
  const auto serve = [&](const char* name, const char* path, const char* interface) {
    g_dbus_connection_register_object(bus, path, g_dbus_node_info_lookup_interface(node, interface),
                                      &table, nullptr, nullptr, nullptr);
    g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/", "org.freedesktop.DBus",
                                "RequestName", g_variant_new("(su)", name, 0), nullptr,
                                G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
  };
  serve(NOTIFICATIONS, "/org/freedesktop/Notifications", NOTIFICATIONS);
  serve("org.freedesktop.portal.Desktop", PORTAL_PATH, SETTINGS);
  // Both services have been set up with synchronous calls by now, and the flush lets a waiting
  // test go on at once. Calls that come in before the loop runs wait in the queue.
  std::cout << "ready" << std::endl;
  g_main_loop_run(g_main_loop_new(nullptr, FALSE));
}
