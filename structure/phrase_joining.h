// Phrase joining: every run of adjacent modifiers with the head directly after it becomes one
// phrase per head, word texts and category texts run together side by side.
//
// All joiners are one walk over the kind's PhraseSequence (joinPhrases), driven by a member
// row: how the candidates are taken from the position lists (record form: the first eight
// entries; slice form: eight entries from the side's start index), whether the
// predicate-complement prefix bound applies, and where the slot code goes.
//
// The walk, for i below `count` and below the sequence's size, v = sequence[i]:
//  - if entry i+1 exists and is v+1: the first modifier k (smallest index) equal to v is
//    appended, else the first head k equal to v closes the phrase at head k;
//  - else if i > 0 and v is entry i-1 plus 1: the first head k equal to v closes, else the
//    first modifier k equal to v is appended;
//  - else nothing.
// Appending modifier k adds its text and category to the accumulators; closing at head k adds
// the head's text (and, marked, its slot code) and category, copies the accumulators into slot
// k and empties them. The accumulators are also emptied when the walk starts and wherever an
// entry does not follow its predecessor (a new run begins): a phrase holds only the modifiers
// of its own run before its own head, and modifiers that no head closed are dropped, never
// carried into a later run or into the other join of the same check.
//
// The unmarked joiners write PhraseSlots::texts, the marked ones PhraseSlots::markedTexts;
// both write PhraseSlots::categories. Only a side's own list entries take part in the
// matching, and the walk never reads past the sequence's size.
#pragma once

#include <span>

#include "structure/marked_members.h"
#include "structure/slots.h"

namespace kesu {

// How a member takes modifier k and head k from the position lists.
enum class JoinWindow {
  kRecord,  // entries 0..7 of each list
  kSlice,   // entries start..start+7 of each list
};

struct PhraseJoinMember {
  JoinWindow window = JoinWindow::kRecord;
  // Predicate-complement bounded form: an entry counts only inside the ascending prefix of its
  // list (the sequence, the predicates, the complements).
  bool boundedPrefixes = false;
  SlotCodePlacement placement = SlotCodePlacement::kNone;
};

// The one joining walk. `codes` is read when the member writes a slot code.
void joinPhrases(const PhraseJoinMember& member, const SlotCodeTable* codes, int count, std::span<const int> sequence,
                 const ComponentSide& modifiers, const ComponentSide& heads, PhraseSlots& slots);

// --- Unmarked joiners ---
// Record form (main clause, jjc0, clauses of a complex sentence): sides' starts are ignored.
void joinPhraseUnmarked(int count, std::span<const int> sequence, const ComponentSide& modifiers,
                        const ComponentSide& heads, PhraseSlots& slots);
// Slice form (jjc1, jjc2): modifier k is modifiers.positions[modifiers.start + k], likewise heads.
void joinPhraseUnmarkedSlice(int count, std::span<const int> sequence, const ComponentSide& modifiers,
                             const ComponentSide& heads, PhraseSlots& slots);
// Predicate-complement, bounded form (predicates as modifiers, complements as heads): an entry
// counts only inside the ascending prefix of its list. A list with one entry counts as one.
void joinPhrasePredicateComplementUnmarked(int count, std::span<const int> sequence, const ComponentSide& predicates,
                                           const ComponentSide& complements, PhraseSlots& slots);
// Predicate-complement, slice form: as joinPhraseUnmarkedSlice.
void joinPhrasePredicateComplementUnmarkedSlice(int count, std::span<const int> sequence,
                                                const ComponentSide& predicates, const ComponentSide& complements,
                                                PhraseSlots& slots);

// --- Marked joiners: the head's slot code behind the head ("一个橘子d300"); for
// predicate-complement the predicate's code in front of the predicate ("d200好了"). One routine
// for every clause group and kind: the main clause and jjc0 take the record form, jjc1 and jjc2
// the slice form; the group gives the code form, the kind the component digit and where the
// code goes. ---
void joinPhraseMarked(ClauseGroup group, marked::MarkedKind kind, int count, std::span<const int> sequence,
                      const ComponentSide& modifiers, const ComponentSide& heads, PhraseSlots& slots);

// Clauses of a complex sentence (record form), with the caller's eight slot codes of the clause
// and kind (slotCodeTable(kClauseN, digit)): behind the head for attribute-object,
// attribute-subject and adverbial-predicate; in front of the predicate for
// predicate-complement.
void joinPhraseClause(const SlotCodeTable& codes, int count, std::span<const int> sequence,
                      const ComponentSide& modifiers, const ComponentSide& heads, PhraseSlots& slots);
void joinPhrasePredicateComplementClause(const SlotCodeTable& codes, int count, std::span<const int> sequence,
                                         const ComponentSide& predicates, const ComponentSide& complements,
                                         PhraseSlots& slots);

}  // namespace kesu
