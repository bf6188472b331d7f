// The console traces of the 3-D scenes: the points they work from, printed as labels and
// values in the console's default number format ("%g"), without line ends, so that the prints
// of one step run together on one console line.
#pragma once

namespace kesu {

enum class OriginTrace {
  Subject,   // "------posX0--------" posX0 "------posY0--------" posY0 "------posZ0--------" posZ0
  Standard,  // "=====posXb========" posXb "=====posYb========" posYb "=====posZb========" posZb
  Spaced,    // "=====posXb= =======" posXb "=====posYb= =======" posYb "=====posZb= =======" posZb
  Wall,      // "=====posYb===000=====" posYb
};

// Prints the trace of `style` with the current points of the blackboard.
void printOriginTrace(OriginTrace style);

// Prints the paper-tube man's hand point (paperManHandX, Y, Z), each value after `label`, then
// "=====-----=====".
void printHandPoint(const char* label = "=====pX0 xx=====");

// Puts the subject origin (posX0, posY0, posZ0) at 0: the figure drawn at the model's origin.
void zeroSubjectOrigin();

}  // namespace kesu
