/*
 * Tests the routines that copy word texts and categories into eight numbered slots from a pair
 * list or a set of triples, looking up each position in a modifier and a head position list.
 * `Extractor` gives the unmarked, slice, marked and clause forms one call signature, so `runTable`
 * can drive any of them over a table of cases. `Extract` holds the numbered test words and the
 * slots, and builds both `ComponentSide` arguments from position lists and start offsets.
 * `runTable` pre-fills the text rows with per-slot markers, so an unwritten slot can be told from
 * a written one. It also checks that each written text matches the category beside it. The triple
 * tests check that `TripleSlots` are appended to, and how the bounded form limits its scan of the
 * head list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "structure/pair_extraction.h"
#include "tests/structure/structure_test_words.h"

namespace kesu {
namespace {

using test::TestWords;

using Extractor = std::function<void(std::span<const int>, const ComponentSide&, const ComponentSide&, PairSlots&)>;

using K = marked::MarkedKind;

// The marked extraction of one clause group and kind.
Extractor markedExtraction(ClauseGroup group, K kind) {
  // `group` and `kind` are captured by value, so the returned `Extractor` stays usable after this
  // function returns; every call forwards them to `extractPairsMarked`.
  return [group, kind](std::span<const int> pairs, const ComponentSide& modifiers, const ComponentSide& heads,
                       PairSlots& slots) { extractPairsMarked(group, kind, pairs, modifiers, heads, slots); };
}

// The slots live as long as the `Extract` does, so several `run` calls can write into the same
// rows, as `EmptyHeadTextAndSharedCategories` does with an unmarked and a marked extractor.
struct Extract {
  TestWords words;
  PairSlots slots;

  // The starts default to 0 for forms that take no window; each side pairs its positions with the
  // matching row of test words.
  void run(const Extractor& extractor, const PairList& pairs, const PositionList& modifiers,
           const PositionList& heads, int modifierStart = 0, int headStart = 0) {
    extractor(pairs, {modifiers, words.modifierTexts, words.modifierCategories, modifierStart},
              {heads, words.headTexts, words.headCategories, headStart}, slots);
  }
};

// Expected codes carry the found index as their last digit: `slotCode(kEmbeddedGroup1, 2, 5)`
// gives "d_2_05" and `slotCode(kMainClause, 3, 7)` gives "d307". The number of underscores differs
// between groups 0, 1 and 2, and the clauses use "f", "fa" up to "fe".
TEST(SlotCodes, EveryForm) {
  EXPECT_EQ(slotCode(kMainClause, 3, 0), "d300");
  EXPECT_EQ(slotCode(kMainClause, 3, 7), "d307");
  EXPECT_EQ(slotCode(kEmbeddedGroup0, 1, 7), "d_107");
  EXPECT_EQ(slotCode(kEmbeddedGroup1, 2, 5), "d_2_05");
  EXPECT_EQ(slotCode(kEmbeddedGroup2, 3, 0), "d_3_0_0");
  EXPECT_EQ(slotCode(kClause1, 3, 0), "f300");
  EXPECT_EQ(slotCode(kClause2, 3, 0), "fa300");
  EXPECT_EQ(slotCode(kClause6, 1, 2), "fe102");
  // The table holds one code for each slot index 0 to 7, all with the same prefix.
  EXPECT_EQ(slotCodeTable(kClause4, 2), (SlotCodeTable{"fc200", "fc201", "fc202", "fc203", "fc204", "fc205", "fc206",
                                                       "fc207"}));
}

TEST(PairSlots, JoinAndClear) {
  PairSlots slots;
  slots.texts = {"一个", "橘子", "", "", "x", ""};
  slots.markedTexts = {"一个", "橘子d300", "", "", "x", ""};
  slots.categories = {"数量类", "水果类"};
  // Slot 0 receives slots 0 and 1 concatenated in all three rows; slot 4 with an empty partner
  // keeps "x", and the empty slot 2 stays empty.
  slots.joinPairs();
  EXPECT_EQ(slots.texts[0], "一个橘子");
  EXPECT_EQ(slots.markedTexts[0], "一个橘子d300");
  EXPECT_EQ(slots.categories[0], "数量类水果类");
  EXPECT_EQ(slots.texts[2], "");
  EXPECT_EQ(slots.texts[4], "x");
  // Resetting every row to a default `TextSlots` leaves nothing from the earlier pairs.
  slots.clear();
  EXPECT_EQ(slots.texts, TextSlots{});
  EXPECT_EQ(slots.markedTexts, TextSlots{});
  EXPECT_EQ(slots.categories, TextSlots{});
}

// One table row: the pair list, both position lists, their start offsets and the eight texts
// expected in the row that is checked.
struct PairCase {
  const char* name;
  PairList pairs;
  PositionList modifiers, heads;
  int modifierStart, headStart;
  TextSlots texts;
};

// `marked` picks which row is compared, `markedTexts` or `texts`; the other row is not checked.
void runTable(const Extractor& extractor, std::initializer_list<PairCase> cases, bool marked) {
  for (const auto& c : cases) {
    Extract e;
    // Each text starts as "u<s>", so a slot the extractor never wrote still holds its own marker;
    // categories are left empty, so an unwritten slot must keep an empty category.
    e.slots.texts = {"u0", "u1", "u2", "u3", "u4", "u5", "u6", "u7"};
    e.slots.markedTexts = e.slots.texts;
    e.run(extractor, c.pairs, c.modifiers, c.heads, c.modifierStart, c.headStart);
    // The trace is set after the run, so a failure in any expectation below is tagged with the
    // case name.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(marked ? e.slots.markedTexts : e.slots.texts, c.texts);
    // A text slot and its category slot are always written together, from the same word.
    const TextSlots& texts = marked ? e.slots.markedTexts : e.slots.texts;
    for (std::size_t s = 0; s < 8; ++s) {
      // An unchanged marker means the slot was not written, so its category must still be empty.
      if (texts[s] == "u" + std::to_string(s)) {
        EXPECT_EQ(e.slots.categories[s], "");
      } else {
        // Marked texts may start with a code, as in "d205M5", so the word is found by the first
        // 'M' or 'H' rather than at offset 0.
        const std::size_t at = texts[s].find_first_of("MH");
        ASSERT_NE(at, std::string::npos);
        // Two characters give the word and its index, for example "M5". Turning 'M' into 'm' gives
        // "m5", which the category slot must hold, since TestWords pairs "M<k>" with "m<k>".
        std::string category = texts[s].substr(at, 2);
        category[0] = static_cast<char>(category[0] == 'M' ? 'm' : 'h');
        EXPECT_EQ(e.slots.categories[s], category);
      }
    }
  }
}

// The pair list is read as (modifier, head) pairs, and pair k writes slots 2k and 2k+1. In "two
// pairs", (3, 4) finds 3 at modifier index 0 and 4 at head index 0, giving M0 and H0 in slots 0
// and 1. (9, 10) gives M1 and H1 in slots 2 and 3, and the lone 5 forms no pair.
TEST(UnmarkedPairExtraction, PlainForm) {
  runTable(extractPairsUnmarked,
           {
               {"two pairs", {3, 4, 9, 10, 5}, {3, 9}, {4, 10}, 0, 0, {"M0", "H0", "M1", "H1", "u4", "u5", "u6", "u7"}},
               {"entry 1 not above entry 0: no pair", {4, 4, 3, 9}, {4, 3}, {4, 9}, 0, 0,
                {"u0", "u1", "u2", "u3", "u4", "u5", "u6", "u7"}},
               {"the valid prefix ends at a non-increase", {3, 4, 1, 2}, {3, 1}, {4, 2}, 0, 0,
                {"M0", "H0", "u2", "u3", "u4", "u5", "u6", "u7"}},
               {"the valid prefix ends at 200", {5, 250}, {5}, {250}, 0, 0,
                {"M0", "u1", "u2", "u3", "u4", "u5", "u6", "u7"}},
               {"each list searched over its own prefix", {5, 6}, {5}, {2, 6}, 0, 0,
                {"M0", "H1", "u2", "u3", "u4", "u5", "u6", "u7"}},
               {"modifier entries past the prefix never match", {7, 8}, {5, 250, 7}, {8}, 0, 0,
                {"u0", "H0", "u2", "u3", "u4", "u5", "u6", "u7"}},
               {"an entry 0 of 200 or more is still searched", {1, 2}, {250}, {2}, 0, 0,
                {"u0", "H0", "u2", "u3", "u4", "u5", "u6", "u7"}},
               {"a match at index 8 copies nothing", {8, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {9}, 0, 0,
                {"u0", "H0", "u2", "u3", "u4", "u5", "u6", "u7"}},
               {"a modifier position among the heads only", {4, 5}, {1}, {4, 5}, 0, 0,
                {"u0", "H1", "u2", "u3", "u4", "u5", "u6", "u7"}},
               // A list of one entry is no pair: nothing of the lone entry is copied.
               {"a pair list of one entry", {0}, {0}, {1}, 0, 0, {"u0", "u1", "u2", "u3", "u4", "u5", "u6", "u7"}},
               {"an empty modifier list matches nothing", {0, 1}, {}, {1}, 0, 0,
                {"u0", "H0", "u2", "u3", "u4", "u5", "u6", "u7"}},
           },
           false);
}

// Each list is searched from its own start, and the index found is counted from that start. In
// "starts 3 and 2", 10 is entry 3 of {1, 4, 7, 10}, offset 0, so M0; 11 is entry 2 of {2, 5, 11},
// offset 0, so H0. In the window case, 10 is entry 10 with start 3, offset 7, so M7.
TEST(UnmarkedPairExtraction, SliceForm) {
  runTable(extractPairsUnmarkedSlice,
           {
               {"starts 0", {3, 4}, {3}, {4}, 0, 0, {"M0", "H0", "u2", "u3", "u4", "u5", "u6", "u7"}},
               {"starts 3 and 2", {10, 11, 90, 91, 92, 93, 94, 95}, {1, 4, 7, 10}, {2, 5, 11}, 3, 2,
                {"M0", "H0", "u2", "u3", "u4", "u5", "u6", "u7"}},
               {"entries before the start never match", {1, 2}, {1, 4}, {2}, 1, 0,
                {"u0", "H0", "u2", "u3", "u4", "u5", "u6", "u7"}},
               {"the window reaches start + 7", {10, 3}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {}, 3, 0,
                {"M7", "u1", "u2", "u3", "u4", "u5", "u6", "u7"}},
               {"every entry of the pair list takes part", {3, 4, 1, 2}, {3, 1}, {4, 2}, 0, 0,
                {"M0", "H0", "M1", "H1", "u4", "u5", "u6", "u7"}},
               {"two equal window entries: the higher offset", {5, 6}, {5, 5}, {6}, 0, 0,
                {"M1", "H0", "u2", "u3", "u4", "u5", "u6", "u7"}},
           },
           false);
}

// Only the head's slot gets a code, appended to its text and built from the head's own index; the
// modifier's slot keeps the bare text. At most four pairs are read, so a ten-entry pair list still
// fills just slots 0 to 7.
TEST(MarkedPairExtraction, MainAndFirstGroup) {
  runTable(markedExtraction(kMainClause, K::kAttributeObject),
           {
               {"four pairs", {1, 2, 3, 4, 6, 7, 9, 10}, {1, 3, 6, 9}, {2, 4, 7, 10}, 0, 0,
                {"M0", "H0d300", "M1", "H1d301", "M2", "H2d302", "M3", "H3d303"}},
               {"the code carries the head's index", {3, 4}, {3}, {0, 1, 4}, 0, 0,
                {"M0", "H2d302", "u2", "u3", "u4", "u5", "u6", "u7"}},
               {"the same position twice: the higher index", {0, 1}, {0, 0, 0}, {1, 1}, 0, 0,
                {"M2", "H1d301", "u2", "u3", "u4", "u5", "u6", "u7"}},
               {"head index 7", {7, 8}, {7}, {0, 1, 2, 3, 4, 5, 6, 8}, 0, 0,
                {"M0", "H7d307", "u2", "u3", "u4", "u5", "u6", "u7"}},
               {"two pairs on the same word", {1, 2, 1, 2}, {1}, {2}, 0, 0,
                {"M0", "H0d300", "M0", "H0d300", "u4", "u5", "u6", "u7"}},
               {"a modifier position among the heads only", {4, 5}, {1}, {4, 5}, 0, 0,
                {"u0", "H1d301", "u2", "u3", "u4", "u5", "u6", "u7"}},
               // Entries past the pair list's own and past the position lists' own never take
               // part, though 0 is a position like any other.
               {"fewer than four pairs", {3, 4}, {3}, {4}, 0, 0, {"M0", "H0d300", "u2", "u3", "u4", "u5", "u6", "u7"}},
               {"entries 8 and beyond are never read", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 3, 5, 7, 9},
                {2, 4, 6, 8, 10}, 0, 0, {"M0", "H0d300", "M1", "H1d301", "M2", "H2d302", "M3", "H3d303"}},
           },
           true);
  // A head found at index 7 of the jjc0 subject list gets "d_107": the code follows the head's
  // index, not the pair's slot.
  runTable(markedExtraction(kEmbeddedGroup0, K::kAttributeSubject),
           {{"jjc0", {7, 8}, {7}, {0, 1, 2, 3, 4, 5, 6, 8}, 0, 0, {"M0", "H7d_107", "u2", "u3", "u4", "u5", "u6", "u7"}}},
           true);
  runTable(markedExtraction(kMainClause, K::kAttributeSubject),
           {{"main subject", {1, 2}, {1}, {2}, 0, 0, {"M0", "H0d100", "u2", "u3", "u4", "u5", "u6", "u7"}}}, true);
  runTable(markedExtraction(kMainClause, K::kAdverbialPredicate),
           {{"main predicate", {1, 2}, {1}, {2}, 0, 0, {"M0", "H0d200", "u2", "u3", "u4", "u5", "u6", "u7"}}}, true);
  runTable(markedExtraction(kEmbeddedGroup0, K::kAttributeObject),
           {{"jjc0 object", {1, 2}, {1}, {2}, 0, 0, {"M0", "H0d_300", "u2", "u3", "u4", "u5", "u6", "u7"}}}, true);
  runTable(markedExtraction(kEmbeddedGroup0, K::kAdverbialPredicate),
           {{"jjc0 predicate", {1, 2}, {1}, {2}, 0, 0, {"M0", "H0d_200", "u2", "u3", "u4", "u5", "u6", "u7"}}}, true);
}

// Both extractors write into the same `Extract`. With an empty head text, the marked slot holds
// the code alone and the bare slot stays empty, while the category "h0" is still written.
TEST(MarkedPairExtraction, EmptyHeadTextAndSharedCategories) {
  Extract e;
  e.words.headTexts[0] = "";
  e.run(extractPairsUnmarked, {3, 4}, {3}, {4});
  e.run(markedExtraction(kMainClause, K::kAttributeObject), {3, 4}, {3}, {4});
  EXPECT_EQ(e.slots.markedTexts[1], "d300");
  EXPECT_EQ(e.slots.texts[1], "");
  EXPECT_EQ(e.slots.categories[1], "h0");
  // Joining keeps the code at the end of the marked pair, because the code belongs to the head,
  // the second slot of the pair.
  e.slots.joinPairs();
  EXPECT_EQ(e.slots.texts[0], "M0");
  EXPECT_EQ(e.slots.markedTexts[0], "M0d300");
  EXPECT_EQ(e.slots.categories[0], "m0h0");
}

// For predicate-complement pairs the code goes in front of the predicate's text and carries the
// predicate's index; the complement's slot stays bare. When the predicate 2 sits at indices 0 and
// 5, index 5 is used, giving "d205M5".
TEST(MarkedPairExtraction, PredicateComplement) {
  runTable(markedExtraction(kMainClause, K::kPredicateComplement),
           {
               {"two pairs", {3, 4, 7, 8, 90, 91, 92, 93}, {3, 7}, {4, 8}, 0, 0,
                {"d200M0", "H0", "d201M1", "H1", "u4", "u5", "u6", "u7"}},
               {"the same predicate at 0 and 5", {2, 3}, {2, 9, 9, 9, 9, 2}, {3}, 0, 0,
                {"d205M5", "H0", "u2", "u3", "u4", "u5", "u6", "u7"}},
               {"a predicate position among the complements only", {4, 5}, {1}, {4, 5}, 0, 0,
                {"u0", "H1", "u2", "u3", "u4", "u5", "u6", "u7"}},
           },
           true);
  runTable(markedExtraction(kEmbeddedGroup0, K::kPredicateComplement),
           {{"jjc0", {2, 3}, {2, 9, 9, 9, 9, 2}, {3}, 0, 0, {"d_205M5", "H0", "u2", "u3", "u4", "u5", "u6", "u7"}}},
           true);
  Extract e;
  e.words.modifierTexts[3] = "";
  e.words.headTexts[0] = "";
  // Predicate 4 is at index 3, whose text is empty, so slot 0 holds only "d203"; the complement's
  // empty text leaves slot 1 empty.
  e.run(markedExtraction(kMainClause, K::kPredicateComplement), {4, 5}, {0, 1, 2, 4}, {5});
  EXPECT_EQ(e.slots.markedTexts[0], "d203");
  EXPECT_EQ(e.slots.markedTexts[1], "");
  Extract f;
  f.words.modifierTexts[0] = "好";
  f.words.headTexts[0] = "了";
  f.run(markedExtraction(kMainClause, K::kPredicateComplement), {3, 4}, {3}, {4});
  // Joined, the code stays in front: "d200" + "好" + "了".
  f.slots.joinPairs();
  EXPECT_EQ(f.slots.markedTexts[0], "d200好了");
}

// With start 1, a pair whose modifier lies before the window finds nothing. Here pair (2, 3)
// leaves slots 0 and 1 as markers, while later pairs still land in their own slot pair, so (6, 7)
// fills slots 2 and 3.
TEST(MarkedPairExtraction, LaterEmbeddedGroups) {
  runTable(markedExtraction(kEmbeddedGroup1, K::kAttributeObject),
           {
               {"pairs of the earlier group are passed over", {2, 3, 6, 7, 9, 10}, {2, 6, 9}, {3, 7, 10}, 1, 1,
                {"u0", "u1", "M0", "H0d_3_00", "M1", "H1d_3_01", "u6", "u7"}},
               {"a head start of 6", {1, 6, 1, 7}, {}, {0, 1, 2, 3, 4, 5, 6, 7}, 0, 6,
                {"u0", "H0d_3_00", "u2", "H1d_3_01", "u4", "u5", "u6", "u7"}},
               {"a start of 8 copies nothing", {8, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 8,
                8, {"u0", "u1", "u2", "u3", "u4", "u5", "u6", "u7"}},
               {"a later group's word matches with k counted on", {2, 3}, {0, 2}, {1, 3}, 1, 1,
                {"M0", "H0d_3_00", "u2", "u3", "u4", "u5", "u6", "u7"}},
           },
           true);
  // Group 2 uses the same search as group 1; only the code changes, from "d_3_00" to "d_3_0_0".
  runTable(markedExtraction(kEmbeddedGroup2, K::kAttributeObject),
           {{"jjc2", {2, 3, 6, 7, 9, 10}, {2, 6, 9}, {3, 7, 10}, 1, 1,
             {"u0", "u1", "M0", "H0d_3_0_0", "M1", "H1d_3_0_1", "u6", "u7"}}},
           true);
  runTable(markedExtraction(kEmbeddedGroup1, K::kAttributeSubject),
           {{"jjc1 subject", {5, 6}, {1, 5}, {2, 6}, 1, 1, {"M0", "H0d_1_00", "u2", "u3", "u4", "u5", "u6", "u7"}}},
           true);
  runTable(markedExtraction(kEmbeddedGroup1, K::kAdverbialPredicate),
           {{"jjc1 predicate", {5, 6}, {1, 5}, {2, 6}, 1, 1, {"M0", "H0d_2_00", "u2", "u3", "u4", "u5", "u6", "u7"}}},
           true);
  runTable(markedExtraction(kEmbeddedGroup2, K::kAttributeSubject),
           {{"jjc2 subject", {5, 6}, {1, 5}, {2, 6}, 1, 1, {"M0", "H0d_1_0_0", "u2", "u3", "u4", "u5", "u6", "u7"}}},
           true);
  runTable(markedExtraction(kEmbeddedGroup2, K::kAdverbialPredicate),
           {{"jjc2 predicate", {5, 6}, {1, 5}, {2, 6}, 1, 1, {"M0", "H0d_2_0_0", "u2", "u3", "u4", "u5", "u6", "u7"}}},
           true);
  // The predicate 2 of the earlier group lies before the start, so no code or predicate text is
  // written; the complement is found and written bare.
  runTable(markedExtraction(kEmbeddedGroup1, K::kPredicateComplement),
           {{"jjc1", {6, 7, 9, 10}, {2, 6, 9}, {7, 10}, 1, 0, {"d_2_00M0", "H0", "d_2_01M1", "H1", "u4", "u5", "u6", "u7"}},
            {"earlier group's predicate", {2, 3}, {2, 6}, {3}, 1, 0, {"u0", "H0", "u2", "u3", "u4", "u5", "u6", "u7"}}},
           true);
  runTable(markedExtraction(kEmbeddedGroup2, K::kPredicateComplement),
           {{"jjc2", {6, 7, 9, 10}, {2, 6, 9}, {7, 10}, 1, 0,
             {"d_2_0_0M0", "H0", "d_2_0_1M1", "H1", "u4", "u5", "u6", "u7"}}},
           true);
}

// The clause form takes a code table built by the caller and no starts. Values of 200 or more and
// negative values are matched like any other, and of two equal entries the higher index wins.
TEST(MarkedPairExtraction, ClausesOfAComplexSentence) {
  const SlotCodeTable objectCodes = slotCodeTable(kClause1, 3);
  runTable([&](auto p, auto& m, auto& h, auto& s) { extractPairsClause(objectCodes, p, m, h, s); },
           {
               {"modifier 1 and head 2", {1, 2}, {0, 1}, {5, 6, 2}, 0, 0,
                {"M1", "H2f302", "u2", "u3", "u4", "u5", "u6", "u7"}},
               {"no match", {1, 2}, {3}, {4}, 0, 0, {"u0", "u1", "u2", "u3", "u4", "u5", "u6", "u7"}},
               {"indices 2 and 5: index 5", {1, 2}, {0, 0, 1, 0, 0, 1}, {2}, 0, 0,
                {"M5", "H0f300", "u2", "u3", "u4", "u5", "u6", "u7"}},
               {"a modifier without its head", {1, 2}, {1}, {7}, 0, 0, {"M0", "u1", "u2", "u3", "u4", "u5", "u6", "u7"}},
               {"values of 200 and more match like any other", {250, -1}, {250}, {-1}, 0, 0,
                {"M0", "H0f300", "u2", "u3", "u4", "u5", "u6", "u7"}},
           },
           true);
  // Predicate-complement in clause 2: the code follows the complement, with its index.
  const SlotCodeTable predicateCodes = slotCodeTable(kClause2, 2);
  runTable([&](auto p, auto& m, auto& h, auto& s) { extractPairsClause(predicateCodes, p, m, h, s); },
           {{"predicate 0, complement 1", {4, 5}, {4}, {9, 5}, 0, 0,
             {"M0", "H1fa201", "u2", "u3", "u4", "u5", "u6", "u7"}}},
           true);
  Extract e;
  e.words.modifierTexts[0] = "走";
  e.words.headTexts[0] = "了";
  // Built without a start, so each side searches its whole list; the modifier and head sides here
  // each hold one position.
  extractPairsClause(slotCodeTable(kClause1, 2), PairList{2, 3},
                     {PositionList{2}, e.words.modifierTexts, e.words.modifierCategories},
                     {PositionList{3}, e.words.headTexts, e.words.headCategories}, e.slots);
  e.slots.joinPairs();
  // After joining, the clause code stays at the end, behind the head text "了".
  EXPECT_EQ(e.slots.markedTexts[0], "走了f200");
}

// --- Triples ---

struct TripleCase {
  // One table row: the triples, the list searched for each triple's first word, the head list, and
  // the four expected text and category slots.
  const char* name;
  TripleSet triples;
  PositionList firstWords, heads;
  std::array<std::string, 4> texts, categories;
};

// Each written triple appends, to the slot of its own index, the texts found for its first word,
// then for its head and then its next head. A triple whose written flag is false, or an unmatched
// word, appends nothing.
TEST(TripleExtraction, Table) {
  const TripleCase cases[] = {
      {"subject and two predicates", {{{1, 2, 3, true}}}, {1}, {2, 3}, {"M0H0H1"}, {"m0h0h1"}},
      {"a triple that begins at word 0", {{{0, 1, 2, true}}}, {0}, {1, 2}, {"M0H0H1"}, {"m0h0h1"}},
      {"a triple its builder did not write is passed over", {{{1, 2, 3, false}}}, {1}, {2, 3}, {}, {}},
      {"an empty triple does not stop the next", {{{}, {1, 2, 3, true}}}, {1}, {2, 3}, {"", "M0H0H1"}, {"", "m0h0h1"}},
      {"no first-word entries", {{{1, 2, 3, true}}}, {}, {2, 3}, {"H0H1"}, {"h0h1"}},
      {"the first word found nowhere", {{{5, 2, 3, true}}}, {1}, {2, 3}, {"H0H1"}, {"h0h1"}},
      {"head and next head the same word", {{{1, 2, 2, true}}}, {1}, {2}, {"M0H0H0"}, {"m0h0h0"}},
      {"a match at index 8 appends nothing", {{{1, 9, 10, true}}}, {1}, {2, 3, 4, 5, 6, 7, 8, 11, 9, 10}, {"M0"}, {"m0"}},
      {"every matching entry appends", {{{1, 2, 3, true}}}, {1, 1}, {2, 3}, {"M0M1H0H1"}, {"m0m1h0h1"}},
  };
  // Fresh words and slots per case, because extraction appends and would otherwise carry text over
  // from the case before.
  for (const auto& c : cases) {
    TestWords words;
    TripleSlots slots;
    extractTriples(c.triples, {c.firstWords, words.modifierTexts, words.modifierCategories},
                   {c.heads, words.headTexts, words.headCategories}, slots);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(slots.texts, c.texts);
    EXPECT_EQ(slots.categories, c.categories);
  }
}

TEST(TripleExtraction, SlotsAreAppendedTo) {
  TestWords words;
  TripleSlots slots;
  slots.texts[0] = "old";
  const PositionList first = {1}, heads = {2, 3};
  extractTriples({{{1, 2, 3, true}}}, {first, words.modifierTexts, words.modifierCategories},
                 {heads, words.headTexts, words.headCategories}, slots);
  // The earlier "old" is kept and the triple's texts follow it, which shows the slot is appended
  // to.
  EXPECT_EQ(slots.texts[0], "oldM0H0H1");
  slots.clear();
  EXPECT_EQ(slots.texts[0], "");
  // A joined category longer than 20 bytes is kept whole.
  words.modifierCategories[0] = "果树类";
  words.headCategories[0] = "行为动词";
  words.headCategories[1] = "行为动词";
  extractTriples({{{1, 2, 3, true}}}, {first, words.modifierTexts, words.modifierCategories},
                 {heads, words.headTexts, words.headCategories}, slots);
  EXPECT_EQ(slots.categories[0], "果树类行为动词行为动词");
}

// The bounded form searches the head list only over its leading run of ascending entries below
// 200. For {3, 5, 9, 250} that run is 3 entries, so 9 at index 2 gives H2 twice. For {3, 5, 4} it
// is 2, so 4 is not found and only "M0H0" is written.
TEST(TripleExtraction, BoundedScansTheValidPrefix) {
  struct Case {
    PositionList heads;
    TripleSet triples;
    std::string text;
  };
  const Case cases[] = {
      {{3, 5, 9, 250}, {{{1, 9, 9, true}}}, "M0H2H2"},  // length 3: 250 is not below 200
      {{3, 5, 4}, {{{1, 3, 4, true}}}, "M0H0"},         // length 2
      {{7, 7}, {{{1, 7, 7, true}}}, "M0H0H0"},          // length 1
      {{}, {{{1, 7, 7, true}}}, "M0"},                  // a list with no entries has none
  };
  for (const auto& c : cases) {
    TestWords words;
    TripleSlots slots;
    const PositionList first = {1};
    extractTriplesBounded(c.triples, {first, words.modifierTexts, words.modifierCategories},
                          {c.heads, words.headTexts, words.headCategories}, slots);
    EXPECT_EQ(slots.texts[0], c.text);
  }
  // The plain form scans every entry of the list.
  TestWords words;
  TripleSlots slots;
  const PositionList first = {1}, heads = {3, 5, 4};
  extractTriples({{{1, 3, 4, true}}}, {first, words.modifierTexts, words.modifierCategories},
                 {heads, words.headTexts, words.headCategories}, slots);
  EXPECT_EQ(slots.texts[0], "M0H0H2");
}

}  // namespace
}  // namespace kesu
