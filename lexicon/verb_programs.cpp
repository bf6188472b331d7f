/*
 * Holds, as constexpr tables, the step programs that the verb, 是 and 过来 maps run. Each row pairs
 * one program with the keys that start it. A program names a counter place and value, a start, one
 * or two groups of roles with the codes each group receives, an end rule, a console mode and an
 * effect, and run, run2 and state fill these in. The registrars in verb_maps.cpp read the tables
 * through the span accessors and bind every key to runStepProgram on its row's program, and
 * findStepProgram looks a program up by name.
 */
#include "lexicon/verb_programs.h"

namespace kesu {

namespace {

// The roles whose scripts a program writes, one bit each, combined with |.
constexpr RoleSet kSubject = roleBit(ScriptRole::kSubject);
// A role set is a bitmask, so kSubject | kObject writes two scripts from one program.
constexpr RoleSet kObject = roleBit(ScriptRole::kObject);
// In kVerbRows, a 12-prefixed key whose seventh code digit is n writes the clause-n roles; for
// example, "来_ss12000030v" writes kClause3Subject. The 是 row 12000521 does not follow this.
constexpr RoleSet kClause1Subject = roleBit(ScriptRole::kClause1Subject);
constexpr RoleSet kClause2Subject = roleBit(ScriptRole::kClause2Subject);
constexpr RoleSet kClause3Subject = roleBit(ScriptRole::kClause3Subject);
// Clause object roles appear only together with the clause subject of the same number, never
// alone.
constexpr RoleSet kClause1Object = roleBit(ScriptRole::kClause1Object);
constexpr RoleSet kClause2Object = roleBit(ScriptRole::kClause2Object);
constexpr RoleSet kClause3Object = roleBit(ScriptRole::kClause3Object);
// kEmbeddedObject always comes with kEmbeddedSubject. kEmbeddedSubject also appears alone, as in
// the 掉_ss00320 rows and in 到.
constexpr RoleSet kEmbeddedSubject = roleBit(ScriptRole::kEmbeddedSubject);
constexpr RoleSet kEmbeddedObject = roleBit(ScriptRole::kEmbeddedObject);
// Only onVerbGive00200000 writes kRecipient.
constexpr RoleSet kRecipient = roleBit(ScriptRole::kRecipient);
// Only onVerbDrink00020000 writes kIt.
constexpr RoleSet kIt = roleBit(ScriptRole::kIt);
// kAdverbial and kComplement are written only by the four rows that end kVerbRows, each time
// together with kSubject and kObject.
constexpr RoleSet kAdverbial = roleBit(ScriptRole::kAdverbial);
constexpr RoleSet kComplement = roleBit(ScriptRole::kComplement);

// End rules: 30 at start + n, or at a fixed index, when the sentence mood equals `mood`.
constexpr EndRule after(std::int32_t mood, std::int32_t n) { return {EndPlace::kAfterStart, mood, n, kEndCode}; }
// after counts from the run's start, while atIndex uses an absolute index. For after(1, 10) on
// onVerbTakeAway12000031, whose ten codes fill start to start+9, mood 1 puts the end code at
// start+10. atIndex(0, 4) on onVerbDrop00320502 uses index 4 even though that run's start is
// kFirstSecondSkip.
constexpr EndRule atIndex(std::int32_t mood, std::int32_t index) { return {EndPlace::kAtIndex, mood, index, kEndCode}; }
// run and run2 default to this rule, and state always uses it.
constexpr EndRule kNoEnd{};

// Every role in roles receives the same codes at consecutive indexes from the start; the generic
// predicate's 33 followed by 34 at start+1 shows this order. value is passed separately from
// codes, and in most rows it equals the code count (kTake has nine codes and value 9).
constexpr StepProgram run(const char* name, VerbPlace counter, std::int32_t value, RunStart start, RoleSet roles,
                          StepCodes codes, EndRule end = kNoEnd, VerbConsole console = VerbConsole::kNone,
                          VerbEffect effect = VerbEffect::kNone) {
  // StepProgram lists effect before console, the reverse of run's parameters. The braces must
  // follow the field order, not the parameter order.
  return {name, counter, value, start, {roles, codes}, {}, end, effect, console};
}
// A run whose second group of scripts gets codes of its own at the same indexes.
constexpr StepProgram run2(const char* name, VerbPlace counter, std::int32_t value, RunStart start, RoleSet roles,
                           StepCodes codes, RoleSet otherRoles, StepCodes otherCodes, EndRule end = kNoEnd) {
  // run2 leaves effect and console at kNone. In onVerbComeOver00200501, the subject gets 11, 11
  // and the object gets 10, 9 at the same two indexes.
  return {name, counter, value, start, {roles, codes}, {otherRoles, otherCodes}, end, VerbEffect::kNone,
          VerbConsole::kNone};
}
// A verb that writes no step.
constexpr StepProgram state(const char* name, VerbPlace counter, std::int32_t value, VerbEffect effect) {
  // state gives an effect and a counter but no roles, codes or end rule. onVerbWish00200500 uses
  // VerbPlace::kNone with value 0.
  return {name, counter, value, RunStart::kZero, {}, {}, kNoEnd, effect, VerbConsole::kNone};
}

// Several rows share these code lists by name, so changing one changes every row that names it.
// kTake (nine codes, 0 to 8) serves 拿 and 来_ss12000031/32, while onVerbTake00200201 spells out 1
// to 9 inline.
constexpr StepCodes kTake{0, 1, 2, 3, 4, 5, 6, 7, 8};
// kTakeAway extends kTake with 9 and 10. Both of its rows pair it with value 11 and no end rule.
constexpr StepCodes kTakeAway{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// kTakeAwayEat has ten codes, 0 and then 9 to 17. Its rows use value 10 and after(1, 10), so in
// mood 1 the end code falls just past the last code.
constexpr StepCodes kTakeAwayEat{0, 9, 10, 11, 12, 13, 14, 15, 16, 17};
// kHandOver serves both 给 rows, the 让 rows except 让_ss00200500v, and 叫_ss00200700v.
constexpr StepCodes kHandOver{11, 12, 13, 14};
// kCallOver has the same four-code shape as kHandOver. It is taken by 让_ss00200500v and by
// 叫_ss00200000v and 叫_ss00200600v.
constexpr StepCodes kCallOver{61, 62, 63, 64};
// kEat serves the 吃 rows, including the embedded 00320 ones, and 掉_ss00320000v and 掉_ss00320001v.
constexpr StepCodes kEat{15, 16, 17, 18};
constexpr StepCodes kPauseWalk{0, 16, 17};
// kActorEat is kEat with a leading 0, and it is used by the clause rows of 说 and 笑.
constexpr StepCodes kActorEat{0, 15, 16, 17, 18};
// kHit is used by the two clause 打 rows, while 打_ss00200000v writes its own 41, 42.
constexpr StepCodes kHit{0, 41, 42, 43, 44};

// Each row holds one program, and the braces after it list the keys that run it; several keys can
// share a program, as the seven keys of onVerbTake00200500 do. A key listed in two rows, or also
// in kNoCodeKeys or kSilentKeys, keeps the handler that registerVHandlers stores last. In every
// run row the start matches the counter place: kZero with kFirst or kNone, kFirst or kFirstSkip
// with kSecond, kFirstSecond or kFirstSecondSkip with kThird, kFirstToThirdSkip with kFourth, and
// kFirstToFourth with kFifth.
constexpr VerbHandlerRow kVerbRows[] = {
    {run("onVerbWalk00200001", VerbPlace::kSecond, 2, RunStart::kFirstSkip, kSubject | kObject, {9, 10}),
     {"走_ss00200001v"}},
    {run("onVerbGive00200000", VerbPlace::kFirst, 4, RunStart::kZero, kSubject | kRecipient | kObject, kHandOver),
     {"给_ss00200000v"}},
    {run("onVerbGive00200003", VerbPlace::kFourth, 4, RunStart::kFirstToThirdSkip, kSubject | kObject, kHandOver),
     {"给_ss00200003v"}},
    {run("onVerbTake00200000", VerbPlace::kFirst, 9, RunStart::kZero, kSubject | kObject, kTake), {"拿_ss00200000v"}},
    {run("onVerbTakeAway12000030", VerbPlace::kThird, 11, RunStart::kFirstSecond, kClause3Subject | kClause3Object,
         kTakeAway),
     {"拿走_ss12000030v"}},
    {run("onVerbTakeAway12000031", VerbPlace::kThird, 10, RunStart::kFirstSecond, kClause3Subject | kClause3Object,
         kTakeAwayEat, after(1, 10)),
     {"拿走_ss12000031v"}},
    {run("onVerbTakeAway12000021", VerbPlace::kSecond, 10, RunStart::kFirst, kClause2Subject | kClause2Object,
         kTakeAwayEat, after(1, 10)),
     {"拿走_ss12000021v"}},
    {run("onVerbTakeAway12000020", VerbPlace::kSecond, 11, RunStart::kFirst, kClause2Subject | kClause2Object,
         kTakeAway),
     {"拿走_ss12000020v"}},
    {run("onVerbEat00320000", VerbPlace::kFirst, 4, RunStart::kZero, kEmbeddedSubject | kEmbeddedObject, kEat),
     {"吃_ss00320000v", "吃_ss00320500v"}},
    {run("onVerbEat00320004", VerbPlace::kFifth, 4, RunStart::kFirstToFourth, kEmbeddedSubject | kEmbeddedObject, kEat),
     {"吃_ss00320004v"}},
    {run("onVerbEat00320001", VerbPlace::kSecond, 4, RunStart::kFirst, kEmbeddedSubject | kEmbeddedObject, kEat),
     {"吃_ss00320001v", "吃_ss00320501v", "啃_ss00320001v"}},
    {run("onVerbEat00320002", VerbPlace::kThird, 4, RunStart::kFirstSecond, kEmbeddedSubject | kEmbeddedObject, kEat),
     {"吃_ss00320002v"}},
    {run("onVerbEat00320601", VerbPlace::kSecond, 4, RunStart::kFirst, kEmbeddedSubject | kEmbeddedObject, kEat,
         after(1, 4)),
     {"吃_ss00320601v"}},
    // The drink leaves the codes that its only scene (它 as the thing drunk) plays: the drink flash
    // (1), the standing figure (2), the hand points (3) and the held pose (4).
    {run("onVerbDrink00020000", VerbPlace::kFirst, 4, RunStart::kZero, kIt, {1, 2, 3, 4}), {"喝_ss00020000v"}},
    {run("onVerbCome12000010", VerbPlace::kFirst, 2, RunStart::kZero, kClause1Subject, {0, 1}), {"来_ss12000010v"}},
    {run("onVerbCome12000030", VerbPlace::kThird, 2, RunStart::kFirstSecond, kClause3Subject, {0, 1}),
     {"来_ss12000030v"}},
    {run("onVerbCome12000031", VerbPlace::kThird, 9, RunStart::kFirstSecond, kClause3Subject, kTake),
     {"来_ss12000031v"}},
    {run("onVerbCome12000032", VerbPlace::kThird, 9, RunStart::kFirstSecond, kClause3Subject, kTake),
     {"来_ss12000032v"}},
    {run("onVerbCome12000020", VerbPlace::kSecond, 2, RunStart::kFirst, kClause2Subject, {0, 1}, after(1, 0)),
     {"来_ss12000020v", "来_ss12000021v"}},
    {run("onVerbCome00200001", VerbPlace::kSecond, 1, RunStart::kFirst, kSubject, {28}), {"来_ss00200001v"}},
    {run("onVerbComeOver00320701", VerbPlace::kSecond, 5, RunStart::kFirstSkip, kEmbeddedSubject, {11, 12, 13, 14, 15},
         atIndex(0, 4)),
     {"过来_ss00320701v"}},
    {run("onVerbRise00200000", VerbPlace::kFirst, 1, RunStart::kZero, kSubject, {27}), {"起_ss00200000v"}},
    {run("onVerbWalk12000020", VerbPlace::kSecond, 3, RunStart::kFirst, kClause2Subject, kPauseWalk),
     {"走_ss12000020v"}},
    {run("onVerbWalk12000021", VerbPlace::kSecond, 3, RunStart::kFirst, kClause2Subject, kPauseWalk, after(1, 9)),
     {"走_ss12000021v"}},
    {run("onVerbWalk12000010", VerbPlace::kFirst, 9, RunStart::kZero, kClause1Subject, kPauseWalk), {"走_ss12000010v"}},
    {run("onVerbWalk12000030", VerbPlace::kThird, 9, RunStart::kFirstSecond, kClause3Subject, kPauseWalk),
     {"走_ss12000030v"}},
    {run("onVerbWalk12000032", VerbPlace::kThird, 3, RunStart::kFirstSecond, kClause3Subject, kPauseWalk),
     {"走_ss12000032v"}},
    {run("onVerbWalk12000410", VerbPlace::kFirst, 2, RunStart::kZero, kClause1Subject | kClause1Object, {0, 1}),
     {"走_ss12000410v"}},
    {run("onVerbWalkInto00200000", VerbPlace::kFirst, 5, RunStart::kZero, kSubject | kObject, {0, 1, 26, 27, 28}),
     {"走进_ss00200000v", "绕_ss00200000v", "控制_ss00200000v"}},
    {run("onVerbWalkInto00200500", VerbPlace::kFirst, 5, RunStart::kZero, kSubject | kObject, {0, 1, 26, 27, 28},
         after(0, 5)),
     {"走进_ss00200500v"}},
    {run("onVerbLet00200003", VerbPlace::kFourth, 4, RunStart::kFirstToThirdSkip,
         kSubject | kEmbeddedSubject | kEmbeddedObject, kHandOver),
     {"让_ss00200003v"}},
    {run("onVerbLet00200001", VerbPlace::kSecond, 4, RunStart::kFirst, kSubject | kEmbeddedSubject, kHandOver),
     {"让_ss00200001v"}},
    {run("onVerbLet00200000", VerbPlace::kFirst, 4, RunStart::kZero, kSubject | kEmbeddedSubject, kHandOver),
     {"让_ss00200000v"}},
    {run("onVerbLet00200600", VerbPlace::kFirst, 4, RunStart::kZero, kSubject | kEmbeddedSubject | kEmbeddedObject,
         kHandOver, after(0, 4)),
     {"让_ss00200600v"}},
    {run("onVerbLet00200500", VerbPlace::kFirst, 4, RunStart::kZero, kSubject | kEmbeddedSubject | kEmbeddedObject,
         kCallOver),
     {"让_ss00200500v"}},
    {run("onVerbMake00200000", VerbPlace::kFirst, 5, RunStart::kZero, kSubject | kEmbeddedSubject, {0, 15, 16}),
     {"使_ss00200000v"}},
    {run("onVerbLet00200501", VerbPlace::kSecond, 4, RunStart::kFirstSkip, kSubject | kEmbeddedSubject, kHandOver),
     {"让_ss00200501v"}},
    {run("onVerbSay12000010", VerbPlace::kFirst, 5, RunStart::kZero, kClause1Subject, kActorEat), {"说_ss12000010v"}},
    {run("onVerbLaugh12000020", VerbPlace::kFirst, 5, RunStart::kZero, kClause2Subject, kActorEat, after(1, 0)),
     {"笑_ss12000020v"}},
    {run("onVerbTake00200500", VerbPlace::kFirst, 9, RunStart::kZero, kSubject | kObject, kTake, after(0, 9)),
     {"拿_ss00200500v", "拿_ss00200600v", "拿_ss00200700v", "拿_ss00200400v", "拿_ss00200100v", "拿_ss00200200v",
      "拿_ss00200300v"}},
    {run("onVerbTake12000030", VerbPlace::kThird, 9, RunStart::kFirstSecond, kClause3Subject | kClause3Object, kTake),
     {"拿_ss12000030v"}},
    {run("onVerbTake12000010", VerbPlace::kFirst, 9, RunStart::kZero, kClause1Subject | kClause1Object, kTake),
     {"拿_ss12000010v"}},
    {run("onVerbTake12000020", VerbPlace::kSecond, 9, RunStart::kFirst, kClause2Subject | kClause2Object, kTake),
     {"拿_ss12000020v"}},
    {run("onVerbTake12000021", VerbPlace::kSecond, 9, RunStart::kFirst, kClause2Subject | kClause2Object, kTake,
         after(1, 9)),
     {"拿_ss12000021v"}},
    {state("onVerbWant00200500", VerbPlace::kFirst, 1, VerbEffect::kSetWant), {"想_ss00200500v"}},
    {state("onVerbWish00200500", VerbPlace::kNone, 0, VerbEffect::kSetWish), {"愿_ss00200500v"}},
    {run("onVerbRun00200500", VerbPlace::kFirst, 4, RunStart::kZero, kSubject | kObject, {0, 1, 21, 22}, after(0, 4)),
     {"跑_ss00200500v"}},
    {run("onVerbDrop00120500", VerbPlace::kFirst, 5, RunStart::kZero, kSubject | kObject, {0, 15, 16}, atIndex(0, 4)),
     {"掉_ss00120500v"}},
    {run("onVerbDrop00320502", VerbPlace::kThird, 5, RunStart::kFirstSecondSkip, kEmbeddedSubject, {11, 12, 13, 14, 15},
         atIndex(0, 4)),
     {"掉_ss00320502v"}},
    {run("onVerbDrop00320000", VerbPlace::kFirst, 4, RunStart::kZero, kEmbeddedSubject, kEat, atIndex(0, 4)),
     {"掉_ss00320000v"}},
    {run("onVerbDrop00320001", VerbPlace::kSecond, 4, RunStart::kFirst, kEmbeddedSubject, kEat, atIndex(0, 4)),
     {"掉_ss00320001v"}},
    {run("onVerbEat00200500", VerbPlace::kFirst, 4, RunStart::kZero, kSubject | kObject, kEat, after(0, 4)),
     {"吃_ss00200500v"}},
    {run("onVerbEat00200501", VerbPlace::kSecond, 4, RunStart::kFirst, kSubject | kObject, kEat, after(1, 4)),
     {"吃_ss00200501v"}},
    {run("onVerbChange00200000", VerbPlace::kFirst, 4, RunStart::kZero, kSubject, {4, 5, 6, 7}, after(0, 4)),
     {"变_ss00200000v"}},
    {run("onVerbChange00200001", VerbPlace::kSecond, 4, RunStart::kFirst, kSubject, {0, 5, 6, 7}, after(0, 4)),
     {"变_ss00200001v"}},
    {run("onVerbArrive00520000", VerbPlace::kFirst, 4, RunStart::kZero, kEmbeddedSubject, {0, 1, 2, 3}, after(0, 4)),
     {"到_ss00520000v", "到_ss00200000v"}},
    {run("onVerbCall00200000", VerbPlace::kFirst, 4, RunStart::kZero, kSubject | kEmbeddedSubject, kCallOver),
     {"叫_ss00200000v"}},
    {run("onVerbCall00200600", VerbPlace::kFirst, 4, RunStart::kZero, kSubject | kEmbeddedSubject, kCallOver,
         after(0, 4)),
     {"叫_ss00200600v"}},
    {run("onVerbCall00200700", VerbPlace::kFirst, 4, RunStart::kZero, kSubject | kEmbeddedSubject, kHandOver,
         after(0, 4)),
     {"叫_ss00200700v"}},
    {run("onVerbTake00320000", VerbPlace::kFirst, 9, RunStart::kZero, kEmbeddedSubject | kEmbeddedObject, kTake),
     {"拿_ss00320000v"}},
    {run("onVerbTake00320701", VerbPlace::kSecond, 9, RunStart::kFirst, kEmbeddedSubject | kEmbeddedObject, kTake),
     {"拿_ss00320701v"}},
    {run("onVerbGo00200200", VerbPlace::kFirst, 1, RunStart::kZero, kSubject | kObject, {0}, after(0, 1)),
     {"去_ss00200200v"}},
    {run("onVerbTake00200201", VerbPlace::kSecond, 9, RunStart::kFirstSkip, kSubject | kObject,
         {1, 2, 3, 4, 5, 6, 7, 8, 9}, after(1, 9)),
     {"拿_ss00200201v"}},
    {run("onVerbShake00200500", VerbPlace::kFirst, 4, RunStart::kZero, kSubject | kEmbeddedSubject, {0, 8, 9, 10}),
     {"晃动_ss00200500v"}},
    // After a colon the placeholder predicate adds the step 34 after its 33; it never stores 30.
    {run("onVerbGenericPredicate00200000", VerbPlace::kFirst, 1, RunStart::kZero, kSubject | kObject, {33},
         EndRule{EndPlace::kAfterStart, kMoodColon, 1, 34}),
     {"谓语00_ss00200000v"}},
    {run("onVerbGenericPredicate00200100", VerbPlace::kFirst, 1, RunStart::kZero, kSubject | kObject, {33}),
     {"谓语00_ss00200100v", "谓语00_ss00200200v", "谓语00_ss00200300v"}},
    {run("onVerbSmash00200500", VerbPlace::kFirst, 5, RunStart::kZero, kSubject | kObject, {0, 1, 23, 24, 25},
         after(0, 5)),
     {"砸烂_ss00200500v"}},
    {run("onVerbBuy12000520", VerbPlace::kSecond, 4, RunStart::kFirst, kClause2Subject | kClause2Object, {0, 1, 40, 41},
         after(1, 4)),
     {"买_ss12000520v"}},
    {run("onVerbHit12000410", VerbPlace::kFirst, 5, RunStart::kZero, kClause1Subject | kClause1Object, kHit),
     {"打_ss12000410v", "打_ss12000411v"}},
    {run("onVerbHit12000520", VerbPlace::kSecond, 5, RunStart::kFirst, kClause2Subject | kClause2Object, kHit,
         after(1, 5)),
     {"打_ss12000520v"}},
    // Posture verbs.
    {run("onVerbSwing00200000", VerbPlace::kFirst, 4, RunStart::kZero, kSubject | kObject, {20, 21, 22, 23}, kNoEnd,
         VerbConsole::kDigit1),
     {"摆_ss00200000v"}},
    {run("onVerbFlip00200000", VerbPlace::kFirst, 3, RunStart::kZero, kSubject | kObject, {31, 32, 33}, kNoEnd,
         VerbConsole::kDigit0),
     {"翻_ss00200000v"}},
    {run("onVerbBend00200000", VerbPlace::kFirst, 2, RunStart::kZero, kSubject | kObject, {33, 34}, kNoEnd,
         VerbConsole::kDigit0),
     {"弯_ss00200000v"}},
    {run("onVerbBow00200000", VerbPlace::kFirst, 2, RunStart::kZero, kSubject, {33, 34}, kNoEnd, VerbConsole::kDigit0,
         VerbEffect::kBowRequest),
     {"鞠躬_ss00200000v"}},
    {run("onVerbRaise00200000", VerbPlace::kFirst, 3, RunStart::kZero, kSubject | kObject, {24, 25, 26}, kNoEnd,
         VerbConsole::kDigit0),
     {"举_ss00200000v"}},
    {run("onVerbSalute00200000", VerbPlace::kFirst, 2, RunStart::kZero, kSubject, {26, 27}, kNoEnd,
         VerbConsole::kSalute),
     {"敬礼_ss00200000v"}},
    {run("onVerbStride00200000", VerbPlace::kFirst, 3, RunStart::kZero, kSubject | kObject, {28, 29, 30}, kNoEnd,
         VerbConsole::kDigit0),
     {"跨_ss00200000v"}},
    {run("onVerbDo00200000", VerbPlace::kFirst, 3, RunStart::kZero, kSubject | kObject, {34, 35, 36}, kNoEnd,
         VerbConsole::kDigit0),
     {"做_ss00200000v"}},
    {state("onVerbRotate00600000", VerbPlace::kFirst, 1, VerbEffect::kStartRotation), {"旋转_ss00600000v"}},
    // Media verbs: no counter; their runs pick what the media object scenes open.
    {run("onVerbSing00200000", VerbPlace::kNone, 0, RunStart::kZero, kSubject | kObject, {37, 38}, kNoEnd,
         VerbConsole::kDigit0),
     {"唱_ss00200000v"}},
    {run("onVerbPlay00200000", VerbPlace::kNone, 0, RunStart::kZero, kSubject | kObject, {39, 40}, kNoEnd,
         VerbConsole::kDigit0),
     {"播放_ss00200000v"}},
    {run("onVerbWatch00200000", VerbPlace::kNone, 0, RunStart::kZero, kSubject | kObject, {50, 51}, kNoEnd,
         VerbConsole::kDigit0),
     {"看_ss00200000v"}},
    {run("onVerbListen00200000", VerbPlace::kNone, 0, RunStart::kZero, kSubject | kObject, {52, 53}, kNoEnd,
         VerbConsole::kDigit0),
     {"听_ss00200000v"}},
    {run("onVerbHit00200000", VerbPlace::kNone, 0, RunStart::kZero, kSubject | kObject, {41, 42}, kNoEnd,
         VerbConsole::kDigit0),
     {"打_ss00200000v"}},
    {run("onVerbSpin00200000", VerbPlace::kFirst, 2, RunStart::kZero, kSubject, {45, 46}, kNoEnd, VerbConsole::kDigit0),
     {"转圈_ss00200000v"}},
    {run("onVerbSpin00200001", VerbPlace::kSecond, 3, RunStart::kFirst, kSubject, {47, 48, 49}, kNoEnd,
         VerbConsole::kDigit0),
     {"转圈_ss00200001v"}},
    {run("onVerbStand00200000", VerbPlace::kFirst, 4, RunStart::kZero, kSubject | kObject, {65, 66, 67, 68}, kNoEnd,
         VerbConsole::kDigit0),
     {"站_ss00200000v"}},
    {run("onVerbStandAt00200000", VerbPlace::kFirst, 4, RunStart::kZero, kSubject | kObject, {65, 66, 67, 68}, kNoEnd,
         VerbConsole::kDigit0),
     {"站在_ss00200000v"}},
    {run("onVerbPerform00200000", VerbPlace::kFirst, 4, RunStart::kZero, kSubject | kObject, {57, 58, 59, 60}, kNoEnd,
         VerbConsole::kDigit0),
     {"耍_ss00200000v"}},
    {run("onVerbStretchOut00200000", VerbPlace::kFirst, 4, RunStart::kZero,
         kSubject | kObject | kAdverbial | kComplement, {80, 81, 82, 83}),
     {"伸开_ss00200000v"}},
    {run("onVerbSpreadOpen00200000", VerbPlace::kFirst, 4, RunStart::kZero,
         kSubject | kObject | kAdverbial | kComplement, {84, 85, 86, 87}),
     {"张开_ss00200000v"}},
    {run("onVerbSquat00200000", VerbPlace::kFirst, 4, RunStart::kZero, kSubject | kObject | kAdverbial | kComplement,
         {88, 89, 90, 91}),
     {"蹲_ss00200000v"}},
    {run("onVerbLieProne00200000", VerbPlace::kFirst, 4, RunStart::kZero, kSubject | kObject | kAdverbial | kComplement,
         {92, 93, 94, 95}),
     {"趴_ss00200000v"}},
};

// These keys of the v map print "--无代码--" through printNoCode instead of running a program.
// Several share a word with a program key but differ in code, for example "吃_ss00200000v" here and
// "吃_ss00200500v" in kVerbRows.
constexpr const char* kNoCodeKeys[] = {
    "保质_ss00500000v", "保_ss00500000v", "拆解_ss00200000v", "修理_ss00200000v", "拼接_ss00200000v",
    "废弃_ss00400000v", "跑_ss00200000v", "开_ss00200000v",   "掉_ss00200000v",   "哭_ss00200000v",
    "吃_ss00200000v",   "叫_ss00500700v", "叫_ss00500000v",   "转动_ss00400000v",
};

// These keys of the v map are stored with doNothing, so they are accepted with no output.
// "拿_ss20200100v" differs from the program key "拿_ss00200100v" only in its code.
constexpr const char* kSilentKeys[] = {"拿_ss20200100v", "知道_ss12000520v", "咧_ss12000520v"};

// 是: the copula writes the steps of its clause's actors like a verb.
constexpr VerbHandlerRow kVshiRows[] = {
    {run("onVerbBe00200501", VerbPlace::kSecond, 1, RunStart::kFirst, kSubject | kObject, {18}, after(0, 1)),
     {"是_ss00200501vshi"}},
    {run("onVerbBe00200500", VerbPlace::kFirst, 1, RunStart::kZero, kSubject | kObject, {18}, after(0, 1)),
     {"是_ss00200500vshi"}},
    {run("onVerbBe00200000", VerbPlace::kFirst, 2, RunStart::kZero, kSubject | kObject, {0, 19}),
     {"是_ss00200000vshi"}},
    {run("onVerbBe12000410", VerbPlace::kFirst, 2, RunStart::kZero, kClause1Subject | kClause1Object, {0, 1, 18}),
     {"是_ss12000410vshi"}},
    // The 是 of clause 2 writes into the clause-1 scripts.
    {run("onVerbBe12000521", VerbPlace::kSecond, 3, RunStart::kFirst, kClause1Subject | kClause1Object, {0, 1, 18},
         after(0, 3)),
     {"是_ss12000521vshi"}},
};

// 过来: the second-verb forms start one after the first verb's run, keeping its end code.
constexpr VerbHandlerRow kVfRows[] = {
    {run("onVerbComeOver00200301", VerbPlace::kSecond, 2, RunStart::kFirstSkip, kSubject | kObject, {11, 11},
         after(1, 2)),
     {"过来_ss00200301vf"}},
    {run("onVerbComeOver00200002", VerbPlace::kThird, 2, RunStart::kFirstSecondSkip, kSubject | kObject, {11, 0}),
     {"过来_ss00200002vf"}},
    {run2("onVerbComeOver00200501", VerbPlace::kSecond, 2, RunStart::kFirstSkip, kSubject, {11, 11}, kObject, {10, 9},
          after(1, 2)),
     {"过来_ss00200501vf", "过来_ss00200601vf", "过来_ss00200701vf"}},
    {run2("onVerbComeOver00200700", VerbPlace::kFirst, 2, RunStart::kZero, kSubject, {11, 11}, kObject, {10, 9},
          after(0, 2)),
     {"过来_ss00200700vf", "过来_ss00200200vf", "过来_ss00200400vf"}},
    {run2("onVerbComeOver00320001", VerbPlace::kSecond, 2, RunStart::kFirstSkip, kEmbeddedSubject, {11, 11},
          kEmbeddedObject, {10, 10}),
     {"过来_ss00320001vf"}},
};

}  // namespace

// The tables have static storage, so these spans and the program pointers that addPrograms
// captures from them stay valid for the whole run.
std::span<const VerbHandlerRow> verbHandlerRows() { return kVerbRows; }
std::span<const char* const> verbNoCodeKeys() { return kNoCodeKeys; }
std::span<const char* const> verbSilentKeys() { return kSilentKeys; }
std::span<const VerbHandlerRow> vshiHandlerRows() { return kVshiRows; }
std::span<const VerbHandlerRow> vfHandlerRows() { return kVfRows; }

// Searches the verb, 是 and 过来 tables in that order by exact name and returns the first match. A
// name is not a key: "onVerbTake00200500" finds the program that seven 拿 keys run.
const StepProgram* findStepProgram(std::string_view name) {
  for (auto rows : {verbHandlerRows(), vshiHandlerRows(), vfHandlerRows()})
    for (const VerbHandlerRow& row : rows)
      if (name == row.program.name) return &row.program;
  // A name found in none of the tables returns nullptr, and so does a key such as "拿_ss00200000v".
  return nullptr;
}

}  // namespace kesu
