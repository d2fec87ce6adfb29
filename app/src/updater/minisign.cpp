/*
 * Parses minisign key and signature files and checks Ed25519 signatures with OpenSSL. The parsers
 * turn Base64 lines into raw bytes of fixed length, which `verify` relies on. It then makes two
 * checks with the same key: one over the content or its digest, the other over the content's
 * signature joined with the trusted comment.
 */
#include "updater/minisign.h"

#include <openssl/evp.h>

#include <memory>

#include "base/digest.h"
#include "base/encoding.h"
#include "base/error.h"
#include "base/lines.h"

namespace orvel::minisign {
namespace {

constexpr size_t ALGORITHM_BYTES = 2;
constexpr size_t ID_BYTES = 8;
constexpr size_t HEAD_BYTES = ALGORITHM_BYTES + ID_BYTES;
constexpr size_t KEY_BYTES = 32;
constexpr size_t SIGNATURE_BYTES = 64;
constexpr std::string_view TRUSTED_PREFIX = "trusted comment: ";

/// Exactly `count` lines; missing ones are empty.
std::vector<std::string> first_lines(std::string_view file, size_t count) {
  // Resizing both cuts and pads, so callers can index up to `count - 1` even in a short file; the
  // padding then fails their checks.
  auto lines = split_lines(file);
  lines.resize(count);
  return lines;
}

/// Empty unless the line encodes exactly `length` bytes.
std::string decode_line(std::string_view line, size_t length) {
  const auto bytes = base64_decode(line);
  return bytes && bytes->size() == length ? *bytes : "";
}

const unsigned char* bytes_of(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

bool is_signed(const PublicKey& key, std::string_view signature, std::string_view message) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> verifier(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, bytes_of(key.ed25519),
                                  key.ed25519.size()),
      EVP_PKEY_free);
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                        EVP_MD_CTX_free);
  // Ed25519 does its own hashing, so no digest is named here. OpenSSL can return values other than
  // 0 and 1 on errors, hence the comparison with 1; a key or context that could not be made also
  // counts as not signed.
  return verifier && context &&
         EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, verifier.get()) == 1 &&
         EVP_DigestVerify(context.get(), bytes_of(signature), signature.size(), bytes_of(message),
                          message.size()) == 1;
}

}  // namespace

PublicKey parse_public_key(std::string_view file) {
  // The second line must hold 2 + 8 + 32 = 42 bytes: algorithm, key id and key. Any other length
  // arrives as an empty string and fails the prefix test, so the `substr` calls stay in range.
  const std::string bytes = decode_line(first_lines(file, 2)[1], HEAD_BYTES + KEY_BYTES);
  if (!bytes.starts_with("Ed")) fail("The update key is malformed");
  return {.id = bytes.substr(ALGORITHM_BYTES, ID_BYTES), .ed25519 = bytes.substr(HEAD_BYTES)};
}

Signature parse_signature(std::string_view file) {
  const auto lines = first_lines(file, 4);
  const std::string bytes = decode_line(lines[1], HEAD_BYTES + SIGNATURE_BYTES);
  const std::string of_comment = decode_line(lines[3], SIGNATURE_BYTES);
  // Letter case alone tells the two forms apart: "ED" signs the digest, "Ed" the content itself.
  // Testing the prefix also rules out the empty result of a line that is not 74 bytes long.
  const bool is_prehashed = bytes.starts_with("ED");
  if ((!is_prehashed && !bytes.starts_with("Ed")) || !lines[2].starts_with(TRUSTED_PREFIX) ||
      of_comment.empty()) {
    fail("The update's signature is malformed");
  }
  return {.is_prehashed = is_prehashed,
          .key_id = bytes.substr(ALGORITHM_BYTES, ID_BYTES),
          .of_content = bytes.substr(HEAD_BYTES),
          .trusted_comment = lines[2].substr(TRUSTED_PREFIX.size()),
          .of_comment = of_comment};
}

void verify(const PublicKey& key, const Signature& signature, std::string_view content) {
  // Neither signature covers the id. Comparing it gives a clearer message for a wrong key, but the
  // proof comes from the checks below.
  if (signature.key_id != key.id) fail("The update was signed with another key");
  const bool content_is_signed =
      signature.is_prehashed
          ? is_signed(key, signature.of_content, digest_of(Algorithm::blake2b512, content))
          : is_signed(key, signature.of_content, content);
  // The signed message is the 64 signature bytes followed directly by the comment without its
  // prefix. This ties the comment to this content, so one taken from another signature file does
  // not pass.
  if (!content_is_signed ||
      !is_signed(key, signature.of_comment, signature.of_content + signature.trusted_comment)) {
    fail("The update does not match its signature");
  }
}

}  // namespace orvel::minisign
