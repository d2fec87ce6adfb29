#include "servers/properties.h"

#include <cstdlib>

#include "base/text.h"

using namespace orvel;
using servers::Properties;

/// Any file reads as text, and a merge stores its value and disturbs no other.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
  const std::string_view file(bytes, size);
  Properties properties(file);
  auto expected = properties.values();
  for (const auto& [key, value] : expected) {
    if (!is_utf8(key) || !is_utf8(value)) std::abort();
  }

  const std::string text = lossy_utf8(split(file.substr(0, 100), "\r\n").front());
  expected["motd"] = trim("<" + text);
  properties.set("motd", "<" + text);
  auto merged = Properties(properties.bytes()).values();
  if (merged["motd"] != expected["motd"]) std::abort();

  // Replacing a line may turn the file into UTF-8, and a stray carriage return into a line end.
  const bool reads_alike = is_utf8(file) == is_utf8(properties.bytes()) && !contains(file, "\r");
  if (reads_alike && merged != expected) std::abort();
  return 0;
}
