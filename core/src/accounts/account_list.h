#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "accounts/account.h"

// What can be done with the accounts of a loaded `Store`.
namespace orvel {

enum class AccountKind { microsoft, offline };

/// "ms:<uuid>" or "offline:<uuid>", taken apart.
struct AccountId {
  AccountKind kind;
  std::string uuid;

  static std::optional<AccountId> parse(std::string_view text);
  std::string text() const;
};

/// The first account of a list with exactly this UUID, or null.
template <class List>
auto* find_account(List& accounts, const std::string& uuid) {
  const auto found = std::ranges::find(accounts, uuid, &List::value_type::uuid);
  return found == accounts.end() ? nullptr : &*found;
}

/// The UUID that the game's servers give a player who has not signed in, with dashes.
std::string offline_uuid(std::string_view name);

/// Whether the game's access token is known and stays valid for more than a minute.
bool is_mc_token_fresh(const Account& account);

std::vector<AccountSummary> list_store_accounts(const Store& store);

// These three make their account the active one.
void add_microsoft_to_store(Store& store, Account account);
void add_offline_to_store(Store& store, std::string_view name);
void select_in_store(Store& store, const std::string& id);

/// Also deletes the account's tokens from the credential store. An unknown id is no error.
void remove_from_store(Store& store, const std::string& id);

}  // namespace orvel
