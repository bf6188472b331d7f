// The run's sentence records: the per-sentence analysis `g_sentence` (word slots, code
// digits, component lists, error totals, answer values) and the per-run record `g_run`
// (the prepared passage, the sentence counts and the loop position).
//
// Every stage of the pipeline reads and writes these two records. The per-sentence reset
// (`resetSentence`, sentence_loop.h) brings `g_sentence` back to its start values, except
// for the members listed as surviving a sentence below. A member added to
// `SentenceAnalysis` is therefore cleared at every sentence end unless it is added to the
// survivors in `SentenceAnalysis::clearForNextSentence`.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/file_object.h"

namespace kesu {

// Arrays indexed by a component code (ComponentCode, lexicon/category_maps.h: 1 subject,
// 2 predicate, 3 object, 4 attribute, 5 adverbial, 6 complement) have this size; entry 0 is
// unused.
inline constexpr int kComponentIndexSize = 7;

// Digit 1 of a word code.
enum ClauseKind : int { kSingleClause = 0, kComplexClause = 1, kStandalone = 2 };
// Digit 5 of a word code.
enum DialogueKind : int { kVirtualDialogue = 0, kRealDialogue = 1 };
// Digit 6 of a word code; 0-3 is a sentence outside dialogue.
enum SentenceMood : int { kStatement = 4, kQuestion = 5, kImperative = 6, kExclamation = 7 };

inline constexpr int kSlotsPerComponent = 8;     // filed word slots per component
inline constexpr int kTagListCapacity = 20;      // recorded tags per component
inline constexpr int kComponentListCapacity = 52;  // word numbers per component list
inline constexpr int kWordArrayCapacity = 100;   // numbered words per sentence

// Eight slot texts of one component (slot k = the k-th word that named the component).
using SlotTexts = std::array<std::string, kSlotsPerComponent>;

// One entry of a component's tag list: the token's full tag and its class letter.
struct SlotTag {
  std::string tag;
  std::string tagClass;
};

// What the read-out choice decided for a sentence.
enum class ReadOutOutcome {
  kNeither,               // neither read aloud nor dispatched
  kReadAloud,             // read aloud only
  kReadAloudAndDispatch,  // read aloud, then its words dispatched to their scenes
};

struct ReadOutChoice {
  int rule = 0;  // the rule of the choice that decided (1-5); 0 before the choice has run
  ReadOutOutcome outcome = ReadOutOutcome::kNeither;
  bool readsAloud() const { return outcome != ReadOutOutcome::kNeither; }
  bool dispatches() const { return outcome == ReadOutOutcome::kReadAloudAndDispatch; }
};

// Ascending word numbers of one component, measured by `count`.
struct ComponentList {
  std::array<int, kComponentListCapacity> entries{};
  int count = 0;
  // Appends a word number; a full list drops it and says so.
  bool append(int wordNumber);
  void clear();
};

struct SentenceAnalysis {
  // ---- The current token (rewritten for every token of the word loop) ----
  std::string tokenScratch;     // the work text the token was cut from; ends as tokenText
  std::string tokenText;        // word and annotation, without '$' ("苹果_ss00300000n")
  std::string tokenWord;        // the word
  std::string tokenAnnotation;  // "_ss", the eight code digits and the tag
  std::string tokenTag;         // the tag
  std::string tokenTagClass;    // the tag's first character
  std::string tokenCodeText;    // "s" followed by the eight code digits
  // The eight code digits of the current token (a byte that is not a digit reads as 0).
  int clauseKindDigit = 0;          // d1
  int clauseComponentDigit = 0;     // d2
  int mainComponentDigit = 0;       // d3
  int embeddedComponentDigit = 0;   // d4
  int dialogueDigit = 0;            // d5
  int moodDigit = 0;                // d6
  int clauseNumberDigit = 0;        // d7
  int occurrenceDigit = 0;          // d8
  // The sentence's clause kind, dialogue kind and mood, carried from word to word.
  int carriedClauseKind = 0;
  int carriedDialogueKind = 0;
  int carriedMood = 0;

  // ---- Component slots ----
  int subjectSlotCount = 0;
  int predicateSlotCount = 0;
  int objectSlotCount = 0;
  int attributeSlotCount = 0;
  int adverbialSlotCount = 0;
  int complementSlotCount = 0;
  // Whole token texts (word and annotation, no '$'): subjectToken[k] is g_subjectToken<k>.
  SlotTexts subjectToken, predicateToken, objectToken, attributeToken, adverbialToken, complementToken;
  // Bare words of main-clause or complex-clause components: predicateWord[0] is g_predicateWord0.
  SlotTexts subjectWord, predicateWord, objectWord, attributeWord, adverbialWord, complementWord;
  // Bare words of embedded-clause components: embeddedSubjectWord[k].
  SlotTexts embeddedSubjectWord, embeddedPredicateWord, embeddedObjectWord, embeddedAttributeWord,
      embeddedAdverbialWord, embeddedComplementWord;
  // Annotations of the first slots: subjectAnnotation[0] (the subject keeps slot 0 only),
  // predicateAnnotation[0] and [1], and so on. They survive the sentence end.
  std::array<std::string, 2> subjectAnnotation, predicateAnnotation, objectAnnotation, attributeAnnotation,
      adverbialAnnotation, complementAnnotation;
  // [component code][slot]: the category text (or "NULL") of the word in that slot.
  std::array<SlotTexts, kComponentIndexSize> mainCategorySlots;
  std::array<SlotTexts, kComponentIndexSize> embeddedCategorySlots;
  // [component code][k]: the tag of the k-th token that named the component (the first 20).
  // Survives the sentence end.
  std::array<std::array<SlotTag, kTagListCapacity>, kComponentIndexSize> slotTagLists;

  // ---- Component lists and per-word arrays ----
  int wordNumber = 0;  // words of the sentence numbered so far
  // [component code]: word numbers of main-clause (or complex-clause) and embedded words.
  std::array<ComponentList, kComponentIndexSize> mainComponentLists;
  std::array<ComponentList, kComponentIndexSize> embeddedComponentLists;
  // Per word number: the component digit that filed the word (0 = not filed that way).
  std::array<int, kWordArrayCapacity> mainComponentOfWord{};
  std::array<int, kWordArrayCapacity> embeddedComponentOfWord{};
  std::array<int, kWordArrayCapacity> clauseComponentOfWord{};
  std::array<int, kWordArrayCapacity> clauseEmbeddedComponentOfWord{};
  int mainWordCount = 0;
  int embeddedWordCount = 0;
  int clauseWordCount = 0;
  int clauseEmbeddedWordCount = 0;
  // [clause number 1-6]: complex-sentence words of that clause (g_clause1WordCount …); [0] unused.
  std::array<int, 7> clauseWordCountOf{};

  // ---- Collocation errors ----
  // [clause group][counter column]: improper verdicts (rows: main, jjc0-jjc2, clauses 1-6;
  // columns: subject-predicate, predicate-object, adverbial-predicate,
  // predicate-complement, attribute-object, attribute-subject).
  std::array<std::array<int, 6>, 10> collocationErrorCounts{};
  int wdj = 0;                       // main clause
  int wjj0 = 0;                      // embedded group jjc0
  int embeddedGroup1ErrorTotal = 0;  // jjc1
  int embeddedGroup2ErrorTotal = 0;  // jjc2
  std::array<int, 6> wfj{};          // clauses 1-6: wfj[0] is wfj0 … wfj[5] is wfj5
  int grammarErrorTotal = 0;

  // ---- Read-out, scene progress and answers ----
  ReadOutChoice readOut;   // the read-out choice of the sentence (the solutions read it)
  int dispatchRounds = 0;  // g_dispatchRounds: countdown of the component dispatch rounds
  int plus0 = 0;           // subject steps played by the sentence's scenes
  int answerVerdict = 0;   // g_answerVerdict
  int logicVerdict = 0;    // g_logicVerdict
  std::string answerText;  // g_answerText: the reason text a scene leaves for the answers

  // Back to the state at start-up: every counter 0, every text empty.
  void reset();
  // The per-sentence part of the reset: as reset(), but the annotation slots, the tag
  // lists and the current token's texts (all but its class letter) survive.
  void clearForNextSentence();
};

// The run: the prepared passage, the sentence counts and the loop position. One passage
// per run.
struct RunState {
  // The hand-over files: one file object and one path per file, kept for the run.
  SharedFile signalFile, annotationFile, parameterFile;
  std::string signalPath, annotationPath, parameterPath;

  std::string str000;          // the passage, every '@' turned into '0'
  std::string maskedText;      // the passage with every annotation overwritten by '@'
  std::string parameterChars;  // working copy of the parameter text
  std::vector<int> dollarPositions;      // position of every '$' in str000: the end of token t
  std::vector<int> p0f0;                 // position of every '_' in str000: token t's annotation start
  std::vector<int> dollarPositionsCopy;  // copy of the '$' positions for the read-out stage
  std::vector<int> annotationLengths;    // '$' position - '_' position of token t
  std::vector<int> p001;                 // number of tokens of sentence i
  int n036 = 0;                // number of sentences
  int i036 = 0;                // number of the current sentence, 0 for the first
  int textPos = 0;             // position in str000; the solutions stage moves it behind a sentence
  int tokenIndex = 0;          // index of the next token to cut (runs on across sentences)
  int lastTokenIndex = 0;      // index of the current sentence's last token (into dollarPositions)
  int lastAnnotationIndex = 0;  // the same index, into p0f0
  std::string spokenSentence;  // g_spokenSentence: the plain text of the last sentence read aloud
  bool firstSentence = true;   // the pipeline runs the copy of the first sentence
  bool passageRefused = false;  // the passage was refused; the loop analyses nothing
  bool runEnded = false;        // a stage ended the run at once (a library file failed)
  int exitStatus = 0;           // the program's exit status when runEnded

  RunState() = default;
  RunState(const RunState&) = delete;
  RunState& operator=(const RunState&) = delete;
  // Back to the state at start-up (files closed, texts and arrays empty, counters 0).
  void reset();
  // Number of tokens of the passage.
  int tokenCount() const { return static_cast<int>(dollarPositions.size()); }
};

extern SentenceAnalysis g_sentence;
extern RunState g_run;

}  // namespace kesu
