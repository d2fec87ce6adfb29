/*
 * Cuts bytes into lines by turning each "\r\n" into "\n" and splitting there.
 */
#include "base/lines.h"

#include "base/text.h"

namespace orvel {

std::vector<std::string> split_lines(std::string_view bytes) {
  std::vector<std::string> lines = split(replace_all(bytes, "\r\n", "\n"), "\n");
  // `split` returns at least one piece, so `back()` exists; "a\n" gives "a" and "", and the ""
  // goes.
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace orvel
