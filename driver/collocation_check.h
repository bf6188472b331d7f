// One collocation check: the mechanism that every grammar judgement of the system runs.
//
// For one collocation kind inside one clause group a check fills the kind's pair slots (and,
// for the modifier kinds, its phrase slots; for the core kinds, its triple slots), prints its
// heading, judges up to four candidates and prints its totals line. A candidate is looked up
// in the kind's phrase category map; the map's combined category is compared byte for byte
// with the candidate's own categories run together. A correct candidate runs the kind's action
// maps, an improper one is counted.
//
// Every instance of the system (main clause, embedded groups, clauses of a complex sentence)
// is a row of a `CollocationCheckSpec` table plus the lists and word slots its stage hands in.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "lexicon/category_maps.h"
#include "structure/pair_extraction.h"
#include "structure/phrase_joining.h"
#include "structure/position_lists.h"
#include "structure/slots.h"

namespace kesu {

// The verdict literal of each verdict number N (0-7): N = 2j for pair j, 2j + 1 for phrase
// (or triple) j. A '#' in a literal stands for the digit N; no literal holds a '#' of its own.
using VerdictLiterals = std::array<const char*, 8>;

// The same literal for all eight verdict numbers.
constexpr VerdictLiterals allVerdicts(const char* literal) {
  return {literal, literal, literal, literal, literal, literal, literal, literal};
}
// `base` with the literal of verdict number `n` replaced.
constexpr VerdictLiterals withVerdict(VerdictLiterals base, int n, const char* literal) {
  base[static_cast<std::size_t>(n)] = literal;
  return base;
}
// The usual verdict literals of each kind, "---<pair>--搭配正确。" and "---<pair>--搭配不当。",
// and their numbered forms, which carry the verdict digit before the full stop.
constexpr VerdictLiterals usualVerdicts(CollocationKind kind, bool correct, bool numbered = false) {
  constexpr const char* kTexts[6][2][2] = {
      {{"---定语宾语--搭配不当。", "---定语宾语--搭配不当#。"}, {"---定语宾语--搭配正确。", "---定语宾语--搭配正确#。"}},
      {{"---定语主语--搭配不当。", "---定语主语--搭配不当#。"}, {"---定语主语--搭配正确。", "---定语主语--搭配正确#。"}},
      {{"---状语谓语--搭配不当。", "---状语谓语--搭配不当#。"}, {"---状语谓语--搭配正确。", "---状语谓语--搭配正确#。"}},
      {{"---谓语补语--搭配不当。", "---谓语补语--搭配不当#。"}, {"---谓语补语--搭配正确。", "---谓语补语--搭配正确#。"}},
      {{"---主语谓语--搭配不当。", "---主语谓语--搭配不当#。"}, {"---主语谓语--搭配正确。", "---主语谓语--搭配正确#。"}},
      {{"---谓语宾语--搭配不当。", "---谓语宾语--搭配不当#。"}, {"---谓语宾语--搭配正确。", "---谓语宾语--搭配正确#。"}},
  };
  return allVerdicts(kTexts[static_cast<int>(kind)][correct ? 1 : 0][numbered ? 1 : 0]);
}
// The predicate-complement "correct" literals whose verdict 0 reads "----谓语补语---搭配正确。".
inline constexpr VerdictLiterals kWidePredicateComplementCorrect =
    withVerdict(usualVerdicts(CollocationKind::kPredicateComplement, true), 0, "----谓语补语---搭配正确。");
// The literal printed for verdict number `n`.
std::string verdictText(const VerdictLiterals& literals, int n);

// Where the counts of a count condition come from.
enum class CountSource {
  kNone,          // the total always counts
  kMainLists,     // counts of the main component lists
  kEmbeddedLists, // counts of the embedded component lists (all groups together)
  kGroupCounts,   // the component counts of the instance's own embedded group
  kClauseCounts,  // the component counts of the instance's own clause of a complex sentence
};

// An improper verdict adds to the group's error total only when every named count is >= 1.
struct CountCondition {
  CountSource source = CountSource::kNone;
  std::array<int, 2> components{};  // ComponentCodes; 0 = unused
};

// The cells that receive the code a phrase action leaves.
enum class ActionCells {
  kNone,
  kMainAdverbial,   // mainAdverbialActionCode[N]
  kMainComplement,  // mainComplementActionCode[N]
  kMainObject,      // mainObjectActionCode[N]
  kClause1Object,   // clause1ObjectActionCode, verdict number 0 only
};

// One check instance.
struct CollocationCheckSpec {
  CollocationKind kind = CollocationKind::kAttributeObject;
  ClauseGroup group = kMainClause;
  const char* heading = "";
  // Heading of the first sentence of the passage, where it differs.
  const char* firstSentenceHeading = nullptr;
  VerdictLiterals correct{};
  VerdictLiterals improper{};
  bool slotAction = false;    // correct: the kind's slot action with the marked candidate
  bool phraseAction = false;  // correct: the kind's phrase action with the candidate
  ActionCells cells = ActionCells::kNone;
  CountCondition condition;
  // Totals line after the last unit: opening literal, the group's error total, closing literal.
  const char* totalsOpen = nullptr;
  const char* totalsClose = nullptr;
  // The marked phrase join runs before the unmarked one.
  bool markedJoinFirst = false;
  // The first sentence's trace of the main clause's predicate-object pairs and triples.
  bool predicateObjectTrace = false;
};

// How a modifier-kind instance takes its words from the position lists and marks them.
enum class PairForm {
  kRecord,  // list entries 0-7 (main clause, jjc0)
  kSlice,   // entries start..start+7 (jjc1, jjc2)
  kClause,  // entries 0-7, slot codes from the clause's table (clauses of a complex sentence)
};

// What the stage hands to a modifier-kind instance.
struct ModifierCheckSources {
  int wordNumber = 0;
  std::span<const int> pairs;
  std::span<const int> sequence;
  ComponentSide modifiers;
  ComponentSide heads;
  PairForm form = PairForm::kRecord;
};

// What the stage hands to a core-kind instance.
struct CoreCheckSources {
  std::span<const int> pairs;
  const TripleSet& triples;
  ComponentSide first;  // subjects (subject-predicate) or predicates (predicate-object)
  ComponentSide heads;  // predicates or objects
  int firstCount = 0;   // count of the first side's words (traced by the main clause)
  bool boundedTriples = false;
};

// Working buffers of one instance.
struct CheckBuffers {
  PairSlots pairs;
  PhraseSlots phrases;
  TripleSlots triples;
  void clear();
};

// Runs one instance of a modifier kind (attribute-object, attribute-subject,
// adverbial-predicate, predicate-complement) on fresh buffers; `buffers` receives them for
// inspection.
void runModifierCheck(const CollocationCheckSpec& row, const ModifierCheckSources& sources,
                      CheckBuffers* buffers = nullptr);
// Runs one instance of a core kind (subject-predicate, predicate-object).
void runCoreCheck(const CollocationCheckSpec& row, const CoreCheckSources& sources, CheckBuffers* buffers = nullptr);

// The error total of a clause group (wdj, wjj0, embeddedGroup1ErrorTotal,
// embeddedGroup2ErrorTotal, wfj0 … wfj5).
int& errorTotalOf(ClauseGroup group);
// The counter column of a kind: 0 subject-predicate, 1 predicate-object, 2
// adverbial-predicate, 3 predicate-complement, 4 attribute-object, 5 attribute-subject.
int counterColumnOf(CollocationKind kind);
// The improper verdicts of a kind counted so far in a clause group (the main clause unless
// named): the cell [group][counter column of the kind] of g_sentence.collocationErrorCounts.
int& collocationErrorCount(CollocationKind kind, ClauseGroup group = kMainClause);
// The component digit of a kind's slot codes: 3, 1, 2, 2 for the modifier kinds.
int slotCodeDigitOf(CollocationKind kind);

}  // namespace kesu
