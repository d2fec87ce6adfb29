#pragma once

#include <glib-object.h>

#include <functional>
#include <type_traits>

#include "base/time.h"

// GLib's signals and main loop, for lambdas.
namespace orvel {

enum class Order { before_default, after_default };

namespace detail {

template <class Handler, class Result, class... Arguments>
void connect(gpointer object, const char* signal, Handler handler, Order order,
             Result (Handler::* /*signature*/)(Arguments...) const) {
  using Returned = std::conditional_t<std::is_same_v<Result, bool>, gboolean, Result>;
  const auto call = +[](Handler* self, Arguments... arguments) noexcept -> Returned {
    return (*self)(arguments...);
  };
  const auto destroy = +[](gpointer self, GClosure*) { delete static_cast<Handler*>(self); };
  const int flags = G_CONNECT_SWAPPED | (order == Order::after_default ? G_CONNECT_AFTER : 0);
  g_signal_connect_data(
      object, signal, G_CALLBACK(call), new Handler(std::move(handler)), destroy,
      // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): they are bits
      static_cast<GConnectFlags>(flags));
}

}  // namespace detail

/// Calls `handler` for each such signal while `object` lives. It takes the signal's arguments that
/// follow the object, or the first few of them, and must not throw.
template <class Handler>
void on_signal(gpointer object, const char* signal, Handler handler,
               Order order = Order::before_default) {
  detail::connect(object, signal, std::move(handler), order, &Handler::operator());
}

/// Any thread may call it. Actions without a delay run in order; none runs once the loop has ended.
void on_main_thread(std::function<void()> action, Duration delay = {});

/// Throws the failure that a GLib function reported, if there is one.
void throw_if_failed(const GError* error);

}  // namespace orvel
