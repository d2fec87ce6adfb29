#pragma once

#include <filesystem>
#include <variant>

#include "accounts/account.h"
#include "net/http.h"

namespace orvel {

/// A player who has not signed in; the UUID is `offline_uuid` of the name.
struct OfflineIdentity {
  std::string name;
};

/// Who plays. An `Account` here has an access token that is good for at least another minute.
using LaunchIdentity = std::variant<OfflineIdentity, Account>;

/// The active account, its token renewed and saved if need be; without one, the offline "Player".
/// `client_id` is what `find_client_id` gives; only a renewal needs it.
LaunchIdentity prepare_launch_account(const std::filesystem::path& data_dir, const HttpClient& http,
                                      const std::optional<std::string>& client_id);

}  // namespace orvel
