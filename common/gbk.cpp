/*
 * Scans GBK text one character at a time, a lead byte with a byte after it stepping two, so a
 * search or a cut never lands on a trail byte.
 */
#include "common/gbk.h"

namespace kesu {

std::size_t gbkFindByte(std::string_view text, char c, std::size_t from) {
  std::size_t i = 0;
  while (i < text.size()) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    // A lead byte at the very end has no trail and is treated as a single byte.
    if (isGbkLead(b) && i + 1 < text.size()) {
      i += 2;
      continue;
    }
    if (i >= from && text[i] == c) return i;
    ++i;
  }
  return std::string_view::npos;
}

std::size_t gbkPrefixLength(std::string_view text, std::size_t limit) {
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t step = (isGbkLead(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ? 2 : 1;
    // Example: "a" followed by one two-byte character, with limit 2, gives 1, since the character
    // would end at byte 3.
    if (i + step > limit) break;
    i += step;
  }
  return i;
}

}  // namespace kesu
