/*
 * Reads and edits a server's properties and its acceptance of the EULA. The readers take a file
 * that they cannot read as empty; the writers hold the server's file lock and put the whole new
 * content in place with one atomic write.
 */
#include "servers/configuration.h"

#include <algorithm>

#include "base/lines.h"
#include "base/text.h"
#include "io/files.h"
#include "net/addresses.h"
#include "servers/properties.h"
#include "servers/store.h"

namespace orvel::servers {
namespace {

fs::path properties_path(const fs::path& root, const std::string& id) {
  return server_data_dir(root, id) / "server.properties";
}

fs::path eula_path(const fs::path& root, const std::string& id) {
  return server_data_dir(root, id) / "eula.txt";
}

std::string read_or_nothing(const fs::path& path) {
  std::string bytes;
  attempt([&] { bytes = read_file(path); });
  return bytes;
}

}  // namespace

std::map<std::string, std::string> read_server_properties(ServerState& state,
                                                          const std::string& id) {
  // The result is not used. The call is there so that an id whose metadata cannot be loaded fails,
  // where the tolerant read below would give an empty map.
  load_server_meta(state.root, id);
  return Properties(read_or_nothing(properties_path(state.root, id))).values();
}

void write_server_properties(ServerState& state, const std::string& id, const TextPairs& pairs) {
  const auto files = state.file_locks.lock(id);
  load_server_meta(state.root, id);
  const fs::path path = properties_path(state.root, id);
  // A file that exists but cannot be read must fail here. Taken as empty, it would be overwritten
  // with the new pairs alone, and the server's other settings would be lost.
  Properties properties(read_file_if_exists(path).value_or(""));
  for (const auto& [key, value] : pairs) properties.set(key, value);
  write_atomic(path, properties.bytes());
}

uint16_t read_server_port(const fs::path& root, const std::string& id) {
  return Properties(read_or_nothing(properties_path(root, id))).port();
}

bool is_eula_accepted(const fs::path& root, const std::string& id) {
  // " EULA=True " counts as accepted, but "eula = true" does not, as only the ends of a line are
  // trimmed. A missing file means not accepted.
  return std::ranges::any_of(
      split_lines(read_or_nothing(eula_path(root, id))),
      [](const std::string& line) { return equals_ignore_ascii_case(trim(line), "eula=true"); });
}

void write_server_eula(ServerState& state, const std::string& id, bool accept) {
  const auto files = state.file_locks.lock(id);
  load_server_meta(state.root, id);
  // Replaces the whole file. The flag is written as "true" or "false", the form that
  // is_eula_accepted looks for.
  write_atomic(eula_path(state.root, id),
               fmt::format("#By changing the setting below to TRUE you are indicating your "
                           "agreement to the Minecraft EULA ({}).\neula={}\n",
                           address::EULA, accept));
}

}  // namespace orvel::servers
