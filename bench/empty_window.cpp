// The least that a WebKitGTK program does: a window of the launcher's size with an empty page, in a
// sandboxed web process. The launcher's start is measured against it.
#include <webkit2/webkit2.h>

int main() {
  gtk_init(nullptr, nullptr);
  webkit_web_context_set_sandbox_enabled(webkit_web_context_get_default(), TRUE);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 980, 640);
  GtkWidget* view = webkit_web_view_new();
  gtk_container_add(GTK_CONTAINER(window), view);
  webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), "<!doctype html><p>Empty", nullptr);
  gtk_widget_show_all(window);
  gtk_main();
}
