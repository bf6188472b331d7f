// Passage preparation: between the hand-over and the first sentence, the two received texts
// become what the sentence loop walks: the word count of every sentence (p001, n036), the
// passage copy str000, the '$' and '_' position of every token, the annotation lengths and
// the masked copy of the passage. The passage is also checked against the token format;
// a passage that does not fit it is refused with one console message.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kesu {

// Reads g_run.parameterChars into g_run.p001 and g_run.n036 and prints the count trace
// ("----------p001-----------", every count followed by "---", "----n036------" and the
// number of sentences, "-----------str000-----------------" and str000).
void parseSentenceCounts();

// Turns every '@' of g_run.str000 into '0', records the position of every '$' and of every
// '_' (stepping over two-byte GBK characters, whose second byte may equal '@' or '_'),
// prints the '_' positions, and fills the copy of the '$' positions and the annotation
// lengths.
void indexTokens();

// Positions of every single-byte `c` in a GBK text, stepping over two-byte characters.
std::vector<int> gbkBytePositions(std::string_view text, char c);

// What is wrong with the prepared passage and its counts, as the console message that
// refuses it (naming the token at fault, quoted so that a broken character shows as "\x81");
// empty when the passage can be analysed. Checked: at least one token; every token made of a
// word, one '_', the annotation "ss", eight ASCII digits and a tag of one or more ASCII
// letters, and its '$'; a counts file that is not missing or empty; every count at least 1,
// and the counts together no more than the tokens of the passage.
std::string findPassageFault();

// The whole preparation, in order: str000 and the parameter copy, the counts, the token
// index, the masked text, then the per-sentence state cleared and textPos at 0. A passage
// that findPassageFault refuses prints its message (on a line of its own) and marks the run
// refused, so the sentence loop analyses nothing. Returns false for a refused passage.
bool preparePassage();

}  // namespace kesu
