/*
 * Runs all transfers on one thread with a libcurl multi handle. Other threads only queue orders
 * and wake it, so `active_` belongs to this thread alone and needs no lock. Each round obeys the
 * orders, moves data, ends finished and stalled transfers, then sleeps.
 */
#include "net/network_thread.h"

#include <climits>

namespace orvel {
namespace {

// A stall is noticed at most about this much late: a limit of 60 s ends a transfer by roughly
// 60.25 s.
constexpr int STALL_CHECK_MS = 250;
constexpr long IDLE_CONNECTIONS = 32;

CURLM* new_multi_handle() {
  // A static local, so libcurl's global setup runs once even when several clients are built at the
  // same time.
  static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  CURLM* multi = initialised == CURLE_OK ? curl_multi_init() : nullptr;
  if (multi == nullptr) fail("the HTTP client could not be set up");
  curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, IDLE_CONNECTIONS);
  return multi;
}

}  // namespace

// `thread_` is the last member: it starts when the others are ready, and is stopped and joined
// before they are destroyed.
NetworkThread::NetworkThread(Duration stall_limit)
    : stall_limit_(stall_limit),
      multi_(new_multi_handle(), curl_multi_cleanup),
      thread_([this](const std::stop_token& stop) { run(stop); }) {}

// The order is queued before the wakeup, so the round that follows finds it. A wakeup sent before
// the poll begins makes that poll return at once.
void NetworkThread::post(Order order, std::shared_ptr<Transfer> transfer) {
  orders_.lock()->emplace_back(order, std::move(transfer));
  curl_multi_wakeup(multi_.get());
}

void NetworkThread::run(const std::stop_token& stop) {
  // Without this, a stop request during an idle poll would go unnoticed and the destructor would
  // wait in its join.
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi_.get()); });
  while (!stop.stop_requested()) {
    // Takes the whole queue at once, so the lock is not held while orders are obeyed.
    const Orders orders = std::exchange(*orders_.lock(), {});
    for (const auto& [order, transfer] : orders) obey(order, transfer);
    int running = 0;
    curl_multi_perform(multi_.get(), &running);
    collect_finished();
    end_stalled();
    curl_multi_poll(multi_.get(), nullptr, 0, active_.empty() ? INT_MAX : STALL_CHECK_MS, nullptr);
  }
  while (!active_.empty()) remove(active_.begin()->first);
}

void NetworkThread::obey(Order order, const std::shared_ptr<Transfer>& transfer) {
  CURL* handle = transfer->handle();
  if (order == Order::start) {
    active_.emplace(handle, transfer);
    if (curl_multi_add_handle(multi_.get(), handle) != CURLM_OK)
      remove(handle)->finish(CURLE_FAILED_INIT);
  } else if (active_.contains(handle)) {
    // A transfer may finish before an order for it is read; it is then no longer active and the
    // order is dropped.
    if (order == Order::resume) transfer->resume();
    if (order == Order::abandon) remove(handle);
  }
}

void NetworkThread::collect_finished() {
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
    const CURLcode result = message->data.result;  // The message goes with its handle.
    remove(message->easy_handle)->finish(result);
  }
}

void NetworkThread::end_stalled() {
  for (auto next = active_.begin(); next != active_.end();) {
    // Steps on before `remove` erases the entry, which would invalidate an iterator still pointing
    // at it.
    const auto& [handle, transfer] = *next++;
    if (transfer->idle_time() >= stall_limit_) remove(handle)->finish_stalled();
  }
}

// The handle must be in `active_`, since an empty node has no mapped value.
std::shared_ptr<Transfer> NetworkThread::remove(CURL* handle) {
  curl_multi_remove_handle(multi_.get(), handle);
  return std::move(active_.extract(handle).mapped());
}

}  // namespace orvel
