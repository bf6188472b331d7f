/*
 * Sends the word of each filled component slot to the word map its tag names. dispatchMember reads
 * the class letter and tag recorded for the slot and turns them into the sent tag through
 * slotDispatchTag: first the table lookup, then the row's one-letter catch-all. It calls
 * dispatchWordByTag with a copy of the slot text and may echo afterwards. dispatchSlotWords runs
 * the eight predicate members once, then the other 32 once per round while
 * g_sentence.dispatchRounds counts down from 20. The stage does this only when the read-out choice
 * dispatches.
 */
#include "driver/slot_dispatch.h"

#include <algorithm>
#include <string>

#include "common/console.h"
#include "driver/tag_table.h"
#include "driver/word_loop.h"
#include "lexicon/category_maps.h"
#include "lexicon/tag_maps.h"
#include "state/sentence_state.h"

namespace kesu {

namespace {

// Every dispatch runs this many rounds.
constexpr int kDispatchRounds = 20;

// The classes whose words a slot sends; the others (b z d p c u o h k w) never reach a map
// from a slot.
constexpr std::string_view kSentClasses = "rntsfvamqeyx";

// Within a pass the members run in this order. Adverbial, complement and subject slots 1-7 catch
// words of rows a and x, and object slot 7 catches rows r and n. Every other member sends only
// tags that the table holds. Only the predicate members echo.
constexpr SlotDispatchMember kMembers[] = {
    {kPredicate, 0, "", SlotEcho::kSlotTextAfterV},
    {kPredicate, 1, "", SlotEcho::kSlotTextAfterRr},
    {kPredicate, 2, "", SlotEcho::kNone},
    {kPredicate, 3, "", SlotEcho::kPredicate0AfterOtherR},
    {kPredicate, 4, "", SlotEcho::kTokenScratchAfterNumber},
    {kPredicate, 5, "", SlotEcho::kTokenScratchAfterNumber},
    {kPredicate, 6, "", SlotEcho::kTokenScratchAfterNumber},
    {kPredicate, 7, "", SlotEcho::kTokenScratchAfterNumber},
    {kAdverbial, 0, "", SlotEcho::kNone},    {kAdverbial, 1, "ax", SlotEcho::kNone},
    {kAdverbial, 2, "ax", SlotEcho::kNone},  {kAdverbial, 3, "ax", SlotEcho::kNone},
    {kAdverbial, 4, "ax", SlotEcho::kNone},  {kAdverbial, 5, "ax", SlotEcho::kNone},
    {kAdverbial, 6, "ax", SlotEcho::kNone},  {kAdverbial, 7, "ax", SlotEcho::kNone},
    {kComplement, 0, "", SlotEcho::kNone},   {kComplement, 1, "ax", SlotEcho::kNone},
    {kComplement, 2, "ax", SlotEcho::kNone}, {kComplement, 3, "ax", SlotEcho::kNone},
    {kComplement, 4, "ax", SlotEcho::kNone}, {kComplement, 5, "ax", SlotEcho::kNone},
    {kComplement, 6, "ax", SlotEcho::kNone}, {kComplement, 7, "ax", SlotEcho::kNone},
    {kSubject, 0, "", SlotEcho::kNone},      {kSubject, 1, "ax", SlotEcho::kNone},
    {kSubject, 2, "ax", SlotEcho::kNone},    {kSubject, 3, "ax", SlotEcho::kNone},
    {kSubject, 4, "ax", SlotEcho::kNone},    {kSubject, 5, "ax", SlotEcho::kNone},
    {kSubject, 6, "ax", SlotEcho::kNone},    {kSubject, 7, "ax", SlotEcho::kNone},
    {kObject, 0, "", SlotEcho::kNone},       {kObject, 1, "", SlotEcho::kNone},
    {kObject, 2, "", SlotEcho::kNone},       {kObject, 3, "", SlotEcho::kNone},
    {kObject, 4, "", SlotEcho::kNone},       {kObject, 5, "", SlotEcho::kNone},
    {kObject, 6, "", SlotEcho::kNone},       {kObject, 7, "rn", SlotEcho::kNone},
};
// Keeps the table at the 40 members the header describes.
static_assert(std::size(kMembers) == 40);

// The echo's text, or nothing when the member writes none after a call with `sentTag`.
const std::string* echoText(const SlotDispatchMember& member, std::string_view sentTag, const std::string& slotText) {
  const SentenceAnalysis& s = g_sentence;
  const bool first = g_run.firstSentence;
  switch (member.echo) {
    case SlotEcho::kNone: return nullptr;
    case SlotEcho::kSlotTextAfterV: return sentTag == "v" ? &slotText : nullptr;
    case SlotEcho::kSlotTextAfterRr: return sentTag == "rr" ? &slotText : nullptr;
    case SlotEcho::kPredicate0AfterOtherR:
      // sentTag is never empty here, because dispatchMember returns on an empty tag before it asks
      // for an echo.
      return first && sentTag.front() == 'r' && sentTag != "rr" ? &s.predicateToken[0] : nullptr;
    case SlotEcho::kTokenScratchAfterNumber:
      return first && (sentTag == "mq" || sentTag == "m") ? &s.tokenScratch : nullptr;
  }
  return nullptr;
}

void dispatchMember(const SlotDispatchMember& member) {
  const SentenceAnalysis& s = g_sentence;
  const ComponentSlotMembers& slots = slotMembersOf(member.component);
  // A slot counts as filled when the count is above its index. A count of 3 fills slots 0-2, so
  // the members of slots 3-7 return here.
  if (s.*slots.slotCount < member.slot + 1) return;
  const auto k = static_cast<std::size_t>(member.slot);
  const SlotTag& recorded = s.slotTagLists[static_cast<std::size_t>(member.component)][k];
  const std::string_view tag = slotDispatchTag(recorded.tagClass, recorded.tag, member.catchAllRows);
  if (tag.empty()) return;
  // The handler may change the sentence record; the lookup keeps its own copy of the text.
  const std::string slotText = (s.*slots.token)[k];
  dispatchWordByTag(tag, slotText);
  if (const std::string* echo = echoText(member, tag, (s.*slots.token)[k])) consoleWrite(*echo);
}

}  // namespace

std::span<const SlotDispatchMember> slotDispatchMembers() { return kMembers; }

std::string_view slotDispatchTag(std::string_view tagClass, std::string_view tag, std::string_view catchAllRows) {
  // Only a one-letter class among the sent rows goes on. A class such as "b", "d" or any
  // two-letter class gives the empty tag.
  if (tagClass.size() != 1 || kSentClasses.find(tagClass[0]) == std::string_view::npos) return {};
  const std::string_view found = findDispatchTag(tagClass, tag);
  // A "URL" match counts as no match and falls through to the catch-all.
  if (!found.empty() && found != "URL") return found;
  if (catchAllRows.find(tagClass[0]) == std::string_view::npos) return {};
  // The row's own one-letter tag, as the table holds it.
  const auto row = std::find(posTagTable.begin(), posTagTable.end(), tagClass);
  return row != posTagTable.end() ? *row : std::string_view{};
}

void dispatchSlotWord(int component, int slot) {
  for (const SlotDispatchMember& member : kMembers)
    if (member.component == component && member.slot == slot) dispatchMember(member);
}

void dispatchSlotWords() {
  for (const SlotDispatchMember& member : kMembers)
    if (member.component == kPredicate) dispatchMember(member);
  int& rounds = g_sentence.dispatchRounds;
  rounds = kDispatchRounds;
  // The counter reads 20 during the first round and 1 during the last, because it is decremented
  // after each round; it is 0 when the function returns.
  while (rounds > 0) {
    for (const SlotDispatchMember& member : kMembers)
      if (member.component != kPredicate) dispatchMember(member);
    --rounds;
  }
}

StageOutcome slotDispatchStage() {
  if (g_sentence.readOut.dispatches()) dispatchSlotWords();
  return StageOutcome::kNext;
}

}  // namespace kesu
