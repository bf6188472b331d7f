// The dialogue handling: what the system does with a dialogue sentence (statement, question,
// imperative, exclamation) after the sentence-type solutions. A sentence stored in the 把/被 or
// the subjectless library gets its mood reaction; every other virtual-dialogue sentence is
// stored in the knowledge file, gets its reaction and, as a question, its answer; a sentence of
// real dialogue gets its console summary with the robot's standard reply.
#pragma once

#include "driver/libraries.h"
#include "driver/sentence_loop.h"

namespace kesu {

// The three ways the robot carries a command out.
enum class CommandVariant { kBaBei, kSubjectless, kVirtual };

// The exclamation face: a triangle up or down at (400, 700) by the predicate-object action
// code of the main clause or of clause 1 (103, 203), otherwise the robot drawn standing with
// the wide face.
void drawExclamationFace();

// The reaction to the mood of a sentence just stored in the 把/被 or subjectless library: the
// small tree for a statement, the face for an exclamation, and for a command the question mark
// and the robot carrying it out.
void reactToDialogueMood(LibraryKind kind);

// The robot ("我_ss00100400rr") performs the command: the command's words in the forms of a
// virtual statement, replayed through the word maps in one replay loop of its own.
void replayCommand(CommandVariant variant);

// The handling of a virtual-dialogue sentence no solution took, by mood; any other sentence
// goes on to classifyRealDialogue. Ends the run when a library file fails.
StageOutcome runVirtualDialogue();

// The console summary of a real-dialogue sentence, or the trailer of a sentence that nothing
// classified; nothing once the sentence's scenes have played 5 steps.
void classifyRealDialogue();

// The stage of the pipeline behind the solutions: runVirtualDialogue when no solution applied.
StageOutcome dialogueStage();

}  // namespace kesu
