#include "accounts/store.h"

#include "accounts/account_list.h"
#include "accounts/stored_token.h"
#include "base/locks.h"
#include "base/stop.h"
#include "io/files.h"
#include "json/json.h"

namespace orvel {
namespace {

const std::string LEGACY_TOKEN_KEY = "ms-refresh-token";

/// Readers take it too: a token that is being rewritten cannot be read.
TaskMutex accounts_lock;

fs::path accounts_file(const fs::path& data_dir) { return data_dir / "accounts.json"; }

fs::path legacy_account_file(const fs::path& data_dir) { return data_dir / "account.json"; }

void fill_in(std::string& token, const std::string& key) {
  if (token.empty()) token = read_stored_token(key).value_or("");
}

/// Whether the credential store holds the token afterwards. One that is there already is left
/// alone, since a rewrite that fails would lose it.
bool put_away(const std::string& token, const std::string& key) {
  if (token.empty() || read_stored_token(key) == token) return true;
  if (attempt([&] { store_token(key, token); })) return true;
  throw_if_stopped();  // Being cut off is no refusal.
  return false;
}

void save_accounts(const fs::path& data_dir, Store store) {
  for (Account& account : store.microsoft) {
    put_away(account.ms_refresh_token, refresh_token_key(account.uuid));
    account.ms_refresh_token.clear();
    // Without a keyring the short-lived token stays in the file, or signing in would be useless.
    if (put_away(account.mc_access_token, access_token_key(account.uuid)))
      account.mc_access_token.clear();
  }
  write_atomic(accounts_file(data_dir), json::to_pretty(store), platform::Access::owner_only);
}

/// The account of earlier versions' file, with its refresh token; none when it has no use.
std::optional<Account> read_legacy_account(const fs::path& data_dir) {
  Account account;
  if (!attempt([&] {
        account = json::parse_record_json<Account>(read_file(legacy_account_file(data_dir)));
      }))
    return {};
  if (account.ms_refresh_token.empty()) {
    auto token = read_stored_token(LEGACY_TOKEN_KEY);
    if (!token) return {};
    account.ms_refresh_token = std::move(*token);
  }
  return account;
}

Store migrate_legacy_account(const fs::path& data_dir) {
  Store store;
  if (auto account = read_legacy_account(data_dir)) {
    add_microsoft_to_store(store, std::move(*account));
    save_accounts(data_dir, store);
  }
  return store;
}

/// The old file is the only place of a refresh token that no keyring took, so it goes only once
/// the credential store holds the token, or the account is gone. Until then it lends the token.
void settle_legacy_account(const fs::path& data_dir, Store& store) {
  const auto legacy = read_legacy_account(data_dir);
  if (!legacy) return;
  Account* account = find_account(store.microsoft, legacy->uuid);
  if (account && account->ms_refresh_token.empty())
    account->ms_refresh_token = legacy->ms_refresh_token;
  if (!account || put_away(account->ms_refresh_token, refresh_token_key(account->uuid)))
    remove_quietly(legacy_account_file(data_dir));
}

Store read_accounts(const fs::path& data_dir) {
  const auto bytes = read_file_if_exists(accounts_file(data_dir));
  Store store = bytes ? json::parse_record_json<Store>(*bytes) : migrate_legacy_account(data_dir);
  for (Account& account : store.microsoft) {
    fill_in(account.ms_refresh_token, refresh_token_key(account.uuid));
    fill_in(account.mc_access_token, access_token_key(account.uuid));
  }
  settle_legacy_account(data_dir, store);
  return store;
}

}  // namespace

Store load_accounts(const fs::path& data_dir) {
  const auto turn = accounts_lock.lock();
  return read_accounts(data_dir);
}

void update_accounts(const fs::path& data_dir, const std::function<void(Store&)>& change) {
  const auto turn = accounts_lock.lock();
  Store store = read_accounts(data_dir);
  change(store);
  save_accounts(data_dir, std::move(store));
}

}  // namespace orvel
