/*
 * Runs one HTTP exchange through a curl easy handle and passes the answer to a thread that waits
 * for it. The constructor turns the request into curl options. After that, curl's callbacks build
 * the head in `arriving_`, publish it as `head_` and gather body bytes in `unread_`, while
 * `wait_for_head` and `wait_for_piece` sleep on `changed_` until there is something to take or the
 * transfer has finished. A full `unread_` pauses the transfer, which goes on only after the reader
 * has taken the piece and `resume` is called.
 */
#include "net/transfer.h"

#include "base/stop.h"
#include "base/text.h"

namespace orvel {
namespace {

/// A reader that is this far behind pauses its transfer.
constexpr size_t UNREAD_LIMIT = size_t{512} * 1024;
// curl follows ten and fails the transfer at the eleventh; no head was kept by then, so
// `wait_for_head` throws.
constexpr long MAX_REDIRECTS = 10;

// curl leaves the detail empty for some failures; its general text for the code then stands in.
TransportError::Cause cause_of(CURLcode result, const char* detail) {
  const std::string text = *detail != '\0' ? detail : curl_easy_strerror(result);
  const bool is_dns = result == CURLE_COULDNT_RESOLVE_HOST || result == CURLE_COULDNT_RESOLVE_PROXY;
  return {is_dns ? "dns error: " + text : text, result == CURLE_OPERATION_TIMEDOUT};
}

// The explicit length is needed because the literal begins with a NUL and would otherwise count as
// empty.
bool has_control_byte(std::string_view text) {
  return text.find_first_of(std::string_view("\0\r\n", 3)) != std::string_view::npos;
}

}  // namespace

Transfer::Transfer(Request request, const HttpOptions& options) : request_(std::move(request)) {
  if (!handle_) throw std::bad_alloc();
  if (has_control_byte(url())) throw TransportError::sending(url(), {"the address is not valid"});
  const auto set = [&](CURLoption option, auto value) {
    curl_easy_setopt(handle(), option, value);
  };

  // Some services list addresses with plain spaces in them.
  set(CURLOPT_URL, replace_all(url(), " ", "%20").c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_USERAGENT, options.user_agent.c_str());
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
  set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connect_limit.count()));
  set(CURLOPT_TIMEOUT_MS,
      static_cast<long>(request_.time_limit.value_or(Duration::zero()).count()));
  // With PIPEWAIT a transfer waits for a connection that is being set up and may share it, instead
  // of opening its own.
  if (request_.allow_http2) {
    set(CURLOPT_PIPEWAIT, 1L);
  } else {
    set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  }
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_QUICK_EXIT, 1L);  // Giving up a transfer does not wait for its name lookup.
  set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  set(CURLOPT_CAPATH, nullptr);  // With the bundle alone, curl reads the authorities only once.
  if (options.authorities) set(CURLOPT_CAINFO, options.authorities->c_str());

  // A get never sends its body, a remove sends one only if it has one, and post and put send an
  // empty one if need be. curl does not copy POSTFIELDS, so the bytes have to stay in `request_`
  // until the transfer is over.
  if (request_.method != Method::get && (request_.body || request_.method != Method::remove)) {
    const Body& body = request_.body ? *request_.body : request_.body.emplace();
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.bytes.size()));
    set(CURLOPT_POSTFIELDS, body.bytes.data());
    add_header("Content-Type", body.content_type);
    // Keeps curl from holding back a large body until the server answers "100 Continue".
    add_header("Expect", "");
  }
  // This changes only the method word; POSTFIELDS above is what makes curl send a body.
  if (request_.method == Method::put) set(CURLOPT_CUSTOMREQUEST, "PUT");
  if (request_.method == Method::remove) set(CURLOPT_CUSTOMREQUEST, "DELETE");
  for (const auto& [name, value] : request_.headers) add_header(name, value);
  set(CURLOPT_HTTPHEADER, headers_.get());

  set(CURLOPT_ERRORBUFFER, error_detail_.data());
  set(CURLOPT_HEADERFUNCTION, on_header);
  set(CURLOPT_HEADERDATA, this);
  set(CURLOPT_WRITEFUNCTION, on_body);
  set(CURLOPT_WRITEDATA, this);
  set(CURLOPT_NOPROGRESS, 0L);
  set(CURLOPT_XFERINFOFUNCTION, on_progress);
  set(CURLOPT_XFERINFODATA, this);
}

/// An empty value keeps curl from sending its own header of that name.
void Transfer::add_header(const std::string& name, const std::string& value) {
  if (has_control_byte(value)) fail("the value of the {} header is not valid", name);
  curl_slist* list = curl_slist_append(headers_.get(), fmt::format("{}: {}", name, value).c_str());
  if (list == nullptr) throw std::bad_alloc();
  // Appending to a list returns the same first node, so ownership is taken once. A second reset
  // would free the list in use.
  if (!headers_) headers_.reset(list);
}

Transfer::Head Transfer::wait_for_head() {
  std::unique_lock lock(mutex_);
  wait_until(changed_, lock, [&] { return head_ || finished_; });
  // A head that has arrived is returned even if the transfer failed since; `wait_for_piece` then
  // reports that failure.
  if (head_) return *head_;
  throw TransportError::sending(
      url(), failure_.value_or(TransportError::Cause{"the answer is incomplete"}));
}

Transfer::Piece Transfer::wait_for_piece() {
  throw_if_stopped();
  std::unique_lock lock(mutex_);
  wait_until(changed_, lock, [&] { return !unread_.empty() || finished_; });
  // A failure comes before bytes still unread, so an empty piece means that the body ended without
  // one.
  if (failure_) throw TransportError::reading(*failure_);
  return {std::exchange(unread_, {}), std::exchange(paused_, false)};
}

bool Transfer::is_finished() {
  const std::lock_guard lock(mutex_);
  return finished_;
}

// curl may call `on_body` from within the unpausing call, and that locks `mutex_`, so the caller
// must not hold it.
void Transfer::resume() {
  last_activity_ = Clock::now();
  curl_easy_pause(handle(), CURLPAUSE_CONT);
}

Duration Transfer::idle_time() {
  const std::lock_guard lock(mutex_);
  // While the reader is behind, each call moves the start of the idle time to now.
  if (paused_) last_activity_ = Clock::now();
  return std::chrono::duration_cast<Duration>(Clock::now() - last_activity_);
}

void Transfer::finish(CURLcode result) {
  finish_with(result == CURLE_OK ? std::nullopt
                                 : std::optional(cause_of(result, error_detail_.data())));
}

void Transfer::finish_stalled() { finish_with(TransportError::Cause{"operation timed out", true}); }

void Transfer::finish_with(std::optional<TransportError::Cause> failure) {
  const std::lock_guard lock(mutex_);
  failure_ = std::move(failure);
  finished_ = true;
  changed_.notify_one();
}

size_t Transfer::on_header(char* bytes, size_t /*size*/, size_t count, void* self) {
  // Any return value other than `count` makes curl abort the transfer.
  return attempt([&] { static_cast<Transfer*>(self)->read_header_line({bytes, count}); }) ? count
                                                                                          : 0;
}

/// Lines of every answer come here, those of redirects and interim answers too.
void Transfer::read_header_line(std::string_view line) {
  last_activity_ = Clock::now();
  const size_t colon = line.find(':');
  const std::string name = ascii_lower(line.substr(0, colon));
  // A status line begins a new answer, so the length and location of a redirect before it must not
  // carry over.
  if (line.starts_with("HTTP/")) {
    arriving_ = {};
    has_location_ = false;
  } else if (name == "content-length") {
    arriving_.content_length = parse_unsigned<uint64_t>(trim(line.substr(colon + 1)));
  } else if (name == "location") {
    has_location_ = !trim(line.substr(colon + 1)).empty();
    const char* scheme = nullptr;
    curl_easy_getinfo(handle(), CURLINFO_SCHEME, &scheme);
    // Once an https answer names a location, curl may follow it only to https. This has to be set
    // here, before curl acts on the redirect.
    if (scheme != nullptr && equals_ignore_ascii_case(scheme, "https")) {
      curl_easy_setopt(handle(), CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }
  } else if (trim(line).empty()) {
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    // Interim answers and redirects that curl will follow are not the head. A 302 with a location
    // is passed over; a 304 without one is kept.
    if (status < 200 || (status / 100 == 3 && has_location_)) return;
    arriving_.status = static_cast<int>(status);
    const std::lock_guard lock(mutex_);
    head_ = arriving_;
    changed_.notify_one();
  }
}

size_t Transfer::on_body(char* bytes, size_t /*size*/, size_t count, void* self) {
  auto& transfer = *static_cast<Transfer*>(self);
  const std::lock_guard lock(transfer.mutex_);
  // The test comes before the append, so the limit can be passed by one delivery: 524,287 unread
  // bytes still accept 16,384 more. curl keeps the refused bytes and delivers them again after
  // `resume`.
  if (transfer.unread_.size() >= UNREAD_LIMIT) {
    transfer.paused_ = true;
    return CURL_WRITEFUNC_PAUSE;
  }
  transfer.changed_.notify_one();
  return attempt([&] { transfer.unread_.append(bytes, count); }) ? count : 0;
}

int Transfer::on_progress(void* self, curl_off_t /*to_receive*/, curl_off_t received,
                          curl_off_t /*to_send*/, curl_off_t sent) {
  auto& transfer = *static_cast<Transfer*>(self);
  // curl also calls this when nothing has moved, so only a changed total counts as activity.
  if (std::exchange(transfer.bytes_moved_, received + sent) != received + sent)
    transfer.last_activity_ = Clock::now();
  return 0;
}

}  // namespace orvel
