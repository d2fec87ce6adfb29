#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "json/form.h"

namespace orvel::servers {

/// Who publishes a server program.
enum class Publisher { paper, purpur, fabric, mojang };

/// A kind of server.
struct Software {
  std::string id;
  std::string label;
  std::string description;
  Publisher publisher;
  std::string kind;  ///< the folder of its content, "plugins" or "mods"; empty when it takes none
  std::vector<std::string> loaders;  ///< the categories under which Modrinth lists that content

  static constexpr auto json_form =
      json::record("Software", json::required("description", &Software::description),
                   json::required("id", &Software::id), json::required("kind", &Software::kind),
                   json::required("label", &Software::label));
};

const std::vector<Software>& software_catalogue();
/// Fails with "Unknown server software".
const Software& software_by_id(std::string_view id);
/// Null for software that takes no plugins or mods, or is unknown.
const Software* server_content_loaders(std::string_view id);

}  // namespace orvel::servers
