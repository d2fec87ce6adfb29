#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/error.h"
#include "json/json.h"
#include "net/request.h"

namespace orvel {

class NetworkThread;
class Transfer;

/// A request that got no answer, or an answer whose body broke off.
class TransportError : public Error {
 public:
  struct Cause {
    std::string text;
    bool timed_out = false;
  };

  static TransportError sending(const std::string& url, const Cause& cause);
  static TransportError reading(const Cause& cause);

  bool timed_out() const { return timed_out_; }

 private:
  TransportError(const std::string& message, const Cause& cause);

  bool timed_out_;
};

/// An answer whose head has arrived. Destroying it gives up the rest of the body.
class Response {
 public:
  Response(Response&&) noexcept = default;
  Response& operator=(Response&&) = delete;
  ~Response();

  int status() const { return status_; }
  bool succeeded() const { return status_ / 100 == 2; }
  /// The length that the answer states for its body.
  std::optional<uint64_t> content_length() const { return content_length_; }

  /// Throws for a status from 400 to 599.
  Response& check_status();

  /// The next piece of the body; empty at its end. A body that is cut short is a `TransportError`.
  std::string read();
  /// The rest of the body.
  std::string bytes();
  /// As `bytes`, but gives up, with nothing, once there are more than `limit`.
  std::optional<std::string> bytes_within(size_t limit);
  /// The rest of the body for an error text; empty when it cannot be read.
  std::string text_or_empty();

  template <class T>
  T json() {
    const std::string body = bytes();
    return with_context("error decoding response body",
                        [&] { return json::parse_record_json<T>(body); });
  }

 private:
  friend class HttpClient;
  Response(std::shared_ptr<NetworkThread> network, std::shared_ptr<Transfer> transfer);

  std::shared_ptr<NetworkThread> network_;
  std::shared_ptr<Transfer> transfer_;
  int status_ = 0;
  std::optional<uint64_t> content_length_;
};

struct HttpOptions {
  std::string user_agent = "quandrel/Orvel/0.1.0";
  Duration connect_limit = std::chrono::seconds(8);
  Duration stall_limit =
      std::chrono::seconds(60);            ///< a transfer that moves no byte for so long fails
  std::optional<std::string> authorities;  ///< a file of certificates in place of the system's
};

/// Blocking HTTP for any number of threads. Copies share one pool of connections. Certificates are
/// always verified; redirects are followed, but never from https to http, and `Authorization`
/// stays with its host.
class HttpClient {
 public:
  explicit HttpClient(HttpOptions options);

  /// Returns once the head of the answer is there, whatever its status.
  Response send(Request request) const;

  /// A GET whose status is not from 400 to 599.
  Response get(const std::string& url) const;

  template <class T>
  T get_json(const std::string& url) const {
    return get(url).json<T>();
  }

 private:
  HttpOptions options_;
  std::shared_ptr<NetworkThread> network_;
};

/// The launcher's client. It honours `https_proxy` and `SSL_CERT_FILE`.
HttpClient build_http_client(HttpOptions options = {});

}  // namespace orvel
