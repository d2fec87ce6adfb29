#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/time.h"
#include "json/json.h"
#include "net/url.h"

namespace orvel {

enum class Method { get, post, put, remove };

struct Body {
  std::string content_type;
  std::string bytes;
};

struct Request {
  Method method = Method::get;
  std::string url;
  TextPairs headers;  ///< one named like a header of the client's own takes its place
  std::optional<Body> body;
  std::optional<Duration> time_limit;  ///< for the whole exchange
  /// False for requests that come in thousands. Debian 12's curl resets each HTTP/2 stream when it
  /// is done, and servers take a thousand resets for an attack and hang up.
  bool allow_http2 = true;
};

/// The header that presents an access token.
inline TextPairs bearer(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }

template <class T>
Body json_body(const T& value) {
  return {"application/json", json::to_compact(value)};
}

Body form_body(const TextPairs& pairs);

/// A field of a multipart form. The names are the program's own and are not escaped.
struct FormPart {
  std::string name;
  std::string bytes;
  std::string file_name;     ///< empty for a text field
  std::string content_type;  ///< empty for a text field
};

Body multipart_body(const std::vector<FormPart>& parts);

}  // namespace orvel
