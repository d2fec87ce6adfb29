/*
 * Ties the web view, its message channel and the window together and runs the GTK main loop from
 * the first page load to shutdown. Closing is a handshake: the page is told, then either its
 * answer or a timeout ends the loop. The operations that other threads may call post their work to
 * the main loop instead of touching GTK themselves.
 */
#include "shell/main_window.h"

#include <algorithm>

#include "json/value.h"
#include "shell/file_drops.h"
#include "shell/gobject.h"
#include "shell/web_view.h"

namespace orvel {
namespace {

constexpr Duration TIME_TO_SAVE = std::chrono::seconds(2);
constexpr int MAX_CRASHES = 5;

}  // namespace

MainWindow::MainWindow() : view_(create_web_view()), channel_(view_), frame_(GTK_WIDGET(view_)) {
  channel_.inject("/bridge.js");
  add_undo_keys(frame_.window(), view_);
  forward_file_drops(view_, *this);
  on_signal(view_, "web-process-terminated", [this] { recover_from_crash(); });
  // Returning true stops GTK's default handler, which would destroy the window before the page
  // could save.
  on_signal(frame_.window(), "delete-event", [this] {
    request_close();
    return true;
  });
}

void MainWindow::run() {
  load_page(view_);
  gtk_widget_show(GTK_WIDGET(frame_.window()));
  gtk_main();
  // Stopping the servers can take long; the window does not stay for it.
  GList* windows = gtk_window_list_toplevels();
  for (GList* window = windows; window != nullptr; window = window->next)
    gtk_widget_hide(GTK_WIDGET(window->data));
  g_list_free(windows);
  // No main loop is left to send the hide requests, so they are flushed by hand.
  gdk_display_flush(gdk_display_get_default());
  if (crashes_ >= MAX_CRASHES) fail("the page keeps crashing");
}

void MainWindow::request_close() {
  on_main_thread([this] {
    // A repeated request neither tells the page again nor starts a second timer.
    if (std::exchange(closing_, true)) return;
    emit_event("shell:closing", json::Value::object());
    on_main_thread([this] { finish_closing(); }, TIME_TO_SAVE);
  });
}

void MainWindow::finish_closing() {
  // Without a close request this does nothing, so a page that reports a save unasked does not end
  // the loop.
  if (closing_) gtk_main_quit();
}

void MainWindow::set_zoom(double factor) {
  webkit_web_view_set_zoom_level(view_, std::clamp(factor, 0.25, 5.0));
}

void MainWindow::minimize_window() {
  on_main_thread([this] { gtk_window_iconify(frame_.window()); });
}

void MainWindow::hide_window() {
  on_main_thread([this] { frame_.hide(); });
}

void MainWindow::restore_window() {
  on_main_thread([this] { frame_.bring_back(); });
}

void MainWindow::send_event(std::string_view name, std::string payload) {
  channel_.send_event(name, payload);
}

/// Without its page the window has not even a close button.
void MainWindow::recover_from_crash() {
  // With MAX_CRASHES at 5, crashes one to four reload the page; the fifth ends the loop, and `run`
  // then fails.
  ++crashes_ < MAX_CRASHES ? load_page(view_) : gtk_main_quit();
}

}  // namespace orvel
