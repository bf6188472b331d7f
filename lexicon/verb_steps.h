// Step programs: what one verb handler does, as data.
//
// The verbs of a sentence form a chain (first verb, second verb, ...) and share one timeline:
// every verb writes its run of step codes into the scripts of the roles that take part in it,
// starting where the runs of the verbs before it end, measured by the five verb step counters.
// A handler, in this order:
//   1. assigns its place's counter (the length of its stretch of the timeline);
//   2. computes its start from the counters of the earlier places (a start "with skip" is one
//      further on, so the index of the plain start keeps what stood there, typically the previous
//      verb's end code);
//   3. stores its codes at start, start + 1, ... into each of its scripts;
//   4. applies its end rule: when the sentence mood equals the rule's mood it stores the end code
//      30 (34 for the placeholder predicate after a colon) into all its scripts at start + n, or
//      at a fixed index;
//   5. sets its flag, writes its pose request and prints its console text, if any.
// Every store goes through the bounds-checked script store, so nothing lands past index 199
// whatever the counters hold.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "state/script_board.h"

namespace kesu {

// The roles whose scripts a program writes.
enum class ScriptRole : std::uint8_t {
  kSubject,
  kObject,
  kClause1Subject,
  kClause2Subject,
  kClause3Subject,
  kClause1Object,
  kClause2Object,
  kClause3Object,
  kEmbeddedSubject,
  kEmbeddedObject,
  kRecipient,
  kIt,
  kAdverbial,
  kComplement,
};
using RoleSet = std::uint16_t;
constexpr RoleSet roleBit(ScriptRole r) { return static_cast<RoleSet>(1u << static_cast<unsigned>(r)); }
inline constexpr int kScriptRoleCount = 14;

ActionScript& scriptOf(ScriptBoard& board, ScriptRole role);

// The place in the chain of verbs whose counter a program assigns.
enum class VerbPlace : std::uint8_t { kNone, kFirst, kSecond, kThird, kFourth, kFifth };

// Where a run starts: 0 or a sum of counters (first, second, third, fourth), with or without skip.
enum class RunStart : std::uint8_t {
  kZero,
  kFirst,                   // first
  kFirstSkip,               // first + 1
  kFirstSecond,             // first + second
  kFirstSecondSkip,         // first + second + 1
  kFirstToThirdSkip,        // first + second + third + 1
  kFirstToFourth,           // first + second + third + fourth
};

// A run of step codes (at most 11).
struct StepCodes {
  std::array<std::int32_t, 11> code{};
  std::uint8_t count = 0;
  constexpr StepCodes() = default;
  constexpr StepCodes(std::initializer_list<std::int32_t> codes) {
    for (std::int32_t c : codes) code[count++] = c;
  }
};

// A group of scripts that receive the same codes at the same indexes.
struct ScriptTrack {
  RoleSet roles = 0;
  StepCodes codes;
};

enum class EndPlace : std::uint8_t { kNone, kAfterStart, kAtIndex };
struct EndRule {
  EndPlace place = EndPlace::kNone;
  std::int32_t mood = 0;    // stored only when the sentence mood equals this
  std::int32_t offset = 0;  // start + offset (kAfterStart) or the index itself (kAtIndex)
  std::int32_t code = kEndCode;
};

// Side effects beside the stores.
enum class VerbEffect : std::uint8_t {
  kNone,
  kSetWant,        // 想: wantFlag := 1
  kSetWish,        // 愿: wishFlag := 1
  kStartRotation,  // 旋转: the spinning sphere may turn
  kBowRequest,     // 鞠躬: the bow request of the pose signature
};
// Console text written after the stores, without a line end.
enum class VerbConsole : std::uint8_t { kNone, kDigit0, kDigit1, kSalute };

struct StepProgram {
  const char* name;  // the handler's name, such as "onVerbTake00200000"
  VerbPlace counter = VerbPlace::kNone;
  std::int32_t counterValue = 0;
  RunStart start = RunStart::kZero;
  ScriptTrack track;
  ScriptTrack otherTrack;  // scripts that get codes of their own at the same indexes
  EndRule end;
  VerbEffect effect = VerbEffect::kNone;
  VerbConsole console = VerbConsole::kNone;
};

// The start index of a program with the counters as they stand (64-bit: counters set by tests
// may be anything; the stores refuse what lies outside the script).
std::int64_t runStartIndex(RunStart start, const ScriptBoard& board);

// Runs one step program on the board.
void runStepProgram(const StepProgram& program, ScriptBoard& board = g_scripts);

}  // namespace kesu
