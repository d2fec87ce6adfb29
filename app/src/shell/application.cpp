/*
 * Runs the program from start to exit code. GTK starts first, then the window and the backend work
 * until the window closes, and only after both are destroyed may the updater start the installed
 * program. Calls from the page go through the window's channel to the backend, which answers
 * through the same channel.
 */
#include "shell/application.h"

#include "backend/backend.h"
#include "commands/commands.h"
#include "config.h"
#include "platform/program.h"
#include "shell/color_scheme.h"
#include "shell/main_window.h"
#include "shell/shell_commands.h"
#include "updater/updater.h"

namespace orvel {
namespace {

void start_toolkit() {
  // By this name the desktop finds the launcher's entry and icon.
  const std::string id(config::IDENTIFIER);
  // The names are set before GTK opens the display, so the window created later already carries
  // them.
  g_set_prgname(id.c_str());
  gdk_set_program_class(id.c_str());
  g_set_application_name(std::string(config::PRODUCT_NAME).c_str());
  if (!gtk_init_check(nullptr, nullptr))
    throw Error("error while building Orvel", "cannot open the display");
}

void run_window(Updater& updater) {
  MainWindow window;
  // Only now: this starts GLib's bus thread, which can deadlock with WebKit while both register
  // their types.
  follow_desktop_color_scheme();
  // Declared after the window and so destroyed before it, since its callback refers to the window.
  const platform::TerminationWatcher watcher([&] { window.request_close(); });

  CommandTable commands = all_commands();
  commands.add_all(shell_commands());
  if (updater.is_configured()) {
    commands.add_all(updater_commands());
    window.channel().inject("/bridge_updater.js");
  }
  // The table is moved away here, so commands must be added before this line.
  Backend backend(window, std::move(commands));
  backend.manage(window);
  backend.manage(updater);
  window.channel().on_call([&](std::string_view call) {
    backend.dispatch_command(
        call, [&](std::string reply) { window.channel().send_reply(std::move(reply)); });
  });
  window.run();
  backend.shut_down();
}

}  // namespace

int run_app(const UpdateSource& updates) try {
  start_toolkit();
  Updater updater(updates, platform::program_path());
  run_window(updater);
  updater.start_installed_program();
  return 0;
} catch (const std::exception& error) {
  log_failure("orvel", error);
  return 1;
}

}  // namespace orvel
