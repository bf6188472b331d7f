/*
 * Defines the two global records the whole pipeline shares, `g_sentence` and `g_run`, and their
 * reset operations. `SentenceAnalysis` rebuilds itself from a default-constructed record.
 * `RunState` cannot be copy-assigned, so it clears its members one by one.
 */
#include "state/sentence_state.h"

#include <utility>

namespace kesu {

SentenceAnalysis g_sentence;
RunState g_run;

bool ComponentList::append(int wordNumber) {
  // A count outside 0 to 51 refuses the word and leaves the list unchanged; at count 52 the 53rd
  // word number is dropped and false comes back.
  if (count < 0 || count >= kComponentListCapacity) return false;
  entries[static_cast<std::size_t>(count++)] = wordNumber;
  return true;
}

void ComponentList::clear() {
  entries.fill(0);
  count = 0;
}

// Assigning a value-initialised record returns every member to its default member initialiser, so
// a new member needs no change here.
void SentenceAnalysis::reset() { *this = SentenceAnalysis{}; }

// Only the members moved into `fresh` below survive; `tokenTagClass` and every other member take
// their defaults. The moved-from members of `*this` are overwritten by the final move-assignment.
void SentenceAnalysis::clearForNextSentence() {
  SentenceAnalysis fresh;
  fresh.subjectAnnotation = std::move(subjectAnnotation);
  fresh.predicateAnnotation = std::move(predicateAnnotation);
  fresh.objectAnnotation = std::move(objectAnnotation);
  fresh.attributeAnnotation = std::move(attributeAnnotation);
  fresh.adverbialAnnotation = std::move(adverbialAnnotation);
  fresh.complementAnnotation = std::move(complementAnnotation);
  fresh.slotTagLists = std::move(slotTagLists);
  fresh.tokenScratch = std::move(tokenScratch);
  fresh.tokenText = std::move(tokenText);
  fresh.tokenWord = std::move(tokenWord);
  fresh.tokenAnnotation = std::move(tokenAnnotation);
  fresh.tokenTag = std::move(tokenTag);
  fresh.tokenCodeText = std::move(tokenCodeText);
  *this = std::move(fresh);
}

// A member added to `RunState` keeps its value across this reset unless it is cleared here,
// because the deleted copy assignment rules out rebuilding from a fresh record.
void RunState::reset() {
  // The three files are closed before their paths are cleared.
  signalFile.close();
  annotationFile.close();
  parameterFile.close();
  signalPath.clear();
  annotationPath.clear();
  parameterPath.clear();
  str000.clear();
  maskedText.clear();
  parameterChars.clear();
  dollarPositions.clear();
  p0f0.clear();
  dollarPositionsCopy.clear();
  annotationLengths.clear();
  p001.clear();
  n036 = 0;
  i036 = 0;
  textPos = 0;
  tokenIndex = 0;
  lastTokenIndex = 0;
  lastAnnotationIndex = 0;
  spokenSentence.clear();
  firstSentence = true;
  passageRefused = false;
  runEnded = false;
  exitStatus = 0;
}

}  // namespace kesu
