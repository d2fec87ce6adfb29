#pragma once

#include <optional>
#include <string>

// A token in the credential store, whose entries are small: the pieces "<key>-0", "<key>-1", … and
// their number in "<key>-count".
namespace orvel {

std::string refresh_token_key(const std::string& uuid);
std::string access_token_key(const std::string& uuid);

/// Nothing on any failure.
std::optional<std::string> read_stored_token(const std::string& key);
/// After a failure the key reads as nothing or as its old token, never as a mix of both.
void store_token(const std::string& key, const std::string& token);
/// Never fails.
void delete_stored_token(const std::string& key);

}  // namespace orvel
