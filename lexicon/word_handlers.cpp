#include "lexicon/word_handlers.h"

#include "common/console.h"
#include "scenes/blackboard.h"
#include "state/lexicon_state.h"
#include "state/script_board.h"

namespace kesu {

namespace {

void printLine(const char* text) {
  consoleWriteLine(text);
  consoleFlush();
}

void setFirstSteps(std::int32_t code) {
  g_scripts.subjectScript.store(0, code);
  g_scripts.objectScript.store(0, code);
}

// One clause-relation mark: the clause (1-3) whose values it sets, the mark and its level.
struct ClauseMark {
  int clause;
  const char* mark;
  std::int32_t level;
};

void applyClauseMark(const ClauseMark& m) {
  std::string* marks[] = {&g_lexicon.clause1Mark, &g_lexicon.clause2Mark, &g_lexicon.clause3Mark};
  std::int32_t* levels[] = {&g_lexicon.clause1MarkLevel, &g_lexicon.clause2MarkLevel, &g_lexicon.clause3MarkLevel};
  std::int32_t* clauses[] = {&g_lexicon.clause1MarkClause, &g_lexicon.clause2MarkClause,
                             &g_lexicon.clause3MarkClause};
  const int i = m.clause - 1;
  *marks[i] = m.mark;
  *levels[i] = m.level;
  *clauses[i] = m.clause;
}

constexpr ClauseMark kBecause{1, "●", 2};
constexpr ClauseMark kAndAlso{2, "||", 2};
constexpr ClauseMark kSo{3, "▲", 1};
constexpr ClauseMark kNotOnly{1, "->", 2};
constexpr ClauseMark kButAlso{3, "->", 1};
constexpr ClauseMark kOrFirst{1, "㈩", 1};
constexpr ClauseMark kOrSecond{2, "㈩", 2};
constexpr ClauseMark kOrThird{3, "㈩", 3};
constexpr ClauseMark kBut{3, "丁", 1};

}  // namespace

void onHowMany14000520() { g_lexicon.howManyPronounAsked = 1; }

void markHowMany() {
  g_lexicon.numeralValue = 2;
  g_lexicon.showQuantityQuestion = 1;
}
void setNumeralOne() { g_lexicon.numeralValue = 1; }
void setNumeralTwo() { g_lexicon.numeralValue = 2; }
void setNumeralThree() { g_lexicon.numeralValue = 3; }
void setNumeralSix() { g_lexicon.numeralValue = 6; }
void setItemPriceOne() { g_lexicon.itemPrice = 1; }
void setMoneyAmountSix() { g_lexicon.moneyAmount = 6; }
void setItemCountOne() { g_lexicon.itemCount = 1; }

void markRobotAttribute() { g_lexicon.robotA.data[30] = 123456789; }

void traceZeros() { printLine("000"); }
void traceOk() {
  consoleWrite("0k!!!");
  consoleFlush();
}
void setFirstSteps33() { setFirstSteps(33); }
void setFirstSteps29() { setFirstSteps(29); }
void setFirstSteps11() { setFirstSteps(11); }

void setSlowMotion() { g_lexicon.slowFrameCount = 150; }
void echoBa() { printLine("把"); }
void setObjectPositionForBa() {
  g_blackboard.objectX = 260;
  g_blackboard.objectY = 700;
}
void echoBei() { printLine("被"); }
void markBecause() { applyClauseMark(kBecause); }
void markAndAlso() { applyClauseMark(kAndAlso); }
void markSo() { applyClauseMark(kSo); }
void markNotOnly() { applyClauseMark(kNotOnly); }
void markButAlso() { applyClauseMark(kButAlso); }
void markOrFirst() { applyClauseMark(kOrFirst); }
void markOrSecond() { applyClauseMark(kOrSecond); }
void markOrThird() { applyClauseMark(kOrThird); }
void markBut() { applyClauseMark(kBut); }
void markAnd() { g_lexicon.andConjunction = 1; }
void enableActionCounting() {
  g_lexicon.timeActions = 1;
  g_lexicon.countActions = 1;
}
void traceQuestionMarks() { printLine("----????????????" "----"); }  // split: keeps "??-" from reading as a trigraph
void setQuestionMood() {
  printLine("？");
  g_scripts.sentenceMood = kMoodQuestionOrExclamation;
}
void setExclamationMood() { g_scripts.sentenceMood = kMoodQuestionOrExclamation; }
void setColonMood() { g_scripts.sentenceMood = kMoodColon; }

}  // namespace kesu
