// The numeral map m, the numeral-plus-measure-word map mq and the measure-word maps q and
// qv: numerals, counts, prices and sums of money of the sentences that the scenes act out.
#include "lexicon/word_handlers.h"
#include "lexicon/word_registrars.h"
#include "scenes/scene_entries.h"

namespace kesu {

namespace {

constexpr HandlerRow kMRows[] = {
    {"fun1", sceneHowMany14000520},
    {"几_ss00400500m", markHowMany},
    {"几_ss14000520m", markHowMany},
    {"几_ss13000520m", markHowMany},
    {"几_ss16000520m", markHowMany},
    {"二_ss14000410m", setNumeralTwo},
    {"一_ss15000410m", setNumeralOne},
    {"一_ss16000410m", setNumeralOne},
    {"一_ss14000410m", setNumeralOne},
    {"一_ss15000520m", setNumeralOne},
    {"一_ss16000410m", setNumeralOne},  // stored again with the same handler
    {"五_ss16000410m", setNumeralOne},  // the numeral becomes 1, not 5
    {"六_ss14000410m", setNumeralSix},
    {"三_ss00400000m", setNumeralThree},
};

constexpr HandlerRow kMqRows[] = {
    {"一个_ss00400000mq", setNumeralTwo},
    {"一个_ss14000000mq", setNumeralTwo},
    {"一个_ss14000010mq", setNumeralTwo},
    {"一个_ss14000030mq", setNumeralTwo},
    {"一个_ss14000020mq", setNumeralTwo},
    {"一个_ss00400500mq", setNumeralTwo},
    {"一个_ss00400600mq", setNumeralTwo},
    {"一个_ss00400700mq", setNumeralTwo},
    {"一个_ss00400400mq", setNumeralTwo},
    {"一元_ss14000410mq", setItemPriceOne},
    {"六元_ss14000520mq", setMoneyAmountSix},
    {"一个_ss00400410mq", setNumeralTwo},
    {"一个_ss14000410mq", setItemCountOne},
    {"一个_ss00200300mq", setFirstSteps11},
    {"一个_ss00400300mq", setNumeralTwo},
    {"一个_ss00400200mq", setNumeralTwo},
    {"十分钟_ss00500000mq", sceneTenMinutes00500000},
};

constexpr HandlerRow kQRows[] = {
    {"个_ss14000410q", doNothing}, {"个_ss14000520q", doNothing}, {"元_ss14000410q", doNothing},
    {"元_ss14000520q", doNothing}, {"次_ss16000410q", doNothing}, {"件_ss00400000q", doNothing},
};

constexpr HandlerRow kQvRows[] = {
    {"次_ss16000410qv", doNothing},
    {"次_ss15000520qv", doNothing},
    {"次_ss13000520qv", doNothing},
};

}  // namespace

void registerMHandlers(HandlerMap& map) { addRows(map, kMRows); }
void registerMqHandlers(HandlerMap& map) { addRows(map, kMqRows); }
void registerQHandlers(HandlerMap& map) { addRows(map, kQRows); }
void registerQvHandlers(HandlerMap& map) { addRows(map, kQvRows); }

}  // namespace kesu
