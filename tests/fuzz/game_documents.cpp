/*
 * Parses one input both as a version and as a loader profile, merges the two, and aborts if a
 * resulting file path leaves the data folder.
 */
#include <algorithm>
#include <cstdlib>

#include "game/command_line.h"
#include "game/libraries.h"

namespace {

using namespace orvel;

const fs::path DATA_DIR = "/data";

void check_inside(const fs::path& file) {
  const fs::path plain = file.lexically_normal();
  // Compares whole path components, so `/data2/a` fails, as does `/data/../a`, which normalises to
  // `/a`.
  if (std::ranges::mismatch(DATA_DIR, plain).in1 != DATA_DIR.end()) std::abort();
}

}  // namespace

/// A profile, laid over a version, is refused or names only files inside the data folder.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
  const std::string_view document(bytes, size);
  GameVersion game{.record = {.id = "1.21"}};
  // If parsing throws, `game` keeps its placeholder, and the profile is still tried.
  attempt([&] { game = parse_version_json(document); });
  attempt([&] {
    const GameVersion version = merge_loader_profile(game, parse_profile(document));
    const LibraryFiles libraries = resolve_libraries(DATA_DIR, version.record.libraries);
    std::ranges::for_each(libraries.class_path, check_inside);
    std::ranges::for_each(libraries.natives, check_inside);
    check_inside(client_download(DATA_DIR, version.record).target);
    build_command_line(DATA_DIR, {.instance = {.id = "a"}}, version, {});
  });
  return 0;
}
