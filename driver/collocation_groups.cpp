// The embedded groups of a one-clause sentence: splitting the embedded words into group
// lists, counting their components and placing each group in the sentence.
#include <algorithm>

#include "common/console.h"
#include "driver/collocation_stages.h"
#include "driver/collocation_support.h"

namespace kesu {

namespace {
// Only the first 20 per-word embedded digits are read, so the per-word array must hold at least
// this many entries.
constexpr int kGroupedWords = 20;
// There are four group lists; the last one takes every later embedded word, because the index
// stops advancing at list 3.
constexpr int kGroupLists = 4;
constexpr int kClauseTestEntries = 10;
}  // namespace

// Each word with a digit of 1 or more is appended to the current list. A run of words with digit
// below 1 advances to the next list once, because the gap flag stays set until an embedded word
// clears it. Example: digits 1,2,0,0,3,0,1 give {1,2}, {3}, {1}. A leading non-embedded word
// advances at once, so list 0 stays empty.
void splitEmbeddedGroups() {
  auto& lists = g_collocation.embeddedGroupComponents;
  // Lists are cleared first because push_back would otherwise append to the previous sentence's
  // groups.
  for (auto& list : lists) list.clear();
  int current = 0;
  bool gap = false;
  for (int w = 0; w < kGroupedWords; ++w) {
    const int digit = g_sentence.embeddedComponentOfWord[w];
    if (digit >= 1) {
      lists[current].push_back(digit);
      gap = false;
    } else if (!gap && current < kGroupLists - 1) {
      ++current;
      gap = true;
    }
  }
}

// Only groups below both `groups` and 3 are recounted; counts of other groups keep their old
// values. Each group reads the shorter of its run length and its list size. Example: run length 4
// with a list of 6 counts only the first 4 digits. A run length absent from embeddedRunLengths
// gives 0, so nothing is counted.
void countEmbeddedGroupComponents(int groups) {
  CollocationAnalysis& a = g_collocation;
  for (int g = 0; g < groups && g < 3; ++g) {
    a.embeddedGroupCounts[g].fill(0);
    const std::vector<int>& list = a.embeddedGroupComponents[g];
    const int length = std::min(entryOr(a.embeddedRunLengths, g), static_cast<int>(list.size()));
    for (int i = 0; i < length; ++i) {
      // Digits outside kSubject..kComplement are skipped, so they never index past the six
      // component counts.
      if (list[i] >= kSubject && list[i] <= kComplement) a.embeddedGroupCounts[g][list[i]] += 1;
    }
  }
}

// The test reads at most the first ten entries. firstPredicate stays 0 when there is no predicate.
// laterSubject stays 0 with fewer than two subjects, so a single-subject group never runs on.
// Example: subject, predicate, object, subject gives firstPredicate 1 and laterSubject 3, so the
// result is true.
bool groupRunsIntoSecondClause(const std::vector<int>& groupList) {
  const int entries = std::min(kClauseTestEntries, static_cast<int>(groupList.size()));
  int firstPredicate = 0;
  for (int i = 0; i < entries; ++i) {
    if (groupList[i] == kPredicate) {
      firstPredicate = i;
      break;
    }
  }
  int subjects = 0;
  int laterSubject = 0;
  for (int i = 0; i < entries; ++i) {
    if (groupList[i] != kSubject) continue;
    ++subjects;
    // A fifth or later subject does not move laterSubject; only the second to fourth subjects
    // count.
    if (subjects >= 2 && subjects <= 4) laterSubject = i;
  }
  return firstPredicate < laterSubject;
}

int countMatches(const SlotTexts& slots, const std::string& text) {
  return static_cast<int>(std::count(slots.begin(), slots.end(), text));
}

// No break is taken, so every test runs and a later pass overwrites the role. When no test passes,
// embeddedGroup0Role keeps whatever the caller left in it.
void findGroup0Role(std::span<const Group0RoleTest> tests, Group0RolePasses passes, const char* closing) {
  CollocationAnalysis& a = g_collocation;
  for (const Group0RoleTest& test : tests) {
    if (passes(test.role, a.embeddedGroupCounts[0])) {
      consoleWrite(test.line);
      a.embeddedGroup0Role = test.role;
    }
  }
  consoleWrite(closing);
}

std::vector<int> mainRunStartsOf(const std::vector<int>& embeddedMarks, int limit, int mainWordCount) {
  PositionList nonEmbedded;
  // Words from `limit` on, or past the marks' length, are never taken as main-clause words.
  const int end = std::min(limit, static_cast<int>(embeddedMarks.size()));
  for (int i = 0; i < end; ++i) {
    if (embeddedMarks[i] == 0) nonEmbedded.push_back(i);
  }
  // Only the first mainWordCount non-embedded positions are kept; the count is clamped to 0..their
  // number, so a negative count keeps none.
  const auto count = static_cast<std::size_t>(std::clamp(mainWordCount, 0, static_cast<int>(nonEmbedded.size())));
  PositionList starts;
  keepRunStarts(std::span<const int>(nonEmbedded).first(count), starts);
  return starts;
}

// Word i is kept only if entry i - start of the group list equals its mark. Example: start 3 with
// list {a,b} keeps word 3 if marked a and word 4 if marked b. A negative start drops the list
// entries that would fall before word 0. The -1 fallback matches no mark as long as marks are not
// negative.
std::vector<int> placeGroup(const std::vector<int>& embeddedMarks, const std::vector<int>& groupList, int start) {
  std::vector<int> marks(embeddedMarks.size(), 0);
  for (std::size_t i = 0; i < embeddedMarks.size(); ++i) {
    const int entry = static_cast<int>(i) - start;
    if (entryOr(groupList, entry, -1) == embeddedMarks[i]) marks[i] = embeddedMarks[i];
  }
  return marks;
}

std::vector<int> subjectMarksOf(const std::vector<int>& groupMarks, int own, int other) {
  std::vector<int> marks(groupMarks.size(), 0);
  for (std::size_t i = 0; i < groupMarks.size(); ++i) {
    if (groupMarks[i] == kSubject) {
      marks[i] = own;
    } else if (groupMarks[i] > 0) {
      marks[i] = other;
    }
  }
  return marks;
}

std::vector<int> marksOfComponent(const std::vector<int>& marks, int component, int mark) {
  std::vector<int> out(marks.size(), 0);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    if (marks[i] == component) out[i] = mark;
  }
  return out;
}

}  // namespace kesu
