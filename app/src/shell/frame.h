#pragma once

#include <gtk/gtk.h>

#include <optional>

namespace orvel {

/// The top-level window. It has no system frame, since the page draws the title bar, so it does by
/// itself what a frame would: moving and resizing. Main thread only.
class Frame {
 public:
  /// Takes `content` over. The window is not shown yet.
  explicit Frame(GtkWidget* content);
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
  ~Frame();

  GtkWindow* window() const { return window_; }

  void hide();
  /// Unminimises, shows and focuses.
  void bring_back();
  void toggle_maximize();
  /// Has the window follow the pointer, if the button that was pressed on the content is still
  /// down.
  void start_dragging();

 private:
  GtkWindow* window_;
  std::optional<GdkEventButton> press_;
};

}  // namespace orvel
