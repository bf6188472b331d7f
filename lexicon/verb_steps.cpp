/*
 * Runs one StepProgram on a ScriptBoard. It assigns the program's verb counter, then derives the
 * run start from the counters, so the start reads the value just assigned. It writes both tracks'
 * codes into the scripts picked by role bits, and stores the end code only when the sentence mood
 * matches. Last it applies one side effect and writes the console text. Role bits reach script
 * members through a table indexed in ScriptRole order.
 */
#include "lexicon/verb_steps.h"

#include "common/console.h"
#include "scenes/blackboard.h"
#include "scenes/pose_signature.h"

namespace kesu {

namespace {

// Entry r must be the script of the ScriptRole with value r, since bit r of a RoleSet selects it;
// reordering either side sends codes to the wrong script.
constexpr ActionScript ScriptBoard::*kScriptOfRole[kScriptRoleCount] = {
    &ScriptBoard::subjectScript,         &ScriptBoard::objectScript,          &ScriptBoard::clause1SubjectScript,
    &ScriptBoard::clause2SubjectScript,  &ScriptBoard::clause3SubjectScript,  &ScriptBoard::clause1ObjectScript,
    &ScriptBoard::clause2ObjectScript,   &ScriptBoard::clause3ObjectScript,   &ScriptBoard::embeddedSubjectScript,
    &ScriptBoard::embeddedObjectScript,  &ScriptBoard::recipientScript,       &ScriptBoard::itSubjectScript,
    &ScriptBoard::adverbialScript,       &ScriptBoard::complementScript,
};

// kNone yields null, so runStepProgram then leaves every counter as it stands.
std::int32_t* counterOf(ScriptBoard& b, VerbPlace place) {
  switch (place) {
    case VerbPlace::kFirst: return &b.firstVerbStepCount;
    case VerbPlace::kSecond: return &b.secondVerbStepCount;
    case VerbPlace::kThird: return &b.thirdVerbStepCount;
    case VerbPlace::kFourth: return &b.fourthVerbStepCount;
    case VerbPlace::kFifth: return &b.fifthVerbStepCount;
    case VerbPlace::kNone: break;
  }
  return nullptr;
}

void storeRun(ScriptBoard& b, const ScriptTrack& track, std::int64_t start) {
  for (int r = 0; r < kScriptRoleCount; ++r) {
    if (!(track.roles & (1u << r))) continue;
    ActionScript& script = b.*kScriptOfRole[r];
    // Codes land at consecutive indexes: start 5 with codes {3, 4, 30} writes indexes 5, 6 and 7.
    for (int i = 0; i < track.codes.count; ++i) script.store(start + i, track.codes.code[i]);
  }
}

void storeEnd(ScriptBoard& b, RoleSet roles, std::int64_t index, std::int32_t code) {
  for (int r = 0; r < kScriptRoleCount; ++r)
    if (roles & (1u << r)) (b.*kScriptOfRole[r]).store(index, code);
}

void writeConsole(VerbConsole console) {
  switch (console) {
    case VerbConsole::kNone: return;
    case VerbConsole::kDigit0: consoleWrite("0"); return;
    case VerbConsole::kDigit1: consoleWrite("1"); return;
    // Three pieces with no line end between them.
    case VerbConsole::kSalute:
      consoleWrite("敬礼--------");
      consoleWrite("0");
      consoleWrite("敬礼--------");
      return;
  }
}

}  // namespace

ActionScript& scriptOf(ScriptBoard& board, ScriptRole role) {
  return board.*kScriptOfRole[static_cast<int>(role)];
}

std::int64_t runStartIndex(RunStart start, const ScriptBoard& b) {
  const std::int64_t f = b.firstVerbStepCount, s = b.secondVerbStepCount, t = b.thirdVerbStepCount,
                     q = b.fourthVerbStepCount;
  switch (start) {
    case RunStart::kZero: return 0;
    case RunStart::kFirst: return f;
    // Example: with first 4, kFirst gives 4 and kFirstSkip gives 5, so index 4 keeps what the
    // earlier verb stored there.
    case RunStart::kFirstSkip: return f + 1;
    case RunStart::kFirstSecond: return f + s;
    case RunStart::kFirstSecondSkip: return f + s + 1;
    case RunStart::kFirstToThirdSkip: return f + s + t + 1;
    case RunStart::kFirstToFourth: return f + s + t + q;
  }
  return 0;
}

void runStepProgram(const StepProgram& p, ScriptBoard& b) {
  if (std::int32_t* counter = counterOf(b, p.counter)) *counter = p.counterValue;
  const std::int64_t start = runStartIndex(p.start, b);
  storeRun(b, p.track, start);
  storeRun(b, p.otherTrack, start);
  // With start 5 and offset 3, kAfterStart stores at 8 and kAtIndex at 3. Both cases store into
  // the union of both tracks' roles.
  if (p.end.place != EndPlace::kNone && b.sentenceMood == p.end.mood) {
    const std::int64_t index = p.end.place == EndPlace::kAfterStart ? start + p.end.offset : p.end.offset;
    storeEnd(b, static_cast<RoleSet>(p.track.roles | p.otherTrack.roles), index, p.end.code);
  }
  switch (p.effect) {
    case VerbEffect::kNone: break;
    case VerbEffect::kSetWant: b.wantFlag = 1; break;
    case VerbEffect::kSetWish: b.wishFlag = 1; break;
    case VerbEffect::kStartRotation: g_blackboard.rotationStopped = 0; break;
    case VerbEffect::kBowRequest: writePoseSignature(PoseRequest::Bow); break;
  }
  writeConsole(p.console);
}

}  // namespace kesu
