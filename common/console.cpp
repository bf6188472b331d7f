/*
 * Sends console text into a capture buffer, unchanged to the output stream, or converted from GBK
 * to UTF-8 with control bytes escaped. consoleWrite is the one path every writer takes:
 * consoleWriteLine and consolePrintf hand their bytes to it. A GBK lead byte left at the end of
 * one write waits in g_console.pendingLead for the next. ConsoleCapture sets aside the bytes
 * already captured and restores them and the capture flag when it is destroyed, so captures nest.
 */
#include "common/console.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "common/gbk.h"

namespace kesu {

ConsoleState g_console;

void consoleConfigureFromEnvironment() {
  const char* v = std::getenv("KESU_CONSOLE");
  // Only the exact values gbk and GBK switch to pass-through; any other value, or no variable,
  // keeps the UTF-8 conversion.
  g_console.passThroughGbk = v != nullptr && (std::strcmp(v, "gbk") == 0 || std::strcmp(v, "GBK") == 0);
}

std::string consoleVisible(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    // Example: DEL (0x7F) becomes the four characters \x7f, while newline and tab pass unchanged.
    if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += ch;
    }
  }
  return out;
}

void consoleWrite(std::string_view gbk) {
  if (g_console.capturing) {
    g_console.captured.append(gbk);
    return;
  }
  if (g_console.passThroughGbk) {
    if (!gbk.empty()) std::fwrite(gbk.data(), 1, gbk.size(), g_console.out);
    std::fflush(g_console.out);
    return;
  }
  // A text may end in the middle of a two-byte character when a caller writes a counted
  // slice; keep the lead byte until the next write brings its trail byte.
  std::string text = g_console.pendingLead;
  g_console.pendingLead.clear();
  text.append(gbk);
  std::size_t whole = 0;
  while (whole < text.size()) {
    if (isGbkLead(static_cast<unsigned char>(text[whole]))) {
      // A lead byte as the very last byte stops the scan and stays behind as pendingLead.
      if (whole + 1 >= text.size()) break;
      whole += 2;
    } else {
      ++whole;
    }
  }
  g_console.pendingLead = text.substr(whole);
  const std::string utf8 = consoleVisible(gbkToUtf8(std::string_view(text).substr(0, whole)));
  std::fwrite(utf8.data(), 1, utf8.size(), g_console.out);
  std::fflush(g_console.out);
}

void consoleWriteLine(std::string_view gbk) {
  consoleWrite(gbk);
  consoleWrite("\n");
}

void consolePrintf(const char* format, ...) {
  char small[512];
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  // The first pass formats into 512 bytes; n is the full length needed, so for n of 512 or more
  // the text is formatted again from the copied va_list, since args is spent.
  int n = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  if (n < 0) {
    va_end(copy);
    return;
  }
  if (static_cast<std::size_t>(n) < sizeof small) {
    va_end(copy);
    consoleWrite(std::string_view(small, static_cast<std::size_t>(n)));
    return;
  }
  std::string big(static_cast<std::size_t>(n) + 1, '\0');
  std::vsnprintf(big.data(), big.size(), format, copy);
  va_end(copy);
  big.resize(static_cast<std::size_t>(n));
  consoleWrite(big);
}

void consoleFlush() {
  if (!g_console.capturing) std::fflush(g_console.out);
}

ConsoleCapture::ConsoleCapture() : wasCapturing_(g_console.capturing) {
  saved_.swap(g_console.captured);
  g_console.capturing = true;
}

// Brings back the bytes captured before this object and the earlier capture flag; whatever this
// object captured and did not take is dropped.
ConsoleCapture::~ConsoleCapture() {
  g_console.captured.swap(saved_);
  g_console.capturing = wasCapturing_;
}

std::string ConsoleCapture::take() {
  std::string out;
  out.swap(g_console.captured);
  return out;
}

}  // namespace kesu
