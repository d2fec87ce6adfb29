#pragma once

#include <string>

#include "accounts/sign_in_records.h"
#include "net/http.h"

// The Microsoft identity platform: the device-code grant (RFC 8628) and the refresh grant.
namespace orvel {

struct MicrosoftTokens {
  std::string access_token;
  std::string refresh_token;
};

DeviceCode request_device_code(const HttpClient& http, const std::string& client_id);

/// Polls until the user has confirmed the code in a browser, has refused, or the code has expired.
MicrosoftTokens await_confirmation(const HttpClient& http, const std::string& client_id,
                                   const DeviceCode& code);

/// The old refresh token stays in force unless Microsoft sends a new one.
MicrosoftTokens refresh_tokens(const HttpClient& http, const std::string& client_id,
                               const std::string& refresh_token);

}  // namespace orvel
