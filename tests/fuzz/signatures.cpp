/*
 * Tries the input on the version, key and signature parsers, then builds a well-formed key and
 * signature from it and aborts if verification accepts them.
 */
#include <cstdlib>

#include "base/encoding.h"
#include "base/error.h"
#include "updater/minisign.h"
#include "updater/semantic_version.h"

using namespace orvel;

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
  const std::string_view input(bytes, size);
  // Called without `attempt`, so it must not throw.
  SemanticVersion::parse(input);
  attempt([&] { minisign::parse_public_key(input); });
  attempt([&] { minisign::parse_signature(input); });

  // The fuzzer would never find well-formed Base64 of the right lengths, so it is made here.
  constexpr size_t SIGNATURES_BYTES = 74 + 64;
  // The first 74 bytes become the signature, the next 64 the second one, and the rest the trusted
  // comment.
  if (size < SIGNATURES_BYTES) return 0;
  static const std::string ed25519 = *base64_decode("11qYAYKxCrfVS/7TyWQHOg7hcvPapiMlrwIaaPcHURo=");
  // Reuses bytes 2 to 9 of the signature as the key's id, so that the two ids match.
  const std::string key = fmt::format("Ed{}{}", input.substr(2, 8), ed25519);
  const std::string signature =
      fmt::format("\n{}\ntrusted comment: {}\n{}", base64_encode(input.substr(0, 74)),
                  input.substr(SIGNATURES_BYTES), base64_encode(input.substr(74, 64)));
  const bool is_accepted = attempt([&] {
    minisign::verify(minisign::parse_public_key('\n' + base64_encode(key)),
                     minisign::parse_signature(signature), "content that nobody has signed");
  });
  if (is_accepted) std::abort();
  return 0;
}
