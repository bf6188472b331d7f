// The verb map and the verb-class maps: their keys, the step programs they run on the shared
// timeline, the end code 30, and what they print.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/console.h"
#include "lexicon/verb_maps.h"
#include "lexicon/verb_programs.h"
#include "scenes/blackboard.h"
#include "state/script_board.h"

namespace kesu {
namespace {

using Role = ScriptRole;

// Every step of every script starts as this code, so "keeps its old code" is visible.
constexpr std::int32_t kOld = 77;

// Fixture that fills every step of every role's script with kOld, so a step a handler writes shows
// as a code other than 77 and an untouched step reads as K in the cases below.
class VerbMaps : public ::testing::Test {
 protected:
  // Resets the shared board first, then stores kOld at each of the ActionScript::kLength steps of
  // each of the kScriptRoleCount roles; the chain and bound tests call it again between cases
  // because gtest runs it only once per test.
  void SetUp() override {
    g_scripts.reset();
    for (int r = 0; r < kScriptRoleCount; ++r)
      for (int i = 0; i < ActionScript::kLength; ++i) scriptOf(g_scripts, static_cast<Role>(r)).store(i, kOld);
  }
  // Leaves g_scripts reset so the kOld fill and any counters a test set do not carry into later
  // tests that share the global board.
  void TearDown() override { g_scripts.reset(); }
};

// One dispatch: the map to look the token up in, and the mood stored on the board just before the
// call.
struct Call {
  HandlerMap* map;
  const char* token;
  std::int32_t mood;  // the sentence mood the call sees
};

// One expected run in one role's script, checked step by step from index; K in codes means the
// step still holds kOld.
struct Expect {
  Role role;
  int index;
  std::vector<std::int32_t> codes;  // expected at index, index + 1, ...
};

// A scenario: the five verb counters loaded before the calls, the calls in order, the runs to
// check afterwards, and all five counters as they must end.
struct ChainCase {
  const char* what;
  std::array<std::int32_t, 5> countersBefore;  // first .. fifth
  std::vector<Call> calls;
  std::vector<Expect> expected;
  std::array<std::int32_t, 5> countersAfter;
};

// Collects the five verb step counters in order, first to fifth, so a case compares them as one
// array and a change to any of them fails the check.
std::array<std::int32_t, 5> counters() {
  const ScriptBoard& b = g_scripts;
  return {b.firstVerbStepCount, b.secondVerbStepCount, b.thirdVerbStepCount, b.fourthVerbStepCount,
          b.fifthVerbStepCount};
}

// Names are indexed by the role's integer value and used only in failure messages; the list must
// follow the ScriptRole order and cover every role below kScriptRoleCount, since the loops pass
// each such role here.
const char* roleName(Role r) {
  static const char* const kNames[] = {"subject",         "object",         "clause1Subject", "clause2Subject",
                                       "clause3Subject",  "clause1Object",  "clause2Object",  "clause3Object",
                                       "embeddedSubject", "embeddedObject", "recipient",      "it",
                                       "adverbial",       "complement"};
  return kNames[static_cast<int>(r)];
}

// Each case starts from the kOld fill and its own counters, runs its calls and checks where the
// runs landed. In the take-then-walk case, take writes 0 to 8 at steps 0 to 8 and 30 at step 9,
// setting the first counter to 9; walk then writes 9 and 10 at steps 10 and 11, one step past the
// end code, and sets the second counter to 2.
TEST_F(VerbMaps, VerbChainsPlaceTheirRunsOnOneTimeline) {
  // The plain verb map, the map for vshi tokens and the map for vf tokens; each call names the one
  // that looks its token up.
  HandlerMap* v = &g_vHandlerMap;
  HandlerMap* shi = &g_vshiHandlerMap;
  HandlerMap* vf = &g_vfHandlerMap;
  // Short alias so each expected run can mark an untouched step with a single letter.
  const std::int32_t K = kOld;
  // A later verb starts from the counters of the earlier places. In the clause-3 case, counters 9
  // and 11 put the run at 9 + 11 = 20, so clause3Subject holds 0 at step 20, 9 to 17 at steps 21
  // to 29 and 30 at step 30, and the third counter becomes 10. In the fifth-verb case, four
  // counters of 4 give 16, so the embedded run fills steps 16 to 19.
  const ChainCase cases[] = {
      {"take as a statement ends with 30",
       {0, 0, 0, 0, 0},
       {{v, "拿_ss00200500v", 0}},
       {{Role::kSubject, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 30, K}}, {Role::kObject, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 30, K}}},
       {9, 0, 0, 0, 0}},
      {"take under a question leaves step 9",
       {0, 0, 0, 0, 0},
       {{v, "拿_ss00200500v", 1}},
       {{Role::kSubject, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, K}}},
       {9, 0, 0, 0, 0}},
      {"take then walk on, with skip over the end code",
       {0, 0, 0, 0, 0},
       {{v, "拿_ss00200500v", 0}, {v, "走_ss00200001v", 0}},
       {{Role::kSubject, 8, {8, 30, 9, 10, K}}, {Role::kObject, 8, {8, 30, 9, 10, K}}},
       {9, 2, 0, 0, 0}},
      {"take, then take as second verb under a question",
       {0, 0, 0, 0, 0},
       {{v, "拿_ss00200000v", 1}, {v, "拿_ss00200201v", 1}},
       {{Role::kSubject, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, K, 1, 2, 3, 4, 5, 6, 7, 8, 9, 30, K}},
        {Role::kObject, 9, {K, 1}}},
       {9, 9, 0, 0, 0}},
      {"run",
       {0, 0, 0, 0, 0},
       {{v, "跑_ss00200500v", 0}},
       {{Role::kSubject, 0, {0, 1, 21, 22, 30, K}}, {Role::kObject, 0, {0, 1, 21, 22, 30, K}}},
       {4, 0, 0, 0, 0}},
      {"take away in clause 3 after clause verbs of 9 and 11",
       {9, 11, 0, 0, 0},
       {{v, "拿走_ss12000031v", 1}},
       {{Role::kClause3Subject, 19, {K, 0, 9, 10, 11, 12, 13, 14, 15, 16, 17, 30, K}},
        {Role::kClause3Object, 20, {0, 9, 10, 11, 12, 13, 14, 15, 16, 17, 30}}},
       {9, 11, 10, 0, 0}},
      {"two falls: the end code at step 4 lands on the second run",
       {0, 0, 0, 0, 0},
       {{v, "掉_ss00320000v", 0}, {v, "掉_ss00320001v", 0}},
       {{Role::kEmbeddedSubject, 0, {15, 16, 17, 18, 30, 16, 17, 18, K}}, {Role::kEmbeddedObject, 0, {K}}},
       {4, 4, 0, 0, 0}},
      {"call, then come over (the replay of the dialogue ba/bei solution)",
       {0, 0, 0, 0, 0},
       {{v, "叫_ss00200700v", 0}, {v, "过来_ss00320701v", 0}},
       {{Role::kEmbeddedSubject, 0, {11, 12, 13, 14, 30, 11, 12, 13, 14, 15, K}},
        {Role::kSubject, 0, {11, 12, 13, 14, 30, K}}},
       {4, 5, 0, 0, 0}},
      {"the drop of a subject clause: counter 5 for three steps, 30 at step 4",
       {0, 0, 0, 0, 0},
       {{v, "掉_ss00120500v", 0}},
       {{Role::kSubject, 0, {0, 15, 16, K, 30, K}}, {Role::kObject, 0, {0, 15, 16, K, 30, K}}},
       {5, 0, 0, 0, 0}},
      {"come in clause 2 under a question: the end code over the run's first step",
       {2, 0, 0, 0, 0},
       {{v, "来_ss12000020v", 1}},
       {{Role::kClause2Subject, 1, {K, 30, 1, K}}},
       {2, 2, 0, 0, 0}},
      {"walk in clause 2 under a question: the end code nine steps on",
       {0, 0, 0, 0, 0},
       {{v, "走_ss12000021v", 1}},
       {{Role::kClause2Subject, 0, {0, 16, 17, K, K, K, K, K, K, 30, K}}},
       {0, 3, 0, 0, 0}},
      {"let him eat: the hand-over, then the eating",
       {0, 0, 0, 0, 0},
       {{v, "让_ss00200000v", 0}, {v, "吃_ss00320001v", 0}},
       {{Role::kSubject, 0, {11, 12, 13, 14, K}},
        {Role::kEmbeddedSubject, 0, {11, 12, 13, 14, 15, 16, 17, 18, K}},
        {Role::kEmbeddedObject, 0, {K, K, K, K, 15, 16, 17, 18, K}}},
       {4, 4, 0, 0, 0}},
      {"say and laugh in one complex sentence start together",
       {0, 0, 0, 0, 0},
       {{v, "说_ss12000010v", 0}, {v, "笑_ss12000020v", 0}},
       {{Role::kClause1Subject, 0, {0, 15, 16, 17, 18, K}}, {Role::kClause2Subject, 0, {0, 15, 16, 17, 18, K}}},
       {5, 0, 0, 0, 0}},
      {"laugh under a question starts with the end code",
       {0, 0, 0, 0, 0},
       {{v, "笑_ss12000020v", 1}},
       {{Role::kClause2Subject, 0, {30, 15, 16, 17, 18, K}}},
       {5, 0, 0, 0, 0}},
      {"the fifth verb eats after four places of four steps",
       {4, 4, 4, 4, 0},
       {{v, "吃_ss00320004v", 0}},
       {{Role::kEmbeddedSubject, 15, {K, 15, 16, 17, 18, K}}, {Role::kEmbeddedObject, 16, {15, 16, 17, 18}}},
       {4, 4, 4, 4, 4}},
      {"give to her: giver, receiver and the thing given",
       {0, 0, 0, 0, 0},
       {{v, "给_ss00200000v", 0}},
       {{Role::kSubject, 0, {11, 12, 13, 14, K}},
        {Role::kRecipient, 0, {11, 12, 13, 14, K}},
        {Role::kObject, 0, {11, 12, 13, 14, K}}},
       {4, 0, 0, 0, 0}},
      {"give as fourth verb, with skip",
       {1, 2, 3, 0, 0},
       {{v, "给_ss00200003v", 0}},
       {{Role::kSubject, 6, {K, 11, 12, 13, 14, K}}, {Role::kRecipient, 7, {K}}},
       {1, 2, 3, 4, 0}},
      {"eat in the first question: the word loop's call ends the run, the dispatch's call keeps it",
       {0, 0, 0, 0, 0},
       {{v, "吃_ss00200500v", 0}, {v, "吃_ss00200500v", 1}},
       {{Role::kSubject, 0, {15, 16, 17, 18, 30, K}}},
       {4, 0, 0, 0, 0}},
      {"spin as second verb after three steps",
       {3, 0, 0, 0, 0},
       {{v, "转圈_ss00200001v", 0}},
       {{Role::kSubject, 2, {K, 47, 48, 49, K}}, {Role::kObject, 3, {K}}},
       {3, 3, 0, 0, 0}},
      {"perform, then a second verb starts after its four steps",
       {0, 0, 0, 0, 0},
       {{v, "耍_ss00200000v", 0}, {v, "转圈_ss00200001v", 0}},
       {{Role::kSubject, 0, {57, 58, 59, 60, 47, 48, 49, K}}, {Role::kObject, 0, {57, 58, 59, 60, K}}},
       {4, 3, 0, 0, 0}},
      {"squat fills the adverbial and complement scripts too",
       {0, 0, 0, 0, 0},
       {{v, "蹲_ss00200000v", 0}},
       {{Role::kAdverbial, 0, {88, 89, 90, 91, K}}, {Role::kComplement, 0, {88, 89, 90, 91, K}},
        {Role::kSubject, 0, {88, 89, 90, 91, K}}, {Role::kObject, 0, {88, 89, 90, 91, K}}},
       {4, 0, 0, 0, 0}},
      {"sing writes from 0 and assigns no counter",
       {6, 6, 0, 0, 0},
       {{v, "唱_ss00200000v", 0}},
       {{Role::kSubject, 0, {37, 38, K}}, {Role::kObject, 0, {37, 38, K}}},
       {6, 6, 0, 0, 0}},
      {"the placeholder predicate after a colon adds 34",
       {0, 0, 0, 0, 0},
       {{v, "谓语00_ss00200000v", kMoodColon}},
       {{Role::kSubject, 0, {33, 34, K}}, {Role::kObject, 0, {33, 34, K}}},
       {1, 0, 0, 0, 0}},
      {"the placeholder predicate as a statement",
       {0, 0, 0, 0, 0},
       {{v, "谓语00_ss00200000v", 0}, {v, "谓语00_ss00200300v", kMoodColon}},
       {{Role::kSubject, 0, {33, K}}},
       {1, 0, 0, 0, 0}},
      {"drink: the codes its scene plays",
       {0, 0, 0, 0, 0},
       {{v, "喝_ss00020000v", 0}},
       {{Role::kIt, 0, {1, 2, 3, 4, K}}, {Role::kSubject, 0, {K}}},
       {4, 0, 0, 0, 0}},
      {"want and rotate write no step",
       {0, 7, 0, 0, 0},
       {{v, "想_ss00200500v", 0}, {v, "旋转_ss00600000v", 0}, {v, "愿_ss00200500v", 0}},
       {{Role::kSubject, 0, {K}}, {Role::kObject, 0, {K}}},
       {1, 7, 0, 0, 0}},
      {"be as a statement",
       {0, 0, 0, 0, 0},
       {{shi, "是_ss00200500vshi", 0}},
       {{Role::kSubject, 0, {18, 30, K}}, {Role::kObject, 0, {18, 30, K}}},
       {1, 0, 0, 0, 0}},
      {"be under a question",
       {0, 0, 0, 0, 0},
       {{shi, "是_ss00200500vshi", 1}},
       {{Role::kSubject, 0, {18, K}}},
       {1, 0, 0, 0, 0}},
      {"be as second verb: its end code right after its step",
       {2, 0, 0, 0, 0},
       {{shi, "是_ss00200501vshi", 0}},
       {{Role::kSubject, 1, {K, 18, 30, K}}, {Role::kObject, 2, {18, 30}}},
       {2, 1, 0, 0, 0}},
      {"be in clauses 1 and 2: both into the clause-1 scripts",
       {0, 0, 0, 0, 0},
       {{shi, "是_ss12000410vshi", 0}, {shi, "是_ss12000521vshi", 0}},
       {{Role::kClause1Subject, 0, {0, 1, 0, 1, 18, 30, K}}, {Role::kClause1Object, 0, {0, 1, 0, 1, 18, 30, K}},
        {Role::kClause2Subject, 0, {K}}},
       {2, 3, 0, 0, 0}},
      {"come over after a colon writes no end code",
       {0, 0, 0, 0, 0},
       {{vf, "过来_ss00200700vf", kMoodColon}},
       {{Role::kSubject, 0, {11, 11, K}}, {Role::kObject, 0, {10, 9, K}}},
       {2, 0, 0, 0, 0}},
      {"come over as second verb skips the first verb's end",
       {2, 0, 0, 0, 0},
       {{vf, "过来_ss00200301vf", 1}},
       {{Role::kSubject, 2, {K, 11, 11, 30, K}}, {Role::kObject, 2, {K, 11, 11, 30, K}}},
       {2, 2, 0, 0, 0}},
      {"come over as second verb: own codes for the object",
       {1, 0, 0, 0, 0},
       {{vf, "过来_ss00200601vf", 1}},
       {{Role::kSubject, 1, {K, 11, 11, 30, K}}, {Role::kObject, 1, {K, 10, 9, 30, K}}},
       {1, 2, 0, 0, 0}},
      {"come over in the embedded clause",
       {4, 0, 0, 0, 0},
       {{vf, "过来_ss00320001vf", 0}},
       {{Role::kEmbeddedSubject, 4, {K, 11, 11, K}}, {Role::kEmbeddedObject, 4, {K, 10, 10, K}}},
       {4, 2, 0, 0, 0}},
      {"come over as third verb",
       {1, 2, 0, 0, 0},
       {{vf, "过来_ss00200002vf", 1}},
       {{Role::kSubject, 3, {K, 11, 0, K}}},
       {1, 2, 2, 0, 0}},
      {"a second verb without a first starts at an earlier sentence's counter",
       {9, 0, 0, 0, 0},
       {{v, "吃_ss00200501v", 1}},
       {{Role::kSubject, 8, {K, 15, 16, 17, 18, 30, K}}},
       {9, 4, 0, 0, 0}},
  };
  // gtest ran SetUp once for this whole test, so each case calls it again to get back the kOld
  // fill and zeroed counters before loading its own.
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    ScriptBoard& b = g_scripts;
    // Loaded after SetUp, whose reset would clear them; nonzero values stand for runs of earlier
    // verbs or sentences.
    b.firstVerbStepCount = c.countersBefore[0];
    b.secondVerbStepCount = c.countersBefore[1];
    b.thirdVerbStepCount = c.countersBefore[2];
    b.fourthVerbStepCount = c.countersBefore[3];
    b.fifthVerbStepCount = c.countersBefore[4];
    {
      // Handlers print to the console; the capture keeps that out of the test output and ends with
      // the block, before any check runs.
      ConsoleCapture quiet;
      for (const Call& call : c.calls) {
        // Set before every call because handlers read the mood when they decide on the end code;
        // in the eat case the first call, as a statement, stores 30 at step 4, and the second,
        // under a question, leaves it there.
        b.sentenceMood = call.mood;
        call.map->dispatch(call.token);
      }
    }
    // Each run is read with at(), which returns kNoStepCode for an index outside the script, so a
    // run listed past step 199 compares against that code rather than failing to read.
    for (const Expect& run : c.expected) {
      std::vector<std::int32_t> got;
      for (std::size_t i = 0; i < run.codes.size(); ++i)
        got.push_back(scriptOf(b, run.role).at(run.index + static_cast<int>(i)));
      EXPECT_EQ(got, run.codes) << roleName(run.role) << " from " << run.index;
    }
    // Checked after all calls, so a case also proves which counters a handler leaves alone; sing,
    // for example, keeps 6 and 6 and assigns none.
    EXPECT_EQ(counters(), c.countersAfter);
    EXPECT_EQ(b.subjectCursor, 0);  // writers never move a cursor
    EXPECT_EQ(b.embeddedSubjectCursor, 0);
  }
}

// The first part relies on the fixture's single SetUp; the loop then calls SetUp again for each
// counter so that one value's stores cannot hide another's.
TEST_F(VerbMaps, StepsOutsideTheScriptAreNeverWritten) {
  ScriptBoard& b = g_scripts;
  ConsoleCapture quiet;
  // Counters that put a run across the end of the scripts: the part inside is stored, the rest dropped.
  b.firstVerbStepCount = 193;
  g_vHandlerMap.dispatch("拿_ss00200201v");  // from 194: 1 .. 6 fit, 7 .. 9 and the end code do not
  // Step 193 keeps kOld because the run starts one step past the counter.
  EXPECT_EQ(b.subjectScript.at(193), kOld);
  EXPECT_EQ(b.subjectScript.at(194), 1);
  EXPECT_EQ(b.subjectScript.at(199), 6);
  EXPECT_EQ(b.subjectScript.at(200), kNoStepCode);
  // Counters far beyond the script, or far below it, store nothing at all (the mood is one that
  // none of these handlers ends on, so no end code at a fixed index is stored either).
  for (std::int32_t counter : {INT32_MAX, 200, -50, INT32_MIN}) {
    SCOPED_TRACE(counter);
    SetUp();
    b.sentenceMood = kMoodColon;
    // The fifth counter stays at the zero SetUp left; the fifth-verb token starts from the first
    // four.
    b.firstVerbStepCount = b.secondVerbStepCount = b.thirdVerbStepCount = b.fourthVerbStepCount = counter;
    for (const char* token : {"拿_ss00200201v", "吃_ss00320004v", "给_ss00200003v", "掉_ss00320502v"})
      g_vHandlerMap.dispatch(token);
    // ASSERT stops at the first changed step and names its role, instead of reporting every step
    // of every script.
    for (int r = 0; r < kScriptRoleCount; ++r)
      for (std::int32_t code : scriptOf(b, static_cast<Role>(r)).steps()) ASSERT_EQ(code, kOld) << roleName(static_cast<Role>(r));
  }
}

// One capture spans all cases; take() hands back and clears what was printed since the last take,
// so each case is compared only with its own output. Found keys print a digit, a text or nothing;
// no-code keys print the no-code line; a token not in the map, including one with text after the
// v, prints "no function0:" followed by the token.
TEST_F(VerbMaps, HandlersPrintTheirDigitsAndTexts) {
  struct Case {
    const char* token;
    std::string console;
  } cases[] = {
      {"唱_ss00200000v", "0"},
      {"播放_ss00200000v", "0"},
      {"看_ss00200000v", "0"},
      {"听_ss00200000v", "0"},
      {"打_ss00200000v", "0"},
      {"摆_ss00200000v", "1"},
      {"举_ss00200000v", "0"},
      {"敬礼_ss00200000v", "敬礼--------0敬礼--------"},
      {"鞠躬_ss00200000v", "0"},
      {"转圈_ss00200001v", "0"},
      {"站在_ss00200000v", "0"},
      {"伸开_ss00200000v", ""},
      {"趴_ss00200000v", ""},
      {"拿_ss00200500v", ""},
      {"想_ss00200500v", ""},
      {"吃_ss00200000v", "--无代码--\n"},
      {"转动_ss00400000v", "--无代码--\n"},
      {"保质_ss00500000v", "--无代码--\n"},
      {"拿_ss20200100v", ""},
      {"咧_ss12000520v", ""},
      {"跑_ss00200600v", "no function0:跑_ss00200600v\n"},
      {"吃_ss00320000v$", "no function0:吃_ss00320000v$\n"},
      {"吃_ss00320000vf", "no function0:吃_ss00320000vf\n"},
  };
  ConsoleCapture cap;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    g_vHandlerMap.dispatch(c.token);
    EXPECT_EQ(cap.take(), c.console);
  }
  // Two lookups of a media verb leave two digits running on into the next text.
  g_vHandlerMap.dispatch("唱_ss00200000v");
  g_vHandlerMap.dispatch("唱_ss00200000v");
  consoleWriteLine("next");
  EXPECT_EQ(cap.take(), "00next\n");
}

// Dispatches every no-code key, every silent key and one miss, then requires every step of every
// script to still hold kOld and all five counters to stay at zero.
TEST_F(VerbMaps, PrintingNoCodeOrNothingWritesNoStep) {
  ConsoleCapture quiet;
  for (const char* key : verbNoCodeKeys()) g_vHandlerMap.dispatch(key);
  for (const char* key : verbSilentKeys()) g_vHandlerMap.dispatch(key);
  g_vHandlerMap.dispatch("跑_ss00200600v");
  for (int r = 0; r < kScriptRoleCount; ++r)
    for (std::int32_t code : scriptOf(g_scripts, static_cast<Role>(r)).steps()) ASSERT_EQ(code, kOld);
  EXPECT_EQ(counters(), (std::array<std::int32_t, 5>{0, 0, 0, 0, 0}));
}

// Checks the flags and blackboard fields that state verbs set instead of writing steps.
TEST_F(VerbMaps, StateVerbsSetTheirFlags) {
  ConsoleCapture quiet;
  EXPECT_EQ(g_scripts.wantFlag, 0);
  g_vHandlerMap.dispatch("想_ss00200500v");
  EXPECT_EQ(g_scripts.wantFlag, 1);
  EXPECT_EQ(g_scripts.wishFlag, 0);
  g_vHandlerMap.dispatch("愿_ss00200500v");
  EXPECT_EQ(g_scripts.wishFlag, 1);
  g_scripts.resetCursorsAtSentenceEnd(true);  // the sentence reset leaves both flags
  EXPECT_EQ(g_scripts.wantFlag, 1);
  EXPECT_EQ(g_scripts.wishFlag, 1);

  // g_blackboard is a separate global that the fixture does not reset, so the test resets it here
  // and again at the end.
  g_blackboard.reset();
  // Set to 1 first so the dispatch has to clear it.
  g_blackboard.rotationStopped = 1;
  g_vHandlerMap.dispatch("旋转_ss00600000v");
  EXPECT_EQ(g_blackboard.rotationStopped, 0);

  // 鞠躬 writes the bow request each time it is looked up, and leaves the step flag alone.
  g_blackboard.pose.codes.fill(5);
  // Set to 1 so that leaving it alone is visible.
  g_blackboard.stepSync = 1;
  g_vHandlerMap.dispatch("鞠躬_ss00200000v");
  const PoseSignature& pose = g_blackboard.pose;
  EXPECT_EQ(pose.active, 1);
  EXPECT_EQ(pose.kind, 14);
  EXPECT_EQ(pose.codes, (std::array<std::int32_t, 20>{29, 30, 31, 32, 33, 15, 16, 17, 18, 19, 20, 21, 22, 23, 5, 5,
                                                       5, 5, 5, 5}));
  EXPECT_EQ(g_blackboard.stepSync, 1);
  g_blackboard.reset();
}

// Compares counts with sets: when the assignments across all three lists equal the size of the key
// set, no key is listed twice, whether within a row, across rows or across the lists.
TEST(VerbMapContent, KeysAndHandlers) {
  // 126 distinct keys: 93 step programs for 109 keys, 14 that print "--无代码--", 3 silent ones.
  std::set<std::string> keys;
  std::set<std::string> names;
  std::size_t programKeys = 0, assignments = 0;
  for (const VerbHandlerRow& row : verbHandlerRows()) {
    // Program names are collected too, so 93 rows with 93 names means no program appears in two
    // rows.
    names.insert(row.program.name);
    for (const char* key : row.keys)
      if (key) keys.insert(key), ++programKeys, ++assignments;
  }
  for (const char* key : verbNoCodeKeys()) keys.insert(key), ++assignments;
  for (const char* key : verbSilentKeys()) keys.insert(key), ++assignments;
  EXPECT_EQ(verbHandlerRows().size(), 93u);
  EXPECT_EQ(names.size(), 93u);
  EXPECT_EQ(programKeys, 109u);
  EXPECT_EQ(verbNoCodeKeys().size(), 14u);
  EXPECT_EQ(verbSilentKeys().size(), 3u);
  EXPECT_EQ(assignments, 126u);
  EXPECT_EQ(keys.size(), 126u);

  // Filled explicitly because this test reads size() and contains() without dispatching first.
  g_vHandlerMap.ensureFilled();
  EXPECT_EQ(g_vHandlerMap.size(), 126u);
  for (const std::string& key : keys) {
    EXPECT_TRUE(g_vHandlerMap.contains(key)) << key;
    // Every key is a verb token: word, "_ss", eight digits whose fifth is 0, and the tag "v".
    std::size_t ss = key.find("_ss");
    // A key without "_ss" stops the checks for that key, since the offsets below depend on it.
    ASSERT_NE(ss, std::string::npos) << key;
    // The eight characters after "_ss"; the fifth of them is digits[4].
    std::string digits = key.substr(ss + 3, 8);
    EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << key;
    EXPECT_EQ(digits[4], '0') << key;
    // Offset 11 lies past "_ss" and the eight digits, and the rest must be exactly "v", so tokens
    // ending in "vf", "vshi" or "$" match no key here.
    EXPECT_EQ(key.substr(ss + 11), "v") << key;
  }

  // Expected entry counts of the class maps; each map is filled before its size is read, and
  // name() labels a failure.
  struct MapSize {
    HandlerMap* map;
    std::size_t size;
  } sizes[] = {{&g_vdHandlerMap, 6},   {&g_vnHandlerMap, 3}, {&g_vshiHandlerMap, 8}, {&g_vyouHandlerMap, 3},
               {&g_vfHandlerMap, 9},   {&g_vxHandlerMap, 6}, {&g_viHandlerMap, 2},   {&g_vlHandlerMap, 6},
               {&g_vgHandlerMap, 6}};
  for (const MapSize& m : sizes) {
    m.map->ensureFilled();
    EXPECT_EQ(m.map->size(), m.size) << m.map->name();
  }
  EXPECT_TRUE(g_vnHandlerMap.contains("所见_ss00100000vn"));
  // Looked up by program name; an unknown name gives nullptr.
  EXPECT_NE(findStepProgram("onVerbComeOver00200700"), nullptr);
  EXPECT_EQ(findStepProgram("onVerbNothing"), nullptr);
}

// Programs are run directly with runStepProgram, not through a map, so every row of the three
// tables is checked, whether or not a test above reaches its key.
TEST_F(VerbMaps, NoProgramStoresBeyondStep38) {
  // With each counter at the largest value that any handler of its place assigns, under each
  // mood, no program stores beyond step 38.
  std::array<std::int32_t, 6> largest{};
  // largest is indexed by each program's counter kind; the expected values show that no program of
  // kind 0 assigns above zero, and that kinds 1 to 5 peak at 9, 11, 11, 4 and 4.
  for (auto rows : {verbHandlerRows(), vshiHandlerRows(), vfHandlerRows()})
    for (const VerbHandlerRow& row : rows) {
      auto& m = largest[static_cast<int>(row.program.counter)];
      m = std::max(m, row.program.counterValue);
    }
  EXPECT_EQ(largest, (std::array<std::int32_t, 6>{0, 9, 11, 11, 4, 4}));
  ConsoleCapture quiet;
  for (auto rows : {verbHandlerRows(), vshiHandlerRows(), vfHandlerRows()})
    for (const VerbHandlerRow& row : rows)
      for (std::int32_t mood : {kMoodStatement, kMoodQuestionOrExclamation, kMoodColon}) {
        SetUp();
        ScriptBoard& b = g_scripts;
        // Slots 1 to 4 load the first to fourth counters; the fifth counter keeps the zero SetUp
        // left.
        b.firstVerbStepCount = largest[1];
        b.secondVerbStepCount = largest[2];
        b.thirdVerbStepCount = largest[3];
        b.fourthVerbStepCount = largest[4];
        b.sentenceMood = mood;
        runStepProgram(row.program);
        for (int r = 0; r < kScriptRoleCount; ++r)
          for (int i = 39; i < ActionScript::kLength; ++i)
            ASSERT_EQ(scriptOf(b, static_cast<Role>(r)).at(i), kOld)
                << row.program.name << " " << roleName(static_cast<Role>(r)) << " " << i;
      }
}

// The class maps share a small test set: keys fun1 to fun3 print "call test::func" with their
// number where a map has them, and "no function0:" plus the token where it does not. The same
// token can hit in one map and miss in another, as 他_ss00100000rr does in the vd and vn maps.
TEST(VerbClassMaps, TestSetKeysAndMisses) {
  struct Case {
    HandlerMap* map;
    const char* token;
    std::string console;
  } cases[] = {
      {&g_viHandlerMap, "fun1", "call test::func1\n"},
      {&g_viHandlerMap, "fun2", "no function0:fun2\n"},
      {&g_viHandlerMap, "向前_ss15000410vi", ""},
      {&g_vdHandlerMap, "一个s00400000mq", "8888888\n"},
      {&g_vdHandlerMap, "一个_ss00400000mq", "no function0:一个_ss00400000mq\n"},
      {&g_vdHandlerMap, "他_ss00100000rr", "rr333rr\n"},
      {&g_vxHandlerMap, "fun3", "call test::func3\n"},
      {&g_vlHandlerMap, "苹果_ss00400000n", "9999^^^^^^999\n"},
      {&g_vgHandlerMap, "fun2", "call test::func2\n"},
      {&g_vyouHandlerMap, "fun1", "no function0:fun1\n"},
      {&g_vyouHandlerMap, "他_ss00100000rr", "rr333rr\n"},
      {&g_vnHandlerMap, "fun1", "call test::func1\n"},
      {&g_vnHandlerMap, "他_ss00100000rr", "no function0:他_ss00100000rr\n"},
      {&g_vshiHandlerMap, "一个s00400000mq", "8888888\n"},
      {&g_vshiHandlerMap, "fun2", "no function0:fun2\n"},
      {&g_vfHandlerMap, "fun1", "no function0:fun1\n"},
      {&g_vfHandlerMap, "过来_ss00320701v", "no function0:过来_ss00320701v\n"},
  };
  ConsoleCapture cap;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    c.map->dispatch(c.token);
    EXPECT_EQ(cap.take(), c.console);
  }
  // This is not a fixture test, so the shared board is reset here, before later tests run.
  g_scripts.reset();
}

}  // namespace
}  // namespace kesu
