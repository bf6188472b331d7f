// The console: one sink for all console text of the system. It receives GBK bytes exactly as
// each text is defined (with or without line end) and writes them to standard output,
// converted to the terminal's character set (UTF-8, or GBK unchanged when KESU_CONSOLE=gbk).
// Passage bytes reach the console too (tokens, the passage copy, refusal messages), so in the
// UTF-8 form every control byte other than newline and tab (the C0 bytes and DEL) is shown as
// a visible escape ("\x1b"): an escape sequence in a token cannot clear or retitle the
// terminal. KESU_CONSOLE=gbk keeps the raw bytes for those who pipe them on. Tests capture
// the raw GBK bytes instead.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace kesu {

struct ConsoleState {
  bool capturing = false;     // true: keep the bytes in `captured`, write nothing
  std::string captured;       // raw GBK bytes written while capturing
  bool passThroughGbk = false;  // write GBK bytes unchanged (KESU_CONSOLE=gbk)
  std::string pendingLead;    // a GBK lead byte whose trail byte has not been written yet
  std::FILE* out = stdout;
};

extern ConsoleState g_console;

// Reads KESU_CONSOLE from the environment.
void consoleConfigureFromEnvironment();

// `text` (UTF-8 or GBK: neither has a control byte inside a character) with every control
// byte other than newline and tab written as "\x" and two lowercase hex digits.
std::string consoleVisible(std::string_view text);

// Writes GBK bytes to the console.
void consoleWrite(std::string_view gbk);
// Writes GBK bytes followed by a line end.
void consoleWriteLine(std::string_view gbk);
// printf-style formatting into GBK bytes, then consoleWrite.
void consolePrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void consoleFlush();

// Captures the console's raw bytes for the lifetime of the object (tests).
class ConsoleCapture {
 public:
  ConsoleCapture();
  ~ConsoleCapture();
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;
  const std::string& bytes() const { return g_console.captured; }
  // Returns what was captured so far and starts afresh.
  std::string take();

 private:
  bool wasCapturing_;
  std::string saved_;
};

}  // namespace kesu
