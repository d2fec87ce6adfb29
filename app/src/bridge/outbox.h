#pragma once

#include <deque>
#include <list>
#include <map>
#include <string>
#include <string_view>

namespace orvel {

/// The messages that wait for the page, in order. Senders never wait, so a page that falls behind
/// loses the oldest events of the kind that floods it; replies and other kinds are untouched.
class Outbox {
 public:
  /// How much of one kind of event may wait.
  static constexpr size_t BACKLOG_BYTES = size_t{1024} * 1024;

  void add_reply(std::string message);
  void add_event(std::string_view name, std::string_view payload);

  bool empty() const { return messages_.empty(); }

  /// The next messages as a JSON array. No event follows a reply in it, for the page would handle
  /// that event before the code that awaits the reply has run.
  std::string take_batch();

 private:
  struct Backlog;

  struct Message {
    std::string text;
    Backlog* backlog;  ///< null for a reply
  };

  struct Backlog {
    std::deque<std::list<Message>::iterator> events;
    size_t bytes = 0;
  };

  void remove_oldest(Backlog& backlog);

  std::list<Message> messages_;
  std::map<std::string, Backlog> backlogs_;
};

}  // namespace orvel
