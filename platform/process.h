// Speech and shell-open: outside programs started with an argument vector, never through a
// shell.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kesu {

// Speaks GBK text with the speech engine, espeak-ng (Mandarin voice), and waits until it has
// been spoken, at most a few seconds plus a little per character (PlatformState): an engine
// still running then is ended. With --speech off nothing is spoken. Returns false when the
// speaker could not be started or was ended; either is said once per run on stderr.
//
// The engine runs in a process group of its own, with stdin and stdout on /dev/null and its
// stderr captured, so that it and whatever it starts hold none of the program's own output.
// The first time an engine writes to stderr (espeak-ng does so when it cannot play, for
// example without a sound card, and still exits 0) the run is told once on stderr that
// speech could not be played, with the engine's most telling line; the rest is not shown.
bool speakWithEngine(std::string_view gbkText);
// The line of an engine's stderr that best tells what went wrong (see process.cpp), trimmed,
// with control bytes written as \xNN escapes; empty when every line is blank.
std::string engineTellingLine(std::string_view engineErrors);

// The end of the run, which ends the speech engine's process groups still alive (an engine
// being waited for, or a child it left behind) and removes the speech script when this run
// wrote it and it still lies there. Installed once when the run starts: for a normal end
// (return from main or exit()), and for SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGPIPE, whose
// handler does the same and then lets the signal end the program by its default action (a
// shell sees 130, 143, 129, ...). A signal the program was started with ignored stays ignored
// (nohup). `speechScriptHostName` is the script's host file name, relative to the working
// directory or absolute.
void installRunEndCleanup(const std::string& speechScriptHostName);
// Ends what the run leaves behind as described above, at once (also done at exit).
void endRunLeftovers();
// Said by the writer of the speech script: it is about to be written (true) or has been
// removed (false). Only a script this run has written is removed at the end.
void noteSpeechScriptOnDisk(bool onDisk);

// Runs the one-line speech script the program writes (the text between Speak(" and the
// last "), with doubled quotes taken as one): the text is spoken with speakWithEngine. The script
// is a system path (GBK). Returns false when the file cannot be read or holds no text.
bool runSpeechScript(std::string_view systemPath);
// The text to speak taken out of a script line; false when the line has no Speak("...").
bool speechTextOfScript(std::string_view scriptLine, std::string& gbkText);

// Opens a file or program with the desktop's default application (xdg-open), the host name
// of the system path as one argument; does not wait (the child is reaped later). Returns
// false when xdg-open could not be started, which is said once per run on stderr.
bool shellOpen(std::string_view systemPath);

// Starts a program with an argument vector (argv[0] is looked up in PATH). With `wait`,
// waits for it and returns its exit status (-1 when it could not be started or ended by a
// signal); with a limit (milliseconds, not negative) a program still running after it is
// ended and kSpawnTimedOut returned. Without `wait`, returns 0 once started (-1 on failure)
// and reaps it later.
inline constexpr int kSpawnTimedOut = -2;
int spawnProgram(const std::vector<std::string>& argv, bool wait, std::int64_t limitMs = -1);
// Reaps children that have ended.
void reapChildren();

// Recording sinks for tests: while `recording` is set, every argument vector that speech or
// shell-open would start is stored here instead.
struct ProcessSink {
  bool recording = false;
  std::vector<std::vector<std::string>> speech;
  std::vector<std::vector<std::string>> shell;
  void reset() { *this = ProcessSink{}; }
};
extern ProcessSink g_processSink;

}  // namespace kesu
