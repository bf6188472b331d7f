#include "lexicon/verb_programs.h"

namespace kesu {

namespace {

using VP = VerbPlace;
using RS = RunStart;
using VC = VerbConsole;
using VE = VerbEffect;

constexpr RoleSet S = roleBit(ScriptRole::kSubject);
constexpr RoleSet O = roleBit(ScriptRole::kObject);
constexpr RoleSet C1S = roleBit(ScriptRole::kClause1Subject);
constexpr RoleSet C2S = roleBit(ScriptRole::kClause2Subject);
constexpr RoleSet C3S = roleBit(ScriptRole::kClause3Subject);
constexpr RoleSet C1O = roleBit(ScriptRole::kClause1Object);
constexpr RoleSet C2O = roleBit(ScriptRole::kClause2Object);
constexpr RoleSet C3O = roleBit(ScriptRole::kClause3Object);
constexpr RoleSet ES = roleBit(ScriptRole::kEmbeddedSubject);
constexpr RoleSet EO = roleBit(ScriptRole::kEmbeddedObject);
constexpr RoleSet R = roleBit(ScriptRole::kRecipient);
constexpr RoleSet IT = roleBit(ScriptRole::kIt);
constexpr RoleSet ADV = roleBit(ScriptRole::kAdverbial);
constexpr RoleSet CMP = roleBit(ScriptRole::kComplement);

// End rules: 30 at start + n, or at a fixed index, when the sentence mood equals `mood`.
constexpr EndRule after(std::int32_t mood, std::int32_t n) { return {EndPlace::kAfterStart, mood, n, kEndCode}; }
constexpr EndRule atIndex(std::int32_t mood, std::int32_t index) { return {EndPlace::kAtIndex, mood, index, kEndCode}; }
constexpr EndRule kNoEnd{};

constexpr StepProgram run(const char* name, VP counter, std::int32_t value, RS start, RoleSet roles, StepCodes codes,
                          EndRule end = kNoEnd, VC console = VC::kNone, VE effect = VE::kNone) {
  return {name, counter, value, start, {roles, codes}, {}, end, effect, console};
}
// A run whose second group of scripts gets codes of its own at the same indexes.
constexpr StepProgram run2(const char* name, VP counter, std::int32_t value, RS start, RoleSet roles, StepCodes codes,
                           RoleSet otherRoles, StepCodes otherCodes, EndRule end = kNoEnd) {
  return {name, counter, value, start, {roles, codes}, {otherRoles, otherCodes}, end, VE::kNone, VC::kNone};
}
// A verb that writes no step.
constexpr StepProgram state(const char* name, VP counter, std::int32_t value, VE effect) {
  return {name, counter, value, RS::kZero, {}, {}, kNoEnd, effect, VC::kNone};
}

constexpr StepCodes kTake{0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr StepCodes kTakeAway{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr StepCodes kTakeAwayEat{0, 9, 10, 11, 12, 13, 14, 15, 16, 17};
constexpr StepCodes kHandOver{11, 12, 13, 14};
constexpr StepCodes kCallOver{61, 62, 63, 64};
constexpr StepCodes kEat{15, 16, 17, 18};
constexpr StepCodes kPauseWalk{0, 16, 17};
constexpr StepCodes kActorEat{0, 15, 16, 17, 18};
constexpr StepCodes kHit{0, 41, 42, 43, 44};

constexpr VerbHandlerRow kVerbRows[] = {
    {run("onVerbWalk00200001", VP::kSecond, 2, RS::kFirstSkip, S | O, {9, 10}), {"走_ss00200001v"}},
    {run("onVerbGive00200000", VP::kFirst, 4, RS::kZero, S | R | O, kHandOver), {"给_ss00200000v"}},
    {run("onVerbGive00200003", VP::kFourth, 4, RS::kFirstToThirdSkip, S | O, kHandOver), {"给_ss00200003v"}},
    {run("onVerbTake00200000", VP::kFirst, 9, RS::kZero, S | O, kTake), {"拿_ss00200000v"}},
    {run("onVerbTakeAway12000030", VP::kThird, 11, RS::kFirstSecond, C3S | C3O, kTakeAway), {"拿走_ss12000030v"}},
    {run("onVerbTakeAway12000031", VP::kThird, 10, RS::kFirstSecond, C3S | C3O, kTakeAwayEat, after(1, 10)),
     {"拿走_ss12000031v"}},
    {run("onVerbTakeAway12000021", VP::kSecond, 10, RS::kFirst, C2S | C2O, kTakeAwayEat, after(1, 10)),
     {"拿走_ss12000021v"}},
    {run("onVerbTakeAway12000020", VP::kSecond, 11, RS::kFirst, C2S | C2O, kTakeAway), {"拿走_ss12000020v"}},
    {run("onVerbEat00320000", VP::kFirst, 4, RS::kZero, ES | EO, kEat), {"吃_ss00320000v", "吃_ss00320500v"}},
    {run("onVerbEat00320004", VP::kFifth, 4, RS::kFirstToFourth, ES | EO, kEat), {"吃_ss00320004v"}},
    {run("onVerbEat00320001", VP::kSecond, 4, RS::kFirst, ES | EO, kEat),
     {"吃_ss00320001v", "吃_ss00320501v", "啃_ss00320001v"}},
    {run("onVerbEat00320002", VP::kThird, 4, RS::kFirstSecond, ES | EO, kEat), {"吃_ss00320002v"}},
    {run("onVerbEat00320601", VP::kSecond, 4, RS::kFirst, ES | EO, kEat, after(1, 4)), {"吃_ss00320601v"}},
    // The drink leaves the codes that its only scene (它 as the thing drunk) plays: the drink flash
    // (1), the standing figure (2), the hand points (3) and the held pose (4).
    {run("onVerbDrink00020000", VP::kFirst, 4, RS::kZero, IT, {1, 2, 3, 4}), {"喝_ss00020000v"}},
    {run("onVerbCome12000010", VP::kFirst, 2, RS::kZero, C1S, {0, 1}), {"来_ss12000010v"}},
    {run("onVerbCome12000030", VP::kThird, 2, RS::kFirstSecond, C3S, {0, 1}), {"来_ss12000030v"}},
    {run("onVerbCome12000031", VP::kThird, 9, RS::kFirstSecond, C3S, kTake), {"来_ss12000031v"}},
    {run("onVerbCome12000032", VP::kThird, 9, RS::kFirstSecond, C3S, kTake), {"来_ss12000032v"}},
    {run("onVerbCome12000020", VP::kSecond, 2, RS::kFirst, C2S, {0, 1}, after(1, 0)),
     {"来_ss12000020v", "来_ss12000021v"}},
    {run("onVerbCome00200001", VP::kSecond, 1, RS::kFirst, S, {28}), {"来_ss00200001v"}},
    {run("onVerbComeOver00320701", VP::kSecond, 5, RS::kFirstSkip, ES, {11, 12, 13, 14, 15}, atIndex(0, 4)),
     {"过来_ss00320701v"}},
    {run("onVerbRise00200000", VP::kFirst, 1, RS::kZero, S, {27}), {"起_ss00200000v"}},
    {run("onVerbWalk12000020", VP::kSecond, 3, RS::kFirst, C2S, kPauseWalk), {"走_ss12000020v"}},
    {run("onVerbWalk12000021", VP::kSecond, 3, RS::kFirst, C2S, kPauseWalk, after(1, 9)), {"走_ss12000021v"}},
    {run("onVerbWalk12000010", VP::kFirst, 9, RS::kZero, C1S, kPauseWalk), {"走_ss12000010v"}},
    {run("onVerbWalk12000030", VP::kThird, 9, RS::kFirstSecond, C3S, kPauseWalk), {"走_ss12000030v"}},
    {run("onVerbWalk12000032", VP::kThird, 3, RS::kFirstSecond, C3S, kPauseWalk), {"走_ss12000032v"}},
    {run("onVerbWalk12000410", VP::kFirst, 2, RS::kZero, C1S | C1O, {0, 1}), {"走_ss12000410v"}},
    {run("onVerbWalkInto00200000", VP::kFirst, 5, RS::kZero, S | O, {0, 1, 26, 27, 28}),
     {"走进_ss00200000v", "绕_ss00200000v", "控制_ss00200000v"}},
    {run("onVerbWalkInto00200500", VP::kFirst, 5, RS::kZero, S | O, {0, 1, 26, 27, 28}, after(0, 5)),
     {"走进_ss00200500v"}},
    {run("onVerbLet00200003", VP::kFourth, 4, RS::kFirstToThirdSkip, S | ES | EO, kHandOver), {"让_ss00200003v"}},
    {run("onVerbLet00200001", VP::kSecond, 4, RS::kFirst, S | ES, kHandOver), {"让_ss00200001v"}},
    {run("onVerbLet00200000", VP::kFirst, 4, RS::kZero, S | ES, kHandOver), {"让_ss00200000v"}},
    {run("onVerbLet00200600", VP::kFirst, 4, RS::kZero, S | ES | EO, kHandOver, after(0, 4)), {"让_ss00200600v"}},
    {run("onVerbLet00200500", VP::kFirst, 4, RS::kZero, S | ES | EO, kCallOver), {"让_ss00200500v"}},
    {run("onVerbMake00200000", VP::kFirst, 5, RS::kZero, S | ES, {0, 15, 16}), {"使_ss00200000v"}},
    {run("onVerbLet00200501", VP::kSecond, 4, RS::kFirstSkip, S | ES, kHandOver), {"让_ss00200501v"}},
    {run("onVerbSay12000010", VP::kFirst, 5, RS::kZero, C1S, kActorEat), {"说_ss12000010v"}},
    {run("onVerbLaugh12000020", VP::kFirst, 5, RS::kZero, C2S, kActorEat, after(1, 0)), {"笑_ss12000020v"}},
    {run("onVerbTake00200500", VP::kFirst, 9, RS::kZero, S | O, kTake, after(0, 9)),
     {"拿_ss00200500v", "拿_ss00200600v", "拿_ss00200700v", "拿_ss00200400v", "拿_ss00200100v", "拿_ss00200200v",
      "拿_ss00200300v"}},
    {run("onVerbTake12000030", VP::kThird, 9, RS::kFirstSecond, C3S | C3O, kTake), {"拿_ss12000030v"}},
    {run("onVerbTake12000010", VP::kFirst, 9, RS::kZero, C1S | C1O, kTake), {"拿_ss12000010v"}},
    {run("onVerbTake12000020", VP::kSecond, 9, RS::kFirst, C2S | C2O, kTake), {"拿_ss12000020v"}},
    {run("onVerbTake12000021", VP::kSecond, 9, RS::kFirst, C2S | C2O, kTake, after(1, 9)), {"拿_ss12000021v"}},
    {state("onVerbWant00200500", VP::kFirst, 1, VE::kSetWant), {"想_ss00200500v"}},
    {state("onVerbWish00200500", VP::kNone, 0, VE::kSetWish), {"愿_ss00200500v"}},
    {run("onVerbRun00200500", VP::kFirst, 4, RS::kZero, S | O, {0, 1, 21, 22}, after(0, 4)), {"跑_ss00200500v"}},
    {run("onVerbDrop00120500", VP::kFirst, 5, RS::kZero, S | O, {0, 15, 16}, atIndex(0, 4)), {"掉_ss00120500v"}},
    {run("onVerbDrop00320502", VP::kThird, 5, RS::kFirstSecondSkip, ES, {11, 12, 13, 14, 15}, atIndex(0, 4)),
     {"掉_ss00320502v"}},
    {run("onVerbDrop00320000", VP::kFirst, 4, RS::kZero, ES, kEat, atIndex(0, 4)), {"掉_ss00320000v"}},
    {run("onVerbDrop00320001", VP::kSecond, 4, RS::kFirst, ES, kEat, atIndex(0, 4)), {"掉_ss00320001v"}},
    {run("onVerbEat00200500", VP::kFirst, 4, RS::kZero, S | O, kEat, after(0, 4)), {"吃_ss00200500v"}},
    {run("onVerbEat00200501", VP::kSecond, 4, RS::kFirst, S | O, kEat, after(1, 4)), {"吃_ss00200501v"}},
    {run("onVerbChange00200000", VP::kFirst, 4, RS::kZero, S, {4, 5, 6, 7}, after(0, 4)), {"变_ss00200000v"}},
    {run("onVerbChange00200001", VP::kSecond, 4, RS::kFirst, S, {0, 5, 6, 7}, after(0, 4)), {"变_ss00200001v"}},
    {run("onVerbArrive00520000", VP::kFirst, 4, RS::kZero, ES, {0, 1, 2, 3}, after(0, 4)),
     {"到_ss00520000v", "到_ss00200000v"}},
    {run("onVerbCall00200000", VP::kFirst, 4, RS::kZero, S | ES, kCallOver), {"叫_ss00200000v"}},
    {run("onVerbCall00200600", VP::kFirst, 4, RS::kZero, S | ES, kCallOver, after(0, 4)), {"叫_ss00200600v"}},
    {run("onVerbCall00200700", VP::kFirst, 4, RS::kZero, S | ES, kHandOver, after(0, 4)), {"叫_ss00200700v"}},
    {run("onVerbTake00320000", VP::kFirst, 9, RS::kZero, ES | EO, kTake), {"拿_ss00320000v"}},
    {run("onVerbTake00320701", VP::kSecond, 9, RS::kFirst, ES | EO, kTake), {"拿_ss00320701v"}},
    {run("onVerbGo00200200", VP::kFirst, 1, RS::kZero, S | O, {0}, after(0, 1)), {"去_ss00200200v"}},
    {run("onVerbTake00200201", VP::kSecond, 9, RS::kFirstSkip, S | O, {1, 2, 3, 4, 5, 6, 7, 8, 9}, after(1, 9)),
     {"拿_ss00200201v"}},
    {run("onVerbShake00200500", VP::kFirst, 4, RS::kZero, S | ES, {0, 8, 9, 10}), {"晃动_ss00200500v"}},
    // After a colon the placeholder predicate adds the step 34 after its 33; it never stores 30.
    {run("onVerbGenericPredicate00200000", VP::kFirst, 1, RS::kZero, S | O, {33},
         EndRule{EndPlace::kAfterStart, kMoodColon, 1, 34}),
     {"谓语00_ss00200000v"}},
    {run("onVerbGenericPredicate00200100", VP::kFirst, 1, RS::kZero, S | O, {33}),
     {"谓语00_ss00200100v", "谓语00_ss00200200v", "谓语00_ss00200300v"}},
    {run("onVerbSmash00200500", VP::kFirst, 5, RS::kZero, S | O, {0, 1, 23, 24, 25}, after(0, 5)),
     {"砸烂_ss00200500v"}},
    {run("onVerbBuy12000520", VP::kSecond, 4, RS::kFirst, C2S | C2O, {0, 1, 40, 41}, after(1, 4)),
     {"买_ss12000520v"}},
    {run("onVerbHit12000410", VP::kFirst, 5, RS::kZero, C1S | C1O, kHit), {"打_ss12000410v", "打_ss12000411v"}},
    {run("onVerbHit12000520", VP::kSecond, 5, RS::kFirst, C2S | C2O, kHit, after(1, 5)), {"打_ss12000520v"}},
    // Posture verbs.
    {run("onVerbSwing00200000", VP::kFirst, 4, RS::kZero, S | O, {20, 21, 22, 23}, kNoEnd, VC::kDigit1),
     {"摆_ss00200000v"}},
    {run("onVerbFlip00200000", VP::kFirst, 3, RS::kZero, S | O, {31, 32, 33}, kNoEnd, VC::kDigit0),
     {"翻_ss00200000v"}},
    {run("onVerbBend00200000", VP::kFirst, 2, RS::kZero, S | O, {33, 34}, kNoEnd, VC::kDigit0), {"弯_ss00200000v"}},
    {run("onVerbBow00200000", VP::kFirst, 2, RS::kZero, S, {33, 34}, kNoEnd, VC::kDigit0, VE::kBowRequest),
     {"鞠躬_ss00200000v"}},
    {run("onVerbRaise00200000", VP::kFirst, 3, RS::kZero, S | O, {24, 25, 26}, kNoEnd, VC::kDigit0),
     {"举_ss00200000v"}},
    {run("onVerbSalute00200000", VP::kFirst, 2, RS::kZero, S, {26, 27}, kNoEnd, VC::kSalute), {"敬礼_ss00200000v"}},
    {run("onVerbStride00200000", VP::kFirst, 3, RS::kZero, S | O, {28, 29, 30}, kNoEnd, VC::kDigit0),
     {"跨_ss00200000v"}},
    {run("onVerbDo00200000", VP::kFirst, 3, RS::kZero, S | O, {34, 35, 36}, kNoEnd, VC::kDigit0), {"做_ss00200000v"}},
    {state("onVerbRotate00600000", VP::kFirst, 1, VE::kStartRotation), {"旋转_ss00600000v"}},
    // Media verbs: no counter; their runs pick what the media object scenes open.
    {run("onVerbSing00200000", VP::kNone, 0, RS::kZero, S | O, {37, 38}, kNoEnd, VC::kDigit0), {"唱_ss00200000v"}},
    {run("onVerbPlay00200000", VP::kNone, 0, RS::kZero, S | O, {39, 40}, kNoEnd, VC::kDigit0), {"播放_ss00200000v"}},
    {run("onVerbWatch00200000", VP::kNone, 0, RS::kZero, S | O, {50, 51}, kNoEnd, VC::kDigit0), {"看_ss00200000v"}},
    {run("onVerbListen00200000", VP::kNone, 0, RS::kZero, S | O, {52, 53}, kNoEnd, VC::kDigit0), {"听_ss00200000v"}},
    {run("onVerbHit00200000", VP::kNone, 0, RS::kZero, S | O, {41, 42}, kNoEnd, VC::kDigit0), {"打_ss00200000v"}},
    {run("onVerbSpin00200000", VP::kFirst, 2, RS::kZero, S, {45, 46}, kNoEnd, VC::kDigit0), {"转圈_ss00200000v"}},
    {run("onVerbSpin00200001", VP::kSecond, 3, RS::kFirst, S, {47, 48, 49}, kNoEnd, VC::kDigit0),
     {"转圈_ss00200001v"}},
    {run("onVerbStand00200000", VP::kFirst, 4, RS::kZero, S | O, {65, 66, 67, 68}, kNoEnd, VC::kDigit0),
     {"站_ss00200000v"}},
    {run("onVerbStandAt00200000", VP::kFirst, 4, RS::kZero, S | O, {65, 66, 67, 68}, kNoEnd, VC::kDigit0),
     {"站在_ss00200000v"}},
    {run("onVerbPerform00200000", VP::kFirst, 4, RS::kZero, S | O, {57, 58, 59, 60}, kNoEnd, VC::kDigit0),
     {"耍_ss00200000v"}},
    {run("onVerbStretchOut00200000", VP::kFirst, 4, RS::kZero, S | O | ADV | CMP, {80, 81, 82, 83}),
     {"伸开_ss00200000v"}},
    {run("onVerbSpreadOpen00200000", VP::kFirst, 4, RS::kZero, S | O | ADV | CMP, {84, 85, 86, 87}),
     {"张开_ss00200000v"}},
    {run("onVerbSquat00200000", VP::kFirst, 4, RS::kZero, S | O | ADV | CMP, {88, 89, 90, 91}), {"蹲_ss00200000v"}},
    {run("onVerbLieProne00200000", VP::kFirst, 4, RS::kZero, S | O | ADV | CMP, {92, 93, 94, 95}),
     {"趴_ss00200000v"}},
};

constexpr const char* kNoCodeKeys[] = {
    "保质_ss00500000v", "保_ss00500000v", "拆解_ss00200000v", "修理_ss00200000v", "拼接_ss00200000v",
    "废弃_ss00400000v", "跑_ss00200000v", "开_ss00200000v",   "掉_ss00200000v",   "哭_ss00200000v",
    "吃_ss00200000v",   "叫_ss00500700v", "叫_ss00500000v",   "转动_ss00400000v",
};

constexpr const char* kSilentKeys[] = {"拿_ss20200100v", "知道_ss12000520v", "咧_ss12000520v"};

// 是: the copula writes the steps of its clause's actors like a verb.
constexpr VerbHandlerRow kVshiRows[] = {
    {run("onVerbBe00200501", VP::kSecond, 1, RS::kFirst, S | O, {18}, after(0, 1)), {"是_ss00200501vshi"}},
    {run("onVerbBe00200500", VP::kFirst, 1, RS::kZero, S | O, {18}, after(0, 1)), {"是_ss00200500vshi"}},
    {run("onVerbBe00200000", VP::kFirst, 2, RS::kZero, S | O, {0, 19}), {"是_ss00200000vshi"}},
    {run("onVerbBe12000410", VP::kFirst, 2, RS::kZero, C1S | C1O, {0, 1, 18}), {"是_ss12000410vshi"}},
    // The 是 of clause 2 writes into the clause-1 scripts.
    {run("onVerbBe12000521", VP::kSecond, 3, RS::kFirst, C1S | C1O, {0, 1, 18}, after(0, 3)),
     {"是_ss12000521vshi"}},
};

// 过来: the second-verb forms start one after the first verb's run, keeping its end code.
constexpr VerbHandlerRow kVfRows[] = {
    {run("onVerbComeOver00200301", VP::kSecond, 2, RS::kFirstSkip, S | O, {11, 11}, after(1, 2)),
     {"过来_ss00200301vf"}},
    {run("onVerbComeOver00200002", VP::kThird, 2, RS::kFirstSecondSkip, S | O, {11, 0}), {"过来_ss00200002vf"}},
    {run2("onVerbComeOver00200501", VP::kSecond, 2, RS::kFirstSkip, S, {11, 11}, O, {10, 9}, after(1, 2)),
     {"过来_ss00200501vf", "过来_ss00200601vf", "过来_ss00200701vf"}},
    {run2("onVerbComeOver00200700", VP::kFirst, 2, RS::kZero, S, {11, 11}, O, {10, 9}, after(0, 2)),
     {"过来_ss00200700vf", "过来_ss00200200vf", "过来_ss00200400vf"}},
    {run2("onVerbComeOver00320001", VP::kSecond, 2, RS::kFirstSkip, ES, {11, 11}, EO, {10, 10}),
     {"过来_ss00320001vf"}},
};

}  // namespace

std::span<const VerbHandlerRow> verbHandlerRows() { return kVerbRows; }
std::span<const char* const> verbNoCodeKeys() { return kNoCodeKeys; }
std::span<const char* const> verbSilentKeys() { return kSilentKeys; }
std::span<const VerbHandlerRow> vshiHandlerRows() { return kVshiRows; }
std::span<const VerbHandlerRow> vfHandlerRows() { return kVfRows; }

const StepProgram* findStepProgram(std::string_view name) {
  for (auto rows : {verbHandlerRows(), vshiHandlerRows(), vfHandlerRows()})
    for (const VerbHandlerRow& row : rows)
      if (name == row.program.name) return &row.program;
  return nullptr;
}

}  // namespace kesu
