// Pair extraction: copies the words of up to four pairs of a PairList (entries 0-7: entry 2j
// the first word of pair j, entry 2j+1 its second word) into pair slots, text and category
// side by side, and the words of up to four triples into triple slots.
//
// Every pair extractor is one matching routine (extractPairs) driven by a member row: which
// entries of the position lists take part (and so which index k a match gives), and where the
// slot code goes. An even pair entry is looked up among the modifier (first-word) positions, an
// odd one among the head positions; a match at index k copies text k and category k into the
// entry's slots (the whole slot is replaced); when several indices match, the highest wins.
// Slots without a match keep what they held: the caller empties them before each check.
//
// Only a list's own entries (its size) take part, so entries of an earlier sentence never do.
// The unmarked extractors write PairSlots::texts, the marked ones PairSlots::markedTexts;
// both write PairSlots::categories.
#pragma once

#include <span>

#include "structure/marked_members.h"
#include "structure/position_lists.h"
#include "structure/slots.h"

namespace kesu {

// Which list entries take part, and the index k of a match at list index i.
enum class PairWindow {
  kValidPrefix,   // plain unmarked: indices below min(valid prefix, 8); pair entries within
                  // the pair list's valid prefix (none unless entry 1 exists and exceeds entry 0)
  kSliceWindow,   // unmarked slice: indices start..start+7, k = i - start
  kFirstEight,    // marked main clause, jjc0, clauses: indices 0..7, k = i
  kStartToEight,  // marked jjc1, jjc2: indices start..7, k = i - start
};

struct PairExtractionMember {
  PairWindow window = PairWindow::kValidPrefix;
  // kNone, kAfterHead (behind the head text, or behind the complement in a clause of a complex
  // sentence), kBeforePredicate (in front of the predicate text, predicate-complement).
  SlotCodePlacement placement = SlotCodePlacement::kNone;
};

// The one matching routine. `codes` is read when the member writes a slot code.
void extractPairs(const PairExtractionMember& member, const SlotCodeTable* codes, std::span<const int> pairs,
                  const ComponentSide& modifiers, const ComponentSide& heads, PairSlots& slots);

// --- Unmarked ---
// Plain form (every kind of the main clause, jjc0 and the clauses; the core kinds of jjc1 and
// jjc2): each list searched over its valid prefix.
void extractPairsUnmarked(std::span<const int> pairs, const ComponentSide& modifiers, const ComponentSide& heads,
                          PairSlots& slots);
// Slice form (the modifier kinds of jjc1 and jjc2): list entries start..start+7.
void extractPairsUnmarkedSlice(std::span<const int> pairs, const ComponentSide& modifiers,
                               const ComponentSide& heads, PairSlots& slots);

// --- Marked: the head's slot code behind the head text ("橘子d300"); for predicate-complement
// the predicate's code in front of the predicate text ("d200好"). One routine for every clause
// group and kind: the main clause and jjc0 take list entries 0-7, jjc1 and jjc2 the entries
// from the sides' starts (their words in the shared embedded lists) up to entry 7; the group
// gives the code form, the kind the component digit and where the code goes. ---
void extractPairsMarked(ClauseGroup group, marked::MarkedKind kind, std::span<const int> pairs,
                        const ComponentSide& modifiers, const ComponentSide& heads, PairSlots& slots);
// Clauses of a complex sentence, all four modifier kinds, with the caller's slot codes of the
// clause and kind: the code follows the head (for predicate-complement: the complement, with
// the complement's index, "走了f200").
void extractPairsClause(const SlotCodeTable& codes, std::span<const int> pairs, const ComponentSide& modifiers,
                        const ComponentSide& heads, PairSlots& slots);

// --- Triples ---
// For each triple t that its builder wrote: appends to text slot t the text of every
// first-word entry equal to its first position, then of every head entry equal to its head,
// then to its next head, and the same categories to category slot t. Triples not written leave
// their slots as they were; a triple that begins at word 0 is written like any other. Only
// indices 0..7 select a word.
// extractTriples scans every entry of each list; extractTriplesBounded each list's valid prefix.
void extractTriples(const TripleSet& triples, const ComponentSide& firstWords, const ComponentSide& heads,
                    TripleSlots& slots);
void extractTriplesBounded(const TripleSet& triples, const ComponentSide& firstWords, const ComponentSide& heads,
                           TripleSlots& slots);

}  // namespace kesu
