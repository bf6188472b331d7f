/*
 * Files a fixture's annotated tokens into the global sentence records the way the word loop does,
 * runs the collocation checks and the complex-sentence stage while capturing the console, and
 * compares the counters, action-code cells and console bytes with the fixture. loadCheckFixture
 * parses the UTF-8 fixture into GBK tokens and console text. runCheckStages resets state through
 * startSentence before filing, and the expect functions then read g_sentence, g_collocationRun and
 * g_lexicon as that run left them.
 */
#include "checks_test_support.h"

#include <fstream>
#include <sstream>

#include "common/console.h"
#include "common/gbk.h"
#include "driver/collocation_stages.h"
#include "driver/complex_sentence.h"
#include "driver/word_loop.h"
#include "state/collocation_state.h"
#include "state/lexicon_state.h"
#include "state/sentence_state.h"

namespace kesu::checks_test {

namespace {

// getline removes '\n' but keeps the '\r' of CRLF files; only '\r' is stripped, so the trailing
// blanks of console lines survive.
std::string trimRight(std::string line) {
  while (!line.empty() && (line.back() == '\r')) line.pop_back();
  return line;
}

// rfind starting at position 0 can match only at the start, so this is a prefix test.
bool startsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// The console lines of a fixture run together: "\n" is a line end, a final '|' is dropped.
std::string consoleLine(std::string line) {
  // For example "ab |" gives "ab ", and "x\ny" written with a backslash gives a real line end; a
  // backslash not followed by 'n' is kept as it is.
  if (!line.empty() && line.back() == '|') line.pop_back();
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += line[i];
    }
  }
  return out;
}

// expectCounters checks each of these names, expecting 0 for any that the fixture leaves out.
const char* const kTotals[] = {"wdj",  "wjj0", "jjc1", "jjc2", "wfj0", "wfj1",
                               "wfj2", "wfj3", "wfj4", "wfj5", "grammarErrorTotal"};

int totalNamed(std::string_view name) {
  const SentenceAnalysis& s = g_sentence;
  if (name == "wdj") return s.wdj;
  if (name == "wjj0") return s.wjj0;
  if (name == "jjc1") return s.embeddedGroup1ErrorTotal;
  if (name == "jjc2") return s.embeddedGroup2ErrorTotal;
  if (name == "grammarErrorTotal") return s.grammarErrorTotal;
  // The remaining names, wfj0 to wfj5, index wfj by their last digit, so "wfj3" reads wfj[3].
  return s.wfj[static_cast<std::size_t>(name.back() - '0')];
}

}  // namespace

std::string gbk(std::string_view utf8) { return utf8ToGbk(utf8); }
std::string readable(std::string_view gbkText) { return gbkToUtf8(gbkText); }

// All four records are cleared so nothing carries over from an earlier test; in g_run only
// firstSentence is set.
void startSentence(bool first) {
  g_sentence.reset();
  g_collocation.reset();
  g_collocationRun.reset();
  g_lexicon.reset();
  g_run.firstSentence = first;
}

// The token is cut at its first "_ss". For "苹果_ss00300000n" that gives the word 苹果, the annotation
// "_ss00300000n", the code text "s00300000" and the tag "n". The size check makes sure all eight
// digits are present before the token is cut.
void fileToken(std::string_view token) {
  SentenceAnalysis& s = g_sentence;
  const std::size_t underscore = token.find("_ss");
  ASSERT_NE(underscore, std::string_view::npos) << readable(token);
  ASSERT_GE(token.size(), underscore + 11) << readable(token);
  s.tokenText = std::string(token);
  s.tokenWord = std::string(token.substr(0, underscore));
  s.tokenAnnotation = std::string(token.substr(underscore));
  s.tokenCodeText = "s" + std::string(token.substr(underscore + 3, 8));
  s.tokenTag = std::string(token.substr(underscore + 11));
  s.tokenTagClass = s.tokenTag.substr(0, 1);
  int* digits[8] = {&s.clauseKindDigit, &s.clauseComponentDigit, &s.mainComponentDigit, &s.embeddedComponentDigit,
                    &s.dialogueDigit,   &s.moodDigit,            &s.clauseNumberDigit,  &s.occurrenceDigit};
  // Code text bytes 1 to 8 become the eight digit fields in order, each as the character minus
  // '0'; here mainComponentDigit becomes 3.
  for (int i = 0; i < 8; ++i) *digits[i] = s.tokenCodeText[1 + i] - '0';
  // Each token is placed in its slot and then joins the component lists, one token after another,
  // as in the word loop.
  fileWordInSlot();
  buildComponentLists();
}

void fileSentence(const std::vector<std::string>& tokens) {
  for (const std::string& token : tokens) fileToken(token);
}

CheckFixture loadCheckFixture(const std::string& name) {
  CheckFixture fixture;
  fixture.name = name;
  // A missing file records a failure, but an empty fixture is still returned, so the test goes on
  // and its expectations fail.
  const std::string path = std::string(KESU_SOURCE_DIR) + "/tests/fixtures/checks/" + name + ".txt";
  std::ifstream in(path);
  EXPECT_TRUE(in.good()) << "missing fixture " << path;
  enum class Section { kHead, kConsole, kCounters } section = Section::kHead;
  std::string console;
  std::string line;
  while (std::getline(in, line)) {
    line = trimRight(line);
    // Blank lines and '#' lines are skipped in the head and counter sections only; inside the
    // console section a '#' line counts as content.
    if (section != Section::kConsole && (line.empty() || line[0] == '#')) continue;
    if (section == Section::kHead && startsWith(line, "first:")) {
      // Any "first:" line without "yes" in it sets first to false; with no such line at all it
      // stays true.
      fixture.first = line.find("yes") != std::string::npos;
    } else if (section == Section::kHead && startsWith(line, "tokens:")) {
      // substr(7) skips "tokens:", and each repeated line appends more tokens.
      std::istringstream words(line.substr(7));
      std::string token;
      while (words >> token) fixture.tokens.push_back(gbk(token));
    } else if (startsWith(line, "console:")) {
      section = Section::kConsole;
    } else if (startsWith(line, "counters:")) {
      section = Section::kCounters;
    } else if (section == Section::kConsole) {
      // Console lines are joined with nothing in between; line ends appear only where "\n" is
      // written.
      console += consoleLine(line);
    } else if (section == Section::kCounters) {
      std::istringstream words(line);
      std::string key;
      // The first word is the key and the integers after it are appended, so a repeated key adds
      // to its list.
      words >> key;
      int value = 0;
      while (words >> value) fixture.counters[key].push_back(value);
    }
  }
  fixture.console = gbk(console);
  return fixture;
}

std::string runCheckStages(const CheckFixture& fixture, bool* going) {
  startSentence(fixture.first);
  fileSentence(fixture.tokens);
  // The capture starts after filing, so only the output of the check stages and the summary is
  // collected.
  ConsoleCapture capture;
  runCollocationChecks();
  const bool wentOn = analyseComplexSentence();
  if (going != nullptr) *going = wentOn;
  return capture.take();
}

void expectCounters(const CheckFixture& fixture) {
  for (const char* name : kTotals) {
    auto it = fixture.counters.find(name);
    // A counter that is absent, or listed with no value, is expected to be 0; only its first value
    // is used.
    const int expected = it == fixture.counters.end() || it->second.empty() ? 0 : it->second[0];
    EXPECT_EQ(totalNamed(name), expected) << fixture.name << ": " << name;
  }
  for (int row = 0; row < 10; ++row) {
    auto it = fixture.counters.find("row" + std::to_string(row));
    std::vector<int> expected(6, 0);
    // The fixture's list replaces all six zeros, so a row listed with fewer than six values
    // compares unequal.
    if (it != fixture.counters.end()) expected = it->second;
    const auto& actual = g_sentence.collocationErrorCounts[static_cast<std::size_t>(row)];
    EXPECT_EQ(std::vector<int>(actual.begin(), actual.end()), expected) << fixture.name << ": row" << row;
  }
}

void expectRunValues(const CheckFixture& fixture) {
  struct Cells {
    const char* name;
    const std::array<int, 8>* cells;
  };
  const Cells rows[] = {{"mainAdverbialActionCode", &g_collocationRun.mainAdverbialActionCode},
                        {"mainComplementActionCode", &g_collocationRun.mainComplementActionCode},
                        {"mainObjectActionCode", &g_collocationRun.mainObjectActionCode}};
  for (const Cells& row : rows) {
    auto it = fixture.counters.find(row.name);
    std::vector<int> expected(8, 0);
    if (it != fixture.counters.end()) expected = it->second;
    EXPECT_EQ(std::vector<int>(row.cells->begin(), row.cells->end()), expected) << fixture.name << ": " << row.name;
  }
  auto it = fixture.counters.find("clause1ObjectActionCode");
  // at(0) throws if the name is listed without a value.
  EXPECT_EQ(g_collocationRun.clause1ObjectActionCode, it == fixture.counters.end() ? 0 : it->second.at(0))
      << fixture.name << ": clause1ObjectActionCode";
  auto quantity = fixture.counters.find("quantityA");
  if (quantity != fixture.counters.end()) {
    EXPECT_EQ(g_lexicon.quantityA, quantity->second.at(0)) << fixture.name;
  }
  for (int k = 1; k <= 6; ++k) {
    auto counts = fixture.counters.find("clause" + std::to_string(k) + "Counts");
    if (counts == fixture.counters.end()) continue;
    const auto& actual = g_collocationRun.clauseComponentCounts[static_cast<std::size_t>(k)];
    // Index 0 of each clause's counts is skipped; clauses 1 to 6 are compared only when the
    // fixture names them.
    EXPECT_EQ(std::vector<int>(actual.begin() + 1, actual.end()), counts->second) << fixture.name << ": clause " << k;
  }
}

void expectConsole(const CheckFixture& fixture, const std::string& console) {
  // The comparison is on GBK bytes; both sides are shown as UTF-8 only in the failure message.
  EXPECT_EQ(console, fixture.console) << fixture.name << "\n actual:   " << readable(console)
                                      << "\n expected: " << readable(fixture.console);
}

}  // namespace kesu::checks_test
