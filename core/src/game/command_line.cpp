/*
 * Builds the argument list for `java` from the version record, the request and the installed
 * files. The version's arguments are templates: rules choose which apply, and then each known
 * `${name}` is replaced from a map that is made once. The order of the result matters, because
 * `java` takes what stands before the main class as its own options and hands the rest to the
 * game.
 */
#include "game/command_line.h"

#include <map>

#include "accounts/account_list.h"
#include "base/text.h"
#include "config.h"
#include "game/layout.h"
#include "game/rules.h"
#include "instances/paths.h"

namespace orvel {
namespace {

using Texts = std::vector<std::string>;
using Placeholders = std::map<std::string, std::string, std::less<>>;

constexpr const char* CLASS_PATH_SEPARATOR = ":";

struct Player {
  std::string name;
  std::string uuid;
  std::string access_token;
  std::string type;
};

// Brings both kinds of identity to one shape. An offline player has no token, so "0" fills the
// place, and the UUID is derived from the name.
Player player_of(const LaunchIdentity& identity) {
  if (const auto* account = std::get_if<Account>(&identity))
    return {account->name, account->uuid, account->mc_access_token, "msa"};
  const std::string& name = std::get<OfflineIdentity>(identity).name;
  return {name, offline_uuid(name), "0", "legacy"};
}

std::string class_path(const InstalledFiles& files) {
  Texts entries(files.libraries.begin(), files.libraries.end());
  // Java searches the class path in order, so a class in a library is found before one of the same
  // name in the client.
  entries.push_back(files.client_jar);
  return join(entries, CLASS_PATH_SEPARATOR);
}

Placeholders placeholders(const fs::path& data_dir, const LaunchRequest& request,
                          const VersionJson& version, const InstalledFiles& files) {
  const Player player = player_of(request.identity);
  return {{"auth_player_name", player.name},
          {"auth_uuid", player.uuid},
          {"auth_access_token", player.access_token},
          {"auth_session", fmt::format("token:{}:{}", player.access_token, player.uuid)},
          {"user_type", player.type},
          {"user_properties", "{}"},
          // These two serve the vendor's telemetry only.
          {"auth_xuid", "0"},
          {"clientid", "0"},
          {"version_name", version.id},
          {"version_type", version.type},
          {"launcher_name", std::string(config::PRODUCT_NAME)},
          {"launcher_version", std::string(config::VERSION)},
          {"game_directory", instance_game_dir(data_dir, request.instance.id)},
          {"assets_root", assets_dir(data_dir)},
          {"assets_index_name", version.asset_index.id},
          {"game_assets", files.game_assets},
          {"natives_directory", files.natives_dir},
          {"library_directory", libraries_dir(data_dir)},
          {"classpath", class_path(files)},
          {"classpath_separator", CLASS_PATH_SEPARATOR},
          {"quickPlaySingleplayer", request.world.value_or("")}};
}

/// In one pass, so that a value which looks like a placeholder stays as it is.
std::string fill_in(std::string_view text, const Placeholders& values) {
  std::string filled;
  while (true) {
    const size_t open = text.find("${");
    // Without an opening `${` the search starts at `npos` and finds nothing either, so one test
    // covers both a text without placeholders and an unclosed one.
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) return filled.append(text);
    // In "a${x}b", `open` is 1 and `close` is 4, so the name starts at 3 and has 4 - 1 - 2 = 1
    // character.
    const auto value = values.find(text.substr(open + 2, close - open - 2));
    // A known name adds just the text before it and then its value; an unknown one is kept as
    // written, braces included.
    filled += text.substr(0, value != values.end() ? open : close + 1);
    if (value != values.end()) filled += value->second;
    text.remove_prefix(close + 1);
  }
}

Texts allowed_texts(const Argument& argument, const Features& features) {
  if (const auto* plain = std::get_if<std::string>(&argument.form)) return {*plain};
  const auto& [rules, value] = std::get<Conditional>(argument.form);
  // An argument that is not allowed drops out with its whole value, so no part of a list is left
  // behind.
  if (!rules_allow(rules, features)) return {};
  if (const auto* one = std::get_if<std::string>(&value.texts)) return {*one};
  return std::get<Texts>(value.texts);
}

}  // namespace

Texts build_command_line(const fs::path& data_dir, const LaunchRequest& request,
                         const GameVersion& version, const InstalledFiles& files) {
  const Instance& instance = request.instance;
  const Arguments arguments = arguments_of(version.record);
  const Placeholders values = placeholders(data_dir, request, version.record, files);
  const Features features = request.world ? Features{"is_quick_play_singleplayer"} : Features{};

  // The limits are whole megabytes: 2048 gives "-Xmx2048M".
  Texts line{fmt::format("-Xms{}M", instance.min_mem_mb),
             fmt::format("-Xmx{}M", instance.max_mem_mb)};
  const auto add = [&](const std::vector<Argument>& list) {
    for (const Argument& argument : list) {
      for (const std::string& text : allowed_texts(argument, features))
        line.push_back(fill_in(text, values));
    }
  };
  add(arguments.jvm);
  // Forge keeps the unpatched game out of its modules by a file name that ours does not have.
  for (std::string& text : line) {
    // Runs before the logging and extra arguments are added, so an ignore list given by the user
    // is not touched. "-DignoreList=a,b" becomes "-DignoreList=a,b," followed by the client's file
    // name.
    if (text.starts_with("-DignoreList=")) text += "," + files.client_jar.filename().string();
  }
  // This template gets a map of its own with `path` alone, so other placeholders in it stay
  // unfilled.
  if (version.logging && !version.logging->argument.empty())
    line.push_back(fill_in(version.logging->argument, {{"path", files.logging_config}}));
  // Placed after the memory options above because Java lets the last of several `-Xmx` options
  // win, which gives the instance's own arguments the final say.
  for (const std::string& text : instance.extra_jvm_args) line.push_back(fill_in(text, values));
  line.push_back(version.record.main_class);
  add(arguments.game);
  return line;
}

}  // namespace orvel
