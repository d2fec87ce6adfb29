/*
 * Holds the JSON answers of the sign-in services as plain structs, each with a `json_form` that
 * ties the JSON names to its members. `authenticate_minecraft` reads `XboxResponse` twice, then
 * `McLogin` and `McProfile`, and takes from each what the next request needs.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "json/form.h"

namespace orvel {

struct DeviceCode {
  std::string device_code;
  std::string user_code;
  std::string verification_uri;
  // A length of time in seconds, not a moment.
  uint64_t expires_in = 0;
  uint64_t interval = 5;  ///< seconds between two polls

  // `interval` alone has a default here, so an answer without it keeps the 5 seconds set above.
  static constexpr auto json_form =
      json::record("DeviceCode", json::required("device_code", &DeviceCode::device_code),
                   json::required("user_code", &DeviceCode::user_code),
                   json::required("verification_uri", &DeviceCode::verification_uri),
                   json::required("expires_in", &DeviceCode::expires_in),
                   json::defaulted("interval", &DeviceCode::interval));
};

/// The token endpoint's answer, success and error alike.
struct TokenResponse {
  // Each member is optional because one form serves both outcomes, so a reader has to test which
  // ones are there.
  std::optional<std::string> access_token;
  std::optional<std::string> refresh_token;
  std::optional<std::string> error;
  std::optional<std::string> error_description;

  static constexpr auto json_form =
      json::record("TokenResponse", json::optional("access_token", &TokenResponse::access_token),
                   json::optional("refresh_token", &TokenResponse::refresh_token),
                   json::optional("error", &TokenResponse::error),
                   json::optional("error_description", &TokenResponse::error_description));
};

struct Xui {
  // The user hash, which `xsts_identity_token` writes in front of the token.
  std::string uhs;

  static constexpr auto json_form = json::record("Xui", json::required("uhs", &Xui::uhs));
};

struct DisplayClaims {
  // May be an empty list even when the name is present, so check it before taking the first entry.
  std::vector<Xui> xui;

  static constexpr auto json_form =
      json::record("DisplayClaims", json::required("xui", &DisplayClaims::xui));
};

/// The answer of Xbox Live user authentication, and of XSTS authorisation.
struct XboxResponse {
  std::string token;
  DisplayClaims display_claims;

  static constexpr auto json_form =
      json::record("XboxResponse", json::required("Token", &XboxResponse::token),
                   json::required("DisplayClaims", &XboxResponse::display_claims));
};

struct McLogin {
  std::string access_token;
  // Seconds from the answer on; `authenticate_minecraft` turns them into a point in time.
  uint64_t expires_in = 0;

  static constexpr auto json_form =
      json::record("McLogin", json::required("access_token", &McLogin::access_token),
                   json::required("expires_in", &McLogin::expires_in));
};

struct McProfile {
  // Becomes `Account::uuid` unchanged.
  std::string id;
  std::string name;

  static constexpr auto json_form = json::record("McProfile", json::required("id", &McProfile::id),
                                                 json::required("name", &McProfile::name));
};

}  // namespace orvel
