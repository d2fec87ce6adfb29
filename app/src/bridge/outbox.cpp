/*
 * Queues messages for the page in one list and keeps, for each event name, a backlog of iterators
 * into it. An old event can thus be erased from the middle while the iterators to the others stay
 * valid.
 */
#include "bridge/outbox.h"

#include "bridge/dispatcher.h"

namespace orvel {

void Outbox::add_reply(std::string message) { messages_.push_back({std::move(message), nullptr}); }

void Outbox::add_event(std::string_view name, std::string_view payload) {
  // The size is checked before the insertion, so the newest event may take a backlog past the
  // limit, and a single event larger than the limit is still queued.
  Backlog& backlog = backlogs_[std::string(name)];
  while (backlog.bytes > BACKLOG_BYTES) remove_oldest(backlog);
  const auto event = messages_.insert(messages_.end(), {event_message(name, payload), &backlog});
  backlog.events.push_back(event);
  backlog.bytes += event->text.size();
}

std::string Outbox::take_batch() {
  std::string batch = "[";
  const auto append_first = [&] {
    if (batch.size() > 1) batch += ',';
    batch += messages_.front().text;
  };
  // For a queue of event, reply, event the batch holds the first two, and the last event waits for
  // the next call.
  while (!empty() && messages_.front().backlog != nullptr) {
    append_first();
    remove_oldest(*messages_.front().backlog);
  }
  while (!empty() && messages_.front().backlog == nullptr) {
    append_first();
    messages_.pop_front();
  }
  batch += ']';
  return batch;
}

void Outbox::remove_oldest(Backlog& backlog) {
  backlog.bytes -= backlog.events.front()->text.size();
  messages_.erase(backlog.events.front());
  backlog.events.pop_front();
}

}  // namespace orvel
