// The pronoun maps: r, rr (the personal pronouns and kinship words that the scenes act
// out), ry (the question words) and eight maps that hold only the test set.
#include "lexicon/word_handlers.h"
#include "lexicon/word_registrars.h"
#include "scenes/scene_entries.h"

namespace kesu {

namespace {

// Keys are compared whole, so "苹果s00300000n" (no underscore) is a different key from the test key
// "苹果_ss00400000n". Here "他_ss00100000rr" prints the dashed trace, whereas addTestSet would store
// traceRr333rr under that key.
constexpr HandlerRow kRRows[] = {
    {"fun1", test::func1},
    {"fun2", test::func2},
    {"fun3", test::func3},
    {"一个s00400000mq", traceEights},
    {"苹果s00300000n", traceNines},
    {"苹果_ss00400000n", traceNinesCarets},
    {"他_ss00100000rr", traceDashedRr333rr},
};

// Each eight-digit code is its own key, so "她_ss00310000rr" and "她_ss00310001rr" start different
// scenes. "她_ss00500500rr" and "他_ss20100300rr" are accepted with no effect. Of the test keys,
// only "fun1" and "fun2" are present.
constexpr HandlerRow kRrRows[] = {
    {"fun1", test::func1},
    {"fun2", test::func2},
    {"我_ss00100000rr", sceneMe00100000},
    {"他_ss00100000rr", sceneHe00100000},
    {"她_ss00310000rr", sceneShe00310000},
    {"她_ss00310001rr", sceneShe00310001},
    {"她_ss00310600rr", sceneShe00310600},
    {"她_ss00310500rr", sceneShe00310500},
    {"她_ss00310400rr", sceneShe00310400},
    {"它_ss00310000rr", sceneIt00310000},
    {"我_ss11000010rr", sceneMe11000010},
    {"我_ss11000030rr", sceneMe11000030},
    {"我_ss11000020rr", sceneMe11000020},
    {"他_ss11000030rr", sceneHe11000030},
    {"他_ss11000020rr", sceneHe11000020},
    {"他_ss11000010rr", sceneHe11000010},
    {"她_ss00300000rr", sceneShe00300000},
    {"她_ss00300001rr", sceneShe00300001},
    {"她_ss00500500rr", doNothing},
    {"她_ss00300500rr", sceneShe00300500},
    {"她_ss00100000rr", sceneShe00100000},
    {"她_ss00100500rr", sceneShe00100500},
    {"她_ss11000010rr", sceneShe11000010},
    {"他_ss00100500rr", sceneHe00100500},
    {"他_ss00100100rr", sceneHe00100100},
    {"他_ss00100700rr", sceneHe00100700},
    {"你_ss00100600rr", sceneYou00100600},
    {"我_ss00100400rr", sceneMe00100400},
    {"我_ss00100600rr", sceneMe00100600},
    {"我_ss00100700rr", sceneMe00100700},
    {"他_ss00100400rr", sceneHe00100400},
    {"他_ss00100300rr", sceneHe00100300},
    {"我_ss00310000rr", sceneMe00310000},
    {"他_ss00310000rr", sceneHe00310000},
    {"他_ss00310700rr", sceneHe00310700},
    {"你_ss00100000rr", sceneYou00100000},
    {"你_ss00100200rr", sceneYou00100200},
    {"他_ss20100300rr", doNothing},
    {"爷爷_ss00100500rr", sceneGrandpa00100500},
    {"父亲_ss00100500rr", sceneFather00100500},
};

// The same word under another tag is a separate key in another map. "几_ss14000520ry" runs
// onHowMany14000520 here, while "几_ss14000520m" in the m map runs markHowMany.
constexpr HandlerRow kRyRows[] = {
    {"fun1", test::func1},
    {"fun2", test::func2},
    {"fun3", test::func3},
    {"什么s00400500ry", traceEights},
    {"什么_ss00300500ry", sceneWhat00300500},
    {"啥_ss00300500ry", sceneWhatColloquial00300500},
    {"谁_ss00100500ry", sceneWho00100500},
    {"几_ss14000520ry", onHowMany14000520},
};

}  // namespace

// These are the registrars that the FILLED rows of KESU_WORD_TAGS give to their maps. Each one
// runs on its map's first dispatch, with that map passed in.
void registerRHandlers(HandlerMap& map) { addRows(map, kRRows); }
void registerRrHandlers(HandlerMap& map) { addRows(map, kRrRows); }
void registerRyHandlers(HandlerMap& map) { addRows(map, kRyRows); }

// The maps that hold the test set and nothing else.
void registerRzHandlers(HandlerMap& map) { addTestSet(map); }
// With the default kTestAll, each of these maps ends up with exactly the six test keys, and
// "他_ss00100000rr" prints "rr333rr".
void registerRztHandlers(HandlerMap& map) { addTestSet(map); }
void registerRzsHandlers(HandlerMap& map) { addTestSet(map); }
void registerRzvHandlers(HandlerMap& map) { addTestSet(map); }
void registerRytHandlers(HandlerMap& map) { addTestSet(map); }
void registerRysHandlers(HandlerMap& map) { addTestSet(map); }
void registerRyvHandlers(HandlerMap& map) { addTestSet(map); }
void registerRgHandlers(HandlerMap& map) { addTestSet(map); }

}  // namespace kesu
