#include "scenes/three_d/ball_scenes.h"

#include <string>
#include <string_view>

#include "common/console.h"
#include "common/settings.h"
#include "common/shared_objects.h"
#include "platform/files.h"
#include "platform/gdi.h"
#include "platform/process.h"
#include "platform/timing.h"
#include "scenes/blackboard.h"
#include "scenes/gl_scene.h"
#include "scenes/scene_step.h"
#include "scenes/three_d/origin_trace.h"
#include "scenes/three_d/three_d_entries.h"
#include "scenes/walk.h"
#include "state/lexicon_state.h"

namespace kesu {
namespace {

// A ball place: an offset from the object point (summed in double) or from the hand point
// (summed in single precision).
struct BallPlace {
  bool atHand;
  double dx, dy, dz;
};

// What the two scenes do differently.
struct BallMember {
  SceneId id;
  BallPlace objectPlace;        // step 1 (and the small ball's step 2)
  BallPlace handPlace;          // step 6
  BallPlace laterPlace;         // steps 7 and 8
  std::uint64_t countedWait;    // after each ball of step 1
  std::uint64_t handWait;       // after the ball of step 6
  bool step2Draws;              // step 2 draws a ball at the object place
  bool showsIntroduction;       // step 33 shows the introduction file
};

constexpr std::uint64_t kBallWait = 180000000;

const BallMember kSmallBall{SceneId::sceneSmallBall00300000,
                            {false, -2.5, 1, -6},
                            {true, -2.5, 1, -6},
                            {true, -2.5, 1, -6},
                            kBallWait,
                            kBallWait,
                            true,
                            false};
const BallMember kIntroduction{SceneId::sceneIntroduction00300000,
                               {false, -2.8, -2.2, -10},
                               {true, -4, -0.6, -10},
                               {false, -3.8, -0.6, -10},
                               100000000,
                               100000000,
                               false,
                               true};

enum class BallAct : std::uint8_t {
  Hello,      // 0: waits when the flag is down, then raises it
  Counted,    // 1: one ball per counted item
  Show,       // 2: on the object's turn, the ball (small ball only) and the trace again
  Sync,       // the flag := 1
  AtHand,     // 6: on the object's turn, the hand trace and a ball at the hand place
  Later,      // 7, 8: on the object's turn, a ball at the later place
  Carry,      // 11: on the object's turn, the carried thing's path
  Eaten,      // 15-18: the eating acknowledgement
  Nothing,    // 30-32
  Introduce,  // 33: the introduction display (nothing for the ball)
};

struct BallRow {
  std::int32_t code;
  BallAct act;
};

constexpr BallRow kBallRows[] = {
    {0, BallAct::Hello},   {1, BallAct::Counted},  {2, BallAct::Show},     {3, BallAct::Sync},
    {4, BallAct::Sync},    {5, BallAct::Sync},     {6, BallAct::AtHand},   {7, BallAct::Later},
    {8, BallAct::Later},   {9, BallAct::Sync},     {10, BallAct::Sync},    {11, BallAct::Carry},
    {12, BallAct::Sync},   {13, BallAct::Sync},    {14, BallAct::Sync},    {15, BallAct::Eaten},
    {16, BallAct::Eaten},  {17, BallAct::Eaten},   {18, BallAct::Eaten},   {30, BallAct::Nothing},
    {31, BallAct::Nothing}, {32, BallAct::Nothing}, {33, BallAct::Introduce},
};

const BallRow* findBallRow(std::int32_t code) {
  for (const BallRow& row : kBallRows)
    if (row.code == code) return &row;
  return nullptr;
}

void drawBall(const BallPlace& place, float angle) {
  const SceneBlackboard& b = g_blackboard;
  float x, y, z;
  if (place.atHand) {
    x = b.paperManHandX + static_cast<float>(place.dx);
    y = b.paperManHandY + static_cast<float>(place.dy);
    z = b.paperManHandZ + static_cast<float>(place.dz);
  } else {
    x = static_cast<float>(b.posXb + place.dx);
    y = static_cast<float>(b.posYb + place.dy);
    z = static_cast<float>(b.posZb + place.dz);
  }
  drawSphereAt(angle, x, y, z, 0, 0, 0);
}

// The path of a thing carried from the last walker to the second target: nothing is drawn,
// the last pace's point stays in the left-hand point.
void carryPath() {
  SceneBlackboard& b = g_blackboard;
  WalkRequest request;
  request.startX = b.walkerX;
  request.startY = b.walkerY;
  request.targetX = b.object2X;
  request.targetY = b.object2Y;
  request.aim = WalkAim::Standard;
  request.set = WalkSet::CarriedThing;
  request.recordPacesDone = false;
  walkToTarget(request, [](int x, int y, int, int) {
    g_blackboard.leftHandX = x;
    g_blackboard.leftHandY = y;
  });
}

// The lines of the introduction file, the notice above them, then the file opened with the
// desktop.
void showIntroduction(const SceneCall& call) {
  const std::string& file = g_settings.paths.introduction;
  // Anything but a regular file (a directory, a FIFO) counts as missing.
  std::string text;
  if (!readRegularFile(hostPath(file), text)) consoleWrite("===打开文件失败！===");
  const std::string_view notice = kIntroductionNotice;
  textOut(call.dc(), 30, 30, notice);
  pace(1880000000);
  // Line by line; a last line without line end is drawn too.
  std::string_view rest = text;
  for (int k = 0; !rest.empty(); ++k) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    textOut(call.dc(), 30, 50 + 15 * k, line);
  }
  pace(2880000000ULL);
  shellOpen(file);
}

void playBall(const BallMember& member, const SceneCall& call, BallAct act) {
  SceneBlackboard& b = g_blackboard;
  const bool objectsTurn = b.stepSync == 0;
  switch (act) {
    case BallAct::Hello:
      if (objectsTurn) pace(100000000);
      b.stepSync = 1;
      break;
    case BallAct::Counted:
      setUpGlFrame();
      for (std::int32_t i = 0; i < g_lexicon.numeralValue; ++i) {
        drawBall(member.objectPlace, 0);
        pace(member.countedWait);
      }
      b.stepSync = 1;
      break;
    case BallAct::Show:
      if (!objectsTurn) break;
      b.stepSync = 1;
      if (member.step2Draws) {
        setUpGlFrame();
        drawBall(member.objectPlace, b.modelSpinAngle);
        pace(kBallWait);
      }
      printOriginTrace(OriginTrace::Standard);
      break;
    case BallAct::Sync: b.stepSync = 1; break;
    case BallAct::AtHand:
      if (objectsTurn) {
        setUpGlFrame();
        printHandTrace();
        drawBall(member.handPlace, 0);
        pace(member.handWait);
      }
      b.stepSync = 1;
      break;
    case BallAct::Later:
      if (objectsTurn) {
        setUpGlFrame();
        drawBall(member.laterPlace, 0);
        pace(kBallWait);
      }
      b.stepSync = 1;
      break;
    case BallAct::Carry:
      if (!objectsTurn) break;
      b.stepSync = 1;
      carryPath();
      break;
    case BallAct::Eaten: b.eatFrameDrawn = 1; break;
    case BallAct::Nothing: break;
    case BallAct::Introduce:
      if (member.showsIntroduction) showIntroduction(call);
      break;
  }
}

void runBallScene(const BallMember& member) {
  const SceneCases cases = {
      .handles = [](std::int32_t code) { return findBallRow(code) != nullptr; },
      .act = [&member](SceneCall& call) { playBall(member, call, findBallRow(call.code())->act); },
      .budgetRule = BudgetRule::Guarded,
      .earlyPresets = {},
      .presets =
          [](SceneCall&) {
            SceneBlackboard& b = g_blackboard;
            b.fruitRowX = b.objectX;
            b.fruitRowY = b.objectY;
            printOriginTrace(OriginTrace::Standard);
          },
      .stillPicture = [](SceneCall&) {},  // the answer mode only holds the step
  };
  runSceneStep(member.id, cases);
}

}  // namespace

void printHandTrace() {
  const SceneBlackboard& b = g_blackboard;
  consolePrintf("jjjjjjjjjjjjjjjj----pX0--------------------------%g", static_cast<double>(b.paperManHandX));
  consolePrintf("jjjjjjjjjjjjjjjj----pY0--------------------------%g", static_cast<double>(b.paperManHandY));
  consolePrintf("jjjjjjjjjjjjjjjj----pZ0--------------------------%g", static_cast<double>(b.paperManHandZ));
}

void sceneSmallBall00300000() { runBallScene(kSmallBall); }
void sceneIntroduction00300000() { runBallScene(kIntroduction); }

}  // namespace kesu
