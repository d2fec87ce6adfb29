/*
 * Handles file drags over the web view and reports them to the page as events. Motion and leaving
 * are passed on directly. A drop takes two steps: "drag-drop" notes the position and requests the
 * data, and "drag-data-received" adds the paths and emits the event. The handlers keep a reference
 * to the frontend, which must outlive their use.
 */
#include "shell/file_drops.h"

#include "base/text.h"
#include "json/value.h"
#include "shell/gobject.h"

namespace orvel {
namespace {

GdkAtom uri_list() { return gdk_atom_intern_static_string("text/uri-list"); }

// A drag from within this program has a source widget; one from another program has none.
bool brings_files(GdkDragContext* drag) {
  return gtk_drag_get_source_widget(drag) == nullptr &&
         g_list_find(gdk_drag_context_list_targets(drag), uri_list()) != nullptr;
}

json::Value page_position(WebKitWebView* view, int x, int y) {
  // The page counts in its own zoomed units: x = 300 at zoom 1.5 is 200 there.
  const double zoom = webkit_web_view_get_zoom_level(view);
  return {{"x", x / zoom}, {"y", y / zoom}};
}

/// Leaves out web addresses, and names that are no text and so could not come back from the page.
std::vector<std::string> local_paths(GtkSelectionData* data) {
  std::vector<std::string> paths;
  g_auto(GStrv) uris = gtk_selection_data_get_uris(data);
  for (char** uri = uris; uri != nullptr && *uri != nullptr; ++uri) {
    g_autofree char* path = g_filename_from_uri(*uri, nullptr, nullptr);
    if (path != nullptr && is_utf8(path)) paths.emplace_back(path);
  }
  return paths;
}

}  // namespace

void forward_file_drops(WebKitWebView* view, Frontend& frontend) {
  on_signal(view, "drag-motion", [view, &frontend](GdkDragContext* drag, int x, int y, guint time) {
    if (!brings_files(drag)) return false;
    gdk_drag_status(drag, GDK_ACTION_COPY, time);
    frontend.emit_event("file-drag", page_position(view, x, y));
    return true;
  });
  // GTK also sends this just before a drop, so the page sees the drag leave before the files
  // arrive.
  on_signal(view, "drag-leave", [&frontend](GdkDragContext* drag) {
    if (brings_files(drag)) frontend.emit_event("file-drag-leave", json::Value::object());
  });

  // The files follow the drop in a signal of their own, which does not know the position.
  const auto drop = std::make_shared<json::Value>();
  on_signal(view, "drag-drop", [view, drop](GdkDragContext* drag, int x, int y, guint time) {
    if (!brings_files(drag)) return false;
    *drop = page_position(view, x, y);
    gtk_drag_get_data(GTK_WIDGET(view), drag, uri_list(), time);
    return true;
  });
  on_signal(view, "drag-data-received",
            [drop, &frontend](GdkDragContext* drag, int /*x*/, int /*y*/, GtkSelectionData* data,
                              guint /*info*/, guint time) {
              if (!brings_files(drag)) return;
              const auto paths = local_paths(data);
              (*drop)["paths"] = paths;
              if (!paths.empty()) frontend.emit_event("file-drop", *drop);
              // Ends the drag even when no path was usable, then as a failure. FALSE tells the
              // source not to delete its files.
              gtk_drag_finish(drag, !paths.empty(), FALSE, time);
            });
}

}  // namespace orvel
