#include <cstdlib>

#include "accounts/profile_textures.h"
#include "accounts/texture_image.h"
#include "base/encoding.h"
#include "json/value.h"
#include "net/addresses.h"

namespace {

using namespace orvel;

void insist_on_texture_host(const std::string& url) {
  if (!url.starts_with(address::TEXTURES + "/")) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
  const std::string_view input(bytes, size);
  attempt([&] { check_skin_png(input); });
  detect_skin_model(input);
  attempt([&] {
    const auto profile = json::parse_record_json<json::Value>(input);
    for (const ProfileCape& cape : read_profile_capes(profile)) insist_on_texture_host(cape.url);
    insist_on_texture_host(read_profile_skin(profile).url);
  });
  // Changed Base64 seldom decodes to a document, so the input is also encoded here.
  attempt([&] {
    const auto profile = json::parse_record_json<json::Value>(
        R"({"properties":[{"name":"textures","value":")" + base64_encode(input) + R"("}]})");
    insist_on_texture_host(read_profile_skin(profile).url);
  });
  return 0;
}
