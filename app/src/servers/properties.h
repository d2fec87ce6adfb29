#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvel::servers {

constexpr uint16_t DEFAULT_PORT = 25565;

/// The content of a `server.properties`. Bytes that are not UTF-8 are read as ISO-8859-1, in which
/// older servers write the file.
class Properties {
 public:
  explicit Properties(std::string_view bytes);

  /// Of several lines with one key, the last that has a value counts.
  std::map<std::string, std::string> values() const;
  /// `DEFAULT_PORT` unless "server-port" holds a port number.
  uint16_t port() const;

  /// Replaces every line of the key, or adds one at the end. Fails for a key or value that the
  /// launcher does not write.
  void set(const std::string& key, const std::string& value);
  /// Each line that was not set is as it was read, ended by a line feed.
  std::string bytes() const;

 private:
  struct Line {
    std::string bytes;
    std::optional<std::string> key;    ///< none: a comment or a blank line
    std::optional<std::string> value;  ///< none: the line has no separator
  };

  static Line parse_line(const std::string& bytes, bool is_latin1);

  std::vector<Line> lines_;
};

}  // namespace orvel::servers
