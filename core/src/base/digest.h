#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace orvel {

enum class Algorithm { md5, sha1, sha256, sha512, blake2b512 };

/// A digest of bytes that arrive piece by piece.
class Digest {
 public:
  explicit Digest(Algorithm algorithm);

  void update(std::string_view bytes);
  /// The digest's bytes. Nothing may be added afterwards.
  std::string finish();

 private:
  std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
};

std::string digest_of(Algorithm algorithm, std::string_view bytes);

/// The 64-bit FNV-1a hash as 16 hexadecimal digits; it names stored pictures by their content.
std::string fnv64_hex(std::string_view bytes);

/// 16 random hexadecimal digits, for names that must not be guessed or repeated.
std::string random_hex();

}  // namespace orvel
