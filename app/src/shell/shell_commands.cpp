/*
 * Maps the `shell:` command names to small adapters over the window, the file dialogs and the
 * notifications. Window commands are registered as synchronous, the dialogs and the notification
 * as asynchronous. The names listed with a command are those of the arguments the page passes; the
 * window is not among them.
 */
#include "shell/shell_commands.h"

#include "config.h"
#include "json/value.h"
#include "shell/file_dialogs.h"
#include "shell/main_window.h"
#include "shell/notifications.h"

namespace orvel {
namespace {

void minimize(MainWindow& window) { window.minimize_window(); }
void toggle_maximize(MainWindow& window) { window.frame().toggle_maximize(); }
void start_dragging(MainWindow& window) { window.frame().start_dragging(); }
void close_window(MainWindow& window) { window.request_close(); }
// The page's answer to `shell:closing`; it ends the wait that `close_window` began before the
// timeout does.
void ready_to_close(MainWindow& window) { window.finish_closing(); }
std::string_view version() { return config::VERSION; }

void set_zoom(MainWindow& window, const json::Value& factor) {
  // Taken as raw JSON so that a text or null gets this message. The range is left to
  // `MainWindow::set_zoom`, which turns 9 into 5.
  if (!factor.is_number()) fail("the zoom factor must be a number");
  window.set_zoom(factor.get<double>());
}

json::Value open_dialog(MainWindow& window, const DialogOptions& options) {
  const auto paths = choose_to_open(window.frame().window(), options);
  // Choosing nothing gives null, also with `multiple`, and not an empty list.
  if (paths.empty()) return nullptr;
  // The shape follows the option, not the count: with `multiple`, a single chosen file still comes
  // as a list of one.
  return options.multiple ? json::Value(paths) : json::Value(paths.front());
}

std::optional<std::string> save_dialog(MainWindow& window, const DialogOptions& options) {
  return choose_to_save(window.frame().window(), options);
}

}  // namespace

CommandTable shell_commands() {
  CommandTable commands(error_text);
  commands.add_sync("shell:minimize", minimize);
  commands.add_sync("shell:toggle_maximize", toggle_maximize);
  commands.add_sync("shell:start_dragging", start_dragging);
  commands.add_sync("shell:close", close_window);
  commands.add_sync("shell:ready_to_close", ready_to_close);
  commands.add_sync("shell:set_zoom", set_zoom, {"factor"});
  commands.add_sync("shell:version", version);
  commands.add_async("shell:open_dialog", open_dialog, {"options"});
  commands.add_async("shell:save_dialog", save_dialog, {"options"});
  commands.add_async("shell:notify", send_notification, {"title", "body"});
  return commands;
}

}  // namespace orvel
