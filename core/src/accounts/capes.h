#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "net/http.h"

// The capes that the active account owns.
namespace orvel {

struct OwnedCape {
  bool active = false;
  std::string alias;
  std::string id;
  std::string image;  ///< a data URL

  static constexpr auto json_form =
      json::record("OwnedCape", json::required("active", &OwnedCape::active),
                   json::required("alias", &OwnedCape::alias), json::required("id", &OwnedCape::id),
                   json::required("image", &OwnedCape::image));
};

struct OwnedCapes {
  std::vector<OwnedCape> capes;

  static constexpr auto json_form =
      json::record("OwnedCapes", json::required("capes", &OwnedCapes::capes));
};

/// A cape whose image is not to be had is left out.
OwnedCapes fetch_owned_capes(const std::filesystem::path& data_dir, const HttpClient& http);

/// Without an id the player wears no cape.
void set_active_cape(const std::filesystem::path& data_dir, const HttpClient& http,
                     const std::optional<std::string>& id);

}  // namespace orvel
