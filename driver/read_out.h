// The read-out of a sentence: once its grammar has been judged, the sentence is chosen for
// reading aloud and acting out, for reading aloud only, or for neither; a sentence read aloud
// is cut out of the masked passage, shown as a magenta label at (300, 100) of the scene
// context, spoken through the speech script and, as its rule says, paused on and erased.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "driver/sentence_loop.h"
#include "state/sentence_state.h"

namespace kesu {

// The 把, 被, 让 and 叫 markers as main-clause adverbials, and 叫 with a predicate code, for
// the mood digits 0 to 3, row by row. The last one of mood 1 carries the tag "pba" and is
// compared as written. A sentence whose first adverbial is one of them is rebuilt by the
// sentence solutions instead of being acted out word by word.
extern const std::array<std::string_view, 20> kBaBeiMarkers;
bool isBaBeiMarker(std::string_view token);

// The choice for the current sentence, by the first rule that holds:
//   1  dialogue kind 0 or 1 and a marker in adverbial slot 0          read aloud
//   2  dialogue kind 0 or 1, mood 0-3 and subject slot 0 empty         read aloud
//   3  dialogue kind 0 or 1, mood 4-7 and subject slot 0 empty         read aloud
//   4  grammar errors, another dialogue kind or a mood outside 0-7    neither
//   5  any other sentence                                            read aloud and dispatch
// Reads the sentence record, writes nothing.
ReadOutChoice chooseReadOut();

// The plain text of the current sentence: the masked passage up to the '$' of the sentence's
// last token, without '@' and '$' (and, in a later sentence, from the '$' of the previous
// sentence's last token on, so without the earlier sentences). The deletions step over
// two-byte characters. With `trace`, the text is printed after the copy and after each
// deletion of the first sentence.
std::string cutSpokenSentence(bool trace = false);

// Reads the current sentence aloud as rule `rule` (1, 2, 3 or 5) of the choice says: cut into
// g_run.spokenSentence, label, speech, pause and erase.
void readSentenceAloud(int rule);

// The stage of the pipeline: makes the choice, records it in g_sentence.readOut and reads the
// sentence aloud when the choice says so.
StageOutcome readOutStage();

}  // namespace kesu
