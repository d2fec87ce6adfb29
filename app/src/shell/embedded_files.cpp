/*
 * Unpacks Brotli data held in memory, giving nothing for an unknown path and an error for damaged
 * data.
 */
#include "shell/embedded_files.h"

#include <brotli/decode.h>

#include <memory>

#include "base/error.h"

namespace orvel {

std::optional<std::string> EmbeddedFiles::read(std::string_view path) const {
  const auto found = compressed.find(path);
  if (found == compressed.end()) return std::nullopt;

  const std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
  const auto* input = reinterpret_cast<const uint8_t*>(found->second.data());
  size_t unread = found->second.size();
  std::string bytes;
  while (true) {
    // With no room offered, the decoder keeps the output in its own buffer, from which it is taken
    // piece by piece below.
    size_t room = 0;
    const auto result =
        BrotliDecoderDecompressStream(decoder.get(), &unread, &input, &room, nullptr, nullptr);
    if (result == BROTLI_DECODER_RESULT_SUCCESS) return bytes;
    // The whole input was given at once, so a request for more input also means damage.
    if (result != BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT)
      fail("the embedded file {} is damaged", path);
    size_t length = 0;
    const uint8_t* piece = BrotliDecoderTakeOutput(decoder.get(), &length);
    bytes.append(reinterpret_cast<const char*>(piece), length);
  }
}

}  // namespace orvel
