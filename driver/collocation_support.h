// Helpers shared by the check stages: the sentence's word slots by component, position lists
// as the pairing builders take them, and the sources of one check instance drawn from a
// clause's lists and ordered slots.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "driver/collocation_check.h"
#include "state/collocation_state.h"
#include "state/sentence_state.h"
#include "structure/clause_order.h"
#include "structure/position_lists.h"

namespace kesu {

// The word loop's main (or complex-clause) and embedded word slots of a component (1-6).
const SlotTexts& mainWordSlots(int component);
const SlotTexts& embeddedWordSlots(int component);

// Position lists of one clause, indexed by ComponentCode (entry 0 unused).
using ComponentSpans = std::array<std::span<const int>, 7>;

// The counted entries of the sentence record's six component lists.
ComponentSpans spansOf(const std::array<ComponentList, kComponentIndexSize>& lists);
// Views of six position lists indexed by ComponentCode.
ComponentSpans spansOf(const std::array<PositionList, 7>& lists);
// The lists as the pairing builders take them.
ComponentListView listViewOf(const ComponentSpans& lists);

// The first `wordNumber` entries of a per-word array (bounded by the array).
std::span<const int> firstWords(std::span<const int> perWord, int wordNumber);

// An entry of a list, or `fallback` outside its entries.
int entryOr(std::span<const int> list, int index, int fallback = 0);

// Texts of one clause or group: its position lists, its eight words and categories per
// component and, for the later embedded groups, the index of its word 0 in the shared lists.
struct ClauseView {
  ComponentSpans positions{};
  std::array<const TextSlots*, 7> words{};
  std::array<const TextSlots*, 7> categories{};
  std::array<int, 7> starts{};
  // An embedded group of a sentence with two or three groups: entries starts[c] to
  // starts[c] + ownCounts[c] - 1 of each shared list are the group's own words, and a check
  // takes only the pairs that lie wholly among them, numbered from 0.
  std::optional<std::array<int, 7>> ownCounts;

  ComponentSide side(int component) const;
  // The group's own entries of a component's list (the whole list without ownCounts).
  std::span<const int> ownPositions(int component) const;
};

// The main clause of a sentence without embedded words: the word loop's slots.
ClauseView wordLoopView(const ComponentSpans& lists);
// A clause or group with its regathered slots.
ClauseView orderedView(const ComponentSpans& lists, const OrderedWordSlots& slots);

// The component codes of a kind's two sides.
int firstComponentOf(CollocationKind kind);
int secondComponentOf(CollocationKind kind);

// Whether a kind is one of the four modifier kinds (phrases, slot codes) rather than a core
// kind (subject-predicate, predicate-object).
bool isModifierKind(CollocationKind kind);
// The rows of a stage's check table that judge `group` in its modifier kinds (or its core
// kinds), in table order. Stages choose their rows by these fields, never by index ranges, so
// a row inserted into a table cannot shift them.
std::vector<const CollocationCheckSpec*> checkRows(std::span<const CollocationCheckSpec> table, ClauseGroup group,
                                                   bool modifierKinds);
// The row of `group` and `kind` (every table holds exactly one).
const CollocationCheckSpec& checkRow(std::span<const CollocationCheckSpec> table, ClauseGroup group,
                                     CollocationKind kind);

// Runs one modifier-kind row on a clause's lists, slots and pairing.
void runModifierRow(const CollocationCheckSpec& row, const ClauseView& view, const ModifierPairs& pairing,
                    int wordNumber, PairForm form);
// Runs one core-kind row on a clause's marked core pairing (bounded triple extraction).
void runMarkedCoreRow(const CollocationCheckSpec& row, const ClauseView& view, const MarkedCoreTriples& core,
                      int firstCount);
// Runs one core-kind row on plain position lists (main clause without embedded words, clauses
// of a complex sentence): plain triple extraction with `firstCount` first words.
void runPlainCoreRow(const CollocationCheckSpec& row, const ClauseView& view, const CoreTriples& core,
                     int firstCount);

// Fills a group's ordered slots of one component from `sources` by the slot index list.
void gatherComponent(const SlotIndexList& indices, const SlotTexts& sourceWords, const SlotTexts& sourceCategories,
                     OrderedWordSlots& destination, int component, int count);

// The slot index lists of every component (indexed by ComponentCode) for the main clause and
// the embedded groups, as the clause-order marking leaves them.
using ComponentSlotOrder = std::array<GroupSlotLists, 7>;
// The index list of `group` (jjc0, jjc1, jjc2 or, for any other group, the main clause).
const SlotIndexList& slotIndexListOf(const GroupSlotLists& lists, ClauseGroup group);
// Regathers the main clause's ordered slots from the main word slots, over the main clause's
// words.
void gatherMainClauseSlots(const ComponentSlotOrder& order);
// Regathers an embedded group's ordered slots over `count` words. The group's words of a
// component with `fromMain` set stand in the main word slots (the component the group fills
// as a whole); the others come from the embedded word slots.
void gatherGroupSlots(const ComponentSlotOrder& order, ClauseGroup group, const std::array<bool, 7>& fromMain,
                      int count);
// The `fromMain` of a group of two or three: the component of the group's role (the group
// fills it in the main clause), unless the role is the predicate.
std::array<bool, 7> roleComponentFromMain(int role);

// ---- Embedded groups ----

// Whether a group list runs into a second clause: among its first ten entries, the last of
// its second to fourth subjects stands after its first predicate (0 when there is none).
bool groupRunsIntoSecondClause(const std::vector<int>& groupList);

// How many of the eight slots hold exactly `text` (two empty texts are equal).
int countMatches(const SlotTexts& slots, const std::string& text);

// Match counts of one role test of an embedded group: how many main slots of the tested
// component hold the group's predicate (p), subject (s), adverbial (d), attribute (a) and
// object (o) word.
struct RoleMatches {
  int p = 0, s = 0, d = 0, a = 0, o = 0;
};

// One role test of jjc0: the tested component and the line a passing test prints.
struct Group0RoleTest {
  int role;
  const char* line;
};
// Whether jjc0 takes `role`, by the group's component counts.
using Group0RolePasses = bool (*)(int role, const std::array<int, 7>& counts);
// Runs the role tests of jjc0 in order on the group's counts: a passing test prints its line
// and sets embeddedGroup0Role, so the last passing test decides; then prints `closing`.
void findGroup0Role(std::span<const Group0RoleTest> tests, Group0RolePasses passes, const char* closing);

// The word numbers below `limit` whose embedded mark is 0, and the first of each run of them.
std::vector<int> mainRunStartsOf(const std::vector<int>& embeddedMarks, int limit, int mainWordCount);

// A group's per-word marks: the embedded component of word i where entry i - start of the
// group's list holds it, 0 elsewhere (an entry outside the list never matches).
std::vector<int> placeGroup(const std::vector<int>& embeddedMarks, const std::vector<int>& groupList, int start);

// Per-word subject marks of a group: `own` for its subjects, `other` for its other words.
std::vector<int> subjectMarksOf(const std::vector<int>& groupMarks, int own, int other);

// Per-word marks of the words that carry `component`: `mark` there, 0 elsewhere.
std::vector<int> marksOfComponent(const std::vector<int>& marks, int component, int mark);

}  // namespace kesu
