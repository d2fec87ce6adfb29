#pragma once

#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "base/guarded.h"
#include "net/transfer.h"

namespace orvel {

/// Drives every transfer of a client over one pool of connections. It sleeps while there is none.
class NetworkThread {
 public:
  enum class Order { start, resume, abandon };

  explicit NetworkThread(Duration stall_limit);
  NetworkThread(const NetworkThread&) = delete;
  NetworkThread& operator=(const NetworkThread&) = delete;
  ~NetworkThread() = default;

  /// Any thread may call this; it does not wait.
  void post(Order order, std::shared_ptr<Transfer> transfer);

 private:
  using Orders = std::vector<std::pair<Order, std::shared_ptr<Transfer>>>;

  void run(const std::stop_token& stop);
  void obey(Order order, const std::shared_ptr<Transfer>& transfer);
  void collect_finished();
  void end_stalled();
  std::shared_ptr<Transfer> remove(CURL* handle);

  Duration stall_limit_;
  std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_;
  Guarded<Orders> orders_;
  std::map<CURL*, std::shared_ptr<Transfer>> active_;
  std::jthread thread_;
};

}  // namespace orvel
