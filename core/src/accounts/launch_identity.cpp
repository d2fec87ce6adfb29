/*
 * Works out who plays from the store's active id. No active account, or an offline one, is
 * answered without any request, and a Microsoft account with a fresh token is returned as loaded.
 * A stale one is renewed over the network and saved before it is returned.
 */
#include "accounts/launch_identity.h"

#include "accounts/account_list.h"
#include "accounts/store.h"
#include "accounts/token_chain.h"

namespace orvel {
namespace {

// The result refers into the list and is const if the list is, so one lookup serves both reading
// the loaded store and replacing an entry during an update.
template <class List>
auto& selected_account(List& accounts, const std::string& uuid) {
  auto* account = find_account(accounts, uuid);
  if (account == nullptr) fail("the selected account no longer exists");
  return *account;
}

Account renew(const HttpClient& http, const std::optional<std::string>& client_id,
              const Account& stale) {
  // Both conditions are tested before the first request and outside with_context, so their
  // messages stand on their own.
  if (stale.ms_refresh_token.empty())
    fail("Please sign in to this account again (Settings > Account)");
  if (!client_id) fail("no Microsoft client ID to refresh the login");
  return with_context("could not refresh the Microsoft login, sign in again in Settings > Account",
                      [&] {
                        return authenticate_minecraft(
                            http, refresh_tokens(http, *client_id, stale.ms_refresh_token));
                      });
}

}  // namespace

LaunchIdentity prepare_launch_account(const std::filesystem::path& data_dir, const HttpClient& http,
                                      const std::optional<std::string>& client_id) {
  const Store store = load_accounts(data_dir);
  if (!store.active) return OfflineIdentity{"Player"};
  const auto id = AccountId::parse(*store.active);
  if (!id) fail("unknown account");
  if (id->kind == AccountKind::offline)
    return OfflineIdentity{selected_account(store.offline, id->uuid).name};

  const Account& account = selected_account(store.microsoft, id->uuid);
  if (is_mc_token_fresh(account)) return account;
  // If the account is removed while this runs, the lookup in the update below fails, and the
  // launch ends with that error instead of bringing the account back.
  Account renewed = renew(http, client_id, account);
  // The accounts may have changed during the requests, so only this one is replaced.
  update_accounts(data_dir,
                  [&](Store& latest) { selected_account(latest.microsoft, id->uuid) = renewed; });
  return renewed;
}

}  // namespace orvel
