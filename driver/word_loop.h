// The word loop: every token of a sentence is cut out of the passage, its code digits read,
// it is filed into the slots of the components it names and into the component lists, and
// it is handed to the word map of its tag, in that order, one token after the other.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "state/sentence_state.h"

namespace kesu {

// The slot members of one component in the per-sentence record, so that code that walks
// the components handles each the same way.
struct ComponentSlotMembers {
  int component;  // component code 1-6
  int SentenceAnalysis::*slotCount;
  SlotTexts SentenceAnalysis::*token;         // whole token texts
  SlotTexts SentenceAnalysis::*word;          // bare words of main-clause or clause components
  SlotTexts SentenceAnalysis::*embeddedWord;  // bare words of embedded-clause components
  std::array<std::string, 2> SentenceAnalysis::*annotation;
  int annotationSlots;  // annotation slots kept: 1 for the subject, 2 for the others
};

// The components in the order a token is filed: subject, object, attribute, adverbial,
// complement, predicate.
extern const std::array<ComponentSlotMembers, 6> componentFilingOrder;
// The slot members of a component code 1-6.
const ComponentSlotMembers& slotMembersOf(int component);
// The whole token text in slot `slot` (0-7) of a component; empty while the slot is empty.
const std::string& slotToken(int component, int slot);
// Whether slot `slot` of a component holds a token.
bool slotFilled(int component, int slot);
// The kept annotation of slot `slot` of a component (slot 0 of the subject, slots 0 and 1 of
// the others); empty for a slot whose annotation is not kept.
std::string_view slotAnnotation(int component, int slot);

// Cuts token `t` out of g_run.str000 into the current-token texts of g_sentence, reads its
// eight code digits and carries the sentence's clause kind, dialogue kind and mood.
void cutToken(int t);

// Files the current token into the next slot of every component it names in its digits d3,
// d4 or d2: its token text, annotation, bare word and the word's category.
void fileWordInSlot();

// Numbers the current token if it is a word of a one-clause sentence or of a clause of a
// complex sentence, and records it in the component lists and per-word arrays.
void buildComponentLists();

// Hands the current token to the word map of its tag (nothing for a tag outside the
// table); after a token tagged "mq" the sentence's numeral is 2.
void dispatchTokenByTag();

// Runs the four stages over every token of the current sentence, from g_run.tokenIndex up
// to g_run.lastAnnotationIndex.
void runWordLoop();

}  // namespace kesu
