/*
 * Carries messages between native code and the page. Calls arrive through a WebKit script message
 * handler; replies and events gather in an outbox under a lock and leave in batches from the main
 * thread. One delivery at most is under way: a sender sets `under_way`, and `deliver_batch` clears
 * it when the outbox is empty.
 */
#include "shell/page_channel.h"

#include "shell/embedded_files.h"
#include "shell/gobject.h"

namespace orvel {

void PageChannel::inject(std::string_view script) {
  g_autoptr(WebKitUserScript) source = webkit_user_script_new(
      bridge_scripts().read(script).value().c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(webkit_web_view_get_user_content_manager(view_), source);
}

void PageChannel::on_call(std::function<void(std::string_view)> handler) {
  WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(view_);
  // Connected before the handler is registered, so that no message arrives unheard.
  on_signal(content, "script-message-received::orvel",
            [handler = std::move(handler)](WebKitJavascriptResult* message) {
              g_autofree char* call =
                  jsc_value_to_string(webkit_javascript_result_get_js_value(message));
              if (call != nullptr) handler(call);
            });
  webkit_user_content_manager_register_script_message_handler(content, "orvel");
}

void PageChannel::send_reply(std::string message) {
  const auto sending = sending_.lock();
  sending->outbox.add_reply(std::move(message));
  start_delivery(*sending);
}

void PageChannel::send_event(std::string_view name, std::string_view payload) {
  const auto sending = sending_.lock();
  sending->outbox.add_event(name, payload);
  start_delivery(*sending);
}

void PageChannel::start_delivery(Sending& sending) {
  // The caller holds the lock, so just the sender that finds the flag false schedules a delivery;
  // messages added meanwhile go with a later batch.
  if (!std::exchange(sending.under_way, true)) on_main_thread([this] { deliver_batch(); });
}

/// The next batch leaves only when the page has handled this one, so that a backlog stays in the
/// outbox, where it is bounded.
void PageChannel::deliver_batch() {
  std::string batch;
  {
    const auto sending = sending_.lock();
    // Check and flag share one lock: a sender either adds its message before the check or finds
    // the flag false and starts a new delivery. Apart, a message could be stranded.
    sending->under_way = !sending->outbox.empty();
    if (!sending->under_way) return;
    batch = sending->outbox.take_batch();
  }
  // The batch travels as a string argument, not as script text, so its quotes and line breaks need
  // no escaping for JavaScript.
  g_autoptr(GVariant) arguments =
      g_variant_ref_sink(g_variant_new_parsed("{'batch': <%s>}", batch.c_str()));
  // The result is not looked at, so a script that throws does not hold up the batches after it.
  const auto on_handled = [](GObject*, GAsyncResult*, gpointer self) {
    static_cast<PageChannel*>(self)->deliver_batch();
  };
  webkit_web_view_call_async_javascript_function(
      view_, "JSON.parse(batch).forEach(window.orvel.receive)", -1, arguments, nullptr, nullptr,
      nullptr, on_handled, this);
}

}  // namespace orvel
