#include "common/speech.h"

#include <unistd.h>

#include <cstdio>

#include "common/settings.h"
#include "platform/files.h"
#include "platform/process.h"

namespace kesu {

namespace {

// A text as the C string it stands for: up to its first zero byte.
std::string_view cString(std::string_view text) {
  const std::size_t end = text.find('\0');
  return end == std::string_view::npos ? text : text.substr(0, end);
}

// Writes the script file whole; false when it could not be created or written completely
// (a file that was created but not written completely is removed again). The script is always
// a fresh regular file: a link, FIFO or other file under its name is not written through.
bool writeScript(const std::string& hostName, std::string_view line) {
  const int fd = createFreshFile(hostName, 0666);
  if (fd < 0) return false;
  const bool written = writeToEnd(fd, line.data(), line.size());
  if (::close(fd) == 0 && written) return true;
  std::remove(hostName.c_str());
  return false;
}

}  // namespace

std::string speechScriptLine(std::string_view text) {
  std::string line = "CreateObject(\"SAPI.SpVoice\").Speak(\"";
  for (char c : cString(text)) {
    line += c;
    if (c == '"') line += '"';
  }
  line += "\")";
  return line;
}

void speakText(std::string_view text, bool keepScript) {
  const std::string& script = g_settings.paths.speechScript;
  const std::string hostName = hostPath(script);
  // Noted before it is created, so that a run ended while it is written still removes it.
  noteSpeechScriptOnDisk(true);
  if (!writeScript(hostName, speechScriptLine(text))) {
    noteSpeechScriptOnDisk(false);
    // No script to run: the text is spoken directly.
    speakWithEngine(cString(text));
    return;
  }
  runSpeechScript(script);
  if (!keepScript) {
    std::remove(hostName.c_str());
    noteSpeechScriptOnDisk(false);
  }
}

}  // namespace kesu
