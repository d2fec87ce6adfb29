/*
 * Signs users in and manages the stored accounts. Changes to the account list go through
 * update_accounts, which is given a lambda that edits the Store, while list_accounts only loads
 * it. The client id used for a login is resolved from the data folder, where save_client_id can
 * set a custom one.
 */
#include "accounts/account_list.h"
#include "accounts/client_id.h"
#include "accounts/store.h"
#include "accounts/token_chain.h"
#include "bridge/frontend.h"
#include "bridge/states.h"
#include "commands/commands.h"

namespace orvel {
namespace {

// Payload of the login-code event: what the user needs to confirm the login elsewhere.
struct LoginCode {
  std::string code;
  std::string url;

  static constexpr auto json_form =
      json::record("LoginCode", json::required("code", &LoginCode::code),
                   json::required("url", &LoginCode::url));
};

std::string login(Frontend& frontend, AppState& state) {
  const HttpClient& http = state.http_client;
  const std::string client_id = resolve_client_id(state.data_dir);
  const DeviceCode code = request_device_code(http, client_id);
  // The page must have the code before await_confirmation starts, since the user cannot confirm a
  // login without seeing it.
  frontend.emit_event("login-code", LoginCode{code.user_code, code.verification_uri});
  const Account account = authenticate_minecraft(http, await_confirmation(http, client_id, code));
  // The store is touched only once authentication has given an account, so a login that throws
  // earlier leaves the list as it was.
  update_accounts(state.data_dir, [&](Store& store) { add_microsoft_to_store(store, account); });
  return account.name;
}

std::vector<AccountSummary> list_accounts(AppState& state) {
  return list_store_accounts(load_accounts(state.data_dir));
}

void add_offline_account(AppState& state, const std::string& name) {
  update_accounts(state.data_dir, [&](Store& store) { add_offline_to_store(store, name); });
}

void set_active_account(AppState& state, const std::string& id) {
  update_accounts(state.data_dir, [&](Store& store) { select_in_store(store, id); });
}

void remove_account(AppState& state, const std::string& id) {
  update_accounts(state.data_dir, [&](Store& store) { remove_from_store(store, id); });
}

ClientInfo get_client_info(AppState& state) { return client_info(state.data_dir); }

void save_client_id(AppState& state, const std::string& client_id) {
  set_custom_client_id(state.data_dir, client_id);
}

}  // namespace

CommandTable account_commands() {
  CommandTable commands;
  commands.add_async("login", login);
  commands.add_async("list_accounts", list_accounts);
  // The keys follow the order of the handler's parameters, with the AppState left out because it
  // comes from the managed states and not from the page.
  commands.add_async("add_offline_account", add_offline_account, {"name"});
  commands.add_async("set_active_account", set_active_account, {"id"});
  commands.add_async("remove_account", remove_account, {"id"});
  commands.add_async("get_client_info", get_client_info);
  commands.add_async("save_client_id", save_client_id, {"clientId"});
  return commands;
}

}  // namespace orvel
