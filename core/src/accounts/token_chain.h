#pragma once

#include "accounts/account.h"
#include "accounts/microsoft_oauth.h"

namespace orvel {

/// Trades Microsoft's access token, by way of Xbox Live, for the game's token and profile.
Account authenticate_minecraft(const HttpClient& http, const MicrosoftTokens& tokens);

}  // namespace orvel
