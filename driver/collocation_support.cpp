/*
 * Resolves component codes to the sentence's word and category slots, turns counted position lists
 * into spans, and packages one clause or group as a ClauseView. A stage picks its table rows
 * through checkRows or checkRow. It builds a view with wordLoopView or orderedView, then runs each
 * row through runModifierRow, runMarkedCoreRow or runPlainCoreRow. These derive the row's two
 * components from its kind and pass a sources record to runModifierCheck or runCoreCheck.
 * gatherMainClauseSlots and gatherGroupSlots fill g_collocation.groupSlots, which orderedView only
 * points at, so the gathering must happen before those views are used.
 */
#include "driver/collocation_support.h"

#include <algorithm>
#include <stdexcept>

namespace kesu {

namespace {

// Any code outside 1..6 gets this static empty set, so the reference returned stays valid for the
// whole run.
const SlotTexts kNoWords{};

// Any kind other than the first three falls through to the predicate-complement pairs.
const PairList& pairsOf(const ModifierPairs& pairing, CollocationKind kind) {
  switch (kind) {
    case CollocationKind::kAttributeObject: return pairing.attributeObjectPairs;
    case CollocationKind::kAttributeSubject: return pairing.attributeSubjectPairs;
    case CollocationKind::kAdverbialPredicate: return pairing.adverbialPredicatePairs;
    default: return pairing.predicateComplementPairs;
  }
}

// The sequence that the kind's phrase joining walks; predicate-complement walks the
// complement side.
const PhraseSequence& sequenceOf(const ModifierPairs& pairing, CollocationKind kind) {
  // The same fallthrough as pairsOf: any other kind walks the complement run sequence.
  switch (kind) {
    case CollocationKind::kAttributeObject: return pairing.attributeObjectSequence;
    case CollocationKind::kAttributeSubject: return pairing.attributeSubjectSequence;
    case CollocationKind::kAdverbialPredicate: return pairing.adverbialPredicateSequence;
    default: return pairing.complementRunSequence;
  }
}

}  // namespace

const SlotTexts& mainWordSlots(int component) {
  switch (component) {
    case kSubject: return g_sentence.subjectWord;
    case kPredicate: return g_sentence.predicateWord;
    case kObject: return g_sentence.objectWord;
    case kAttribute: return g_sentence.attributeWord;
    case kAdverbial: return g_sentence.adverbialWord;
    case kComplement: return g_sentence.complementWord;
    default: return kNoWords;
  }
}

const SlotTexts& embeddedWordSlots(int component) {
  switch (component) {
    case kSubject: return g_sentence.embeddedSubjectWord;
    case kPredicate: return g_sentence.embeddedPredicateWord;
    case kObject: return g_sentence.embeddedObjectWord;
    case kAttribute: return g_sentence.embeddedAttributeWord;
    case kAdverbial: return g_sentence.embeddedAdverbialWord;
    case kComplement: return g_sentence.embeddedComplementWord;
    default: return kNoWords;
  }
}

// Each count is clamped to 0..entries.size(). Example: a count of 9 over 8 entries gives all 8,
// and a count of -1 gives an empty span. Entry 0 of the result stays an empty span.
ComponentSpans spansOf(const std::array<ComponentList, kComponentIndexSize>& lists) {
  ComponentSpans out{};
  for (int c = kSubject; c <= kComplement; ++c) {
    const ComponentList& list = lists[c];
    const auto count = static_cast<std::size_t>(std::clamp(list.count, 0, static_cast<int>(list.entries.size())));
    out[c] = std::span<const int>(list.entries).first(count);
  }
  return out;
}

// The spans point into `lists`, which must outlive the result.
ComponentSpans spansOf(const std::array<PositionList, 7>& lists) {
  ComponentSpans out{};
  for (int c = kSubject; c <= kComplement; ++c) out[c] = lists[c];
  return out;
}

ComponentListView listViewOf(const ComponentSpans& lists) {
  return ComponentListView{lists[kSubject],   lists[kPredicate], lists[kObject],
                           lists[kAttribute], lists[kAdverbial], lists[kComplement]};
}

// The word count is clamped the same way: 0 or less gives an empty span, and more than the array
// gives the whole array.
std::span<const int> firstWords(std::span<const int> perWord, int wordNumber) {
  const auto n = static_cast<std::size_t>(std::clamp(wordNumber, 0, static_cast<int>(perWord.size())));
  return perWord.first(n);
}

// Example: entryOr({5,7}, 1) is 7; entryOr({5,7}, 2) and entryOr({5,7}, -1) both give the
// fallback.
int entryOr(std::span<const int> list, int index, int fallback) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return fallback;
  return list[static_cast<std::size_t>(index)];
}

// The word and category pointers are dereferenced, so only components whose pointers a view
// builder has set (1 to 6) may be asked for.
ComponentSide ClauseView::side(int component) const {
  return ComponentSide{positions[component], *words[component], *categories[component], starts[component]};
}

// Example: a list of 5 with start 2 and own count 2 gives entries 2 and 3. A start of 6 clamps to
// 5 and gives an empty span. A negative own count is taken as 0.
std::span<const int> ClauseView::ownPositions(int component) const {
  const std::span<const int> list = positions[component];
  if (!ownCounts) return list;
  const auto size = static_cast<int>(list.size());
  const int begin = std::clamp(starts[component], 0, size);
  const int end = std::clamp(begin + std::max((*ownCounts)[component], 0), begin, size);
  return list.subspan(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

// ownCounts stays empty and starts stay 0, so every check sees the whole lists.
ClauseView wordLoopView(const ComponentSpans& lists) {
  ClauseView view;
  view.positions = lists;
  for (int c = kSubject; c <= kComplement; ++c) {
    view.words[c] = &mainWordSlots(c);
    view.categories[c] = &g_sentence.mainCategorySlots[c];
  }
  return view;
}

// The view points into `slots`, so the slots must stay alive and be gathered before the view is
// used.
ClauseView orderedView(const ComponentSpans& lists, const OrderedWordSlots& slots) {
  ClauseView view;
  view.positions = lists;
  for (int c = kSubject; c <= kComplement; ++c) {
    view.words[c] = &slots.words[c];
    view.categories[c] = &slots.categories[c];
  }
  return view;
}

int firstComponentOf(CollocationKind kind) {
  switch (kind) {
    case CollocationKind::kAttributeObject:
    case CollocationKind::kAttributeSubject: return kAttribute;
    case CollocationKind::kAdverbialPredicate: return kAdverbial;
    case CollocationKind::kPredicateComplement:
    case CollocationKind::kPredicateObject: return kPredicate;
    case CollocationKind::kSubjectPredicate: return kSubject;
  }
  // Reached only for a value outside the enum's named kinds.
  return kNoComponent;
}

int secondComponentOf(CollocationKind kind) {
  switch (kind) {
    case CollocationKind::kAttributeObject:
    case CollocationKind::kPredicateObject: return kObject;
    case CollocationKind::kAttributeSubject: return kSubject;
    case CollocationKind::kAdverbialPredicate:
    case CollocationKind::kSubjectPredicate: return kPredicate;
    case CollocationKind::kPredicateComplement: return kComplement;
  }
  return kNoComponent;
}

bool isModifierKind(CollocationKind kind) {
  return kind != CollocationKind::kSubjectPredicate && kind != CollocationKind::kPredicateObject;
}

// The pointers refer into `table`, which must outlive the returned vector.
std::vector<const CollocationCheckSpec*> checkRows(std::span<const CollocationCheckSpec> table, ClauseGroup group,
                                                   bool modifierKinds) {
  std::vector<const CollocationCheckSpec*> rows;
  for (const CollocationCheckSpec& row : table)
    if (row.group == group && isModifierKind(row.kind) == modifierKinds) rows.push_back(&row);
  return rows;
}

// When several rows match, the first one wins. When none matches, the call throws instead of
// returning a dangling row.
const CollocationCheckSpec& checkRow(std::span<const CollocationCheckSpec> table, ClauseGroup group,
                                     CollocationKind kind) {
  for (const CollocationCheckSpec& row : table)
    if (row.group == group && row.kind == kind) return row;
  throw std::logic_error("a check table lacks the row of a clause group and kind");
}

// With ownCounts set, only the pairs lying wholly within the group's own first and second
// positions are kept. The phrase sequence is passed unfiltered either way. ownPairs is declared in
// this scope because the sources record takes a span into it, and that span must stay valid until
// runModifierCheck returns.
void runModifierRow(const CollocationCheckSpec& row, const ClauseView& view, const ModifierPairs& pairing,
                    int wordNumber, PairForm form) {
  const int first = firstComponentOf(row.kind);
  const int second = secondComponentOf(row.kind);
  // The pair list of the embedded lists holds the pairs of every group in sentence order; a
  // group judges its own, numbered from 0 like its phrases.
  const PairList ownPairs = view.ownCounts ? groupOwnPairs(pairsOf(pairing, row.kind), view.ownPositions(first),
                                                           view.ownPositions(second))
                                           : PairList{};
  const ModifierCheckSources sources{wordNumber,
                                     view.ownCounts ? std::span<const int>(ownPairs) : pairsOf(pairing, row.kind),
                                     sequenceOf(pairing, row.kind),
                                     view.side(first),
                                     view.side(second),
                                     form};
  runModifierCheck(row, sources);
}

// Both sides take the position lists of the marked core record rather than the view's positions.
// Neither side gets a start, so the sides begin at 0. The last argument, true, marks the sources
// as marked ones.
void runMarkedCoreRow(const CollocationCheckSpec& row, const ClauseView& view, const MarkedCoreTriples& core,
                      int firstCount) {
  const bool subjectPredicate = row.kind == CollocationKind::kSubjectPredicate;
  const int first = firstComponentOf(row.kind);
  const int second = secondComponentOf(row.kind);
  const PositionList& firstPositions = subjectPredicate ? core.subjectPositions : core.objectPredicatePositions;
  const PositionList& headPositions = subjectPredicate ? core.predicatePositions : core.objectPositions;
  const CoreCheckSources sources{subjectPredicate ? core.subjectPredicatePairs : core.predicateObjectPairs,
                                 subjectPredicate ? core.subjectPredicateTriples : core.predicateObjectTriples,
                                 ComponentSide{firstPositions, *view.words[first], *view.categories[first]},
                                 ComponentSide{headPositions, *view.words[second], *view.categories[second]},
                                 firstCount,
                                 true};
  runCoreCheck(row, sources);
}

// Unlike the marked form, the sides come from the view's own position lists, and the last argument
// is false.
void runPlainCoreRow(const CollocationCheckSpec& row, const ClauseView& view, const CoreTriples& core,
                     int firstCount) {
  const bool subjectPredicate = row.kind == CollocationKind::kSubjectPredicate;
  const int first = firstComponentOf(row.kind);
  const CoreCheckSources sources{subjectPredicate ? core.subjectPredicatePairs : core.predicateObjectPairs,
                                 subjectPredicate ? core.subjectPredicateTriples : core.predicateObjectTriples,
                                 view.side(first),
                                 view.side(secondComponentOf(row.kind)),
                                 firstCount,
                                 false};
  runCoreCheck(row, sources);
}

// Words and categories are gathered with the same indices and count, so slot k of each describes
// the same word.
void gatherComponent(const SlotIndexList& indices, const SlotTexts& sourceWords, const SlotTexts& sourceCategories,
                     OrderedWordSlots& destination, int component, int count) {
  gatherSlots(indices, sourceWords, destination.words[component], count);
  gatherSlots(indices, sourceCategories, destination.categories[component], count);
}

const SlotIndexList& slotIndexListOf(const GroupSlotLists& lists, ClauseGroup group) {
  switch (group) {
    case kEmbeddedGroup0: return lists.jjc0;
    case kEmbeddedGroup1: return lists.jjc1;
    case kEmbeddedGroup2: return lists.jjc2;
    default: return lists.main;
  }
}

// Each component uses the main clause's index list, and every one of them is gathered over
// mainWordCount words.
void gatherMainClauseSlots(const ComponentSlotOrder& order) {
  OrderedWordSlots& slots = g_collocation.groupSlots[kMainClause];
  for (int c = kSubject; c <= kComplement; ++c)
    gatherComponent(order[c].main, mainWordSlots(c), g_sentence.mainCategorySlots[c], slots, c,
                    g_sentence.mainWordCount);
}

// Example: role kObject sets only entry kObject. A predicate role or an out-of-range role leaves
// every entry false, so every component is taken from the embedded slots.
std::array<bool, 7> roleComponentFromMain(int role) {
  std::array<bool, 7> fromMain{};
  if (role >= kSubject && role <= kComplement && role != kPredicate) fromMain[static_cast<std::size_t>(role)] = true;
  return fromMain;
}

// The source is chosen per component: words and categories both come from the main slots or both
// from the embedded slots.
void gatherGroupSlots(const ComponentSlotOrder& order, ClauseGroup group, const std::array<bool, 7>& fromMain,
                      int count) {
  OrderedWordSlots& slots = g_collocation.groupSlots[group];
  for (int c = kSubject; c <= kComplement; ++c) {
    const bool main = fromMain[static_cast<std::size_t>(c)];
    gatherComponent(slotIndexListOf(order[c], group), main ? mainWordSlots(c) : embeddedWordSlots(c),
                    main ? g_sentence.mainCategorySlots[c] : g_sentence.embeddedCategorySlots[c], slots, c, count);
  }
}

}  // namespace kesu
