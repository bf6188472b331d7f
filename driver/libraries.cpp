#include "driver/libraries.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>

#include "common/console.h"
#include "driver/answers.h"
#include "driver/dialogue.h"
#include "driver/solutions.h"
#include "platform/files.h"
#include "state/sentence_state.h"

namespace kesu {

LibraryRunState g_libraries;

namespace {

constexpr int kStoreLimit = 1000;        // no store once the run's count has reached this
constexpr int kKnowledgeResetAt = 1001;  // the knowledge file is emptied after this record
constexpr std::string_view kKnowledgeResetText = "hello world";
constexpr int kRecordLines = 55;         // line ends of one record

const SentenceLibrary kLibraries[] = {
    {LibraryKind::kBaBei, &PathTable::baBeiLibrary, &PathTable::baBeiCounter},
    {LibraryKind::kSubjectless, &PathTable::subjectlessLibrary, &PathTable::subjectlessCounter},
    {LibraryKind::kKnowledge, &PathTable::knowledgeFile, &PathTable::knowledgeCounter},
};

std::size_t indexOf(LibraryKind kind) { return static_cast<std::size_t>(kind); }

// The console line that names a library file that failed.
void reportFileFailure(const std::string& systemName) {
  consoleWrite("\n无法打开或写入文件“");
  consoleWrite(systemName);
  consoleWriteLine("”，运行结束。");
}

// Appends the bytes with one write and makes them durable. When the write or the flush fails
// (a full disk, a file-size limit), the file is cut back to its size before, so that no torn
// record stays behind.
bool appendDurably(const std::string& hostName, std::string_view bytes) {
  const int fd = openRegularFile(hostName, O_WRONLY | O_APPEND | O_CREAT);
  if (fd < 0) return false;
  struct stat before {};
  bool ok = ::fstat(fd, &before) == 0;
  if (ok && !(writeToEnd(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0)) {
    if (::ftruncate(fd, before.st_size) == 0) ::fsync(fd);
    ok = false;
  }
  return ::close(fd) == 0 && ok;
}

// Where a library that ends in a torn record (left by a machine crash during an append, an
// older build or a hand edit) is cut back to: the first line end of the torn record. Its whole
// records and the text before that line end stay, which is what stands on the torn record's
// opening line (the knowledge file's reset text "hello world" before its first record). A text
// of whole records needs no cut: its size is returned.
std::size_t endOfWholeRecords(std::string_view text) {
  const auto lines = std::count(text.begin(), text.end(), '\n');
  if (lines % kRecordLines == 0) return text.size();
  std::size_t at = text.find('\n');
  for (auto wholeLines = lines - lines % kRecordLines; wholeLines > 0; --wholeLines) at = text.find('\n', at + 1);
  return at;
}

// Cuts a torn record off the library's end, durably, and says on stderr which file lost how
// many bytes. `text` is the library's content and becomes what is kept. False when the file
// cannot be cut.
bool cutTornRecord(const std::string& hostName, std::string& text) {
  const std::size_t keep = endOfWholeRecords(text);
  if (keep == text.size()) return true;
  const int fd = openRegularFile(hostName, O_WRONLY);
  if (fd < 0) return false;
  const bool cut = ::ftruncate(fd, static_cast<off_t>(keep)) == 0 && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !cut) return false;
  const std::size_t cutBytes = text.size() - keep;
  std::fprintf(stderr, "kesu: %s ended in a torn record; its last %zu byte%s cut off\n", hostName.c_str(), cutBytes,
               cutBytes == 1 ? " was" : "s were");
  text.resize(keep);
  return true;
}

// Replaces the file's content through a temporary file, so that a killed run leaves either the
// old or the new content. The temporary file is made afresh, never written through a link.
bool replaceDurably(const std::string& hostName, std::string_view bytes) {
  const std::string temporary = hostName + ".tmp";
  const int fd = createFreshFile(temporary);
  if (fd < 0) return false;
  bool ok = writeToEnd(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (ok && std::rename(temporary.c_str(), hostName.c_str()) == 0) return true;
  std::remove(temporary.c_str());
  return false;
}

// The whole records of a library's text: its line ends by the lines of a record.
int wholeRecords(std::string_view text) {
  const auto lines = std::count(text.begin(), text.end(), '\n');
  return static_cast<int>(std::min<std::ptrdiff_t>(lines / kRecordLines, INT_MAX - 1));
}

// A stored text: a CR or LF would add lines to the record, so it is written as a blank.
void appendField(std::string& out, std::string_view text) {
  out += '\n';
  for (char c : text) out += (c == '\n' || c == '\r') ? ' ' : c;
}

// The first run of characters that are not white space.
std::string firstWord(std::string_view line) {
  auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  std::size_t begin = 0;
  while (begin < line.size() && blank(line[begin])) ++begin;
  std::size_t end = begin;
  while (end < line.size() && !blank(line[end])) ++end;
  return std::string(line.substr(begin, end - begin));
}

}  // namespace

const SentenceLibrary& libraryOf(LibraryKind kind) { return kLibraries[indexOf(kind)]; }

std::string formatLibraryRecord(int recordNumber) {
  const SentenceAnalysis& s = g_sentence;
  std::string out;
  for (const SlotTexts* slots : {&s.predicateToken, &s.subjectToken, &s.objectToken, &s.attributeToken,
                                 &s.adverbialToken, &s.complementToken})
    for (const std::string& token : *slots) appendField(out, token);
  appendField(out, g_solutions.sentenceText);
  appendField(out, "");  // the note
  for (int number : {0, 0, 0, recordNumber}) out += "\n" + std::to_string(number);
  out += '\n';
  return out;
}

bool storeLibraryRecord(LibraryKind kind) {
  const SentenceLibrary& library = libraryOf(kind);
  LibraryRunState& state = g_libraries;
  int& count = state.count[indexOf(kind)];
  int& counterValue = state.counterValue[indexOf(kind)];
  if (count >= kStoreLimit) return true;

  const std::string& counterName = g_settings.paths.*library.counter;
  const std::string counterHost = hostPath(counterName);
  std::string counterText;  // must be there and readable before anything is stored
  if (!readRegularFile(counterHost, counterText)) {
    reportFileFailure(counterName);
    return false;
  }
  const std::string& libraryName = g_settings.paths.*library.file;
  const std::string libraryHost = hostPath(libraryName);
  std::string libraryText;
  if (!readRegularFile(libraryHost, libraryText) && errno != ENOENT) {
    reportFileFailure(libraryName);
    return false;
  }
  // A torn record at the end would put this record and every later one off the grid of 55
  // lines that the question answering reads by.
  if (!cutTornRecord(libraryHost, libraryText)) {
    reportFileFailure(libraryName);
    return false;
  }
  // The record number follows the library's whole records. The counter file says the same
  // unless a run ended between the append of a record and the rewrite of its counter (or the
  // counter was changed by hand): the library's count wins then, so that no record number is
  // used twice, and the counter catches up with this store.
  counterValue = wholeRecords(libraryText);
  count = counterValue + 1;

  if (!appendDurably(libraryHost, formatLibraryRecord(count))) {
    reportFileFailure(libraryName);
    return false;
  }
  counterValue = count;
  if (kind == LibraryKind::kKnowledge && count >= kKnowledgeResetAt) {
    if (!replaceDurably(libraryHost, kKnowledgeResetText)) {
      reportFileFailure(libraryName);
      return false;
    }
    counterValue = 0;
  }
  if (!replaceDurably(counterHost, std::to_string(counterValue))) {
    reportFileFailure(counterName);
    return false;
  }
  consolePrintf("%d", count);
  return true;
}

std::optional<LibraryLineTable> loadLibraryLines(LibraryKind kind, bool firstSentence) {
  const std::string& name = g_settings.paths.*libraryOf(kind).file;
  std::string bytes;
  if (!readRegularFile(hostPath(name), bytes)) {
    reportFileFailure(name);
    return std::nullopt;
  }
  LibraryLineTable table;
  table.rn = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
  consolePrintf("r_n=%d\n", table.rn);
  table.first = firstSentence ? 0 : 1;
  table.entries.reserve(static_cast<std::size_t>(table.rn) + 1);
  if (!firstSentence) table.entries.emplace_back();  // entry 0 is not filled
  std::size_t at = 0;
  for (int line = 0; line < table.rn; ++line) {
    const std::size_t end = bytes.find('\n', at);
    table.entries.push_back(firstWord(std::string_view(bytes).substr(at, end - at)));
    at = end + 1;
  }
  if (firstSentence) {
    // One read more: the text behind the last line end, or, at the end of the file, the word
    // of the line before once more.
    if (at < bytes.size())
      table.entries.push_back(firstWord(std::string_view(bytes).substr(at)));
    else
      table.entries.push_back(table.entries.empty() ? std::string() : table.entries.back());
  }
  return table;
}

StageOutcome endRunForLibraryFailure() {
  g_run.exitStatus = 1;
  return StageOutcome::kEndRun;
}

StageOutcome libraryStage() {
  const SolutionExit exit = g_solutions.exit;
  if (exit != SolutionExit::kBaBeiLibrary && exit != SolutionExit::kSubjectlessLibrary) return StageOutcome::kNext;
  if (g_sentence.carriedMood < kStatement) return StageOutcome::kEndSentence;
  const LibraryKind kind = exit == SolutionExit::kBaBeiLibrary ? LibraryKind::kBaBei : LibraryKind::kSubjectless;
  if (!storeLibraryRecord(kind)) return endRunForLibraryFailure();
  reactToDialogueMood(kind);
  if (g_sentence.carriedMood == kQuestion && !answerQuestion(kind)) return endRunForLibraryFailure();
  return StageOutcome::kEndSentence;
}

}  // namespace kesu
