// State of the collocation checks and the complex-sentence analysis.
//
// `g_collocation` is the work of one sentence: the embedded groups, their roles and ordered
// word slots, the clauses of a complex sentence and their ordered slots. The checks clear it
// when a sentence reaches them, so nothing of an earlier sentence is judged again. The error
// counters and totals live in the sentence record (`g_sentence.collocationErrorCounts`,
// `wdj` …, `grammarErrorTotal`).
//
// `g_collocationRun` holds what the checks leave for the whole run: the action-code cells
// and the clause component counts that the scenes read. Only its own reset (tests) clears it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "structure/position_lists.h"
#include "structure/slots.h"

namespace kesu {

// Eight words and their eight category texts per component, regathered in clause order:
// words[c][k] is the clause's k-th word of component c (ComponentCode 1-6; index 0 unused).
struct OrderedWordSlots {
  std::array<TextSlots, 7> words;
  std::array<TextSlots, 7> categories;
  void clear();
};

// Per-word arrays of the checks cover this many word numbers (the sentence's word arrays).
inline constexpr int kCheckWordCapacity = 100;

struct CollocationAnalysis {
  // ---- Embedded clauses of a one-clause sentence ----
  // Lengths of the runs of embedded words among the sentence's first 20 words.
  PositionList embeddedRunLengths;
  int embeddedGroupCount = 0;
  // Filled main word slots of the component minus its main-clause words: above 0 when an
  // embedded clause stands as that component of the main clause.
  int adverbialSlotSurplus = 0;
  int attributeSlotSurplus = 0;
  int subjectSlotSurplus = 0;
  int objectSlotSurplus = 0;
  // The embedded component digits of each run of embedded words, in sentence order (lists
  // 0-3, 20 entries at most each).
  std::array<std::vector<int>, 4> embeddedGroupComponents;
  // [group 0-2][ComponentCode]: the group's words of each component.
  std::array<std::array<int, 7>, 3> embeddedGroupCounts{};
  // The main-clause component each group fills as a whole (1, 3, 4, 5; 0 none).
  int embeddedGroup0Role = 0;
  int embeddedGroup1Role = 0;
  int embeddedGroup2Role = 0;
  // The main clause's and the groups' word slots in clause order: [ClauseGroup 0-3].
  std::array<OrderedWordSlots, 4> groupSlots;

  // ---- Clauses of a complex sentence ----
  int clauseCount = 0;  // 2-6, or 0 when the clause word counts fit no pattern
  std::array<int, kCheckWordCapacity> combinedClauseComponents{};
  PositionList clauseWordPositions;  // word numbers of the clause words, ascending
  // [clause 1-6]: word number of the clause's last word; a clause without words ends where
  // the clause before it ends. [0] is -1.
  std::array<int, 7> clauseEnds{};
  // [clause 1-6]: the combined components of the clause's word range.
  std::array<std::vector<int>, 7> clauseSlices;
  PositionList clauseSeparatorStarts;
  // [clause 1-6][word number]: the clause component of the clause's words, 0 elsewhere.
  std::array<std::array<int, kCheckWordCapacity>, 7> clauseComponentArrays{};
  // [clause 1-6][ComponentCode]: slot numbers of the clause's words of the component.
  std::array<std::array<SlotIndexList, 7>, 7> clauseSlotIndexLists;
  // [clause 1-6]: the clause's words in clause order, and its position lists.
  std::array<OrderedWordSlots, 7> clauseSlots;
  std::array<std::array<PositionList, 7>, 7> clausePositionLists;

  // ---- Complex sentences with embedded clauses ----
  // Roles of the groups ffc0-ffc3 (1, 3, 4, 5; 0 none).
  std::array<int, 4> clauseGroupRoles{};
  // The sentence was refused: its clauses are not separated by punctuation or connectives.
  bool sentenceRefused = false;

  void reset();
};

struct CollocationRunState {
  // Codes left by the phrase actions of the main-clause checks, one cell per verdict number:
  // mainAdverbialActionCode[N] is g_mainAdverbialActionCodeN; mainObjectActionCode[0] is
  // g_mainObjectActionCode, read by the answers and the body-action scene.
  std::array<int, 8> mainAdverbialActionCode{};
  std::array<int, 8> mainComplementActionCode{};
  std::array<int, 8> mainObjectActionCode{};
  // Code left by a correct first predicate-object verdict of clause 1 of a complex sentence.
  int clause1ObjectActionCode = 0;
  // [clause 1-6][ComponentCode 1-6]: words of the clause per component
  // (g_clause1SubjectCount … g_clause6ComplementCount), as the last complex sentence without
  // embedded clauses left them.
  std::array<std::array<int, 7>, 7> clauseComponentCounts{};
  // [clause 1-6]: the clause's word count + 1 (g_clause1SliceLength …).
  std::array<int, 7> clauseSliceLength{};

  int clause1SubjectCount() const { return clauseComponentCounts[1][1]; }
  int clause1ObjectCount() const { return clauseComponentCounts[1][3]; }
  void reset();
};

extern CollocationAnalysis g_collocation;
extern CollocationRunState g_collocationRun;

}  // namespace kesu
