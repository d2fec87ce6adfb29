#pragma once

#include <filesystem>
#include <functional>

#include "accounts/account.h"

// `accounts.json` together with the tokens in the credential store. In memory an account carries
// its tokens; one that the credential store cannot give is the empty text.
namespace orvel {

/// Without a file the store is empty, or takes over the `account.json` of earlier versions. That
/// file stays, and lends its refresh token, until the credential store holds the token.
Store load_accounts(const std::filesystem::path& data_dir);

/// Locks, loads, changes and saves the store. When `change` throws, nothing is written.
void update_accounts(const std::filesystem::path& data_dir,
                     const std::function<void(Store&)>& change);

}  // namespace orvel
