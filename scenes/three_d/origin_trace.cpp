/*
 * Prints the points of the blackboard for the 3-D scenes and zeroes the subject origin. Each style
 * is a short table of labels, each paired with a pointer to a double member of SceneBlackboard, so
 * a single loop prints any style. The value is read through that pointer at print time, so the
 * output always shows the current blackboard.
 */
#include "scenes/three_d/origin_trace.h"

#include "common/console.h"
#include "scenes/blackboard.h"

namespace kesu {
namespace {

struct TraceLine {
  const char* label;
  double SceneBlackboard::*value;
};

struct TraceStyle {
  TraceLine lines[3];
  int count;
};

const TraceStyle& traceStyle(OriginTrace style) {
  static const TraceStyle kStyles[] = {
      {{{"------posX0--------", &SceneBlackboard::posX0},
        {"------posY0--------", &SceneBlackboard::posY0},
        {"------posZ0--------", &SceneBlackboard::posZ0}},
       3},
      {{{"=====posXb========", &SceneBlackboard::posXb},
        {"=====posYb========", &SceneBlackboard::posYb},
        {"=====posZb========", &SceneBlackboard::posZb}},
       3},
      {{{"=====posXb= =======", &SceneBlackboard::posXb},
        {"=====posYb= =======", &SceneBlackboard::posYb},
        {"=====posZb= =======", &SceneBlackboard::posZb}},
       3},
      {{{"=====posYb===000=====", &SceneBlackboard::posYb}}, 1},
  };
  // The enum value is used directly as the index, so the table order must match Subject, Standard,
  // Spaced, Wall.
  return kStyles[static_cast<int>(style)];
}

}  // namespace

void printOriginTrace(OriginTrace style) {
  const TraceStyle& s = traceStyle(style);
  // count stops the loop at the lines that are filled; Wall prints only its single line.
  for (int i = 0; i < s.count; ++i) consolePrintf("%s%g", s.lines[i].label, g_blackboard.*(s.lines[i].value));
}

void printHandPoint(const char* label) {
  const SceneBlackboard& b = g_blackboard;
  // The hand coordinates are float and are widened to double so that "%g" can print them.
  for (const float v : {b.paperManHandX, b.paperManHandY, b.paperManHandZ})
    consolePrintf("%s%g", label, static_cast<double>(v));
  consoleWrite("=====-----=====");
}

void zeroSubjectOrigin() {
  SceneBlackboard& b = g_blackboard;
  b.posX0 = b.posY0 = b.posZ0 = 0;
}

}  // namespace kesu
