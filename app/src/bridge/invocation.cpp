/*
 * Looks up a call's arguments by key, converts those that are paths, and words the error for a bad
 * one.
 */
#include "bridge/invocation.h"

#include "json/value.h"

namespace orvel {

const json::Value* Invocation::find(std::string_view key) const {
  const auto found = arguments_.find(key);
  return found == arguments_.end() ? nullptr : &*found;
}

fs::path Invocation::path_from(const json::Value& value) {
  const auto text = json::from_value<std::string>(value);
  // System calls that take C strings would end the path at the NUL and reach another file.
  if (text.find('\0') != std::string::npos) fail("a path cannot hold a NUL");
  return text;
}

void Invocation::reject(std::string_view key, const Error& reason) const {
  throw Error(fmt::format("invalid args `{}` for command `{}`", key, command_), reason);
}

}  // namespace orvel
