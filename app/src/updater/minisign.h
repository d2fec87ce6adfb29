#pragma once

#include <string>
#include <string_view>

// The key and signature files of the minisign tool.
namespace orvel::minisign {

struct PublicKey {
  std::string id;
  std::string ed25519;
};

struct Signature {
  bool is_prehashed = true;  ///< it signs the content's BLAKE2b-512 instead of the content
  std::string key_id;
  std::string of_content;
  std::string trusted_comment;
  std::string of_comment;
};

// These take the text of a whole file, and throw when it is malformed.
PublicKey parse_public_key(std::string_view file);
Signature parse_signature(std::string_view file);

/// Throws unless the key's owner has signed both the content and the trusted comment.
void verify(const PublicKey& key, const Signature& signature, std::string_view content);

}  // namespace orvel::minisign
