/*
 * Splits text into names, refuses what could climb out or start elsewhere, and joins the rest
 * below a folder.
 */
#include "io/relative_path.h"

#include "base/text.h"

namespace orvel {

std::optional<RelativePath> RelativePath::parse(std::string_view text) {
  if (text.starts_with('/') || text.starts_with('\\') ||
      text.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  RelativePath path;
  for (std::string& name : split(text, "/\\")) {
    // Judged by the first kept name, so "./C:/x" is refused as well, while "a/C:" passes.
    const bool is_drive =
        path.empty() && name.size() >= 2 && is_ascii_letter(name[0]) && name[1] == ':';
    if (is_drive || name == "..") return std::nullopt;
    if (!name.empty() && name != ".") path.names_.push_back(std::move(name));
  }
  return path;
}

std::string RelativePath::text() const { return join(names_, "/"); }

fs::path RelativePath::under(fs::path folder) const {
  for (const std::string& name : names_) folder /= name;
  return folder;
}

std::optional<RelativePath> safe_relative_path(std::string_view text) {
  auto path = RelativePath::parse(text);
  if (path && path->empty()) return std::nullopt;
  return path;
}

bool is_plain_name(std::string_view text) {
  const auto path = safe_relative_path(text);
  // Dropped components show up here: "a/" and "./a" both keep the name "a", which differs from the
  // text.
  return path && path->names().front() == text;
}

}  // namespace orvel
