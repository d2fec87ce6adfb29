/*
 * Checks how queued events and replies are joined into JSON array batches, and what is dropped
 * when too much piles up. Payloads are JSON text and go in unquoted.
 */
#include "bridge/outbox.h"

#include <gmock/gmock.h>

namespace orvel {
namespace {

using testing::EndsWith;
using testing::StartsWith;

TEST(Outbox, KeepsTheOrderAndEndsABatchAfterReplies) {
  Outbox outbox;
  outbox.add_event("a", "1");
  outbox.add_reply("2");
  outbox.add_reply("3");
  outbox.add_event("a", "4");
  // Event 4 came after the replies, so it waits for the next batch.
  EXPECT_EQ(outbox.take_batch(), R"([{"event":"a","payload":1},2,3])");
  EXPECT_EQ(outbox.take_batch(), R"([{"event":"a","payload":4}])");
  EXPECT_TRUE(outbox.empty());
}

TEST(Outbox, AFloodLosesOnlyItsOwnOldestEvents) {
  Outbox outbox;
  outbox.add_reply("0");
  outbox.add_event("status", "0");
  for (int line = 1; line <= 200'000; ++line) outbox.add_event("log", std::to_string(line));

  EXPECT_EQ(outbox.take_batch(), "[0]");
  const std::string batch = outbox.take_batch();
  EXPECT_LT(batch.size(), Outbox::BACKLOG_BYTES * 11 / 10);
  // The older "status" event outlives the "log" flood.
  EXPECT_THAT(batch, StartsWith(R"([{"event":"status")"));
  EXPECT_THAT(batch, EndsWith(R"(:199999},{"event":"log","payload":200000}])"));
}

}  // namespace
}  // namespace orvel
