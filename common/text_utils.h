// Small operations on GBK byte strings used all over the system.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kesu {

// The fill passed to maskAnnotations: 800 '@' characters.
extern const std::string g_maskFill;

// Rewrites `text` until it holds no occurrence of `pattern`: each pass replaces the first
// occurrence, so occurrences that a deletion brings together go too ("aabb" minus "ab" is
// empty). The text grows as needed. An empty pattern, or a replacement that contains the
// pattern (which would never end), is refused and leaves the text unchanged. Returns `text`.
std::string& replaceAllInPlace(std::string& text, std::string_view pattern, std::string_view replacement);

// A copy of the passage, exactly as long, in which every annotation of a token but the last
// (U[k] <= p < U[k] + L[k]) and everything from the last token's '_' on is taken from
// `fill`; the rest keeps the passage's bytes. Bytes beyond the end of `fill` are '@', so a
// passage longer than the fill is masked whole. Entries beyond the shortest array are
// ignored.
std::string maskAnnotations(std::string_view text, std::string_view fill, std::span<const int> underscorePositions,
                            std::span<const int> dollarPositions, std::span<const int> annotationLengths,
                            int tokenCount);

// Rewrites two adjacent code digits of a token. n is the position of the first stop byte
// (a single-byte character of `stopChars`; two-byte GBK characters are stepped over, so a
// trail byte never counts) or the token's length; keep = n + skip. The result is the
// token's first `keep` bytes (the whole token when it is shorter), then `first` and
// `second`, then the token's bytes from keep + 2 on. An empty token gives an empty text.
std::string rewriteTokenCodeDigits(std::string_view token, std::string_view stopChars, int skip, char first, char second);

}  // namespace kesu
