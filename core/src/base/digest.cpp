/*
 * Computes digests through OpenSSL, plus a small content hash and random names. A `Digest` is
 * started by its constructor, fed by `update` and closed once by `finish`; `digest_of` does all
 * three for bytes already at hand.
 */
#include "base/digest.h"

#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <random>

#include "base/error.h"

namespace orvel {
namespace {

const EVP_MD* method(Algorithm algorithm) {
  switch (algorithm) {
    case Algorithm::md5: return EVP_md5();
    case Algorithm::sha1: return EVP_sha1();
    case Algorithm::sha256: return EVP_sha256();
    case Algorithm::sha512: return EVP_sha512();
    case Algorithm::blake2b512: return EVP_blake2b512();
  }
  return nullptr;
}

void check(bool succeeded) {
  if (!succeeded) fail("the system's cryptography library could not compute a digest");
}

}  // namespace

Digest::Digest(Algorithm algorithm) : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
  // The context is tested first, so a failed allocation never reaches OpenSSL.
  check(context_ && EVP_DigestInit_ex(context_.get(), method(algorithm), nullptr) == 1);
}

void Digest::update(std::string_view bytes) {
  check(EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()) == 1);
}

std::string Digest::finish() {
  std::array<unsigned char, EVP_MAX_MD_SIZE> bytes{};
  unsigned length = 0;
  check(EVP_DigestFinal_ex(context_.get(), bytes.data(), &length) == 1);
  // Raw bytes, not hexadecimal, and only those written: 32 for SHA-256, though the buffer has room
  // for the longest digest.
  return {bytes.begin(), bytes.begin() + length};
}

std::string digest_of(Algorithm algorithm, std::string_view bytes) {
  Digest digest(algorithm);
  digest.update(bytes);
  return digest.finish();
}

std::string fnv64_hex(std::string_view bytes) {
  uint64_t hash = 0xcbf29ce484222325;
  // The product wraps modulo 2^64, as FNV intends. Empty input returns the starting value,
  // "cbf29ce484222325".
  for (const char byte : bytes) hash = (hash ^ static_cast<uint8_t>(byte)) * 0x100000001b3;
  return fmt::format("{:016x}", hash);
}

std::string random_hex() {
  thread_local std::random_device source;
  return fmt::format("{:08x}{:08x}", source(), source());
}

}  // namespace orvel
