/*
 * Defines the saved accounts and the reduced view of them that the page receives. Each record has
 * a json_form that ties JSON names to members, so changing a name there changes the stored file or
 * what the page reads. The store's own fields are defaulted, while those of a single account are
 * required. The summary has no token fields, so listing accounts does not hand tokens to the page.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "json/form.h"

namespace orvel {

/// A Microsoft account. In the file, a token that the credential store holds is the empty text.
struct Account {
  std::string name;
  std::string uuid;
  std::string mc_access_token;
  // Unix time in seconds. The initial 0 lies in the past, so a token without a known expiry counts
  // as stale.
  uint64_t mc_expires_at = 0;
  std::string ms_refresh_token;

  static constexpr auto json_form = json::record(
      "Account", json::required("name", &Account::name), json::required("uuid", &Account::uuid),
      json::required("mc_access_token", &Account::mc_access_token),
      json::required("mc_expires_at", &Account::mc_expires_at),
      json::required("ms_refresh_token", &Account::ms_refresh_token));
};

struct OfflineAccount {
  std::string name;
  std::string uuid;

  static constexpr auto json_form =
      json::record("OfflineAccount", json::required("name", &OfflineAccount::name),
                   json::required("uuid", &OfflineAccount::uuid));
};

/// All accounts: `accounts.json`.
struct Store {
  std::vector<Account> microsoft;
  std::vector<OfflineAccount> offline;
  // Without a value no account is selected, and a launch falls back to an offline player.
  std::optional<std::string> active;  ///< "ms:<uuid>" or "offline:<uuid>"

  static constexpr auto json_form = json::record(
      "Store", json::defaulted("microsoft", &Store::microsoft),
      json::defaulted("offline", &Store::offline), json::defaulted("active", &Store::active));
};

/// What the page learns of an account.
struct AccountSummary {
  std::string id;
  std::string kind;
  std::string name;
  std::string uuid;
  bool active = false;
  // True only for a Microsoft account that has neither a refresh token nor a fresh access token.
  bool needs_login = false;

  static constexpr auto json_form = json::record(
      "AccountSummary", json::required("id", &AccountSummary::id),
      json::required("kind", &AccountSummary::kind), json::required("name", &AccountSummary::name),
      json::required("uuid", &AccountSummary::uuid),
      json::required("active", &AccountSummary::active),
      json::required("needs_login", &AccountSummary::needs_login));
};

}  // namespace orvel
