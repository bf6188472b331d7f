// The dispatch of the sentence's slot words to the word maps of their tags, which drives the
// scenes: the predicate words once, then the adverbial, complement, subject and object words
// in 20 rounds, each round one phase of every scene its words lead to. Attribute words are
// never sent.
#pragma once

#include <span>
#include <string_view>

#include "driver/sentence_loop.h"

namespace kesu {

// What a member writes to the console after its lookup.
enum class SlotEcho {
  kNone,
  kSlotTextAfterV,           // tag "v": the slot text
  kSlotTextAfterRr,          // tag "rr": the slot text
  kPredicate0AfterOtherR,    // first sentence only, a tag of row "r" but "rr": predicate slot 0's text
  kTokenScratchAfterNumber,  // first sentence only, tag "mq" or "m": the word loop's token scratch
};

// One member of the dispatch: a component slot, the rows whose one-letter tag takes a word
// whose full tag is none of the row's, and the echo.
struct SlotDispatchMember {
  int component;  // component code (lexicon/category_maps.h)
  int slot;       // 0-7
  std::string_view catchAllRows;  // class letters with a catch-all ("ax", "rn" or none)
  SlotEcho echo;
};

// The 40 members in the order they are dispatched: predicate slots 0-7 (the predicate pass),
// then adverbial, complement, subject and object slots 0-7 (one round).
std::span<const SlotDispatchMember> slotDispatchMembers();

// The tag a slot word with class letter `tagClass` and full tag `tag` is sent with: the equal
// tag of its class's row (rows r n t s f v a m q e y x; "URL" is never sent), else the row's
// one-letter tag when the row has a catch-all. Empty when the word is not sent.
std::string_view slotDispatchTag(std::string_view tagClass, std::string_view tag, std::string_view catchAllRows);

// Sends the word of one component slot to the map of its tag (nothing when the slot is not
// filled, has no member or its tag is not sent) and writes the member's echo after the call.
void dispatchSlotWord(int component, int slot);

// The predicate pass, then g_sentence.dispatchRounds := 20 and one round per count down to 0.
void dispatchSlotWords();

// The stage of the pipeline: dispatches the sentence when its read-out choice says so.
StageOutcome slotDispatchStage();

}  // namespace kesu
