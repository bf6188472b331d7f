// The sentence-type solutions: after the read-out and the dispatch rounds, a sentence that the
// plain dispatch cannot act out (a 把/被/让/叫 sentence, a one-word sentence, a sentence without
// subject, a sentence of modifiers only) has some of its words re-annotated so that they take
// the roles of a plain subject-predicate-object sentence, and the words are replayed through
// the word maps, so that their scenes act the rebuilt sentence out.
//
// The stage first sums the subject-script cursors into plus0 (only after a dispatch), then
// cuts the sentence text out of the passage and tries the six solutions in order. Each
// solution prints its heading and takes its exit whether one of its cases applied or not: the
// end of the sentence, the 把/被 library, the subjectless library; when none applies the
// sentence goes on to the dialogue handling.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/sentence_loop.h"

namespace kesu {

// Where the solutions stage sends a sentence.
enum class SolutionExit {
  kEndSentence,         // a non-dialogue solution ran: the sentence ends
  kBaBeiLibrary,        // the dialogue 把/被 solution ran: the 把/被 library
  kSubjectlessLibrary,  // the dialogue subjectless solution ran: the subjectless library
  kDialogueHandling,    // no solution applied: the dialogue handling
};

// Every replay loop starts with this many rounds for the whole run of its pipeline copy.
inline constexpr int kReplayRounds = 20;

// The replay loops, each with a countdown of its own: one per case of the six solutions
// (named as the cases are) and one per command replay of the dialogue handling.
enum class ReplayLoop {
  // 把/被 sentences outside dialogue.
  kB1, kB2, kB3, kB4, kB5, kB6,
  // One-word sentences, by the filled slot.
  kOneWordSubject, kOneWordPredicate, kOneWordAdverbial, kOneWordAttribute, kOneWordObject, kOneWordComplement,
  // Sentences without subject outside dialogue, and independent phrases.
  kS1, kS2, kS3, kS4, kS5, kS6,
  kP1, kP2, kP3,
  // 把/被 sentences in dialogue.
  kD1a, kD1b, kD1c, kD2, kD3, kD4, kD5a, kD5b, kD6, kD7,
  // Sentences without subject in dialogue.
  kT1, kT2, kT3, kT4, kT5, kT6,
  // The command replays (dialogue.h: CommandVariant).
  kCommandBaBei, kCommandSubjectless, kCommandVirtual,
};
inline constexpr int kReplayLoopCount = static_cast<int>(ReplayLoop::kCommandVirtual) + 1;

// The replayCountdown of one replay loop in each copy of the pipeline.
struct ReplayCountdowns {
  int firstSentence = kReplayRounds;   // the copy of sentence 0
  int laterSentences = kReplayRounds;  // the copy of the later sentences
};

// What the solutions keep for the run.
struct SolutionRunState {
  // g_sentenceText: the passage (annotations included) from its start up to, not including,
  // the '$' of the current sentence's last token. Rewritten for every sentence.
  std::string sentenceText;
  // sentenceLengths[i036]: the length of sentenceText for sentence i036.
  std::vector<int> sentenceLengths;
  // The countdowns of every replay loop, indexed by ReplayLoop: they start at 20 and are
  // never restored.
  std::array<ReplayCountdowns, kReplayLoopCount> countdowns{};
  // g_subjectPersonIndex0-3 and g_objectPersonIndex0-3: the named-person index of the main
  // subjects and objects, recorded by the dialogue 把/被 cases and the questions.
  std::array<int, 4> subjectPersonIndex{}, objectPersonIndex{};
  // The exit the solutions stage took for the current sentence.
  SolutionExit exit = SolutionExit::kEndSentence;

  // The countdown of `loop` in the copy of the pipeline that handles the current sentence
  // (first: sentence 0).
  int& countdown(ReplayLoop loop, bool firstSentence);
  // Back to the state at start-up.
  void reset();
};

extern SolutionRunState g_solutions;

// The 把, 被, 让 and 叫 markers as adverbials and 叫 with a predicate code, for the dialogue
// moods 4 to 7, row by row (the dialogue counterpart of kBaBeiMarkers).
extern const std::array<std::string_view, 20> kDialogueBaBeiMarkers;
bool isDialogueBaBeiMarker(std::string_view token);

// The part-of-speech tag of a slot annotation ("_ss00300000n" gives "n"): its first 10
// characters and every '0' dropped, so a non-zero eighth code digit stays in front of the tag
// ("_ss00200001vf" gives "1vf"). An empty annotation gives the empty text.
std::string annotationTag(std::string_view annotation);

// The sprite "精灵" as main-clause subject in mood 0-7 ("精灵_ss00100<mood>00n"); empty for
// another mood.
std::string spriteOfMood(int mood);
// The placeholder predicate of mood 0-3 ("谓语00_ss00200<mood>00v"); empty for another mood.
std::string placeholderPredicateOfMood(int mood);

// Looks up the first k_s subject words and the first k_o object words of the main clause
// (counts 1-4; another count records nothing) in the named-person map and records the index
// each lookup leaves. The full form first looks up object word 0 and subject word 0.
void recordPersonIndices(bool fullForm);

// One replay loop: one pass per byte of the sentence text (measured before every pass); a
// pass sends its pass dispatches and then, while the countdown is above 0, one round and the
// countdown - 1. Without passes the rounds run once, whatever the text's length.
void runReplayLoop(int& countdown, const std::function<void()>& pass, const std::function<void()>& round,
                   bool withPasses = true);

// The six solutions, in cascade order.
enum class SolutionKind {
  kBaBei,
  kOneWord,
  kSubjectless,
  kIndependentPhrase,
  kDialogueBaBei,
  kDialogueSubjectless,
};

// Tries the cases of one solution after its heading: the cases that apply run their replay.
void runSolutionCases(SolutionKind kind);

// Steps of the stage: the plus0 sum (printed), the sentence text (printed), the cascade.
// Returns the exit and records it in g_solutions.exit.
SolutionExit rebuildSentence();

// The stage of the pipeline: rebuildSentence; the sentence ends when a non-dialogue solution
// ran, otherwise the pipeline goes on to the libraries or the dialogue handling.
StageOutcome solutionsStage();

}  // namespace kesu
