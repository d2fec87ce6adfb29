/*
 * Encodes form fields into request bodies, each paired with its content type.
 */
#include "net/request.h"

#include "base/digest.h"

namespace orvel {

Body form_body(const TextPairs& pairs) {
  return {"application/x-www-form-urlencoded", form_encode(pairs)};
}

Body multipart_body(const std::vector<FormPart>& parts) {
  // A fresh random boundary keeps the parts' own bytes from being taken for a separator.
  const std::string boundary = random_hex() + random_hex();
  std::string bytes;
  for (const FormPart& part : parts) {
    bytes +=
        fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary, part.name);
    if (!part.file_name.empty()) bytes += fmt::format("; filename=\"{}\"", part.file_name);
    if (!part.content_type.empty()) bytes += "\r\nContent-Type: " + part.content_type;
    // The blank line ends the part's headers; the closing boundary after the last part carries an
    // extra "--".
    bytes += fmt::format("\r\n\r\n{}\r\n", part.bytes);
  }
  return {"multipart/form-data; boundary=" + boundary,
          fmt::format("{}--{}--\r\n", bytes, boundary)};
}

}  // namespace orvel
