// The time map t, the locality map f and the adjective maps a, ad and adj: console traces,
// accepted words, and adjectives that put a first step into the subject and object scripts.
#include "lexicon/word_handlers.h"
#include "lexicon/word_registrars.h"

namespace kesu {

namespace {

constexpr HandlerRow kTRows[] = {
    {"前天_ss00500000t", traceEights},
    {"昨天_ss00500000t", traceEights},
    {"九点10分_ss00500000t", traceEights},
};

constexpr HandlerRow kFRows[] = {
    {"下_ss15000410f", doNothing},
    {"下_ss16000410f", doNothing},
};

constexpr HandlerRow kARows[] = {
    {"勤快_ss00400000a", traceZeros},
    {"聪明_ss00400000a", traceZeros},
    {"快_ss00500000a", traceZeros},
    {"旧_ss00400000a", traceZeros},
};

constexpr HandlerRow kAdRows[] = {
    {"好_ss20500100ad", doNothing},  // the same word under "adj" prints "0k!!!"; here it is only accepted
    {"好_ss00200100ad", setFirstSteps33},
    {"红色_ss00400300ad", doNothing},
    {"红色_ss20400300ad", doNothing},
    {"绿色_ss00400300ad", doNothing},
    {"绿色_ss00400700ad", doNothing},
    {"绿色_ss20400000ad", doNothing},
    {"绿色_ss00400000ad", doNothing},
    {"红色_ss00200300ad", setFirstSteps33},
};

constexpr HandlerRow kAdjRows[] = {
    {"好_ss20500100adj", traceOk},
    {"好_ss20500000adj", doNothing},
    {"好_ss00200000adj", setFirstSteps29},
    {"好_ss00200100adj", setFirstSteps33},
    {"红色_ss00400300adj", doNothing},
    {"红色_ss20400300adj", doNothing},
    {"绿色_ss00400300adj", doNothing},
    {"绿色_ss00400700adj", doNothing},
    {"绿色_ss20400000adj", doNothing},
    {"绿色_ss00400000adj", doNothing},
    {"红色_ss00200300adj", setFirstSteps33},
    {"红_ss00600000adj", doNothing},
    {"小_ss00400300adj", doNothing},
    {"小_ss20400300adj", doNothing},
    {"绿色_ss00200300adj", setFirstSteps11},
};

}  // namespace

void registerTHandlers(HandlerMap& map) { addRows(map, kTRows); }
void registerFHandlers(HandlerMap& map) { addRows(map, kFRows); }
void registerAHandlers(HandlerMap& map) { addRows(map, kARows); }
void registerAdHandlers(HandlerMap& map) { addRows(map, kAdRows); }
void registerAdjHandlers(HandlerMap& map) { addRows(map, kAdjRows); }

}  // namespace kesu
