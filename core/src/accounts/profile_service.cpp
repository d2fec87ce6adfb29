/*
 * Supplies the account for skin and cape requests, and turns unwelcome answers into messages for
 * the user.
 */
#include "accounts/profile_service.h"

#include "accounts/client_id.h"
#include "accounts/launch_identity.h"
#include "base/text.h"
#include "net/status.h"

namespace orvel {

Account account_for_profile_change(const std::filesystem::path& data_dir, const HttpClient& http) {
  // This may renew the token, so it can send requests and fail before the caller's own request is
  // made.
  const LaunchIdentity identity = prepare_launch_account(data_dir, http, find_client_id(data_dir));
  if (const auto* account = std::get_if<Account>(&identity)) return *account;
  fail("Changing the skin needs a Microsoft account");
}

void check_lookup(const Response& response) {
  if (response.status() == 429)
    fail("Mojang is limiting requests right now. Try again in a minute.");
  if (response.status() != 200) fail("Mojang answered with an error ({})", response.status());
}

void check_accepted(Response response, std::string_view what) {
  // Any success status passes here, whereas check_lookup insists on 200.
  if (response.succeeded()) return;
  const std::string body = response.text_or_empty();
  fail("Mojang refused the {} ({}). {}", what, status_text(response.status()),
       first_chars(body, 200));
}

}  // namespace orvel
