// The hand-over with the front end through three files on drive d:. The front end writes
// the annotated passage and the sentence word counts, then writes 2 into the signal file;
// the system waits for that, reads both texts and writes "0" back into the signal file.
#pragma once

#include <cstdint>
#include <string>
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

// The wait watches the drive directory with inotify and looks at the signal file whenever
// something there changes, so a write is noticed at once. It also looks every
// kSignalSafetyLookMs, in case a change goes unreported (every kSignalShownLookMs while the
// presentation window is shown, whose input is handled at each look). Where inotify cannot
// be used at all, it stats the file every kSignalFallbackPollMs and reads it only when the
// stat shows a change (and every kSignalFallbackFullLookMs): well under 1 % of a processor,
// and a write noticed within a few milliseconds.
inline constexpr int kSignalSafetyLookMs = 1000;
inline constexpr int kSignalShownLookMs = 250;
inline constexpr int kSignalFallbackPollMs = 10;
inline constexpr int kSignalFallbackFullLookMs = 250;

// The scheduling attributes of a thread as the kernel's sched_getattr and sched_setattr take
// them (struct sched_attr, first version). While it sleeps, the wait asks for a time slice of
// kWaitSliceNs, so that it runs as soon as it wakes even when every processor is busy, and
// puts the thread's attributes back when it ends.
struct ThreadScheduling {
  std::uint32_t size = sizeof(ThreadScheduling);
  std::uint32_t policy = 0;
  std::uint64_t flags = 0;
  std::int32_t nice = 0;
  std::uint32_t priority = 0;
  std::uint64_t runtimeNs = 0;  // for the normal policy: the time slice asked for (0: the default)
  std::uint64_t deadlineNs = 0;
  std::uint64_t periodNs = 0;
  std::uint32_t utilMin = 0;
  std::uint32_t utilMax = 0;
};
inline constexpr std::uint64_t kWaitSliceNs = 1'000'000;

// The inotify instance of the wait, kept from one wait to the next (closing one waits for a
// kernel grace period, some 20 ms, which would delay the end of every wait).
struct HandOverWatchState {
  int inotifyFd = -1;
  bool unusable = false;  // inotify could not be had: the wait looks every few milliseconds
  int watch = -1;         // the watch on the drive directory or its nearest existing ancestor
  bool onTarget = false;  // the watch is on the drive directory itself
  std::string target;     // the drive directory
  // Closes the instance (at the end of the run; a later wait opens a new one).
  void close();
};
extern HandOverWatchState g_handOverWatch;

// Waits until the signal file reads 2. It begins with one line on stderr that names the
// drive directory and the signal file, and says when the directory does not exist yet. A
// missing or locked file is tried again, silently, for as long as it takes; between two
// looks the wait sleeps, so it uses almost no processor time.
void waitForPassage();
// The same wait, with the drive directory watched (true) or only looked at every
// kSignalFallbackPollMs (false).
void waitForSignal(bool watchDirectory);

// Reads up to 1000 bytes of the annotation file into g_shared.annotatedText and up to 200
// bytes of the parameter file into g_shared.parameterText (each cut at its first NUL byte),
// then writes "0" into the signal file. Every file that cannot be opened prints
// "创建文件失败！" followed by the file's name (and "不是普通文件" when a directory, FIFO or
// device stands in its place, which is refused without blocking) on a line of its own, and
// the run goes on with what it has.
void readPassage();

// The acknowledgement: writes "0" into the signal file. While the front end holds its lock on
// the file the write is tried again every kAcknowledgeRetryStepMs for up to `retryMs`; then,
// or at once on any other failure, the open-failure message naming the file is printed and
// false returned (the front end then sees no "0").
inline constexpr int kAcknowledgeRetryMs = 2000;
inline constexpr int kAcknowledgeRetryStepMs = 10;
bool writeAcknowledgement(int retryMs);

}  // namespace kesu
