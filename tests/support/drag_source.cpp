// A small window from which the addresses in the arguments can be dragged, as from a file manager.
#include <gtk/gtk.h>

#include "shell/gobject.h"

int main(int /*count*/, char** arguments) {
  gtk_init(nullptr, nullptr);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Files");
  gtk_window_set_default_size(GTK_WINDOW(window), 100, 100);
  gtk_window_move(GTK_WINDOW(window), 0, 0);
  gtk_drag_source_set(window, GDK_BUTTON1_MASK, nullptr, 0, GDK_ACTION_COPY);
  gtk_drag_source_add_uri_targets(window);
  orvel::on_signal(window, "drag-data-get", [arguments](GdkDragContext*, GtkSelectionData* data) {
    gtk_selection_data_set_uris(data, arguments + 1);
  });
  gtk_widget_show(window);
  gtk_main();
}
