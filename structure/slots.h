// Word and slot sets of the collocation checks: the eight word texts of one component, the
// pair, phrase and triple slot sets that pair extraction and phrase joining fill, the clause
// groups and the slot codes that name a word's clause group, component and index.
//
// Every text is GBK bytes in a std::string, so a join never overruns a buffer and a long
// category join (three classes can take 22 bytes) is still compared whole.
#pragma once

#include <array>
#include <span>
#include <string>

namespace kesu {

// Words per component and clause group that carry a text: slot k holds word k.
inline constexpr int kSlotCount = 8;

// Eight texts of one component (bare words, or their category texts), slot k for word k.
using TextSlots = std::array<std::string, kSlotCount>;
// Eight slot codes, code k for index k.
using SlotCodeTable = std::array<std::string, kSlotCount>;

// The part of a sentence that one check works on. The values are the rows of the error
// counters: main clause, the embedded groups jjc0 to jjc2 of a one-clause sentence, then the
// clauses 1 to 6 of a complex sentence.
enum ClauseGroup : int {
  kMainClause = 0,
  kEmbeddedGroup0 = 1,
  kEmbeddedGroup1 = 2,
  kEmbeddedGroup2 = 3,
  kClause1 = 4,
  kClause2 = 5,
  kClause3 = 6,
  kClause4 = 7,
  kClause5 = 8,
  kClause6 = 9,
};

// The slot code of word `index` (0-7) of component `componentDigit` (a ComponentCode digit:
// 3 for attribute-object, 1 for attribute-subject, 2 for adverbial-predicate and
// predicate-complement) in `group`:
//   main clause      "d"  c "0"  k     ("d300")
//   jjc0             "d_" c "0"  k     ("d_300")
//   jjc1             "d_" c "_0" k     ("d_3_00")
//   jjc2             "d_" c "_0_" k    ("d_3_0_0")
//   clause 1         "f"  c "0"  k     ("f300")
//   clauses 2 to 6   "fa".."fe" c "0" k ("fa300" ... "fe300")
std::string slotCode(ClauseGroup group, int componentDigit, int index);
// The eight slot codes of `group` and `componentDigit`, index 0 first.
SlotCodeTable slotCodeTable(ClauseGroup group, int componentDigit);

// Where a marked extractor or joiner writes the slot code.
enum class SlotCodePlacement {
  kNone,             // unmarked
  kAfterHead,        // behind the head text, with the head's index
  kBeforePredicate,  // predicate-complement: in front of the predicate text, with the
                     // predicate's index (a joiner restarts its text accumulator there)
};

// One side of a pairing: a component's position list in a clause group, the index at which
// the group's word 0 stands in it (0 except for the later embedded groups, whose words follow
// those of the earlier groups in the shared embedded lists), and the group's eight word texts
// and category texts. Only the list's own entries (its size) are ever compared.
struct ComponentSide {
  std::span<const int> positions;
  const TextSlots& texts;
  const TextSlots& categories;
  int start = 0;
};

// Pair slots of one check of a modifier kind. The unmarked extraction writes `texts`, the
// marked one `markedTexts`; both write the shared `categories`. Slot 2j holds the first word
// of pair j, slot 2j+1 its second word, until joinPairs runs the pairs together in slot 2j.
// The core kinds use `texts` and `categories` only.
struct PairSlots {
  TextSlots texts;
  TextSlots markedTexts;
  TextSlots categories;

  void clear();
  // For j = 0..3: appends slot 2j+1 to slot 2j in the three rows.
  void joinPairs();
};

// Phrase slots of one check of a modifier kind. The unmarked and the marked join share the two
// accumulators and the category slots; each writes its own text row. Slot k belongs to head k
// (for predicate-complement: complement k).
struct PhraseSlots {
  std::string textAccumulator;
  std::string categoryAccumulator;
  TextSlots texts;
  TextSlots markedTexts;
  TextSlots categories;

  void clear();
};

// Triple slots of a subject-predicate or predicate-object check: slot t holds the three words
// of triple t run together, and their three categories.
struct TripleSlots {
  std::array<std::string, 4> texts;
  std::array<std::string, 4> categories;

  void clear();
};

}  // namespace kesu
