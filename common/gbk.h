// GBK text helpers. All text inside kesu is GBK bytes; conversion to UTF-8 happens only at
// the edges (console, file names, fonts, speech, shell).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/gbk_codec.h"  // isGbkLead, gbkToUtf8, utf8ToGbk

namespace kesu {

// Position of the first single-byte character `c` at or after `from`, stepping over two-byte
// GBK characters so that a trail byte equal to `c` is never taken for it. npos if none.
std::size_t gbkFindByte(std::string_view text, char c, std::size_t from = 0);

// Length of `text` cut to at most `limit` bytes without splitting a two-byte character.
std::size_t gbkPrefixLength(std::string_view text, std::size_t limit);

}  // namespace kesu
