// Speaking a text through the speech script: the one-line script "voice.vbs" in the working
// directory is written, run by the platform's speech service (which speaks the text it holds
// and is waited for) and, unless the caller keeps it, removed again. The sentence read-out
// and the song scenes speak this way.
#pragma once

#include <string>
#include <string_view>

namespace kesu {

// The script line for a text: CreateObject("SAPI.SpVoice").Speak("…") with the text (GBK, up
// to its first zero byte) in place of …, every '"' of the text doubled so that it stays one
// string. No line end.
std::string speechScriptLine(std::string_view text);

// Writes the script for `text` (created or truncated), runs it and waits for it, then removes
// it unless `keepScript` is set (a kept script stays until the next one overwrites it). When
// the script cannot be written the text is spoken by the speech engine directly and nothing
// is left behind; the outcome of speaking is not examined.
void speakText(std::string_view text, bool keepScript);

}  // namespace kesu
