// The script board: the action scripts that the verb handlers write and the scenes play, their
// cursors, the verb step counters, the sentence mood and the two state flags of the verbs 想
// and 愿.
//
// An action script is one actor's timeline: 200 step codes. A verb handler stores a run of codes
// into the scripts of the roles that take part in its action; each call of a role's scene plays
// the code at the role's cursor and, when the scene has a case for it, moves the cursor on by 1.
// Nothing ever clears a script: a step keeps its code across sentences until a writer stores
// another one at the same index.
//
// Every access is bounds-checked: a read outside 0-199 yields kNoStepCode, a negative code that no
// scene has a case for (so the actor simply stops), and a store outside 0-199 changes nothing.
#pragma once

#include <array>
#include <cstdint>

namespace kesu {

// The end code: stored after (or, for a few verbs, over) a run when the sentence mood matches.
inline constexpr std::int32_t kEndCode = 30;
// What a read outside the script yields. No scene has a case for a negative code.
inline constexpr std::int32_t kNoStepCode = -1;
// The cancel mark that a cancelled sentence leaves in the step cursors.
inline constexpr std::int32_t kCancelledCursor = -200;

class ActionScript {
 public:
  static constexpr int kLength = 200;

  // The step code at `index`; kNoStepCode when index is outside 0-199.
  std::int32_t at(std::int64_t index) const {
    return (index >= 0 && index < kLength) ? steps_[static_cast<std::size_t>(index)] : kNoStepCode;
  }
  // Stores `code` at `index`. An index outside 0-199 stores nothing and returns false.
  bool store(std::int64_t index, std::int32_t code) {
    if (index < 0 || index >= kLength) return false;
    steps_[static_cast<std::size_t>(index)] = code;
    return true;
  }
  // Every step back to 0, the state at program start (tests).
  void clear() { steps_.fill(0); }
  const std::array<std::int32_t, kLength>& steps() const { return steps_; }

 private:
  std::array<std::int32_t, kLength> steps_{};
};

// The sentence mood as the verb handlers see it: 0 at program start, 1 after "？" or "！", 34 after
// "：". It is never reset.
inline constexpr std::int32_t kMoodStatement = 0;
inline constexpr std::int32_t kMoodQuestionOrExclamation = 1;
inline constexpr std::int32_t kMoodColon = 34;

struct ScriptBoard {
  // Scripts and cursors, one pair per role.
  ActionScript subjectScript;            // main-clause subject
  std::int32_t subjectCursor = 0;
  ActionScript objectScript;             // main-clause object
  std::int32_t objectCursor = 0;
  ActionScript clause1SubjectScript;     // subjects of clauses 1-3 of a complex sentence
  std::int32_t clause1SubjectCursor = 0;
  ActionScript clause2SubjectScript;
  std::int32_t clause2SubjectCursor = 0;
  ActionScript clause3SubjectScript;
  std::int32_t clause3SubjectCursor = 0;
  ActionScript clause1ObjectScript;      // objects of clauses 1-3 (cursors never reset)
  std::int32_t clause1ObjectCursor = 0;
  ActionScript clause2ObjectScript;
  std::int32_t clause2ObjectCursor = 0;
  ActionScript clause3ObjectScript;
  std::int32_t clause3ObjectCursor = 0;
  ActionScript embeddedSubjectScript;    // subject of the embedded clause (他 in 让他吃苹果)
  std::int32_t embeddedSubjectCursor = 0;
  ActionScript embeddedObjectScript;     // object of the embedded clause (reset after sentence 0 only)
  std::int32_t embeddedObjectCursor = 0;
  ActionScript recipientScript;          // the person who receives (她 as object of 给)
  std::int32_t recipientCursor = 0;
  ActionScript itSubjectScript;          // 它, the thing that is drunk: played at subjectCursor
  ActionScript adverbialScript;          // adverbial nouns (cursor never reset)
  std::int32_t adverbialCursor = 0;
  ActionScript complementScript;         // complement nouns (cursor never reset)
  std::int32_t complementCursor = 0;
  ActionScript embeddedPredicateScript;  // nouns coded as part of the embedded predicate; never written
  std::int32_t embeddedPredicateCursor = 0;
  // Two cursors that no scene advances; both count into the plus0 sum. A is reset with the
  // sentence cursors, B never changes in a run (only a cancelled sentence marks it).
  std::int32_t unusedCursorA = 0;
  std::int32_t unusedCursorB = 0;

  // The length of the timeline that the verb of each place in the sentence's chain of verbs
  // occupies. Assigned (never added) by the handlers of that place; never reset.
  std::int32_t firstVerbStepCount = 0;
  std::int32_t secondVerbStepCount = 0;
  std::int32_t thirdVerbStepCount = 0;
  std::int32_t fourthVerbStepCount = 0;
  std::int32_t fifthVerbStepCount = 0;

  // Written by the handlers of "？", "！" and "："; read by the verb handlers; never reset.
  std::int32_t sentenceMood = kMoodStatement;

  // 想 sets wantFlag (the thinking subject scenes draw the caption "想"); 愿 and the driver set
  // wishFlag (the subject figures draw a wider mouth stroke). Nothing clears them in a run.
  std::int32_t wantFlag = 0;
  std::int32_t wishFlag = 0;

  // Everything back to the state at program start (tests).
  void reset() { *this = ScriptBoard{}; }

  // The cursors that every sentence end and every replay of a dialogue solution set to 0: the
  // main subject and object, the clause 1-3 subjects, the embedded subject, the recipient, the
  // embedded predicate, and unused cursor A. The clause-object, adverbial, complement and
  // embedded-object cursors, the scripts, the counters, the mood and the flags stay.
  void resetSentenceCursors() {
    subjectCursor = objectCursor = 0;
    clause1SubjectCursor = clause2SubjectCursor = clause3SubjectCursor = 0;
    embeddedSubjectCursor = recipientCursor = embeddedPredicateCursor = 0;
    unusedCursorA = 0;
  }

  // The end-of-sentence reset: the sentence cursors, and after the first sentence of the run
  // (firstSentence) also the embedded-object cursor.
  void resetCursorsAtSentenceEnd(bool firstSentence) {
    resetSentenceCursors();
    if (firstSentence) embeddedObjectCursor = 0;
  }

  // The plus0 sum: the subject cursors of the main clause and of clauses 1-3 and the two unused
  // cursors, saturated to the int32 range.
  std::int32_t subjectCursorSum() const {
    std::int64_t sum = std::int64_t{clause1SubjectCursor} + subjectCursor + clause2SubjectCursor +
                       clause3SubjectCursor + unusedCursorA + unusedCursorB;
    if (sum > INT32_MAX) return INT32_MAX;
    if (sum < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(sum);
  }
};

extern ScriptBoard g_scripts;

// The bounds-checked step reader for the scenes: the code of `script` at `cursor`, or
// kNoStepCode when the cursor is outside 0-199 (for example the cancel mark, or a cursor that was
// never reset and ran past the end over many sentences).
inline std::int32_t readStep(const ActionScript& script, std::int32_t cursor) { return script.at(cursor); }

}  // namespace kesu
