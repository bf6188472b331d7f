// The process-wide values that the word handlers and the collocation action handlers set:
// numerals and quantities, switches, clause-relation marks, action codes
// and the two robot objects. None of them is reset between the sentences of a run: a value
// set by one sentence holds for every later sentence until a handler overwrites it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/handler_map.h"

namespace kesu {

// A robot: a row of 32 attributes and a map of its own behaviours, keyed by class name, "::"
// and behaviour name. Building a robot fills the behaviour map; nothing in the running system
// looks a behaviour up.
class 机器人 {
 public:
  机器人();
  virtual ~机器人() = default;
  机器人(const 机器人&) = delete;
  机器人& operator=(const 机器人&) = delete;

  std::array<std::int32_t, 32> data{};  // the attributes; all 0 at start
  HandlerMap behaviours;

  // The illegal-act behaviour: when a predicate slot holds a harmful act against a person
  // in an object slot, cancels the acting of the sentence.
  static void 非法行为();
  // Prints "call 人类A::s0300000rr".
  static void 行为法人();
};

// The second robot; of its own data only `mark` is ever touched.
class RobotB : public 机器人 {
 public:
  std::int32_t mark = 0;
};

struct LexiconState {
  // Numerals and quantities (numeral and measure-word maps).
  std::int32_t numeralValue = 0;          // the numeral of the sentence
  std::int32_t showQuantityQuestion = 0;  // 1: a 几 question was asked
  std::int32_t itemPrice = 0;             // price of one item in yuan
  std::int32_t moneyAmount = 0;           // sum of money in yuan
  std::int32_t itemCount = 0;             // number of items
  std::int32_t howManyPronounAsked = 0;   // 1: the pronoun 几 was met (pronoun map)

  // Function words (the sentence mood that the punctuation sets is kept with the scripts).
  std::int32_t countActions = 0;    // 1 after 了: the figure scenes count their acted steps
  std::int32_t timeActions = 0;     // 1 after 了: the figure scenes show the elapsed time
  std::int32_t slowFrameCount = 0;  // frames of the slow bend (150 after 慢慢)
  std::int32_t andConjunction = 0;  // 1 after 和: tie the clause-1 subject's cursor
  // Clause-relation marks of clauses 1-3: a two-byte mark, its level and the clause number.
  std::string clause1Mark, clause2Mark, clause3Mark;
  std::int32_t clause1MarkLevel = 0, clause2MarkLevel = 0, clause3MarkLevel = 0;
  std::int32_t clause1MarkClause = 0, clause2MarkClause = 0, clause3MarkClause = 0;

  // Collocation action marks.
  std::int32_t predicateObjectActionCode = 0;      // 101 eating, 103 taking
  std::int32_t predicateComplementActionCode = 0;  // 101
  std::int32_t adverbialPredicateActionCode = 0;   // 101
  std::int32_t quantityA = 0;                      // the 几 answer is quantityA / quantityB * quantityC
  std::int32_t quantityB = 0;
  std::int32_t quantityC = 0;
  std::int32_t hitCount = 0;           // bound of the robot's strokes (1 after 能打)
  std::int32_t complementVerdict = 0;  // 1 after the complement 跑了 was judged correct
  std::int32_t namedPersonIndex = 0;   // person named by a subject or object word

  // The two robot objects of the run, built before the first word map.
  机器人 robotA;
  RobotB robotB;

  // Everything above back to its start value (the robots' data included; their behaviour
  // maps never change).
  void reset();
};

extern LexiconState g_lexicon;

}  // namespace kesu
