#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "structure/phrase_joining.h"
#include "structure/position_lists.h"
#include "tests/structure/structure_test_words.h"

namespace kesu {
namespace {

using test::TestWords;

using Joiner = std::function<void(int, std::span<const int>, const ComponentSide&, const ComponentSide&, PhraseSlots&)>;

using K = marked::MarkedKind;

// The marked joiner of one clause group and kind.
Joiner markedJoin(ClauseGroup group, K kind) {
  return [group, kind](int count, std::span<const int> sequence, const ComponentSide& modifiers,
                       const ComponentSide& heads, PhraseSlots& slots) {
    joinPhraseMarked(group, kind, count, sequence, modifiers, heads, slots);
  };
}

struct Join {
  TestWords words;
  PhraseSlots slots;

  void run(const Joiner& joiner, int count, const PhraseSequence& sequence, const PositionList& modifiers,
           const PositionList& heads, int modifierStart = 0, int headStart = 0) {
    joiner(count, sequence, {modifiers, words.modifierTexts, words.modifierCategories, modifierStart},
           {heads, words.headTexts, words.headCategories, headStart}, slots);
  }
};

TEST(PhraseJoining, OneAttributeBeforeItsObject) {
  Join j;
  j.words.modifierTexts[0] = "一个";
  j.words.modifierCategories[0] = "数量类";
  j.words.headTexts[0] = "苹果";
  j.words.headCategories[0] = "水果类";
  j.run(joinPhraseUnmarked, 10, {2, 3}, {2}, {3});
  EXPECT_EQ(j.slots.texts[0], "一个苹果");
  EXPECT_EQ(j.slots.categories[0], "数量类水果类");
  EXPECT_EQ(j.slots.textAccumulator, "");
  EXPECT_EQ(j.slots.categoryAccumulator, "");
  for (int k = 1; k < kSlotCount; ++k) EXPECT_EQ(j.slots.texts[static_cast<std::size_t>(k)], "");
  EXPECT_EQ(j.slots.markedTexts[0], "");
}

struct WalkCase {
  const char* name;
  int count;
  PhraseSequence sequence;
  PositionList modifiers, heads;
  TextSlots texts, categories;
  const char* textAccumulator;
  const char* categoryAccumulator;
};

TEST(PhraseJoining, WalkTable) {
  const WalkCase cases[] = {
      {"a run of three modifiers", 20, {4, 5, 6, 7}, {4, 5, 6}, {7}, {"M0M1M2H0"}, {"m0m1m2h0"}, "", ""},
      {"two phrases in the slots of their heads", 20, {1, 2, 3, 4}, {1, 3}, {2, 4}, {"M0H0", "M1H1"}, {"m0h0", "m1h1"},
       "", ""},
      {"an entry without adjacent neighbours joins nothing", 20, {1, 3, 5}, {1}, {3}, {}, {}, "", ""},
      // 2 has its successor adjacent and is in neither list: nothing, the predecessor branch is
      // not tried.
      {"an entry in neither list", 20, {1, 2, 3}, {1, 2}, {3}, {"M0M1H0"}, {"m0m1h0"}, "", ""},
      {"successor adjacent, neither list", 20, {1, 2, 3}, {1}, {2, 3}, {"M0H0", "H1"}, {"m0h0", "h1"}, "", ""},
      {"modifiers without a head stay in the accumulators", 20, {2, 3}, {2, 3}, {}, {}, {}, "M0M1", "m0m1"},
      // A new run empties the accumulators: modifiers that no head closed never reach the next
      // run's phrase.
      {"a run without a head is dropped at the next run", 20, {2, 3, 5, 6}, {2, 3, 5}, {6}, {"M2H0"}, {"m2h0"}, "",
       ""},
      {"three modifiers before a word of the other kind", 20, {0, 1, 3, 4, 5}, {0, 3, 4, 5}, {1}, {"M0H0"},
       {"m0h0"}, "M1M2M3", "m1m2m3"},
      {"heads without modifiers", 20, {3, 4}, {}, {3, 4}, {"H0", "H1"}, {"h0", "h1"}, "", ""},
      {"a head beyond the eighth entry closes nothing", 20, {17, 18}, {17}, {10, 11, 12, 13, 14, 15, 16, 19, 18}, {},
       {}, "M0", "m0"},
      {"a count of 0", 0, {2, 3}, {2}, {3}, {}, {}, "", ""},
      {"the count bounds the walk", 1, {2, 3}, {2}, {3}, {}, {}, "M0", "m0"},
      {"a position in both lists: modifier when its successor follows", 20, {2, 3, 4}, {2, 3}, {3, 4}, {"", "M0M1H1"},
       {"", "m0m1h1"}, "", ""},
      {"a position in both lists: head when only its predecessor precedes", 20, {2, 3}, {2}, {3, 2}, {"M0H0"},
       {"m0h0"}, "", ""},
      {"the same position twice: the lower index", 20, {2, 3}, {2}, {5, 3, 3}, {"", "M0H1"}, {"", "m0h1"}, "", ""},
  };
  for (const auto& c : cases) {
    Join j;
    j.run(joinPhraseUnmarked, c.count, c.sequence, c.modifiers, c.heads);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(j.slots.texts, c.texts);
    EXPECT_EQ(j.slots.categories, c.categories);
    EXPECT_EQ(j.slots.textAccumulator, c.textAccumulator);
    EXPECT_EQ(j.slots.categoryAccumulator, c.categoryAccumulator);
  }
}

TEST(PhraseJoining, NullCategoriesAndLeftoversOfAnEarlierJoin) {
  Join j;
  j.words.modifierCategories[0] = "NULL";
  j.slots.textAccumulator = "X";
  j.slots.categoryAccumulator = "x";
  j.run(joinPhraseUnmarked, 20, {2, 3}, {2}, {3});
  // What an earlier join left is dropped when the walk starts.
  EXPECT_EQ(j.slots.texts[0], "M0H0");
  EXPECT_EQ(j.slots.categories[0], "NULLh0");
}

TEST(PhraseJoining, OnlyTheListsOwnEntriesTakePart) {
  // The head list holds one word; the array behind it holds a word of an earlier sentence.
  const PositionList storage = {9, 3};
  Join j;
  j.run(joinPhraseUnmarked, 20, {2, 3}, {2}, PositionList(storage.begin(), storage.begin() + 1));
  EXPECT_EQ(j.slots.texts[1], "");
  EXPECT_EQ(j.slots.textAccumulator, "M0");
  // The sequence holds entries of an earlier build past its own: they are never walked.
  const PhraseSequence sequence = {5, 6, 2, 3};
  Join k;
  k.run(joinPhraseUnmarked, 20, PhraseSequence(sequence.begin(), sequence.begin() + 2), {2}, {3});
  EXPECT_EQ(k.slots.texts[0], "");
}

TEST(PhraseJoining, SliceForm) {
  Join j;
  // Modifier 0 is entry 2 of the modifier list, head 0 entry 1 of the head list.
  j.run(joinPhraseUnmarkedSlice, 20, {5, 6}, {0, 1, 5}, {0, 6}, 2, 1);
  EXPECT_EQ(j.slots.texts[0], "M0H0");
  EXPECT_EQ(j.slots.categories[0], "m0h0");
  // The record form takes the lists from entry 0 whatever the starts say.
  Join r;
  r.run(joinPhraseUnmarked, 20, {5, 6}, {0, 1, 5}, {0, 6}, 2, 1);
  EXPECT_EQ(r.slots.texts[1], "M2H1");
  // A slice past the end of its list matches nothing.
  Join e;
  e.run(joinPhraseUnmarkedSlice, 20, {5, 6}, {5}, {6}, 3, 3);
  EXPECT_EQ(e.slots.texts, TextSlots{});
  EXPECT_EQ(e.slots.textAccumulator, "");
}

// --- Predicate-complement ---

TEST(PhraseJoiningPredicateComplement, BoundedWorkedExample) {
  Join j;
  j.run(joinPhrasePredicateComplementUnmarked, 20, {2, 3, 4, 6, 7}, {2, 6}, {3, 4, 7});
  EXPECT_EQ(j.slots.texts, (TextSlots{"M0H0", "H1", "M1H2"}));
  EXPECT_EQ(j.slots.categories, (TextSlots{"m0h0", "h1", "m1h2"}));
  EXPECT_EQ(j.slots.textAccumulator, "");
}

TEST(PhraseJoiningPredicateComplement, BoundedTable) {
  struct Case {
    const char* name;
    int count;
    PhraseSequence sequence;
    PositionList predicates, complements;
    TextSlots texts;
    const char* textAccumulator;
  };
  const Case cases[] = {
      {"a sequence whose first two entries do not ascend joins nothing", 20, {3, 2, 3}, {2}, {3}, {}, ""},
      {"a sequence of one entry joins nothing", 20, {2}, {2}, {3}, {}, ""},
      // A list with one entry counts as one: the lone predicate and its complement form a phrase.
      {"one predicate, one complement", 20, {2, 3}, {2}, {3}, {"M0H0"}, ""},
      {"one predicate, two complements", 20, {2, 3, 4}, {2}, {3, 4}, {"M0H0", "H1"}, ""},
      // Entries behind the ascending prefix of a list never count.
      {"a predicate behind the prefix", 20, {2, 3}, {4, 6, 2}, {3}, {"H0"}, ""},
      {"a list whose first two entries do not ascend", 20, {2, 3}, {6, 2}, {3}, {"H0"}, ""},
      {"a sequence entry behind the prefix is never joined", 20, {2, 3, 1, 2}, {1, 2}, {2, 3}, {"", "M1H1"}, ""},
      {"the count bounds the walk", 1, {2, 3}, {2}, {3}, {}, "M0"},
  };
  for (const auto& c : cases) {
    Join j;
    j.run(joinPhrasePredicateComplementUnmarked, c.count, c.sequence, c.predicates, c.complements);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(j.slots.texts, c.texts);
    EXPECT_EQ(j.slots.textAccumulator, c.textAccumulator);
  }
}

TEST(PhraseJoiningPredicateComplement, SliceEqualsTheModifierSlice) {
  // jjc1 has one predicate (entry 1) and a jjc2 predicate right behind it, which matches as
  // predicate 1 of the window.
  const PhraseSequence sequence = {4, 5, 6, 7};
  const PositionList predicates = {1, 4, 6}, complements = {2, 5, 7};
  Join a, b;
  a.run(joinPhrasePredicateComplementUnmarkedSlice, 20, sequence, predicates, complements, 1, 1);
  b.run(joinPhraseUnmarkedSlice, 20, sequence, predicates, complements, 1, 1);
  EXPECT_EQ(a.slots.texts, (TextSlots{"M0H0", "M1H1"}));
  EXPECT_EQ(a.slots.texts, b.slots.texts);
  EXPECT_EQ(a.slots.categories, b.slots.categories);
}

// --- Marked joiners ---

TEST(MarkedPhraseJoining, SlotCodesOfEveryMember) {
  struct Case {
    Joiner joiner;
    const char* code;  // of head index 0
  };
  const Case cases[] = {
      {markedJoin(kMainClause, K::kAttributeSubject), "d100"},    {markedJoin(kMainClause, K::kAttributeObject), "d300"},
      {markedJoin(kMainClause, K::kAdverbialPredicate), "d200"},  {markedJoin(kEmbeddedGroup0, K::kAttributeSubject), "d_100"},
      {markedJoin(kEmbeddedGroup0, K::kAttributeObject), "d_300"},    {markedJoin(kEmbeddedGroup0, K::kAdverbialPredicate), "d_200"},
      {markedJoin(kEmbeddedGroup1, K::kAttributeSubject), "d_1_00"},  {markedJoin(kEmbeddedGroup1, K::kAttributeObject), "d_3_00"},
      {markedJoin(kEmbeddedGroup1, K::kAdverbialPredicate), "d_2_00"}, {markedJoin(kEmbeddedGroup2, K::kAttributeSubject), "d_1_0_0"},
      {markedJoin(kEmbeddedGroup2, K::kAttributeObject), "d_3_0_0"},  {markedJoin(kEmbeddedGroup2, K::kAdverbialPredicate), "d_2_0_0"},
  };
  for (const auto& c : cases) {
    Join j;
    j.words.modifierTexts[0] = "一个";
    j.words.modifierCategories[0] = "数量类";
    j.words.headTexts[0] = "橘子";
    j.words.headCategories[0] = "水果类";
    j.run(c.joiner, 20, {4, 5}, {4}, {5});
    EXPECT_EQ(j.slots.markedTexts[0], std::string("一个橘子") + c.code);
    EXPECT_EQ(j.slots.categories[0], "数量类水果类");
    EXPECT_EQ(j.slots.texts[0], "");  // the bare text row belongs to the unmarked join
    EXPECT_EQ(j.slots.textAccumulator, "");
    EXPECT_EQ(j.slots.categoryAccumulator, "");
  }
}

TEST(MarkedPhraseJoining, TheCodeCarriesTheHeadIndex) {
  Join j;
  j.run(markedJoin(kMainClause, K::kAttributeObject), 20, {4, 5}, {4}, {0, 1, 5});
  EXPECT_EQ(j.slots.markedTexts, (TextSlots{"", "", "M0H2d302"}));
  Join g;
  g.run(markedJoin(kEmbeddedGroup0, K::kAttributeObject), 20, {4, 5, 8, 9}, {4}, {0, 1, 2, 3, 6, 5, 7, 9});
  EXPECT_EQ(g.slots.markedTexts[5], "M0H5d_305");
  EXPECT_EQ(g.slots.markedTexts[7], "H7d_307");  // closed on empty accumulators: the head alone
  Join s;
  s.run(markedJoin(kEmbeddedGroup0, K::kAttributeSubject), 20, {0, 1, 3}, {0}, {7, 8, 1});
  EXPECT_EQ(s.slots.markedTexts[2], "M0H2d_102");
  // A head reached through its successor gets the same code as through its predecessor.
  Join t;
  t.run(markedJoin(kMainClause, K::kAttributeObject), 20, {3, 4, 5}, {4}, {3, 5});
  EXPECT_EQ(t.slots.markedTexts[0], "H0d300");
  EXPECT_EQ(t.slots.markedTexts[1], "M0H1d301");
}

TEST(MarkedPhraseJoining, MarkedAfterUnmarkedOnTheSameSlots) {
  const PhraseSequence sequence = {1, 2, 3, 5, 6, 8};
  const PositionList modifiers = {1, 2, 5, 8}, heads = {3, 6};
  Join j;
  j.run(joinPhraseUnmarked, 20, sequence, modifiers, heads);
  const TextSlots bare = j.slots.texts;
  const TextSlots categories = j.slots.categories;
  // 8 stands alone in the sequence and joins nothing.
  EXPECT_EQ(j.slots.textAccumulator, "");
  j.slots.categories = {};
  j.run(markedJoin(kMainClause, K::kAdverbialPredicate), 20, sequence, modifiers, heads);
  EXPECT_EQ(j.slots.categories, categories);
  EXPECT_EQ(j.slots.markedTexts[0], bare[0] + "d200");
  EXPECT_EQ(j.slots.markedTexts[1], bare[1] + "d201");

  // Leftovers of the unmarked join never reach the marked phrases.
  Join k;
  k.run(joinPhraseUnmarked, 20, {1, 2}, {1, 2}, {});
  EXPECT_EQ(k.slots.textAccumulator, "M0M1");
  k.run(markedJoin(kEmbeddedGroup0, K::kAttributeObject), 20, {4, 5}, {4}, {5});
  EXPECT_EQ(k.slots.markedTexts[0], "M0H0d_300");
  EXPECT_EQ(k.slots.categories[0], "m0h0");
}

TEST(MarkedPhraseJoining, SecondGroupSlices) {
  // Attribute list (1, 5, 8, 9), object list (2, 10); the first group has 2 attributes and 1
  // object. Positions 1 and 2 belong to the first group and match nothing.
  Join j;
  j.run(markedJoin(kEmbeddedGroup1, K::kAttributeObject), 5, {1, 2, 8, 9, 10}, {1, 5, 8, 9}, {2, 10}, 2, 1);
  EXPECT_EQ(j.slots.markedTexts, (TextSlots{"M0M1H0d_3_00"}));
  EXPECT_EQ(j.slots.categories, (TextSlots{"m0m1h0"}));
  EXPECT_EQ(j.slots.textAccumulator, "");
  Join s, a;
  s.run(markedJoin(kEmbeddedGroup1, K::kAttributeSubject), 5, {1, 2, 8, 9, 10}, {1, 5, 8, 9}, {2, 10}, 2, 1);
  a.run(markedJoin(kEmbeddedGroup1, K::kAdverbialPredicate), 5, {1, 2, 8, 9, 10}, {1, 5, 8, 9}, {2, 10}, 2, 1);
  EXPECT_EQ(s.slots.markedTexts[0], "M0M1H0d_1_00");
  EXPECT_EQ(a.slots.markedTexts[0], "M0M1H0d_2_00");
}

TEST(MarkedPhraseJoining, PredicateComplementMembers) {
  struct Case {
    const char* name;
    Joiner joiner;
    PhraseSequence sequence;
    PositionList predicates, complements;
    int predicateStart, complementStart;
    TextSlots texts, categories;
  };
  const Case cases[] = {
      {"a predicate and a run of complements", markedJoin(kMainClause, K::kPredicateComplement), {3, 4, 5}, {3}, {4, 5}, 0, 0,
       {"d200M0H0", "H1"}, {"m0h0", "h1"}},
      {"two predicates before a complement", markedJoin(kMainClause, K::kPredicateComplement), {2, 3, 4}, {2, 3}, {4}, 0, 0,
       {"d201M1H0"}, {"m0m1h0"}},
      {"the code carries the predicate's index, the slot the complement's", markedJoin(kMainClause, K::kPredicateComplement),
       {3, 4}, {1, 3}, {4}, 0, 0, {"d201M1H0"}, {"m1h0"}},
      {"a complement whose predicate is outside the window", markedJoin(kEmbeddedGroup0, K::kPredicateComplement), {3, 4}, {9}, {4}, 0, 0,
       {"H0"}, {"h0"}},
      {"jjc0", markedJoin(kEmbeddedGroup0, K::kPredicateComplement), {3, 4}, {3}, {4}, 0, 0, {"d_200M0H0"}, {"m0h0"}},
      {"jjc1", markedJoin(kEmbeddedGroup1, K::kPredicateComplement), {3, 4}, {1, 3}, {2, 4}, 1, 1, {"d_2_00M0H0"}, {"m0h0"}},
      {"jjc2", markedJoin(kEmbeddedGroup2, K::kPredicateComplement), {4, 5, 6}, {0, 1, 2, 4}, {5, 6}, 2, 0, {"d_2_0_1M1H0", "H1"},
       {"m1h0", "h1"}},
  };
  for (const auto& c : cases) {
    Join j;
    j.run(c.joiner, 20, c.sequence, c.predicates, c.complements, c.predicateStart, c.complementStart);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(j.slots.markedTexts, c.texts);
    EXPECT_EQ(j.slots.categories, c.categories);
  }
}

TEST(MarkedPhraseJoining, PredicateLeftInTheAccumulators) {
  // A predicate that no complement follows is dropped where the next run begins: neither its
  // text nor its category reaches the next phrase.
  Join j;
  j.run(markedJoin(kMainClause, K::kPredicateComplement), 20, {1, 2, 5, 6}, {1, 5}, {6});
  EXPECT_EQ(j.slots.markedTexts[0], "d201M1H0");
  EXPECT_EQ(j.slots.categories[0], "m1h0");
  // The bounded unmarked join leaves a predicate in the accumulators; the marked join that
  // follows starts without it.
  Join k;
  k.run(joinPhrasePredicateComplementUnmarked, 20, {2, 3}, {2}, {9});
  EXPECT_EQ(k.slots.textAccumulator, "M0");
  k.run(markedJoin(kMainClause, K::kPredicateComplement), 20, {2, 3}, {2}, {3});
  EXPECT_EQ(k.slots.markedTexts[0], "d200M0H0");
  EXPECT_EQ(k.slots.categories[0], "m0h0");
}

TEST(MarkedPhraseJoining, ClauseMembersTakeTheCallersCodes) {
  Join j;
  j.words.modifierTexts[0] = "几个";
  j.words.headTexts[0] = "苹果";
  const SlotCodeTable codes = slotCodeTable(kClause2, 3);
  const PositionList attribute = {3}, object = {4};
  joinPhraseClause(codes, 6, PhraseSequence{3, 4}, {attribute, j.words.modifierTexts, j.words.modifierCategories},
                   {object, j.words.headTexts, j.words.headCategories}, j.slots);
  EXPECT_EQ(j.slots.markedTexts[0], "几个苹果fa300");
  EXPECT_EQ(j.slots.categories[0], "m0h0");

  Join p;
  const PositionList predicates = {0, 4}, complements = {5, 6};
  joinPhrasePredicateComplementClause(slotCodeTable(kClause2, 2), 6, PhraseSequence{4, 5, 6},
                                      {predicates, p.words.modifierTexts, p.words.modifierCategories},
                                      {complements, p.words.headTexts, p.words.headCategories}, p.slots);
  EXPECT_EQ(p.slots.markedTexts, (TextSlots{"fa201M1H0", "H1"}));
  EXPECT_EQ(p.slots.categories, (TextSlots{"m1h0", "h1"}));

  Join s;
  const PositionList subjects = {0, 1, 2, 3, 4, 5, 6, 8}, attributes = {7};
  joinPhraseClause(slotCodeTable(kClause6, 1), 9, PhraseSequence{7, 8},
                   {attributes, s.words.modifierTexts, s.words.modifierCategories},
                   {subjects, s.words.headTexts, s.words.headCategories}, s.slots);
  EXPECT_EQ(s.slots.markedTexts[7], "M0H7fe107");
  Join f;
  const PositionList one = {3}, two = {4};
  joinPhrasePredicateComplementClause(slotCodeTable(kClause1, 2), 9, PhraseSequence{3, 4},
                                      {one, f.words.modifierTexts, f.words.modifierCategories},
                                      {two, f.words.headTexts, f.words.headCategories}, f.slots);
  EXPECT_EQ(f.slots.markedTexts[0], "f200M0H0");
}

TEST(MarkedPhraseJoining, LongPhrasesAreKeptWhole) {
  // Twelve characters of words and a seven-character code: more than a 30-byte buffer of the
  // original layout holds; the slot keeps the whole text and nothing is written elsewhere.
  Join j;
  j.words.modifierTexts[0] = "一二三四五六";
  j.words.headTexts[0] = "七八九十百千";
  j.words.modifierCategories[0] = "行为动词行为动词";
  j.words.headCategories[0] = "行为动词行为动词";
  j.run(markedJoin(kEmbeddedGroup2, K::kAttributeSubject), 20, {1, 2}, {1}, {2});
  EXPECT_EQ(j.slots.markedTexts[0], "一二三四五六七八九十百千d_1_0_0");
  EXPECT_EQ(j.slots.categories[0], "行为动词行为动词行为动词行为动词");
}

}  // namespace
}  // namespace kesu
