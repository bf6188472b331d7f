// Shared set-up of the collocation-check tests: a sentence filed by the word loop's own filing
// stages, and the fixtures under tests/fixtures/checks that hold a sentence, the console block
// its checks print and the counters they leave.
//
// Fixture format (UTF-8 text):
//   # comment
//   first: yes | no               the sentence is the first of its passage
//   tokens: 我_ss00100000rr ...   annotated tokens, blank-separated (the line may repeat)
//   console:                      the expected console block: the following lines up to
//   ...                           "counters:" run together; "\n" stands for a line end and a
//   ...                           '|' ending a line is dropped (it guards trailing blanks)
//   counters:                     "name value" lines; every counter not named must be 0:
//   wdj 1                         wdj, wjj0, jjc1, jjc2, wfj0 … wfj5, grammarErrorTotal,
//   row0 1 0 0 0 0 0              row0 … row9 (the six error counts of a clause group);
//   mainObjectActionCode 101 0 …  action-code cells and clause counts (expectRunValues)
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kesu::checks_test {

// GBK bytes of a UTF-8 text.
std::string gbk(std::string_view utf8);
// UTF-8 of GBK bytes (for readable failure messages).
std::string readable(std::string_view gbkText);

// Clears the sentence record and the checks' state; `first` marks the passage's first sentence.
void startSentence(bool first);
// Files one GBK token ("苹果_ss00300000n") as the word loop does: cut into word, digits and
// tag, filed into its slots and component lists (no tag dispatch).
void fileToken(std::string_view gbkToken);
void fileSentence(const std::vector<std::string>& gbkTokens);

struct CheckFixture {
  std::string name;
  bool first = true;
  std::vector<std::string> tokens;  // GBK
  std::string console;              // GBK
  std::map<std::string, std::vector<int>> counters;
};

CheckFixture loadCheckFixture(const std::string& name);
// Files the fixture's sentence and returns the console block of the checks, the
// complex-sentence stage and the summary; `going` receives whether the sentence went on.
std::string runCheckStages(const CheckFixture& fixture, bool* going = nullptr);
// Expects every counter of the sentence to be what the fixture names (0 when not named).
void expectCounters(const CheckFixture& fixture);
// Expects the action-code cells to be what the fixture names (0 when not named):
// mainAdverbialActionCode, mainComplementActionCode, mainObjectActionCode (eight cells each),
// clause1ObjectActionCode; and the component counts of the clauses it names ("clause2Counts"
// followed by the subject … complement counts) and quantityA, where the fixture names them.
void expectRunValues(const CheckFixture& fixture);
// Expects the console block to equal the fixture's, byte for byte.
void expectConsole(const CheckFixture& fixture, const std::string& console);

}  // namespace kesu::checks_test
