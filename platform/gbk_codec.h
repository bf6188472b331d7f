// GBK <-> UTF-8 conversion at the layer's edges (text rendering, typed text, speech). All
// text inside kesu is GBK bytes; the program's own GBK helpers (common/gbk.h) build on this.
#pragma once

#include <string>
#include <string_view>

namespace kesu {

// A byte that opens a two-byte GBK character.
constexpr bool isGbkLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// GBK -> UTF-8. Bytes that do not form a valid GBK character become '?'.
std::string gbkToUtf8(std::string_view gbk);
// UTF-8 -> GBK. Characters that GBK cannot hold and invalid bytes become '?'.
std::string utf8ToGbk(std::string_view utf8);

}  // namespace kesu
