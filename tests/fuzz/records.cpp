/*
 * Reads one input as each of several record types and aborts when writing a record and reading it
 * back changes it.
 */
#include "modpacks/records.h"

#include <cstdlib>

#include "accounts/account.h"
#include "accounts/sign_in_records.h"
#include "content/records.h"
#include "game/manifest.h"
#include "game/version.h"
#include "instances/instance.h"
#include "instances/settings.h"
#include "json/value.h"
#include "modrinth/records.h"
#include "servers/records.h"

namespace {

using namespace orvel;

/// A document either is refused with a `ParseError`, or survives being written and read again.
template <class T>
void round_trip(std::string_view document) {
  std::optional<T> value;
  try {
    // Only a `ParseError` counts as a refusal; any other exception ends the run.
    value = json::parse_record_json<T>(document);
  } catch (const json::ParseError&) {
    return;
  }
  // Outside the `try`, so a record whose own output is refused ends the run too. The comparison is
  // with the parsed value, not the input, whose layout may differ.
  const auto again = json::parse_record_json<T>(json::to_pretty(*value));
  if (json::to_compact(again) != json::to_compact(*value)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
  const std::string_view document(bytes, size);
  round_trip<json::Value>(document);
  round_trip<Instance>(document);
  round_trip<Store>(document);
  round_trip<modpacks::Index>(document);
  round_trip<std::map<std::string, modrinth::Version>>(document);
  round_trip<Settings>(document);
  round_trip<std::vector<InstalledMod>>(document);
  round_trip<servers::Meta>(document);
  round_trip<VersionManifest>(document);
  round_trip<AssetIndex>(document);
  round_trip<TokenResponse>(document);
  // Only parsed, not written back.
  attempt([&] { json::parse_record_json<LoaderProfile>(document); });
  return 0;
}
