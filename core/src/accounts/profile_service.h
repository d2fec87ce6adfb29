#pragma once

#include <filesystem>
#include <string_view>

#include "accounts/account.h"
#include "net/http.h"

// What the requests about skins and capes have in common.
namespace orvel {

constexpr Duration PROFILE_TIME_LIMIT = std::chrono::seconds(15);

/// The active account with a fresh access token; an offline one is refused.
Account account_for_profile_change(const std::filesystem::path& data_dir, const HttpClient& http);

/// Throws unless the status is 200.
void check_lookup(const Response& response);

/// Throws, with the beginning of the answer, unless the service has accepted `what`.
void check_accepted(Response response, std::string_view what);

}  // namespace orvel
