/*
 * Checks the storage rules of ActionScript and ScriptBoard directly, without handlers: stores and
 * reads are bounded to steps 0 to 199, the sentence-end reset clears only a fixed set of cursors
 * and keeps script steps, reset() clears the scripts as well, and subjectCursorSum adds the
 * subject cursors and the two unused ones.
 */
#include <gtest/gtest.h>

#include "state/script_board.h"

namespace kesu {
namespace {

// store() reports whether the index fell inside the script, and at() returns kNoStepCode outside
// it; indexes are 64-bit, so values beyond int32 are checked too.
TEST(ScriptBoard, ReadsAndStoresOnlyInsideTheScript) {
  ActionScript s;
  struct Case {
    std::int64_t index;
    bool stored;
    std::int32_t read;
  } cases[] = {
      {0, true, 7}, {199, true, 7}, {200, false, kNoStepCode}, {-1, false, kNoStepCode},
      {kCancelledCursor, false, kNoStepCode}, {INT32_MAX, false, kNoStepCode}, {INT64_MIN, false, kNoStepCode},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(s.store(c.index, 7), c.stored);
    EXPECT_EQ(s.at(c.index), c.read);
  }
  // Only steps 0 and 199 were stored; a fresh script reads 0 everywhere else.
  for (int i = 1; i < 199; ++i) EXPECT_EQ(s.at(i), 0);
  EXPECT_EQ(readStep(s, 199), 7);
  EXPECT_EQ(readStep(s, 200), kNoStepCode);
}

// With every member at 5, the listed cursors must drop to 0 and the rest stay at 5;
// embeddedObjectCursor is cleared only when the argument is true, and script steps survive either
// way.
TEST(ScriptBoard, SentenceResetsClearOnlyTheirCursors) {
  ScriptBoard b;
  std::int32_t ScriptBoard::*all[] = {
      &ScriptBoard::subjectCursor,         &ScriptBoard::objectCursor,          &ScriptBoard::clause1SubjectCursor,
      &ScriptBoard::clause2SubjectCursor,  &ScriptBoard::clause3SubjectCursor,  &ScriptBoard::clause1ObjectCursor,
      &ScriptBoard::clause2ObjectCursor,   &ScriptBoard::clause3ObjectCursor,   &ScriptBoard::embeddedSubjectCursor,
      &ScriptBoard::embeddedObjectCursor,  &ScriptBoard::recipientCursor,       &ScriptBoard::adverbialCursor,
      &ScriptBoard::complementCursor,      &ScriptBoard::embeddedPredicateCursor, &ScriptBoard::unusedCursorA,
      &ScriptBoard::unusedCursorB,         &ScriptBoard::firstVerbStepCount,    &ScriptBoard::fifthVerbStepCount,
      &ScriptBoard::sentenceMood,          &ScriptBoard::wantFlag,              &ScriptBoard::wishFlag,
  };
  std::int32_t ScriptBoard::*reset[] = {
      &ScriptBoard::subjectCursor,        &ScriptBoard::objectCursor,          &ScriptBoard::clause1SubjectCursor,
      &ScriptBoard::clause2SubjectCursor, &ScriptBoard::clause3SubjectCursor,  &ScriptBoard::embeddedSubjectCursor,
      &ScriptBoard::recipientCursor,      &ScriptBoard::embeddedPredicateCursor, &ScriptBoard::unusedCursorA,
  };
  auto isReset = [&](std::int32_t ScriptBoard::*m) {
    for (auto r : reset)
      if (r == m) return true;
    return false;
  };
  for (bool first : {true, false}) {
    SCOPED_TRACE(first);
    for (auto m : all) b.*m = 5;
    b.subjectScript.store(3, 11);
    b.resetCursorsAtSentenceEnd(first);
    for (auto m : all) {
      bool cleared = isReset(m) || (first && m == &ScriptBoard::embeddedObjectCursor);
      EXPECT_EQ(b.*m, cleared ? 0 : 5);
    }
    EXPECT_EQ(b.subjectScript.at(3), 11);
  }
  // The full reset clears scripts as well as cursors.
  b.reset();
  EXPECT_EQ(b.subjectScript.at(3), 0);
  EXPECT_EQ(b.complementCursor, 0);
}

TEST(ScriptBoard, Plus0SumsTheSubjectCursorsAndTheUnusedOnes) {
  ScriptBoard b;
  b.subjectCursor = 3;
  b.clause1SubjectCursor = 1;
  b.clause2SubjectCursor = 1;
  b.clause3SubjectCursor = 0;
  b.objectCursor = 9;  // not counted
  // 3 + 1 + 1 + 0 = 5; objectCursor is not part of the sum.
  EXPECT_EQ(b.subjectCursorSum(), 5);
  b.subjectCursor = b.clause1SubjectCursor = b.clause2SubjectCursor = b.clause3SubjectCursor = b.unusedCursorA =
      b.unusedCursorB = kCancelledCursor;
  EXPECT_EQ(b.subjectCursorSum(), -1200);
  b.subjectCursor = b.clause1SubjectCursor = INT32_MAX;
  // With two cursors at INT32_MAX and four still at kCancelledCursor, the sum stays at INT32_MAX.
  EXPECT_EQ(b.subjectCursorSum(), INT32_MAX);
}

}  // namespace
}  // namespace kesu
