// Question answering over the sentence libraries: every word of a question is turned into the
// form it has in a stored statement, the library is read back line by line, and a line equal
// to a word's form marks the word as known. When every word but the question word is known,
// the word a stored sentence has in the question word's place is the answer: it is sent to its
// word map (its scene then draws a standing figure), or a question mark, a cross or a label is
// drawn. A few question shapes are answered from values the scenes left, without the lines.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "driver/libraries.h"
#include "platform/gdi.h"

namespace kesu {

// What the answering keeps for the run; nothing clears it between questions.
struct AnswerState {
  // [component code 1-6][slot 0-3]: 1 once a line has equalled the statement form of the slot
  // (g_predicateMatch0 …); cleared only by the special slots of the blocks.
  std::array<std::array<int, 4>, 7> match{};
  // The line numbers of the last lines that equalled predicate, subject and object slot 0,
  // where a block records them.
  int predicateMatchLine = 0, subjectMatchLine = 0, objectMatchLine = 0;
  // [component code][slot]: the last line taken for the slot (g_predicateAnswerLine0 is
  // answerLine[kPredicate][0], and so on).
  std::array<std::array<std::string, 4>, 7> answerLine;
  // The answer of a 几 question about a buying problem is kept where the apple scene reads it:
  // g_questionScenes.quantityAnswer (scenes/questions/questions_state.h).

  bool complete(int component) const;
  void reset() { *this = AnswerState{}; }
};

extern AnswerState g_answers;

// Draws a mark (glyphs.h) in XOR on the scene context g_sceneDc: the answers and the dialogue
// reactions draw with width factor 0.5, the faces with 2.0.
using SceneMarkDrawer = void (*)(WindowHandle, DcHandle, const Pen&, int, float, int, int);
void drawSceneMark(SceneMarkDrawer draw, float widthScale, int x, int y);

// The statement form of a slot token: digits d5 d6 become 0 4 (virtual dialogue, statement),
// or 0 0 for the knowledge file; an empty token gives the empty form.
std::string statementForm(std::string_view token, LibraryKind kind);

// Answers the current question from the library. Returns false when the library file cannot
// be read (the run is to end).
bool answerQuestion(LibraryKind kind);

}  // namespace kesu
