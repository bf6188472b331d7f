// The maps of the function words: adverbs (d), the prepositions 把 (pba) and 被 (pbei),
// conjunctions (cc), the particles 了 (ule), 的 (ude1), 地 (ude2) and 吗 (y), and the
// question, exclamation and colon marks (ww, wt, wm). Their handlers set the mood, the
// clause-relation marks and the switches that the verb handlers and the scenes read.
#include "lexicon/word_handlers.h"
#include "lexicon/word_registrars.h"

namespace kesu {

namespace {

constexpr HandlerRow kDRows[] = {
    {"都_ss00500000d", traceNines},   {"很_ss00600000d", traceNines},   {"能_ss15000520d", doNothing},
    {"狠狠_ss15000410d", doNothing},  {"分别_ss15000410d", doNothing}, {"最_ss14000520d", doNothing},
    {"已经_ss15000020d", doNothing},  {"慢慢_ss00500000d", setSlowMotion},
};

constexpr HandlerRow kPbaRows[] = {
    {"把_ss00100000pba", echoBa},
    {"把_ss00500600pba", setObjectPositionForBa},
    {"把_ss00500000pba", setObjectPositionForBa},
};

constexpr HandlerRow kPbeiRows[] = {{"被_ss00500700pbei", echoBei}};

constexpr HandlerRow kCcRows[] = {
    {"因为_ss10000011cc", markBecause}, {"并且_ss10000022cc", markAndAlso}, {"所以_ss10000031cc", markSo},
    {"和_ss00000000cc", markAnd},       {"不仅_ss10000012cc", markNotOnly}, {"而且_ss10000031cc", markButAlso},
    {"或者_ss10000011cc", markOrFirst}, {"或者_ss10000022cc", markOrSecond}, {"或者_ss10000033cc", markOrThird},
    {"但是_ss10000031cc", markBut},
};

constexpr HandlerRow kUleRows[] = {
    {"了_ss00600000ule", enableActionCounting}, {"了_ss16000000ule", enableActionCounting},
    {"了_ss16000010ule", enableActionCounting}, {"了_ss16000020ule", enableActionCounting},
    {"了_ss16000030ule", enableActionCounting}, {"了_ss16000410ule", enableActionCounting},
    {"了_ss16000520ule", enableActionCounting}, {"了_ss00600700ule", enableActionCounting},
    {"了_ss00600500ule", enableActionCounting}, {"了_ss00600400ule", enableActionCounting},
    {"了_ss00600300ule", enableActionCounting}, {"了_ss00600100ule", enableActionCounting},
    {"了_ss00560000ule", doNothing},            {"了_ss20600100ule", doNothing},
};

constexpr HandlerRow kUde1Rows[] = {
    {"的_ss00400000ude1", traceEights},
    {"的_ss20400300ude1", doNothing},
    {"的_ss14000520ude1", doNothing},
};

constexpr HandlerRow kUde2Rows[] = {
    {"地_ss00500000ude2", doNothing},
    {"地_ss15000410ude2", doNothing},
};

constexpr HandlerRow kYRows[] = {
    {"吗_ss00600500rr", traceQuestionMarks},  // this key bears the tag "rr"
    {"吗_ss16000520y", traceQuestionMarks},
};

constexpr HandlerRow kWwRows[] = {{"？_ss00000000ww", setQuestionMood}};
constexpr HandlerRow kWtRows[] = {{"！_ss00000000wt", setExclamationMood}};
constexpr HandlerRow kWmRows[] = {{"：_ss00000000wm", setColonMood}};

}  // namespace

void registerDHandlers(HandlerMap& map) { addRows(map, kDRows); }
void registerPbaHandlers(HandlerMap& map) { addRows(map, kPbaRows); }
void registerPbeiHandlers(HandlerMap& map) { addRows(map, kPbeiRows); }
void registerCcHandlers(HandlerMap& map) { addRows(map, kCcRows); }
void registerUleHandlers(HandlerMap& map) { addRows(map, kUleRows); }
void registerUde1Handlers(HandlerMap& map) { addRows(map, kUde1Rows); }
void registerUde2Handlers(HandlerMap& map) { addRows(map, kUde2Rows); }
void registerYHandlers(HandlerMap& map) { addRows(map, kYRows); }
void registerWwHandlers(HandlerMap& map) { addRows(map, kWwRows); }
void registerWtHandlers(HandlerMap& map) { addRows(map, kWtRows); }
void registerWmHandlers(HandlerMap& map) { addRows(map, kWmRows); }

}  // namespace kesu
