#pragma once

#include <curl/curl.h>

#include <array>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "net/http.h"

namespace orvel {

/// One exchange, shared by the thread that asked for it and the network thread that drives it.
class Transfer {
 public:
  Transfer(Request request, const HttpOptions& options);

  const std::string& url() const { return request_.url; }

  // The asking thread's side. The waits throw the transfer's failure, or `Stopped`.

  struct Head {
    int status = 0;
    std::optional<uint64_t> content_length;
  };
  Head wait_for_head();

  struct Piece {
    std::string bytes;  ///< empty at the end of the body
    bool was_paused;    ///< the network thread has to `resume` the transfer
  };
  Piece wait_for_piece();

  bool is_finished();

  // The network thread's side.

  CURL* handle() const { return handle_.get(); }
  void resume();
  /// How long no byte has moved, not counting the time in which the reader was behind.
  Duration idle_time();
  void finish(CURLcode result);
  void finish_stalled();

 private:
  static size_t on_header(char* bytes, size_t size, size_t count, void* self);
  static size_t on_body(char* bytes, size_t size, size_t count, void* self);
  static int on_progress(void* self, curl_off_t to_receive, curl_off_t received, curl_off_t to_send,
                         curl_off_t sent);
  void add_header(const std::string& name, const std::string& value);
  void read_header_line(std::string_view line);
  void finish_with(std::optional<TransportError::Cause> failure);

  Request request_;
  std::array<char, CURL_ERROR_SIZE> error_detail_{};
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, void (*)(CURL*)> handle_{curl_easy_init(), curl_easy_cleanup};

  // Only the network thread touches these.
  Head arriving_;
  bool has_location_ = false;
  curl_off_t bytes_moved_ = 0;
  Clock::time_point last_activity_ = Clock::now();

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::optional<Head> head_;
  std::string unread_;
  bool paused_ = false;
  bool finished_ = false;
  std::optional<TransportError::Cause> failure_;
};

}  // namespace orvel
