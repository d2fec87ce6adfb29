/*
 * Carries out the Microsoft sign-in: it requests a device code, polls until the user has decided,
 * and later trades refresh tokens for new access tokens. A code from request_device_code goes to
 * await_confirmation with the same client ID, and the refresh token won there is what
 * refresh_tokens needs.
 */
#include "accounts/microsoft_oauth.h"

#include <algorithm>

#include "base/stop.h"
#include "net/addresses.h"

namespace orvel {
namespace {

using namespace std::chrono_literals;

// The service issues a refresh token only if offline_access is requested; without it
// await_confirmation would fail.
const std::string SCOPE = "XboxLive.signin offline_access";

Response post_form(const HttpClient& http, const std::string& endpoint, const TextPairs& fields) {
  return http.send({.method = Method::post,
                    .url = address::MICROSOFT_OAUTH + endpoint,
                    .body = form_body(fields)});
}

/// Errors come as the same record, so the status does not matter.
TokenResponse request_token(const HttpClient& http, const TextPairs& fields) {
  return post_form(http, "/token", fields).json<TokenResponse>();
}

/// A year is as good as for ever, and no sum with it overflows the clock.
Duration bounded_seconds(uint64_t seconds) {
  constexpr uint64_t YEAR = 31'536'000;
  return std::chrono::seconds(std::min(seconds, YEAR));
}

}  // namespace

DeviceCode request_device_code(const HttpClient& http, const std::string& client_id) {
  Response response = post_form(http, "/devicecode", {{"client_id", client_id}, {"scope", SCOPE}});
  if (!response.succeeded()) fail("device code request failed: {}", response.text_or_empty());
  return response.json<DeviceCode>();
}

MicrosoftTokens await_confirmation(const HttpClient& http, const std::string& client_id,
                                   const DeviceCode& code) {
  const TextPairs poll = {{"grant_type", "urn:ietf:params:oauth:grant-type:device_code"},
                          {"client_id", client_id},
                          {"device_code", code.device_code}};
  const auto deadline = Clock::now() + bounded_seconds(code.expires_in);
  // The minimum of one second keeps an interval of 0 from turning the loop into an unbroken run of
  // requests.
  Duration interval = bounded_seconds(std::max<uint64_t>(code.interval, 1));
  for (;;) {
    // Sleeps for the interval or the remaining time, whichever is shorter: with 3 seconds left and
    // an interval of 5, it wakes after 3 and reports the expiry. Rounding up prevents waking just
    // short of the deadline.
    sleep_for(std::min(interval, std::chrono::ceil<Duration>(deadline - Clock::now())));
    if (Clock::now() >= deadline) fail("the login code expired");

    const TokenResponse answer = request_token(http, poll);
    if (answer.access_token) {
      if (!answer.refresh_token) fail("no refresh token in response");
      return {*answer.access_token, *answer.refresh_token};
    }
    if (!answer.error) fail("unexpected response from Microsoft");
    // The longer interval holds for all later polls, so two such answers take 5 seconds to 10 and
    // then 15. A pending authorization matches neither branch and simply leads to the next poll,
    // while any other error ends the login.
    if (answer.error == "slow_down") {
      interval += 5s;
    } else if (answer.error != "authorization_pending") {
      fail("login failed: {}: {}", *answer.error, answer.error_description.value_or(""));
    }
  }
}

MicrosoftTokens refresh_tokens(const HttpClient& http, const std::string& client_id,
                               const std::string& refresh_token) {
  const TokenResponse answer = request_token(http, {{"grant_type", "refresh_token"},
                                                    {"client_id", client_id},
                                                    {"refresh_token", refresh_token},
                                                    {"scope", SCOPE}});
  // The message prefers the description and falls back to the bare error code.
  if (!answer.access_token)
    fail("refresh failed: {}", answer.error_description.value_or(answer.error.value_or("")));
  return {*answer.access_token, answer.refresh_token.value_or(refresh_token)};
}

}  // namespace orvel
