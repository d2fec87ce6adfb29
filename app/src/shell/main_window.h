#pragma once

#include <webkit2/webkit2.h>

#include "bridge/frontend.h"
#include "shell/frame.h"
#include "shell/page_channel.h"

namespace orvel {

/// The launcher's one window with the page in it. Apart from the operations of `Frontend` and
/// `request_close`, it belongs to the main thread.
class MainWindow final : public Frontend {
 public:
  MainWindow();

  Frame& frame() { return frame_; }
  PageChannel& channel() { return channel_; }

  /// Shows the page, and returns when the window has closed.
  void run();

  /// Every way of closing comes here: the page gets a moment to save, then the window closes.
  void request_close();
  /// The page has saved.
  void finish_closing();

  void set_zoom(double factor);

  void minimize_window() override;
  void hide_window() override;
  void restore_window() override;

 private:
  void send_event(std::string_view name, std::string payload) override;
  void recover_from_crash();

  WebKitWebView* view_;
  PageChannel channel_;
  Frame frame_;
  bool closing_ = false;
  int crashes_ = 0;
};

}  // namespace orvel
