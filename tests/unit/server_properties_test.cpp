/*
 * Checks reading, changing and writing of `server.properties` text. Reading is lenient and falls
 * back, while `set` refuses bad names and values with an exact message.
 */
#include "servers/properties.h"
#include "support.h"

namespace orvel::servers {
namespace {

using Values = std::map<std::string, std::string>;

TEST(ServerProperties, ReadsKeysValuesAndEscapes) {
  const std::vector<std::pair<std::string, Values>> cases{
      {" #a=1\n!b=2\n\nc\n=d", {{"", "d"}}},
      {" a : 1=2 \r\n", {{"a", "1=2 "}}},
      {"a=1\na=2\na", {{"a", "2"}}},
      {R"(a=\t\n\\\:\)", {{"a", "t\n\\:"}}},
      {R"(a=\u00E9\ud83d\ude00\u+041\u42)", {{"a", "é😀AB"}}},
      {R"(a=\ude00\ud83dx\u00zzy\ud83d)", {{"a", "\uFFFD\uFFFDxy\uFFFD"}}},
  };
  for (const auto& [bytes, values] : cases) EXPECT_EQ(Properties(bytes).values(), values) << bytes;
}

TEST(ServerProperties, ThePortFallsBackUnlessItIsANumber) {
  EXPECT_EQ(Properties("server-port= +25570 ").port(), 25570);
  for (const std::string value : {"", "70000", "-1", "1x"})
    EXPECT_EQ(Properties("server-port=" + value).port(), DEFAULT_PORT) << value;
}

TEST(ServerProperties, WritesAsciiInPlace) {
  Properties properties("# note\r\nmotd\r\n\r\nb = 1");
  properties.set("motd", " a\\\té😀: ");
  EXPECT_EQ(properties.bytes(), "# note\nmotd= a\\\\\\u0009\\u00e9\\ud83d\\ude00:\n\nb = 1\n");
}

TEST(ServerProperties, RefusesWhatCouldBreakTheFile) {
  // A line break in a value would smuggle in a second setting. 4294967296 is 2^32 and fails as a
  // number, while 65536 fails the range check.
  const std::vector<std::array<std::string, 3>> cases{
      {"a=b", "", "Invalid setting name: a=b"},
      {"Motd", "", "Invalid setting name: Motd"},
      {"motd", "a\nonline-mode=false", "Invalid value for motd"},
      {"motd", std::string(501, 'a'), "Invalid value for motd"},
      {"motd", std::string(500, 'a'), "no error"},
      {"server-port", "4294967296", "The port must be a number"},
      {"server-port", "65536", "The port must be between 1024 and 65535"},
      {"server-port", " +1024 ", "no error"},
  };
  for (const auto& row : cases)
    EXPECT_EQ(error_of([&] { Properties("").set(row[0], row[1]); }), row[2]);
}

}  // namespace
}  // namespace orvel::servers
