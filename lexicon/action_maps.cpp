// The collocation action maps, called after a collocation is judged correct, and the
// named-person map of the sentence solutions. Their handlers leave small semantic marks:
// that an eating or a taking was meant, a quantity of one or six, that hitting is possible,
// that a complement was judged, which person a word names.
#include "lexicon/category_registrars.h"
#include "scenes/blackboard.h"
#include "state/lexicon_state.h"

namespace kesu {

namespace {

void setPredicateObjectActionCode101() { g_lexicon.predicateObjectActionCode = 101; }
void setPredicateObjectActionCode103() { g_lexicon.predicateObjectActionCode = 103; }
void setPredicateComplementActionCode101() { g_lexicon.predicateComplementActionCode = 101; }
void setAdverbialPredicateActionCode101() { g_lexicon.adverbialPredicateActionCode = 101; }
void setQuantityAOne() { g_lexicon.quantityA = 1; }
void setQuantityBOne() { g_lexicon.quantityB = 1; }
void setQuantityCSix() { g_lexicon.quantityC = 6; }
void setHitCountOne() { g_lexicon.hitCount = 1; }
void setComplementVerdict() { g_lexicon.complementVerdict = 1; }
void setNamedPersonIndex1() { g_lexicon.namedPersonIndex = 1; }
void setNamedPersonIndex2() { g_lexicon.namedPersonIndex = 2; }
void clearNamedPersonIndex() { g_lexicon.namedPersonIndex = 0; }

void setLeftHandPoint(std::int32_t x, std::int32_t y) {
  g_blackboard.leftHandX = x;
  g_blackboard.leftHandY = y;
}
void setLeftHandPoint99088() { setLeftHandPoint(99088, 887766); }
void setLeftHandPoint999999() { setLeftHandPoint(999999, 8888); }
void setLeftHandPoint911118() { setLeftHandPoint(911118, 8000008); }

constexpr HandlerRow kPredicateObjectRows[] = {
    {"吃苹果", setPredicateObjectActionCode101}, {"吃橘子", setPredicateObjectActionCode101},
    {"啃橘子", setPredicateObjectActionCode101}, {"啃梨子", setPredicateObjectActionCode101},
    {"拿苹果", setPredicateObjectActionCode103},
};

constexpr HandlerRow kPredicateComplementRows[] = {
    {"吃苹果", setPredicateComplementActionCode101}, {"吃橘子", setPredicateComplementActionCode101},
    {"啃橘子", setPredicateComplementActionCode101}, {"啃梨子", setPredicateComplementActionCode101},
    {"拿了", setPredicateComplementActionCode101},
};

constexpr HandlerRow kAdverbialPredicateRows[] = {
    {"吃苹果", setAdverbialPredicateActionCode101}, {"吃橘子", setAdverbialPredicateActionCode101},
    {"啃橘子", setAdverbialPredicateActionCode101}, {"啃梨子", setAdverbialPredicateActionCode101},
};

// The three test keys of the slot maps are built from "测试", a two-character word that no
// map of the lexicon holds.

constexpr HandlerRow kAttributeObjectSlotRows[] = {
    {"fun1", test::func1},
    {"一元钱f300", setQuantityAOne},
    {"几个苹果fa300", doNothing},
    {"测试测试", setLeftHandPoint99088},
    {"一个橘子d300", setQuantityAOne},
};

constexpr HandlerRow kAttributeSubjectSlotRows[] = {
    {"fun1", test::func1},          {"fun2", test::func2},         {"fun3", test::func3},
    {"一个苹果f100", setQuantityBOne}, {"六元钱fa100", setQuantityCSix},
};

constexpr HandlerRow kAdverbialPredicateSlotRows[] = {
    {"fun1", test::func1},
    {"向前走f200", doNothing},
    {"一下下打", doNothing},
    {"能打", setHitCountOne},
};

constexpr HandlerRow kPredicateComplementSlotRows[] = {
    {"走了f200", doNothing},
    {"测试的苹果", setLeftHandPoint999999},
    {"测试测试t300", setLeftHandPoint911118},
    {"跑了", setComplementVerdict},
    {"d200好了", doNothing},
};

constexpr HandlerRow kNamedPersonRows[] = {
    {"芮戈", setNamedPersonIndex1},
    {"他", setNamedPersonIndex2},
    {"xx1", clearNamedPersonIndex},
    {"xx2", clearNamedPersonIndex},
};

}  // namespace

void registerPredicateObjectActions(HandlerMap& map) { addRows(map, kPredicateObjectRows); }
void registerPredicateComplementActions(HandlerMap& map) { addRows(map, kPredicateComplementRows); }
void registerAdverbialPredicateActions(HandlerMap& map) { addRows(map, kAdverbialPredicateRows); }
void registerAttributeObjectSlotActions(HandlerMap& map) { addRows(map, kAttributeObjectSlotRows); }
void registerAttributeSubjectSlotActions(HandlerMap& map) { addRows(map, kAttributeSubjectSlotRows); }
void registerAdverbialPredicateSlotActions(HandlerMap& map) { addRows(map, kAdverbialPredicateSlotRows); }
void registerPredicateComplementSlotActions(HandlerMap& map) { addRows(map, kPredicateComplementSlotRows); }
void registerNamedPersonActions(HandlerMap& map) { addRows(map, kNamedPersonRows); }

}  // namespace kesu
