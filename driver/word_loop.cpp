/*
 * Carries each token of the current sentence through four stages in a fixed order. cutToken copies
 * the token's texts and eight code digits into the current-token fields of g_sentence, and the
 * other three stages read only those fields, so cutToken must run first. fileWordInSlot files the
 * token into component slots, buildComponentLists numbers it and records its component, and
 * dispatchTokenByTag hands it to its tag's word map. Progress is kept in g_run.tokenIndex, so a
 * later runWordLoop call resumes at the first token not yet handled.
 */
#include "driver/word_loop.h"

#include "driver/tag_table.h"
#include "lexicon/category_maps.h"
#include "lexicon/tag_maps.h"
#include "state/lexicon_state.h"

namespace kesu {

namespace {

using Sentence = SentenceAnalysis;

// Byte range [from, to) of `text`, empty where the range is empty or outside the text.
std::string slice(const std::string& text, long from, long to) {
  // Clamping both ends keeps substr from throwing when an offset computed from the positions lies
  // before or beyond the text.
  if (from < 0) from = 0;
  if (to > static_cast<long>(text.size())) to = static_cast<long>(text.size());
  if (from >= to) return {};
  return text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

int digitAt(const std::string& codeText, std::size_t k) {
  if (k >= codeText.size()) return 0;
  char c = codeText[k];
  // Any character other than 0-9, and any index past the code text, reads as 0, the same as a
  // digit that names nothing.
  return (c >= '0' && c <= '9') ? c - '0' : 0;
}

}  // namespace

const std::array<ComponentSlotMembers, 6> componentFilingOrder = {{
    {kSubject, &Sentence::subjectSlotCount, &Sentence::subjectToken, &Sentence::subjectWord,
     &Sentence::embeddedSubjectWord, &Sentence::subjectAnnotation, 1},
    {kObject, &Sentence::objectSlotCount, &Sentence::objectToken, &Sentence::objectWord, &Sentence::embeddedObjectWord,
     &Sentence::objectAnnotation, 2},
    {kAttribute, &Sentence::attributeSlotCount, &Sentence::attributeToken, &Sentence::attributeWord,
     &Sentence::embeddedAttributeWord, &Sentence::attributeAnnotation, 2},
    {kAdverbial, &Sentence::adverbialSlotCount, &Sentence::adverbialToken, &Sentence::adverbialWord,
     &Sentence::embeddedAdverbialWord, &Sentence::adverbialAnnotation, 2},
    {kComplement, &Sentence::complementSlotCount, &Sentence::complementToken, &Sentence::complementWord,
     &Sentence::embeddedComplementWord, &Sentence::complementAnnotation, 2},
    {kPredicate, &Sentence::predicateSlotCount, &Sentence::predicateToken, &Sentence::predicateWord,
     &Sentence::embeddedPredicateWord, &Sentence::predicateAnnotation, 2},
}};

const ComponentSlotMembers& slotMembersOf(int component) {
  for (const ComponentSlotMembers& m : componentFilingOrder)
    if (m.component == component) return m;
  // An unknown code falls back to the subject members, so slotToken of code 0 reads the subject's
  // slots.
  return componentFilingOrder[0];
}

const std::string& slotToken(int component, int slot) {
  return (g_sentence.*slotMembersOf(component).token)[static_cast<std::size_t>(slot)];
}

bool slotFilled(int component, int slot) { return !slotToken(component, slot).empty(); }

std::string_view slotAnnotation(int component, int slot) {
  const ComponentSlotMembers& members = slotMembersOf(component);
  // Example: slotAnnotation(kSubject, 1) is empty because the subject keeps one annotation slot,
  // while slotAnnotation(kObject, 1) returns the object's second.
  if (slot < 0 || slot >= members.annotationSlots) return {};
  return (g_sentence.*members.annotation)[static_cast<std::size_t>(slot)];
}

void cutToken(int t) {
  const RunState& run = g_run;
  SentenceAnalysis& s = g_sentence;
  const std::string& text = run.str000;
  long end = run.dollarPositions[static_cast<std::size_t>(t)];
  long underscore = run.p0f0[static_cast<std::size_t>(t)];
  // Token t runs from one past the previous token's end position up to its own end; the first
  // token starts at byte 0.
  long start = t == 0 ? 0 : run.dollarPositions[static_cast<std::size_t>(t) - 1] + 1;

  s.tokenScratch = slice(text, 0, end);
  // The eight code characters sit from p0f0[t]+3 up to p0f0[t]+11, and the tag follows them.
  // Example: with p0f0[t] = 10 and an end of 23, the code is bytes 13-20 and the tag bytes 21-22;
  // the leading "s" moves the code to tokenCodeText[1..8], the indices read below.
  s.tokenTag = slice(text, underscore + 11, end);
  s.tokenAnnotation = slice(text, underscore, end);
  s.tokenCodeText = "s" + slice(text, underscore + 3, underscore + 11);
  s.tokenWord = slice(text, start, underscore);
  s.clauseKindDigit = digitAt(s.tokenCodeText, 1);
  s.clauseComponentDigit = digitAt(s.tokenCodeText, 2);
  s.mainComponentDigit = digitAt(s.tokenCodeText, 3);
  s.embeddedComponentDigit = digitAt(s.tokenCodeText, 4);
  s.dialogueDigit = digitAt(s.tokenCodeText, 5);
  s.moodDigit = digitAt(s.tokenCodeText, 6);
  s.clauseNumberDigit = digitAt(s.tokenCodeText, 7);
  s.occurrenceDigit = digitAt(s.tokenCodeText, 8);
  // tokenText is the whole token, meaning the bare word, code and tag together, and it is what the
  // token slots store.
  s.tokenScratch = slice(text, start, end);
  s.tokenText = s.tokenScratch;
  s.tokenTagClass = s.tokenTag.substr(0, 1);

  // Only nonzero digits overwrite the carried values, so a token with a zero digit keeps what an
  // earlier token of the sentence set.
  if (s.dialogueDigit != 0) s.carriedDialogueKind = s.dialogueDigit;
  if (s.moodDigit != 0) s.carriedMood = s.moodDigit;
  if (s.clauseKindDigit != 0) s.carriedClauseKind = s.clauseKindDigit;
}

void fileWordInSlot() {
  SentenceAnalysis& s = g_sentence;
  for (const ComponentSlotMembers& m : componentFilingOrder) {
    const int c = m.component;
    // One token can be filed under several components in a single pass. With main digit 1 and
    // embedded digit 3, it takes the next subject slot as a main word and the next object slot as
    // an embedded word.
    const bool mainOrClause = s.mainComponentDigit == c || s.clauseComponentDigit == c;
    if (!mainOrClause && s.embeddedComponentDigit != c) continue;
    // In the first sentence the predicate word sets the sentence's dialogue kind and mood
    // once more, zero digits included.
    if (c == kPredicate && g_run.firstSentence) {
      s.carriedDialogueKind = s.dialogueDigit;
      s.carriedMood = s.moodDigit;
    }
    // The count rises even when all slots are taken, so it tells how many words named the
    // component, not how many were kept.
    int k = ++(s.*m.slotCount) - 1;
    if (k < kTagListCapacity) s.slotTagLists[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] = {s.tokenTag, s.tokenTagClass};
    if (k >= kSlotsPerComponent) continue;  // counted, tag recorded, not filed
    const auto slot = static_cast<std::size_t>(k);
    (s.*m.token)[slot] = s.tokenText;
    if (k < m.annotationSlots) (s.*m.annotation)[slot] = s.tokenAnnotation;
    WordCategoryLookup lookup = wordCategoryLookupFor(c, s.tokenTagClass);
    std::string category = lookup != nullptr ? lookup(s.tokenWord) : g_categoryNullText;
    if (mainOrClause) {
      (s.*m.word)[slot] = s.tokenWord;
      s.mainCategorySlots[static_cast<std::size_t>(c)][slot] = std::move(category);
    } else {
      (s.*m.embeddedWord)[slot] = s.tokenWord;
      s.embeddedCategorySlots[static_cast<std::size_t>(c)][slot] = std::move(category);
    }
    // The first subject word is looked up once more in the subject-noun map; a word whose
    // entry prints its category therefore prints it twice.
    if (c == kSubject && k == 0) categoryOfSubjectNoun(s.tokenWord);
  }
}

void buildComponentLists() {
  SentenceAnalysis& s = g_sentence;
  const int d1 = s.clauseKindDigit, d2 = s.clauseComponentDigit, d3 = s.mainComponentDigit;
  const int d4 = s.embeddedComponentDigit, d7 = s.clauseNumberDigit;
  const int w = s.wordNumber;
  const bool inArrays = w >= 0 && w < kWordArrayCapacity;  // words beyond the arrays are only counted
  auto isComponent = [](int d) { return d >= 1 && d <= 6; };
  auto setWord = [&](std::array<int, kWordArrayCapacity>& array, int value) {
    if (inArrays) array[static_cast<std::size_t>(w)] = value;
  };

  // Example: a one-clause token with d2 = 0, d3 = 1 and d4 = 0 stores 1 at mainComponentOfWord[w]
  // and appends w to the subject list. With d3 = 2 and d4 = 3 it goes to the embedded object list
  // instead. The branches require d4 to be zero and nonzero respectively, so a word lands in at
  // most one of them.
  if (d1 == kSingleClause && d2 == 0) {
    if (d4 == 0 && isComponent(d3)) {
      setWord(s.mainComponentOfWord, d3);
      s.mainComponentLists[static_cast<std::size_t>(d3)].append(w);
      ++s.mainWordCount;
    }
    if (d4 != 0 && d3 > 0 && isComponent(d4)) {
      setWord(s.embeddedComponentOfWord, d4);
      s.embeddedComponentLists[static_cast<std::size_t>(d4)].append(w);
      ++s.embeddedWordCount;
    }
    ++s.wordNumber;
  } else if (d1 == kComplexClause && d3 == 0) {
    if (d4 == 0) {
      if (isComponent(d2)) {
        setWord(s.clauseComponentOfWord, d2);
        s.mainComponentLists[static_cast<std::size_t>(d2)].append(w);
        ++s.clauseWordCount;
      } else {
        setWord(s.clauseComponentOfWord, 0);
      }
    }
    if (d4 != 0 && d2 > 0 && isComponent(d4)) {
      setWord(s.clauseEmbeddedComponentOfWord, d4);
      s.embeddedComponentLists[static_cast<std::size_t>(d4)].append(w);
      ++s.clauseEmbeddedWordCount;
    }
    ++s.wordNumber;
    if (d7 >= 1 && d7 <= 6) ++s.clauseWordCountOf[static_cast<std::size_t>(d7)];
  }
}

void dispatchTokenByTag() {
  const SentenceAnalysis& s = g_sentence;
  std::string_view tag = findDispatchTag(s.tokenTagClass, s.tokenTag);
  if (tag.empty()) return;
  // The handler may change the current token's texts; keep what is dispatched.
  const std::string token = s.tokenText;
  dispatchWordByTag(tag, token);
  // This is set after the handler returns, so the value 2 holds whatever the mq handler left.
  if (tag == "mq") g_lexicon.numeralValue = 2;
}

void runWordLoop() {
  RunState& run = g_run;
  // The loop also stops when g_run.textPos lies beyond the current token's p0f0 position, which
  // leaves that token for a later call.
  while (run.tokenIndex < run.tokenCount() && run.tokenIndex <= run.lastAnnotationIndex &&
         run.textPos <= run.p0f0[static_cast<std::size_t>(run.tokenIndex)]) {
    cutToken(run.tokenIndex);
    fileWordInSlot();
    buildComponentLists();
    dispatchTokenByTag();
    ++run.tokenIndex;
  }
}

}  // namespace kesu
