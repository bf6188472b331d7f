// The hand-over with the front end through three files on drive d:. The front end writes
// the annotated passage and the sentence word counts, then writes 2 into the signal file;
// the system waits for that, reads both texts and writes "0" back into the signal file.
#pragma once

#include <string_view>

namespace kesu {

// The number at the start of a text, read the way the C library's atoi reads it (leading
// blanks, an optional sign, decimal digits; anything else gives 0), but saturated to the
// int range instead of overflowing. The text ends at its first NUL byte.
int parseLeadingInt(std::string_view text);

// Reads the signal file once (open for reading, denying writers while open; up to 100
// bytes). Returns false when the file cannot be opened (missing or locked); otherwise
// stores the number it holds in `value`.
bool readSignalValue(int& value);

// How long the wait sleeps between two looks at the signal file when no change of the drive
// directory has been reported (the directory is watched with inotify; the look-up runs at
// once when something there changes).
inline constexpr int kSignalFallbackPollMs = 5;

// Waits until the signal file reads 2. A missing or locked file is tried again, silently,
// for as long as it takes; the wait sleeps until the drive directory changes or the
// fallback interval passes, so it uses almost no processor time.
void waitForPassage();

// Reads up to 1000 bytes of the annotation file into g_shared.annotatedText and up to 200
// bytes of the parameter file into g_shared.parameterText (each cut at its first NUL byte),
// then writes "0" into the signal file. Every file that cannot be opened prints
// "创建文件失败！" and the run goes on with what it has.
void readPassage();

}  // namespace kesu
