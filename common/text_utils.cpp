/*
 * Byte-level helpers on GBK text: a replacement repeated until the pattern is gone, a masking copy
 * that hides token annotations behind a fill, and a rewrite of two code digits inside a tagged
 * token. Only the digit rewrite looks at GBK lead bytes, so that a trail byte is never taken for a
 * stop character.
 */
#include "common/text_utils.h"

#include <algorithm>

#include "common/gbk.h"

namespace kesu {

const std::string g_maskFill(800, '@');

std::string& replaceAllInPlace(std::string& text, std::string_view pattern, std::string_view replacement) {
  if (pattern.empty() || replacement.find(pattern) != std::string_view::npos) return text;
  std::size_t from = 0;
  for (;;) {
    std::size_t at = text.find(pattern, from);
    if (at == std::string::npos) return text;
    // Example: "aabb" minus "ab" replaces the match at 1 and leaves "ab"; the next search starts
    // at 1 - 1 = 0 and removes that one too.
    text.replace(at, pattern.size(), replacement);
    // Everything before `at` held no occurrence, so a new one must reach into the change.
    from = at >= pattern.size() - 1 ? at - (pattern.size() - 1) : 0;
  }
}

std::string maskAnnotations(std::string_view text, std::string_view fill, std::span<const int> underscorePositions,
                            std::span<const int> dollarPositions, std::span<const int> annotationLengths,
                            int tokenCount) {
  std::string out(text);
  // n is the token count limited by every array's length, so no index below reads past a span; a
  // negative count acts as zero.
  std::size_t n = std::min({static_cast<std::size_t>(std::max(tokenCount, 0)), underscorePositions.size(),
                            dollarPositions.size(), annotationLengths.size()});
  if (n == 0) return out;
  auto fillAt = [&](std::size_t p) { out[p] = p < fill.size() ? fill[p] : '@'; };
  // Example: U[0] = 2 and L[0] = 3 mask bytes 2, 3 and 4, clipped at 0 and at the passage end.
  for (std::size_t k = 0; k + 1 < n; ++k) {
    long start = underscorePositions[k];
    long end = start + static_cast<long>(annotationLengths[k]);
    for (long p = std::max(start, 0L); p < end && p < static_cast<long>(out.size()); ++p) fillAt(static_cast<std::size_t>(p));
  }
  for (long p = std::max(static_cast<long>(underscorePositions[n - 1]), 0L); p < static_cast<long>(out.size()); ++p)
    fillAt(static_cast<std::size_t>(p));
  return out;
}

std::string rewriteTokenCodeDigits(std::string_view token, std::string_view stopChars, int skip, char first, char second) {
  if (token.empty()) return {};
  std::size_t n = token.size();
  for (std::size_t i = 0; i < token.size();) {
    unsigned char b = static_cast<unsigned char>(token[i]);
    if (isGbkLead(b) && i + 1 < token.size()) {
      i += 2;
      continue;
    }
    if (stopChars.find(static_cast<char>(b)) != std::string_view::npos) {
      n = i;
      break;
    }
    ++i;
  }
  // Example: "ab_ss00600500m" with stops "_s" and skip 7 gives n = 2 and keep = 9, so bytes 9 and
  // 10 ("05") are replaced: "ab_ss0060", then first and second, then "00m".
  long keepSigned = static_cast<long>(n) + skip;
  std::size_t keep = keepSigned < 0 ? 0 : static_cast<std::size_t>(keepSigned);
  std::string out(token.substr(0, std::min(keep, token.size())));
  out.push_back(first);
  out.push_back(second);
  // The rest is kept byte for byte, an 's' of the tag included ("vshi" stays "vshi"), so a
  // rewritten token equals the whole token a library stored or a map holds.
  if (keep + 2 < token.size()) out.append(token.substr(keep + 2));
  return out;
}

}  // namespace kesu
