// The step programs of the verb map and of the verb-class maps of 是 (vshi) and 过来 (vf), with the
// keys each one is registered under, and the keys of the verb map that print "--无代码--" or do
// nothing.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "lexicon/verb_steps.h"

namespace kesu {

struct VerbHandlerRow {
  StepProgram program;
  std::array<const char*, 7> keys{};  // in registration order; unused entries are null
};

// The 93 step programs of the verb map, in the order of their first registration.
std::span<const VerbHandlerRow> verbHandlerRows();
// The 14 verb keys of words known without an action ("--无代码--").
std::span<const char* const> verbNoCodeKeys();
// The 3 verb keys accepted silently.
std::span<const char* const> verbSilentKeys();
// The five 是 programs of the vshi map and the five 过来 programs of the vf map.
std::span<const VerbHandlerRow> vshiHandlerRows();
std::span<const VerbHandlerRow> vfHandlerRows();

// The program with the given handler name among all of the above, or null.
const StepProgram* findStepProgram(std::string_view name);

}  // namespace kesu
