/*
 * Gives callers a blocking interface to transfers that run on the network thread. `send` posts a
 * start order and waits for the head; the body is then pulled through `Response::read`, on which
 * the other body readers are built. A response shares ownership of the network thread, so it may
 * outlive its client.
 */
#include "net/http.h"

#include "base/stop.h"
#include "base/text.h"
#include "net/network_thread.h"
#include "net/status.h"
#include "platform/system.h"

namespace orvel {

using Order = NetworkThread::Order;

TransportError::TransportError(const std::string& message, const Cause& cause)
    : Error(message, cause.text), timed_out_(cause.timed_out) {}

TransportError TransportError::sending(const std::string& url, const Cause& cause) {
  return {fmt::format("error sending request for url ({})", url), cause};
}

TransportError TransportError::reading(const Cause& cause) {
  return {"error decoding response body", cause};
}

Response::Response(std::shared_ptr<NetworkThread> network, std::shared_ptr<Transfer> transfer)
    : network_(std::move(network)), transfer_(std::move(transfer)) {}

Response::~Response() {
  // A response that was moved from has no transfer, and a finished one needs no order.
  if (transfer_ && !transfer_->is_finished()) network_->post(Order::abandon, transfer_);
}

Response& Response::check_status() {
  // Other statuses pass, redirects included: 404 is worded as a client error, 503 as a server
  // error.
  if (status_ >= 400 && status_ <= 599) {
    fail("HTTP status {} error ({}) for url ({})", status_ < 500 ? "client" : "server",
         status_text(status_), transfer_->url());
  }
  return *this;
}

std::string Response::read() {
  auto piece = transfer_->wait_for_piece();
  // Only the network thread may touch the running transfer, so resuming is posted as an order.
  // Without it a paused body would stand still.
  if (piece.was_paused) network_->post(Order::resume, transfer_);
  return std::move(piece.bytes);
}

// No body can exceed `npos`, so there is always a value to dereference.
std::string Response::bytes() { return *bytes_within(std::string::npos); }

std::optional<std::string> Response::bytes_within(size_t limit) {
  std::string body;
  for (std::string piece = read(); !piece.empty(); piece = read()) {
    body += piece;
    // Exactly `limit` bytes still pass: with a limit of 10, pieces of 6 and 4 give a body, 6 and 5
    // give nothing.
    if (body.size() > limit) return std::nullopt;
  }
  return body;
}

std::string Response::text_or_empty() {
  std::string body;
  // `body` is assigned only when `bytes` returns, so a broken body leaves it empty, not partial.
  attempt([&] { body = bytes(); });
  return lossy_utf8(body);
}

// `options_` must be declared before `network_`, which reads the stall limit from it.
HttpClient::HttpClient(HttpOptions options)
    : options_(std::move(options)),
      network_(std::make_shared<NetworkThread>(options_.stall_limit)) {}

Response HttpClient::send(Request request) const {
  throw_if_stopped();
  // The response exists before the wait, so if no head arrives and the wait throws, its destructor
  // gives up a transfer still running.
  Response response(network_, std::make_shared<Transfer>(std::move(request), options_));
  network_->post(Order::start, response.transfer_);
  const auto head = response.transfer_->wait_for_head();
  response.status_ = head.status;
  response.content_length_ = head.content_length;
  return response;
}

Response HttpClient::get(const std::string& url) const {
  Response response = send({.url = url});
  response.check_status();
  return response;
}

HttpClient build_http_client(HttpOptions options) {
  // Replaces whatever the caller put in `authorities`.
  options.authorities = platform::environment_variable("SSL_CERT_FILE");
  return HttpClient(std::move(options));
}

}  // namespace orvel
