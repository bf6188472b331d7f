// The word handlers of the pronoun, numeral, noun, time, adjective and function-word maps
// that are not scenes: setters of numerals, quantities, switches and marks, first-step
// writers and console traces. Each takes nothing, returns nothing, and its whole effect is
// a console line or an assignment to process-wide state, so calling it twice leaves what
// one call leaves (a trace prints again).
#pragma once

namespace kesu {

// Pronoun map ry.
void onHowMany14000520();  // howManyPronounAsked := 1

// Numeral and measure-word maps.
void markHowMany();        // numeralValue := 2, showQuantityQuestion := 1
void setNumeralOne();      // numeralValue := 1
void setNumeralTwo();      // numeralValue := 2
void setNumeralThree();    // numeralValue := 3
void setNumeralSix();      // numeralValue := 6
void setItemPriceOne();    // itemPrice := 1
void setMoneyAmountSix();  // moneyAmount := 6
void setItemCountOne();    // itemCount := 1

// Noun map: element 30 of the first robot's attributes := 123456789.
void markRobotAttribute();

// Time, locality and adjective maps.
void traceZeros();       // prints "000" and a line end
void traceOk();          // prints "0k!!!" without a line end
void setFirstSteps33();  // cell 0 of the subject script, then of the object script := 33
void setFirstSteps29();  // both := 29
void setFirstSteps11();  // both := 11

// Adverb, preposition, conjunction, particle and punctuation maps.
void setSlowMotion();           // slowFrameCount := 150
void echoBa();                  // prints "把" and a line end
void setObjectPositionForBa();  // object position := (260, 700)
void echoBei();                 // prints "被" and a line end
void markBecause();             // clause 1: "●", level 2
void markAndAlso();             // clause 2: "||", level 2
void markSo();                  // clause 3: "▲", level 1
void markNotOnly();             // clause 1: "->", level 2
void markButAlso();             // clause 3: "->", level 1
void markOrFirst();             // clause 1: "㈩", level 1
void markOrSecond();            // clause 2: "㈩", level 2
void markOrThird();             // clause 3: "㈩", level 3
void markBut();                 // clause 3: "丁", level 1
void markAnd();                 // andConjunction := 1
void enableActionCounting();    // timeActions := 1, countActions := 1
void traceQuestionMarks();      // prints "----????????????----" and a line end
void setQuestionMood();         // prints "？" and a line end, sentence mood := 1 (script board)
void setExclamationMood();      // sentence mood := 1 (script board)
void setColonMood();            // sentenceMood := 34

}  // namespace kesu
