/*
 * Builds the undecorated main window around the given content. The content lies in an overlay,
 * with invisible grips above it that take the place of the missing border for resizing. Moving
 * works differently: the frame remembers the latest press on the content, and start_dragging uses
 * it when the page asks for a drag. The window manager carries out both kinds of drag.
 */
#include "shell/frame.h"

#include <array>
#include <utility>

#include "config.h"
#include "shell/embedded_files.h"
#include "shell/gobject.h"

namespace orvel {
namespace {

constexpr int WIDTH = 980;
constexpr int HEIGHT = 640;
constexpr int MIN_WIDTH = 640;
constexpr int MIN_HEIGHT = 460;
constexpr int EDGE_SIZE = 4;
constexpr int CORNER_SIZE = 10;

// FILL stretches the grip along a side, while START or END pins it to one. A grip with FILL in
// neither direction is a corner.
struct Grip {
  GdkWindowEdge edge;
  const char* cursor;
  GtkAlign horizontal;
  GtkAlign vertical;
};

/// The corners come last, to lie on top.
constexpr std::array<Grip, 8> GRIPS{{
    {GDK_WINDOW_EDGE_NORTH, "n-resize", GTK_ALIGN_FILL, GTK_ALIGN_START},
    {GDK_WINDOW_EDGE_SOUTH, "s-resize", GTK_ALIGN_FILL, GTK_ALIGN_END},
    {GDK_WINDOW_EDGE_WEST, "w-resize", GTK_ALIGN_START, GTK_ALIGN_FILL},
    {GDK_WINDOW_EDGE_EAST, "e-resize", GTK_ALIGN_END, GTK_ALIGN_FILL},
    {GDK_WINDOW_EDGE_NORTH_WEST, "nw-resize", GTK_ALIGN_START, GTK_ALIGN_START},
    {GDK_WINDOW_EDGE_NORTH_EAST, "ne-resize", GTK_ALIGN_END, GTK_ALIGN_START},
    {GDK_WINDOW_EDGE_SOUTH_WEST, "sw-resize", GTK_ALIGN_START, GTK_ALIGN_END},
    {GDK_WINDOW_EDGE_SOUTH_EAST, "se-resize", GTK_ALIGN_END, GTK_ALIGN_END},
}};

/// An invisible strip over the content that resizes the window.
GtkWidget* create_grip(GtkWindow* window, const Grip& grip) {
  GtkWidget* box = gtk_event_box_new();
  gtk_event_box_set_visible_window(GTK_EVENT_BOX(box), FALSE);
  const bool is_corner = grip.horizontal != GTK_ALIGN_FILL && grip.vertical != GTK_ALIGN_FILL;
  const int size = is_corner ? CORNER_SIZE : EDGE_SIZE;
  gtk_widget_set_size_request(box, size, size);
  // In a right-to-left language GTK would swap START and END, and the west grip would land on the
  // east side.
  gtk_widget_set_direction(box, GTK_TEXT_DIR_LTR);
  gtk_widget_set_halign(box, grip.horizontal);
  gtk_widget_set_valign(box, grip.vertical);

  // The cursor is set on a GDK window, which is there only once the box is realized.
  on_signal(box, "realize", [box, grip] {
    g_autoptr(GdkCursor) cursor =
        gdk_cursor_new_from_name(gtk_widget_get_display(box), grip.cursor);
    gdk_window_set_cursor(gtk_widget_get_window(box), cursor);
  });
  on_signal(box, "button-press-event", [window, grip](GdkEventButton* press) {
    // GTK reports a double click as a further event of another type, which must not start a second
    // resize.
    if (press->type != GDK_BUTTON_PRESS || press->button != GDK_BUTTON_PRIMARY) return false;
    gtk_window_begin_resize_drag(window, grip.edge, GDK_BUTTON_PRIMARY,
                                 static_cast<int>(press->x_root), static_cast<int>(press->y_root),
                                 press->time);
    return true;
  });
  // A maximized window has no edges to pull, so the grips go away and the content gets the clicks
  // there.
  on_signal(window, "notify::is-maximized",
            [window, box] { gtk_widget_set_visible(box, !gtk_window_is_maximized(window)); });
  return box;
}

/// A window that is simply undecorated has no shadow. One that decorates itself, with a title bar
/// that is never shown and no border, gets one wherever the desktop can draw it.
void keep_only_shadow(GtkWindow* window) {
  // GTK wants the title bar set before the window is realized.
  gtk_window_set_titlebar(window, gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0));
  gtk_widget_set_name(GTK_WIDGET(window), "launcher");
  // The selectors rely on the widget name set above. GTK uses the class "solid-csd" where it
  // cannot draw a shadow, and there the frame is removed altogether.
  constexpr const char* STYLE =
      "#launcher, #launcher > decoration { border-radius: 0 }"
      "#launcher.solid-csd > decoration { margin: 0; padding: 0; border: 0; box-shadow: none }";
  g_autoptr(GtkCssProvider) style = gtk_css_provider_new();
  gtk_css_provider_load_from_data(style, STYLE, -1, nullptr);
  gtk_style_context_add_provider_for_screen(gtk_window_get_screen(window),
                                            GTK_STYLE_PROVIDER(style),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

/// A size that cannot be read is left out.
void set_icon(GtkWindow* window) {
  GList* pictures = nullptr;
  for (const auto& [path, compressed] : icon_files().compressed) {
    // The stream reads from this text without copying it, so the text must outlive the stream. The
    // path comes from the same map, so there is a value.
    const std::string png = icon_files().read(path).value();
    g_autoptr(GInputStream) stream =
        g_memory_input_stream_new_from_data(png.data(), std::ssize(png), nullptr);
    if (GdkPixbuf* picture = gdk_pixbuf_new_from_stream(stream, nullptr, nullptr))
      pictures = g_list_append(pictures, picture);
  }
  gtk_window_set_icon_list(window, pictures);
  // The window holds its own references to the pictures, so the list and the references made here
  // are released.
  g_list_free_full(pictures, g_object_unref);
}

}  // namespace

Frame::Frame(GtkWidget* content) : window_(GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL))) {
  gtk_window_set_title(window_, std::string(config::PRODUCT_NAME).c_str());
  keep_only_shadow(window_);
  gtk_window_set_default_size(window_, WIDTH, HEIGHT);
  set_icon(window_);

  GtkWidget* overlay = gtk_overlay_new();
  // The smallest size is requested by the overlay, and the window cannot shrink below what its
  // child requests.
  gtk_widget_set_size_request(overlay, MIN_WIDTH, MIN_HEIGHT);
  gtk_container_add(GTK_CONTAINER(overlay), content);
  for (const Grip& grip : GRIPS)
    gtk_overlay_add_overlay(GTK_OVERLAY(overlay), create_grip(window_, grip));
  gtk_container_add(GTK_CONTAINER(window_), overlay);
  // Shows the overlay and what is in it, not the window. Showing everything from the window down
  // would reveal the empty title bar as well.
  gtk_widget_show_all(overlay);
  gtk_widget_grab_focus(content);

  // The page asks for a drag some time after the press, which is where the drag must start.
  on_signal(content, "button-press-event", [this](GdkEventButton* press) {
    // Copied, because the event is gone once the handler returns. Returning false lets the content
    // handle the press too.
    press_ = *press;
    return false;
  });
  on_signal(content, "button-release-event", [this] {
    // After a release, a late request for a drag finds no press and does nothing.
    press_.reset();
    return false;
  });
}

Frame::~Frame() { gtk_widget_destroy(GTK_WIDGET(window_)); }

void Frame::hide() {
  // Naming the position keeps the window manager from choosing a new one later.
  int x = 0;
  // Read before hiding, while the window still has a position on the screen.
  int y = 0;
  gtk_window_get_position(window_, &x, &y);
  gtk_widget_hide(GTK_WIDGET(window_));
  gtk_window_move(window_, x, y);
}

void Frame::bring_back() {
  gtk_window_deiconify(window_);
  // Also shows the window again if it was hidden, not only if it was minimized.
  gtk_window_present(window_);
}

void Frame::toggle_maximize() {
  gtk_window_is_maximized(window_) ? gtk_window_unmaximize(window_) : gtk_window_maximize(window_);
}

void Frame::start_dragging() {
  // Taking the press out lets it start one drag at most. The window manager takes over the
  // pointer, so the release may never reach the content to clear it.
  const auto press = std::exchange(press_, std::nullopt);
  if (!press) return;
  gtk_window_begin_move_drag(window_, GDK_BUTTON_PRIMARY, static_cast<int>(press->x_root),
                             static_cast<int>(press->y_root), press->time);
}

}  // namespace orvel
