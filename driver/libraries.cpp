#include "driver/libraries.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "common/console.h"
#include "driver/answers.h"
#include "driver/dialogue.h"
#include "driver/sentence_state.h"
#include "driver/solutions.h"

namespace kesu {

LibraryRunState g_libraries;

namespace {

constexpr int kStoreLimit = 1000;        // no store once the run's count has reached this
constexpr int kKnowledgeResetAt = 1001;  // the knowledge file is emptied after this record
constexpr std::string_view kKnowledgeResetText = "hello world";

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

bool readWhole(const std::string& hostName, std::string& bytes) {
  std::ifstream in(hostName, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Appends the bytes with one write and makes them durable.
bool appendDurably(const std::string& hostName, std::string_view bytes) {
  const int fd = ::open(hostName.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

// Replaces the file's content through a temporary file, so that a killed run leaves either the
// old or the new content.
bool replaceDurably(const std::string& hostName, std::string_view bytes) {
  const std::string temporary = hostName + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (ok && std::rename(temporary.c_str(), hostName.c_str()) == 0) return true;
  std::remove(temporary.c_str());
  return false;
}

// The first decimal number of the text ("%d": blanks, a sign, digits), saturated to the int
// range; nothing when the text holds none.
std::optional<int> parseCounter(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i >= text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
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
  std::string counterText;
  if (!readWhole(counterHost, counterText)) {
    reportFileFailure(counterName);
    return false;
  }
  // A counter file without a number counts as the current count.
  counterValue = parseCounter(counterText).value_or(count);
  count = counterValue == INT_MAX ? INT_MAX : counterValue + 1;

  const std::string& libraryName = g_settings.paths.*library.file;
  const std::string libraryHost = hostPath(libraryName);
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
  if (!readWhole(hostPath(name), bytes)) {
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
