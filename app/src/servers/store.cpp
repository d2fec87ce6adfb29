/*
 * Maps server ids to paths and keeps the records of `server.json` and `content.json`. All paths
 * start from `server_dir`, which checks the id, so each function here that takes an id fails or
 * comes back empty for a malformed one. Changes to the metadata belong in `update_server_meta`,
 * which holds the server's file lock; the plain load and save functions take none.
 */
#include "servers/store.h"

#include <algorithm>

#include "base/clock_id.h"
#include "base/text.h"
#include "io/files.h"
#include "io/lenient.h"
#include "json/json.h"

namespace orvel::servers {
namespace {

constexpr size_t MAX_ID_BYTES = 40;
constexpr size_t MAX_JAR_NAME_BYTES = 150;

fs::path meta_path(const fs::path& root, const std::string& id) {
  return server_dir(root, id) / "server.json";
}

fs::path content_path(const fs::path& root, const std::string& id) {
  return server_dir(root, id) / "content.json";
}

}  // namespace

fs::path server_dir(const fs::path& root, const std::string& id) {
  if (id.size() > MAX_ID_BYTES || !is_ascii_word(id, "")) fail("Unknown server");
  return root / "servers" / id;
}

fs::path server_data_dir(const fs::path& root, const std::string& id) {
  return server_dir(root, id) / "data";
}

fs::path server_jar_path(const fs::path& root, const std::string& id) {
  return server_data_dir(root, id) / "server.jar";
}

std::string new_server_id() { return new_clock_id('s'); }

Meta load_server_meta(const fs::path& root, const std::string& id) {
  std::string document;
  // A file that cannot be read means that there is no such server, while one that cannot be parsed
  // is reported as damaged.
  if (!attempt([&] { document = read_file(meta_path(root, id)); })) fail("Unknown server");
  Meta meta = with_context("server.json is damaged",
                           [&] { return json::parse_record_json<Meta>(document); });
  meta.id = id;
  return meta;
}

std::vector<Meta> load_all_server_metas(const fs::path& root) {
  std::vector<Meta> metas;
  for (const std::string& id : try_list_folder(root / "servers"))
    attempt([&] { metas.push_back(load_server_meta(root, id)); });
  // Servers with equal times, such as several with 0, keep the order of the folder listing.
  std::ranges::stable_sort(metas, {}, &Meta::created);
  return metas;
}

void save_server_meta(const fs::path& root, const Meta& meta) {
  write_atomic(meta_path(root, meta.id), json::to_pretty(meta));
}

Meta update_server_meta(ServerState& state, const std::string& id,
                        const std::function<void(Meta&)>& change) {
  // Held until the record is saved, so that two updates at once cannot undo each other. If
  // `change` throws, nothing is written.
  const auto files = state.file_locks.lock(id);
  Meta meta = load_server_meta(state.root, id);
  change(meta);
  save_server_meta(state.root, meta);
  return meta;
}

std::vector<Content> read_server_content(const fs::path& root, const std::string& id) {
  std::vector<Content> entries;
  // A missing file and a damaged one both give an empty list.
  attempt([&] {
    entries = json::parse_record_json<std::vector<Content>>(read_file(content_path(root, id)));
  });
  return entries;
}

void write_server_content(const fs::path& root, const std::string& id,
                          const std::vector<Content>& entries) {
  const fs::path path = content_path(root, id);
  const auto previous = read_file_if_exists(path);
  // Reading shows a damaged file as an empty list, so writing over it would lose its entries; it
  // is set aside first.
  if (previous && !attempt([&] { json::parse_record_json<std::vector<Content>>(*previous); })) {
    set_aside(path);
  }
  write_atomic(path, json::to_pretty(entries));
}

bool is_content_jar_name(std::string_view name) {
  // Excluding both slashes keeps the name a single path component. `Foo.JAR` passes, as the ending
  // is compared in lower case.
  return name.size() <= MAX_JAR_NAME_BYTES && ascii_lower(name).ends_with(".jar") &&
         name.find_first_of("\"*/:<>?\\|") == std::string_view::npos &&
         std::ranges::none_of(characters(name), is_control);
}

}  // namespace orvel::servers
