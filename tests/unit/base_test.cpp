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
  EXPECT_EQ(trim("\u3000\u00A0 a b\u0085\n"), "a b");
  EXPECT_EQ(trim(" \t"), "");
  EXPECT_EQ(to_lower("ÄİΣ ΟΣΑ"), "äi\u0307ς οσα");
  EXPECT_EQ(char_count("ä😀"), 2U);
  EXPECT_EQ(first_chars("ä😀c", 2), "ä😀");
  EXPECT_EQ(lossy_utf8("a\xFF"
                       "ä\xC3"),
            "a\uFFFDä\uFFFD");
  EXPECT_THAT(split_white_space(" a\u2003\nbc "), testing::ElementsAre("a", "bc"));
}

TEST(Encoding, Base64IsPaddedAndStrict) {
  for (const auto& [bytes, text] : std::map<std::string, std::string>{
           {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFB\xFF\xBF", "+/+/"}}) {
    EXPECT_EQ(base64_encode(bytes), text);
    EXPECT_EQ(base64_decode(text), bytes);
  }
  for (const char* text : {"Zg", "Zh==", "Z===", "Zg==Zg==", "Zm8\n"})
    EXPECT_EQ(base64_decode(text), std::nullopt) << text;
}

TEST(Locks, ShutdownEndsAWaitAndOtherNamesAreFree) {
  NamedLocks locks;
  std::optional held(locks.lock("a"));
  std::promise<void> got_other;
  std::string outcome;
  TaskPool pool;
  pool.spawn([&] {
    const auto other = locks.lock("b");
    got_other.set_value();
    outcome = error_of([&] { const auto same = locks.lock("a"); });
  });
  got_other.get_future().wait();
  pool.shut_down();
  EXPECT_EQ(outcome, "Orvel is closing");
  held.reset();
  const auto again = locks.lock("a");  // The waiter that gave up is no longer in line.
}

}  // namespace
}  // namespace orvel
