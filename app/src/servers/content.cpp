/*
 * Lists and deletes the jars in a server's plugin or mod folder, whose name is the software's
 * `kind`. A listing merges two sources: the stored record, whose entries count only while their
 * file is there, and the folder itself, which adds the jars that no entry names. Deletion changes
 * both under `server_content_lock`, which installation takes too, so that neither overwrites the
 * other's record.
 */
#include "servers/content.h"

#include <set>

#include "base/sort.h"
#include "base/text.h"
#include "io/files.h"
#include "io/lenient.h"
#include "io/relative_path.h"
#include "json/value.h"
#include "servers/software.h"
#include "servers/store.h"

namespace orvel::servers {
namespace {

using json::Value;

Value recorded_item(const Content& entry) {
  Value item = json::to_value(entry);
  item["manual"] = false;
  return item;
}

Value manual_item(const std::string& file) {
  constexpr std::string_view ENDING = ".jar";
  // Repeated endings go too: "map.jar.jar" gets the title "map".
  std::string title = file;
  while (title.ends_with(ENDING)) title.resize(title.size() - ENDING.size());
  return {{"project_id", ""}, {"title", title},      {"file", file},  {"version_number", ""},
          {"manual", true},   {"dependency", false}, {"icon_url", ""}};
}

}  // namespace

fs::path server_content_dir(const fs::path& root, const Meta& meta) {
  const Software* software = server_content_loaders(meta.software);
  if (software == nullptr) fail("Vanilla servers cannot use plugins or mods");
  return server_data_dir(root, meta.id) / software->kind;
}

Value list_server_content(ServerState& state, const std::string& id) {
  const Meta meta = load_server_meta(state.root, id);
  if (server_content_loaders(meta.software) == nullptr) return Value::array();
  const fs::path folder = server_content_dir(state.root, meta);

  std::vector<Value> items;
  std::set<std::string> recorded;
  for (const Content& entry : read_server_content(state.root, id)) {
    // The name is checked before it is joined to the folder, so an entry cannot point outside it.
    if (!is_plain_name(entry.file) || !platform::is_file(folder / entry.file)) continue;
    items.push_back(recorded_item(entry));
    recorded.insert(entry.file);
  }
  for (const std::string& bytes : try_list_folder(folder)) {
    const std::string name = lossy_utf8(bytes);
    if (is_content_jar_name(name) && !recorded.contains(name)) items.push_back(manual_item(name));
  }
  sort_by_key(items,
              [](const Value& item) { return to_lower(json::json_string_field(item, "title")); });
  return items;
}

void remove_server_content(ServerState& state, const std::string& id, const std::string& file) {
  const fs::path folder = server_content_dir(state.root, load_server_meta(state.root, id));
  if (!is_content_jar_name(file)) fail("Unknown file");
  const auto check_stopped = [&] {
    if (get_server_status(state, id) != Status::stopped) {
      fail("Stop the server first: its files are in use");
    }
  };
  // Refuses a running server at once, without a wait for the lock.
  check_stopped();
  const auto content = state.server_content_lock.lock();
  check_stopped();  // The wait may have been long.

  // The file goes first. Should writing the record fail after that, the listing passes over the
  // entry, since its file is gone.
  remove_file(folder / file);
  std::vector<Content> entries = read_server_content(state.root, id);
  std::erase_if(entries, [&](const Content& entry) { return entry.file == file; });
  write_server_content(state.root, id, entries);
}

}  // namespace orvel::servers
