/*
 * Queries and edits a store that the caller has loaded; writing it back is the caller's task too.
 * An account is known by its UUID within its list and by a prefixed id across both lists, and that
 * id is also what the active field holds. Adding and selecting set the active id, and removing
 * repairs it. Removal also reaches beyond the store, as it deletes tokens from the credential
 * store.
 */
#include "accounts/account_list.h"

#include "accounts/stored_token.h"
#include "base/digest.h"
#include "base/encoding.h"
#include "base/error.h"
#include "base/text.h"
#include "base/time.h"

namespace orvel {
namespace {

constexpr uint64_t FRESH_MARGIN_SECS = 60;

constexpr std::string_view prefix_of(AccountKind kind) {
  return kind == AccountKind::microsoft ? "ms:" : "offline:";
}

std::string id_of(const Account& account) {
  return AccountId{AccountKind::microsoft, account.uuid}.text();
}

std::string id_of(const OfflineAccount& account) {
  return AccountId{AccountKind::offline, account.uuid}.text();
}

// Microsoft accounts take precedence, so an offline one is picked only when no Microsoft account
// is left.
std::optional<std::string> first_account_id(const Store& store) {
  if (!store.microsoft.empty()) return id_of(store.microsoft.front());
  if (!store.offline.empty()) return id_of(store.offline.front());
  return std::nullopt;
}

}  // namespace

// Whatever follows a known prefix is taken as the UUID without a check: "ms:abc" gives microsoft
// and "abc". Whether such an account exists is for the caller to find out.
std::optional<AccountId> AccountId::parse(std::string_view text) {
  for (const AccountKind kind : {AccountKind::microsoft, AccountKind::offline}) {
    const std::string_view prefix = prefix_of(kind);
    if (text.starts_with(prefix)) return AccountId{kind, std::string(text.substr(prefix.size()))};
  }
  return std::nullopt;
}

std::string AccountId::text() const { return std::string(prefix_of(kind)) + uuid; }

std::string offline_uuid(std::string_view name) {
  std::string bytes = digest_of(Algorithm::md5, fmt::format("OfflinePlayer:{}", name));
  bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x30);  // version 3: made from a name
  bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // the standard variant
  std::string uuid = hex_encode(bytes);
  // Each position allows for the dashes already inserted, so the 32 hex digits end up in groups of
  // 8, 4, 4, 4 and 12.
  for (const size_t dash : {8U, 13U, 18U, 23U}) uuid.insert(dash, "-");
  return uuid;
}

bool is_mc_token_fresh(const Account& account) {
  // With the clock at 1000, an expiry of 1060 is already stale and one of 1061 is fresh.
  return !account.mc_access_token.empty() && unix_now() + FRESH_MARGIN_SECS < account.mc_expires_at;
}

std::vector<AccountSummary> list_store_accounts(const Store& store) {
  std::vector<AccountSummary> summaries;
  const auto add = [&](const auto& account, const char* kind, bool needs_login) {
    const std::string id = id_of(account);
    summaries.push_back({id, kind, account.name, account.uuid, store.active == id, needs_login});
  };
  for (const Account& account : store.microsoft)
    add(account, "microsoft", account.ms_refresh_token.empty() && !is_mc_token_fresh(account));
  for (const OfflineAccount& account : store.offline) add(account, "offline", false);
  return summaries;
}

void add_microsoft_to_store(Store& store, Account account) {
  // The id has to be taken here, before the account is moved from.
  store.active = id_of(account);
  // Signing in again replaces the entry where it stands, which keeps the order of the list and
  // avoids a duplicate.
  if (Account* known = find_account(store.microsoft, account.uuid)) {
    *known = std::move(account);
  } else {
    store.microsoft.push_back(std::move(account));
  }
}

void add_offline_to_store(Store& store, std::string_view name) {
  const std::string player = trim(name);
  if (player.size() < 3 || player.size() > 16 || !is_ascii_word(player, "_"))
    fail("A player name has 3 to 16 letters, digits or underscores");
  const OfflineAccount account{player, offline_uuid(player)};
  // The UUID follows from the name alone, so adding the same name again merely selects the
  // existing entry. Different capitals give a different UUID and thus a second account.
  if (find_account(store.offline, account.uuid) == nullptr) store.offline.push_back(account);
  store.active = id_of(account);
}

void select_in_store(Store& store, const std::string& id) {
  const auto has_id = [&](const auto& account) { return id_of(account) == id; };
  if (std::ranges::none_of(store.microsoft, has_id) && std::ranges::none_of(store.offline, has_id))
    fail("unknown account");
  store.active = id;
}

void remove_from_store(Store& store, const std::string& id) {
  const auto has_id = [&](const auto& account) { return id_of(account) == id; };
  std::erase_if(store.microsoft, has_id);
  std::erase_if(store.offline, has_id);
  // Only the form of the id matters here, so tokens are deleted even if the store held no such
  // account.
  if (const auto parsed = AccountId::parse(id); parsed && parsed->kind == AccountKind::microsoft) {
    delete_stored_token(refresh_token_key(parsed->uuid));
    delete_stored_token(access_token_key(parsed->uuid));
  }
  // This comes after the erasing, so the removed account cannot be chosen again. With both lists
  // empty, no account is active.
  if (store.active == id) store.active = first_account_id(store);
}

}  // namespace orvel
