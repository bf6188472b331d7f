// Entry points of the scene handlers that the word maps register. Each call plays one step of the
// scene's action script.
#pragma once

namespace kesu {

// 所见 as main-clause subject ("所见_ss00100000vn").
void sceneSeen00100000();

}  // namespace kesu
