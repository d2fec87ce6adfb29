#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"

namespace orvel {

/// A path that cannot lead out of the folder it is joined to. Text from outside (an archive, a
/// service, the page) becomes a path only through this type.
class RelativePath {
 public:
  /// Both "/" and "\" separate; "." and empty components are dropped, so the result may be empty.
  /// A root, a drive, a ".." or a NUL gives nothing.
  static std::optional<RelativePath> parse(std::string_view text);

  bool empty() const { return names_.empty(); }
  const std::vector<std::string>& names() const { return names_; }
  /// The names joined by "/".
  std::string text() const;
  fs::path under(fs::path folder) const;

  auto operator<=>(const RelativePath&) const = default;

 private:
  RelativePath() = default;

  std::vector<std::string> names_;
};

/// As `RelativePath::parse`, but an empty path gives nothing too.
std::optional<RelativePath> safe_relative_path(std::string_view text);

/// Whether the text is one file name as it stands.
bool is_plain_name(std::string_view text);

}  // namespace orvel
