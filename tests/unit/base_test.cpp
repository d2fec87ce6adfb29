/*
 * Checks text handling, base64 and named locks at their edges. The text and encoding tests compare
 * pure functions with fixed tables of bytes and results. The lock test runs a task on a pool and
 * needs a strict order of events, which it gets from a promise and from the pool's shutdown.
 */
#include <future>

#include "base/encoding.h"
#include "base/locks.h"
#include "base/stop.h"
#include "base/task_pool.h"
#include "base/text.h"
#include "support.h"

namespace orvel {
namespace {

TEST(Text, WorksOnCharactersNotBytes) {
  // The ideographic space, the no-break space and U+0085 are white space outside ASCII, and each
  // takes more than one byte.
  EXPECT_EQ(trim("\u3000\u00A0 a b\u0085\n"), "a b");
  EXPECT_EQ(trim(" \t"), "");
  EXPECT_EQ(to_lower("ÄİΣ ΟΣΑ"), "äi\u0307ς οσα");
  EXPECT_EQ(char_count("ä😀"), 2U);
  EXPECT_EQ(first_chars("ä😀c", 2), "ä😀");
  EXPECT_THAT(split_white_space(" a\u2003\nbc "), testing::ElementsAre("a", "bc"));
}

// One U+FFFD for each maximal part of a sequence that is not valid, as Unicode recommends.
TEST(Text, ReplacesEachBrokenSequenceOnce) {
  const auto replaced = [](size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += "\uFFFD";
    return text;
  };
  // A cut-off sequence counts once: E2 82 lacks its third byte and gives one mark. F1 80 80, E1 80
  // and C2 follow each other and give three.
  for (const auto& [bytes, text] : std::map<std::string, std::string>{
           {"a\xFF"
            "\xC3",
            "a" + replaced(2)},
           {"x\xE2\x82y\xF0\x9F\x98z", "x\uFFFDy\uFFFDz"},
           {"a\xF1\x80\x80\xE1\x80\xC2"
            "b\x80"
            "c\x80\xBF"
            "d",
            "a" + replaced(3) + "b" + replaced(1) + "c" + replaced(2) + "d"},
           // Overlong forms, surrogates and what lies beyond U+10FFFF start nothing.
           {"\xC0\xAF\xE0\x80\xED\xA0\x80\xF4\x90\xF5", replaced(10)},
           {"\xF0\x9F\x98\x80\xF0\x9F\x98", "\U0001F600\uFFFD"}}) {
    EXPECT_EQ(lossy_utf8(bytes), text);
    // Splitting into characters must treat broken bytes just as the replacement does.
    EXPECT_EQ(characters(bytes), characters(text));
  }
}

TEST(Encoding, Base64IsPaddedAndStrict) {
  for (const auto& [bytes, text] : std::map<std::string, std::string>{
           {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFB\xFF\xBF", "+/+/"}}) {
    EXPECT_EQ(base64_encode(bytes), text);
    EXPECT_EQ(base64_decode(text), bytes);
  }
  // In order: no padding, set bits that padding should leave zero, too little data, data after the
  // padding, and a line break. "Zh==" differs from "Zg==" only in those spare bits.
  for (const char* text : {"Zg", "Zh==", "Z===", "Zg==Zg==", "Zm8\n"})
    EXPECT_EQ(base64_decode(text), std::nullopt) << text;
}

TEST(Locks, ShutdownEndsAWaitAndOtherNamesAreFree) {
  NamedLocks locks;
  // The optional lets the test give up the lock before the scope ends.
  std::optional held(locks.lock("a"));
  std::promise<void> got_other;
  std::string outcome;
  TaskPool pool;
  pool.spawn([&] {
    const auto other = locks.lock("b");
    got_other.set_value();
    outcome = error_of([&] { const auto same = locks.lock("a"); });
  });
  // Once this returns, the task holds "b" although "a" is taken, and all it has left to do is wait
  // for "a".
  got_other.get_future().wait();
  pool.shut_down();
  EXPECT_EQ(outcome, "Orvel is closing");
  held.reset();
  const auto again = locks.lock("a");  // The waiter that gave up is no longer in line.
}

}  // namespace
}  // namespace orvel
