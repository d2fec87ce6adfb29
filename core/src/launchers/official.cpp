/*
 * Turns the profiles in `launcher_profiles.json` into records. A profile names just a version id,
 * so the game version and loader are derived from the shape of that id, with a look into the
 * version's own file where the id does not tell. Profiles with an id of another shape, or without
 * an existing game folder, are left out.
 */
#include "io/lenient.h"
#include "io/relative_path.h"
#include "json/value.h"
#include "launchers/readers.h"

namespace orvel {
namespace {

std::optional<std::string> after_prefix(const std::string& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return std::nullopt;
  return text.substr(prefix.size());
}

/// `versions` is like "0.16.9-1.21.4".
std::optional<ExternalInstance> loader_then_game(Loader loader, const std::string& versions) {
  // The first dash splits, so later ones stay in the game version: "0.16.9-1.21-pre1" gives loader
  // 0.16.9 and game 1.21-pre1.
  const size_t dash = versions.find('-');
  if (dash == std::string::npos) return std::nullopt;
  return ExternalInstance{.mc_version = versions.substr(dash + 1),
                          .loader = loader,
                          .loader_version = versions.substr(0, dash)};
}

std::optional<std::string> inherited_version(const fs::path& data_dir, const std::string& id) {
  // The id comes from a file and becomes part of a path, so it has to be a plain name first.
  if (!is_plain_name(id)) return std::nullopt;
  const json::Value version = try_read_json(data_dir / "versions" / id / (id + ".json"));
  return json::as_text(json::member(version, "inheritsFrom"));
}

/// The game version and the loader behind a version id, by the names that each loader's installer
/// gives.
std::optional<ExternalInstance> classify(const fs::path& data_dir, const std::string& id) {
  if (const auto rest = after_prefix(id, "fabric-loader-"))
    return loader_then_game(Loader::fabric, *rest);
  if (const auto rest = after_prefix(id, "quilt-loader-"))
    return loader_then_game(Loader::quilt, *rest);
  constexpr std::string_view FORGE = "-forge-";
  // Here the game comes first: "1.20.1-forge-47.2.0" gives game 1.20.1 and loader 47.2.0. An id
  // like "neoforge-21.1.5" does not match, as no dash stands before its "forge".
  if (const size_t at = id.find(FORGE); at != std::string::npos) {
    return ExternalInstance{.mc_version = id.substr(0, at),
                            .loader = Loader::forge,
                            .loader_version = id.substr(at + FORGE.size())};
  }
  if (const auto rest = after_prefix(id, "neoforge-")) {
    // The id holds the loader's version alone: "neoforge-21.1.5" gives 21.1.5, and the game
    // version is what that version inherits from.
    const auto mc_version = inherited_version(data_dir, id);
    if (!mc_version) return std::nullopt;
    return ExternalInstance{
        .mc_version = *mc_version, .loader = Loader::neoforge, .loader_version = rest};
  }
  // What remains must be a bare release number: 1.21.4 passes, while 24w14a and latest-release do
  // not.
  if (id.empty() || id.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
  return ExternalInstance{.mc_version = id};
}

}  // namespace

std::vector<ExternalInstance> read_official_profiles(const fs::path& data_dir) {
  const json::Value document = try_read_json(data_dir / "launcher_profiles.json");
  const json::Value& profiles = json::member(document, "profiles");
  // The loop below would also run over an array, or once over a single text or number, so anything
  // but an object stops here.
  if (!profiles.is_object()) return {};

  std::vector<ExternalInstance> instances;
  for (const json::Value& profile : profiles) {
    const std::string id = json::json_string_field(profile, "lastVersionId");
    auto instance = classify(data_dir, id);
    if (!instance) continue;
    const std::string name = json::json_string_field(profile, "name");
    // The id in the name tells apart profiles that share a title and a folder, as in "Test
    // (1.21.4)" and "Test (1.20.1)".
    instance->name = fmt::format("{} ({})", name.empty() ? "Profile" : name, id);
    // A profile without a folder of its own plays in the launcher's data folder, so several
    // records may share it.
    instance->game_dir = json::as_text(json::member(profile, "gameDir")).value_or(data_dir);
    if (platform::is_folder(instance->game_dir)) instances.push_back(std::move(*instance));
  }
  return instances;
}

}  // namespace orvel
