/*
 * Holds the fixed catalogue of server programs and looks entries up by id. The two public lookups
 * differ in how they treat an unknown id: one fails, the other gives null. Both return entries of
 * the static catalogue itself, which stay valid until the program ends.
 */
#include "servers/software.h"

#include <algorithm>

#include "base/error.h"

namespace orvel::servers {
namespace {

const Software* find_software(std::string_view id) {
  const auto found = std::ranges::find(software_catalogue(), id, &Software::id);
  return found == software_catalogue().end() ? nullptr : &*found;
}

}  // namespace

const std::vector<Software>& software_catalogue() {
  // Built on first use and constant from then on. The values are matched to the fields of
  // `Software` by position, so a field added in the middle shifts the rest.
  static const std::vector<Software> catalogue{
      {"paper",
       "Paper",
       "Fast and stable, runs Bukkit/Spigot plugins. The best choice for most servers.",
       Publisher::paper,
       "plugins",
       {"paper", "spigot", "bukkit"}},
      {"purpur",
       "Purpur",
       "A Paper fork with many extra settings and features.",
       Publisher::purpur,
       "plugins",
       {"purpur", "paper", "spigot", "bukkit"}},
      {"folia",
       "Folia",
       "A Paper fork for very large servers. Many plugins do not work with it.",
       Publisher::paper,
       "plugins",
       {"folia"}},
      {"fabric",
       "Fabric",
       "A light mod loader. Put Fabric mods into the mods folder.",
       Publisher::fabric,
       "mods",
       {"fabric"}},
      {"vanilla",
       "Vanilla",
       "The official server from Mojang, without plugins or mods.",
       Publisher::mojang,
       "",
       {}},
  };
  return catalogue;
}

const Software& software_by_id(std::string_view id) {
  const Software* software = find_software(id);
  if (software == nullptr) fail("Unknown server software");
  return *software;
}

const Software* server_content_loaders(std::string_view id) {
  const Software* software = find_software(id);
  // "vanilla" has an empty `kind` and gives null just like an unknown id; "fabric" gives its
  // entry.
  return software != nullptr && !software->kind.empty() ? software : nullptr;
}

}  // namespace orvel::servers
