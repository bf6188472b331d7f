/*
 * Converts doubles and decimal text to 32-bit integers with a defined result for every input.
 * toInt tests the bounds before it casts, and parseIntSaturating builds the number in 64 bits and
 * holds it at its bound.
 */
#include "scenes/scene_numeric.h"

#include <cmath>
#include <limits>

namespace kesu {

std::int32_t toInt(double value) {
  if (std::isnan(value)) return 0;
  // Infinities also end here. The bound tests must come before the cast, because casting an
  // out-of-range double to int32 is undefined.
  if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);  // in range: truncates toward zero
}

std::int32_t parseIntSaturating(std::string_view text) {
  std::size_t i = 0;
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
  while (i < text.size() && isSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  std::int64_t value = 0;
  // The negative bound is one larger, so "-2147483648" ends as exactly INT32_MIN after the
  // negation at the end.
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Once value reaches the bound, each further digit lifts it at most about tenfold in int64
    // before it is pinned again. For example, "99999999999" gives INT32_MAX.
    if (value >= limit) {
      value = limit;
      // Skip the remaining digits: the number stays at its bound.
    }
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace kesu
