// Complex sentences whose clauses hold embedded clauses: no checks, only a description of the
// clauses, the embedded groups and their roles; and the refusal of a sentence whose clauses
// are not separated.
#include <algorithm>
#include <vector>

#include "common/console.h"
#include "driver/collocation_support.h"
#include "driver/complex_sentence.h"

namespace kesu {

namespace {

constexpr int kRunEntries = 40;       // run lengths are measured over the first 40 words
constexpr int kSequenceStorage = 32;  // entries printed of a clause's embedded sequence at most

bool passesEmbeddedClauseGate() {
  int embeddedWords = 0;
  for (int c = kSubject; c <= kComplement; ++c) embeddedWords += g_sentence.embeddedComponentLists[c].count;
  return g_sentence.wordNumber >= 1 && g_sentence.mainWordCount == 0 && g_sentence.clauseEmbeddedWordCount >= 1 &&
         embeddedWords >= 1;
}

int filledSlots(const SlotTexts& slots) {
  return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const std::string& s) { return !s.empty(); }));
}

int emptySlots(const SlotTexts& slots) { return kSlotCount - filledSlots(slots); }

int clausesWithWords() {
  int count = 0;
  for (int k = 1; k <= 6; ++k) count += g_sentence.clauseWordCountOf[static_cast<std::size_t>(k)] >= 1 ? 1 : 0;
  return count;
}

struct WordRange {
  int first = 0;
  int last = -1;
};

// Clause k's word range: slice 1 runs from word 0 to the first boundary, slice k from the word
// after boundary k-1 to boundary k. A boundary the sentence does not have stands for its last
// word.
WordRange clauseRange(const PositionList& boundaries, int k, int wordNumber) {
  const int last = wordNumber - 1;
  const int from = k == 1 ? 0 : std::min(entryOr(boundaries, k - 2, last), last) + 1;
  const int to = std::min(entryOr(boundaries, k - 1, last), last);
  return {from, to};
}

const char* kGroupLines[4][4] = {
    // adverbial, attribute, subject, object
    {"第一组ffc0为状语从附附句", "第一组ffc0为定语从附附句", "第一组ffc0为主语从附附句", "第一组ffc0为宾语从附附句"},
    {"第2组ffc1为状语从附附句", "第2组ffc1为定语从附附句", "第2组ffc1为主语从附附句", "第2组ffc1为宾语从附附句"},
    {"第3组ffc2为状语从附附句", "第3组ffc2为定语从附附句", "第3组ffc2为主语从附附句", "第3组ffc2为宾语从附附句"},
    {"第4组ffc3为状语从附附句", "第4组ffc3为定语从附附句", "第4组ffc3为主语从附附句", "第4组ffc3为宾语从附附句"},
};

const char* groupLine(int group, int role) {
  switch (role) {
    case kAdverbial: return kGroupLines[group][0];
    case kAttribute: return kGroupLines[group][1];
    case kSubject: return kGroupLines[group][2];
    default: return kGroupLines[group][3];
  }
}

// Groups 1 and 4: the component whose main slots hold at least n words more than the clause
// has of it, with as many empty embedded slots.
int testGroupRole(int group, int n, const std::array<int, 7>& clauseCounts, std::initializer_list<int> order) {
  int role = 0;
  for (int component : order) {
    const int m = filledSlots(mainWordSlots(component));
    const int e = emptySlots(embeddedWordSlots(component));
    if (n >= 1 && m >= n && e >= n && m > clauseCounts[component]) {
      consoleWrite(groupLine(group, component));
      role = component;
    }
  }
  return role;
}

int surplusOf(int component) {
  return filledSlots(mainWordSlots(component)) - g_sentence.mainComponentLists[component].count;
}

// Group 2's role from group 1's role: the first other component with a surplus, in the order
// of the role; the role itself when none has. 0 when group 1's own surplus is missing.
int group2RoleFrom(int role1, const std::array<int, 7>& surplus) {
  struct Row {
    int role;
    std::array<int, 3> others;
  };
  static constexpr Row kRows[] = {
      {kAttribute, {kAdverbial, kSubject, kObject}},
      {kAdverbial, {kAttribute, kSubject, kObject}},
      {kSubject, {kAdverbial, kAttribute, kObject}},
      {kObject, {kAdverbial, kSubject, kAttribute}},
  };
  for (const Row& row : kRows) {
    if (row.role != role1) continue;
    if (surplus[role1] < 1) return 0;
    for (int other : row.others) {
      if (surplus[other] >= 1) return other;
    }
    return role1;
  }
  return 0;
}

// Group 3's line by the roles of groups 1 and 2 and the surplus signs of adverbial,
// attribute, subject and object (column = 8A + 4T + 2S + O). Z 状, D 定, S 主, B 宾, * 宾 with
// two trailing blanks, - nothing.
struct Group3Row {
  int role1, role2;
  const char* cells;
};
constexpr Group3Row kGroup3Rows[] = {
    {1, 1, "-BSBDBDBZZZZZZZZ"}, {1, 3, "---SDDDDZZZZZZZZ"}, {1, 4, "-B-B-BSBZZZZZZZZ"}, {1, 5, "-B-BDBDB-BZBDBDB"},
    {3, 1, "---SDDDDZZZZZZZZ"}, {3, 3, "-*SSDDSSZZZZZZZZ"}, {3, 4, "--SS-BSSZZZZZZZZ"}, {3, 5, "--SSDDSS-ZSSDDSS"},
    {4, 1, "-B-B-BSBZZZZZZZZ"}, {4, 3, "--SS-BSSZZZZZZZZ"}, {4, 4, "----DBSS----ZZZZ"}, {4, 5, "-BSS-BSS-BSSZBSS"},
    {5, 1, "-B-BDBDB-BZBDBDB"}, {5, 3, "--SSDBSS-ZSSDDSS"}, {5, 4, "-BSS-BSS-BSSZBSS"}, {5, 5, "-BSSDBSSZBSSDBSS"},
};

// Prints group 3's line and returns its role (0 when nothing is printed).
int printGroup3Line(int role1, int role2, const std::array<int, 7>& surplus) {
  const int column = (surplus[kAdverbial] >= 1 ? 8 : 0) + (surplus[kAttribute] >= 1 ? 4 : 0) +
                     (surplus[kSubject] >= 1 ? 2 : 0) + (surplus[kObject] >= 1 ? 1 : 0);
  for (const Group3Row& row : kGroup3Rows) {
    if (row.role1 != role1 || row.role2 != role2) continue;
    switch (row.cells[column]) {
      case 'Z': consoleWrite(groupLine(2, kAdverbial)); return kAdverbial;
      case 'D': consoleWrite(groupLine(2, kAttribute)); return kAttribute;
      case 'S': consoleWrite(groupLine(2, kSubject)); return kSubject;
      case 'B': consoleWrite(groupLine(2, kObject)); return kObject;
      case '*': consoleWrite("第3组ffc2为宾语从附附句  "); return kObject;
      default: return 0;
    }
  }
  return 0;
}

void printSequence(const std::vector<int>& sequence, int entries) {
  entries = std::min(entries, kSequenceStorage);
  for (int i = 0; i < entries; ++i) consolePrintf("%d", entryOr(sequence, i));
}

// Where the clauses of the sentence stand.
struct ClauseLayout {
  int wordCount = 0;
  // Per word: its clause component plus its clause-embedded component.
  std::array<int, kCheckWordCapacity> combined{};
  // The words without a component that close a stretch holding a subject or a predicate.
  PositionList boundaries;
  // The runs of words with a clause component, and of words with either component.
  PositionList clauseRuns, combinedRuns;
};

// Clears the negative marks of the clause words and lays the clauses out.
ClauseLayout layClausesOut() {
  ClauseLayout layout;
  const int n = std::clamp(g_sentence.wordNumber, 0, kCheckWordCapacity);
  layout.wordCount = n;
  for (int i = 0; i < n; ++i) {
    g_sentence.clauseComponentOfWord[i] = std::max(0, g_sentence.clauseComponentOfWord[i]);
    g_sentence.clauseEmbeddedComponentOfWord[i] = std::max(0, g_sentence.clauseEmbeddedComponentOfWord[i]);
    layout.combined[i] = g_sentence.clauseComponentOfWord[i] + g_sentence.clauseEmbeddedComponentOfWord[i];
  }
  int subjects = 0, predicates = 0;
  for (int i = 0; i < n; ++i) {
    if (layout.combined[i] == kSubject) ++subjects;
    if (layout.combined[i] == kPredicate) ++predicates;
    if (layout.combined[i] == 0 && (subjects != 0 || predicates != 0)) {
      layout.boundaries.push_back(i);
      subjects = predicates = 0;
    }
  }
  measurePositiveRuns(std::span<const int>(g_sentence.clauseComponentOfWord).first(kRunEntries), kRunEntries,
                      layout.clauseRuns);
  measurePositiveRuns(std::span<const int>(layout.combined).first(kRunEntries), kRunEntries, layout.combinedRuns);
  return layout;
}

// Whether the clauses stand apart: at least as many separated stretches of clause words as
// clauses with words (a sentence of one clause always does).
bool clausesSeparated(const ClauseLayout& layout) {
  int stretches = 0;
  for (int j = 0; j < 6; ++j) stretches += entryOr(layout.combinedRuns, j) != 0 ? 1 : 0;
  return clausesWithWords() < 2 || stretches >= clausesWithWords();
}

// [clause][component]: the components among the first words of clauses 1 and 4 (as many as
// the clause's stretch is long); the other rows stay 0.
std::array<std::array<int, 7>, 5> countClauseComponents(const ClauseLayout& layout) {
  std::array<std::array<int, 7>, 5> counts{};
  for (int k : {1, 4}) {
    const int length = entryOr(layout.combinedRuns, k - 1);
    if (k == 4 && length < 1) continue;
    std::vector<int> slice;
    const WordRange range = clauseRange(layout.boundaries, k, layout.wordCount);
    for (int i = range.first; i <= range.last; ++i) slice.push_back(layout.combined[i]);
    for (int i = 0; i < length; ++i) {
      const int value = entryOr(slice, i);
      if (value >= kSubject && value <= kComplement) counts[k][value] += 1;
    }
  }
  return counts;
}

// The embedded words of each stretch; a stretch the sentence does not have holds no clause:
// -1, which prints no line for it.
std::array<int, 10> embeddedWordsPerClause(const ClauseLayout& layout) {
  std::array<int, 10> words;
  words.fill(-1);
  for (int j = 0; j < 10; ++j) {
    const int length = entryOr(layout.combinedRuns, j);
    if (length >= 1) words[j] = length - entryOr(layout.clauseRuns, j);
  }
  return words;
}

// Whether each of clauses 1-4 holds embedded words, and the lengths of the first four groups.
void printClauseLines(const std::array<int, 10>& embeddedWordsInClause, int wordCount) {
  static constexpr const char* kClauseLines[4][2] = {
      {"复句第1分句（jjc0[]）含从附附句", "复句第1分句（jjc0[]）不含从附附句"},
      {"复句第2分句（jjc1[]）含从附附句", "复句第2分句（jjc1[]）不含从附附句"},
      {"复句第3分句（jjc2[]）含从附附句", "复句第3分句（jjc2[]）不含从附附句"},
      {"复句第4分句（jjc3[]）含从附附句", "复句第4分句（jjc3[]）不含从附附句"},
  };
  for (int i = 0; i < 4; ++i) {
    if (embeddedWordsInClause[i] >= 1) consoleWrite(kClauseLines[i][0]);
    if (embeddedWordsInClause[i] == 0) consoleWrite(kClauseLines[i][1]);
  }
  PositionList groupLengths;
  measurePositiveRuns(
      std::span<const int>(g_sentence.clauseEmbeddedComponentOfWord).first(static_cast<std::size_t>(wordCount)),
      wordCount, groupLengths);
  consoleWrite("-----ffdb[]--------");
  for (int i = 0; i < 4; ++i) consolePrintf("%d", entryOr(groupLengths, i));
}

// Prints each clause's embedded components (every run followed by one 0; clause 2 is left
// out) and returns the embedded words of each clause 1-6.
std::array<int, 7> printEmbeddedSequences(const ClauseLayout& layout) {
  std::array<std::vector<int>, 7> sequences;
  std::array<int, 7> embeddedCounts{};
  for (int k = 1; k <= 6; ++k) {
    const WordRange range = clauseRange(layout.boundaries, k, layout.wordCount);
    int previous = 0;
    for (int i = range.first; i <= range.last; ++i) {
      const int value = g_sentence.clauseEmbeddedComponentOfWord[i];
      if (value != 0 || previous != 0) sequences[k].push_back(value);
      if (value >= 1) ++embeddedCounts[k];
      previous = value;
    }
  }
  printSequence(sequences[1], embeddedCounts[1] + 10);
  consoleWrite("--ffc2[]-----");
  printSequence(sequences[3], embeddedCounts[3] + 10);
  consoleWrite("--ffc3[]-----");
  printSequence(sequences[4], embeddedCounts[4] + 1);
  consoleWrite("--ffc4[]-----");
  printSequence(sequences[5], embeddedCounts[5] + 10);
  consoleWrite("--ffc5[]-----");
  printSequence(sequences[6], embeddedCounts[6] + 10);
  return embeddedCounts;
}

// The roles of the groups of clauses 1-4, each printed as it is found.
void findClauseGroupRoles(const std::array<int, 10>& embeddedWordsInClause, const std::array<int, 7>& embeddedCounts,
                          const std::array<std::array<int, 7>, 5>& clauseCounts) {
  std::array<int, 7> surplus{};
  for (int c : {kAdverbial, kAttribute, kSubject, kObject}) surplus[c] = surplusOf(c);
  std::array<int, 4>& roles = g_collocation.clauseGroupRoles;
  roles.fill(0);
  if (embeddedWordsInClause[0] >= 1) {
    roles[0] = testGroupRole(0, embeddedCounts[1], clauseCounts[1], {kAdverbial, kAttribute, kSubject, kObject});
  }
  if (embeddedWordsInClause[1] >= 1) {
    roles[1] = group2RoleFrom(roles[0], surplus);
    if (roles[1] != 0) consoleWrite(groupLine(1, roles[1]));
  }
  if (embeddedWordsInClause[2] >= 1 && roles[0] != 0 && roles[1] != 0) {
    roles[2] = printGroup3Line(roles[0], roles[1], surplus);
  }
  if (embeddedWordsInClause[3] >= 1) {
    roles[3] = testGroupRole(3, embeddedCounts[4], clauseCounts[4], {kObject, kAdverbial, kAttribute, kSubject});
  }
}

}  // namespace

bool describeEmbeddedClauseGroups() {
  if (!passesEmbeddedClauseGate()) return true;
  consoleWrite("该复句的分句包函有从附附句。");
  const ClauseLayout layout = layClausesOut();
  if (!clausesSeparated(layout)) {
    consoleWrite("该复句的分句之间缺少必要的标点或关联词语。");
    return false;
  }
  const std::array<std::array<int, 7>, 5> clauseCounts = countClauseComponents(layout);
  const std::array<int, 10> embeddedWordsInClause = embeddedWordsPerClause(layout);
  printClauseLines(embeddedWordsInClause, layout.wordCount);
  const std::array<int, 7> embeddedCounts = printEmbeddedSequences(layout);
  findClauseGroupRoles(embeddedWordsInClause, embeddedCounts, clauseCounts);
  consoleWrite("注：由于运算的复杂性和存储空间的限制，对于含从附附句的分句不再进行语法搭配的分析。");
  return true;
}

}  // namespace kesu
