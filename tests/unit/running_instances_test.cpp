/*
 * Checks that a held name delays a game's start, and that a started game refuses holds until
 * erased.
 */
#include "bridge/running_instances.h"

#include <future>

#include "support.h"

namespace orvel {
namespace {

TEST(RunningInstances, AGameStartsOnlyAfterTheHolderAndThenRefusesOthers) {
  RunningInstances running;
  std::future<bool> started;
  {
    const auto held = running.hold("a", "busy");
    started = std::async(std::launch::async, [&] { return running.insert("a"); });
    // Were the hold not per name, this would wait forever, as "a" is released only after it.
    EXPECT_TRUE(std::async(std::launch::async, [&] { return running.insert("b"); }).get());
    EXPECT_FALSE(running.contains("a"));
  }
  EXPECT_TRUE(started.get());
  EXPECT_THROW(static_cast<void>(running.hold("a", "busy")), Error);
  running.erase("a");
  EXPECT_NO_THROW(static_cast<void>(running.hold("a", "busy")));
}

}  // namespace
}  // namespace orvel
