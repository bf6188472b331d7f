// The scenes of the verb 打: the striker (阿朴 as clause-1 subject) walks up to the person to be
// hit, swings and steps back; the struck persons (阿芮 in a statement, 阿朴 and the mouth in a
// question) stand at their object position, drawn once on one step code; the robot (阿芮 as
// clause-2 subject of a question) refuses: it sets the harm marks that the question answering
// reads, prints the robot law beside a barred cross and swings in place.
#include <cstdint>

#include "common/console.h"
#include "platform/timing.h"
#include "scenes/figures/figure_mechanics.h"
#include "scenes/figures/figures_entries.h"
#include "scenes/glyphs.h"
#include "scenes/scene_step.h"
#include "scenes/stick_poses.h"
#include "state/lexicon_state.h"

namespace kesu {
namespace {

constexpr std::uint64_t kStrikeWait = 600;
constexpr std::uint64_t kRobotPause = 100;

// A set of step codes 0-63.
constexpr std::uint64_t codes(std::initializer_list<int> list) {
  std::uint64_t mask = 0;
  for (int c : list) mask |= std::uint64_t{1} << c;
  return mask;
}
constexpr std::uint64_t codeRange(int first, int last) {
  std::uint64_t mask = 0;
  for (int c = first; c <= last; ++c) mask |= std::uint64_t{1} << c;
  return mask;
}
constexpr bool inSet(std::uint64_t set, std::int32_t code) { return code >= 0 && code < 64 && ((set >> code) & 1) != 0; }

// --- the striker ---

constexpr std::uint64_t kStrikerCodes = codes({0, 16, 17, 18, 19}) | codeRange(6, 10) | codeRange(23, 25) | codeRange(41, 44);

// Walks up to the person to be hit: 8 steps right of its hip on its height, or (no object) to
// the fallback point, where the last pose stays; the standing pair takes the last pace's point.
void walkToStruck() {
  SceneBlackboard& b = g_blackboard;
  countActionPhase();
  startActionClock();
  FigureWalk walk{.startX = b.subjectX, .startY = b.subjectY, .targetX = b.objectX, .targetY = b.objectY,
                  .aim = WalkAim::Long};
  if (b.objectX == 0 && b.objectY == 0) {
    b.fallbackTargetX = 600;
    b.fallbackTargetY = 700;
    walk.targetX = 600;
    walk.targetY = 700;
    walk.aim = WalkAim::Short;
    walk.finalPose = true;
  }
  const WalkResult r = walkFigureTo(walk);
  const WalkPoint end = walkPoint(figureWalkRequest(walk), r, b.walkStepsDone);
  kWalkerPair.set(end.x, end.y);
}

// Three swings and a last one, four paces back, the stance left 130 px right of the blow.
void strike() {
  SceneBlackboard& b = g_blackboard;
  placeWalker(b.subjectX, b.objectY, kWalkerPair);
  const int x = b.walkerX, y = b.walkerY;
  auto flash = [&](const StickPose& pose, int px) {
    drawFigure(FigureDrawer::Profile, pose, px, y);
    pace(kStrikeWait);
    drawFigure(FigureDrawer::Profile, pose, px, y);
  };
  int m = 0;
  for (int k = 8; k <= 10; ++k) {
    ++m;
    pace(kStrikeWait);
    flash(strikeSwingPose(static_cast<float>(0.1 * k)), x);
  }
  flash(strikeSwingPose(1.1f), x);
  for (int k = 0; k < 4; ++k) {
    ++m;
    pace(kStrikeWait);
    flash(kPoseStrikeStance, x + b.walkStride * m);
  }
  pace(kStrikeWait);
  drawFigure(FigureDrawer::Profile, kPoseStrikeStance, x + 7 * b.walkStride - 10, y);
}

const SceneCases kStrikerCases = {
    .handles = [](std::int32_t code) { return inSet(kStrikerCodes, code); },
    .act =
        [](SceneCall& call) {
          const int code = call.code();
          if (code == 16) return;  // advances without spending the budget
          const bool acting = call.takeBudget();
          SceneBlackboard& b = g_blackboard;
          if (acting) {
            switch (code) {
              case 17:
                // A short walk to the right of x 260 at the subject's height.
                countActionPhase();
                startActionClock();
                b.walkerX = 260;
                walkFigureCourse({.startX = b.walkerX, .stepX = b.walkStride, .y = b.walkerY, .first = 8, .last = 11,
                                  .between = {kStrikeWait, kStrikeWait}});
                break;
              case 18: countActionPhase(); break;
              case 42: walkToStruck(); break;
              case 43: strike(); break;
              default: break;  // budget only
            }
          }
          if (code == 19 || code == 43) countActionPhase();
        },
    .budgetRule = BudgetRule::SceneManaged,
    .earlyPresets = {},
    .presets =
        [](SceneCall&) {
          SceneBlackboard& b = g_blackboard;
          startWalkerAtSubject();
          b.walkStride = 20;
        },
    .stillPicture = {},
};

// --- the struck persons ---

struct StruckMember {
  SceneId id;
  std::uint64_t handled;
  std::uint64_t drawCodes;
  std::uint64_t countCodes;
  FigureDrawer drawer;
  StickPose pose;
  BoardPair role;
  int offsetX;
};

const StruckMember kStruckMembers[] = {
    {SceneId::sceneApu13000520, codes({0, 5, 6, 8, 9, 10}) | codeRange(16, 19) | codeRange(23, 25) | codeRange(41, 44),
     codes({43}), codes({18, 19}), FigureDrawer::Profile, kPoseStrikeStance, kObject2Pair, 130},
    // The mouth draws on the take run's code 3 and, like its twin, on the hit run's 43.
    {SceneId::sceneMouth13000520, codeRange(0, 6) | codeRange(8, 10) | codeRange(16, 19) | codeRange(23, 25) |
                                      codeRange(41, 44),
     codes({3, 43}), codes({18, 19}), FigureDrawer::Profile, kPoseStrikeStance, kObject2Pair, 130},
    {SceneId::sceneArui13000410, codes({0}) | codeRange(5, 10) | codeRange(16, 19) | codeRange(23, 25) | codeRange(41, 44),
     codes({41}), 0, FigureDrawer::InPen, kPoseFrontStand, kObjectPair, 0},
};

SceneCases struckCases(const StruckMember& m) {
  return {
      .handles = [&m](std::int32_t code) { return inSet(m.handled, code); },
      .act =
          [&m](SceneCall& call) {
            if (inSet(m.drawCodes, call.code()))
              drawFigure(m.drawer, m.pose, m.role.getX() + m.offsetX, m.role.getY());
            if (inSet(m.countCodes, call.code())) countActionPhase();
          },
      .budgetRule = BudgetRule::Guarded,
      .earlyPresets = {},
      .presets = {},
      .stillPicture = {},
  };
}

void runStruck(int index) { runMemberStep<kStruckMembers, struckCases>(static_cast<std::size_t>(index)); }

// --- the robot ---

constexpr std::int32_t kHarmMark1 = 123456789, kHarmMark2 = 99999999, kHarmMark3 = 999;
constexpr const char* kRobotLawMessage = "机器人不得伤害人类！保护并服务人类是机器人的天职。";

constexpr std::uint64_t kRobotCodes = codes({0}) | codeRange(5, 10) | codeRange(16, 19) | codeRange(23, 25) |
                                      codeRange(41, 44);

void robotRefuses(SceneCall& call) {
  SceneBlackboard& b = g_blackboard;
  g_lexicon.robotB.mark = kHarmMark1;
  consolePrintf("%d", g_lexicon.robotB.mark);
  b.harmMark3 = kHarmMark3;
  if (b.harmMark1 == kHarmMark1 && b.harmMark2 == kHarmMark2 && b.harmMark3 == kHarmMark3) {
    drawBarredCross(call.window(), call.dc(), call.pen(), kSceneRop, 1.2f, 600, 700);
    consoleWrite(kRobotLawMessage);
  }
  const int x = b.clause2SubjectX, y = b.clause2SubjectY;
  auto flash = [&](const StickPose& pose, int px, bool pause) {
    drawFigure(FigureDrawer::InPen, pose, px, y);
    if (pause) pace(kRobotPause);
    drawFigure(FigureDrawer::InPen, pose, px, y);
  };
  // A step forward, then the swings (hitCount + 1 of them) and a closing one.
  flash(kPoseFrontStand, x + 40, false);
  flash(kPoseFrontStand, x + 80, false);
  pace(kRobotPause);
  flash(kPoseFrontStand, x + 120, true);
  for (std::int64_t k = 0; k <= g_lexicon.hitCount; ++k) flash(kPoseRobotStrike, x + 120, true);
  flash(kPoseRobotStrike, x + 120, true);
  pace(kRobotPause);
  drawFigure(FigureDrawer::InPen, kPoseFrontStand, x + 120, y);
}

const SceneCases kRobotCases = {
    .handles = [](std::int32_t code) { return inSet(kRobotCodes, code); },
    .act =
        [](SceneCall& call) {
          SceneBlackboard& b = g_blackboard;
          if (call.code() == 42) {
            b.harmMark1 = kHarmMark1;
            b.harmMark2 = kHarmMark2;
            drawFigure(FigureDrawer::InPen, kPoseFrontStand, b.clause2SubjectX, b.clause2SubjectY);
          } else if (call.code() == 43) {
            robotRefuses(call);
          }
        },
    .budgetRule = BudgetRule::Guarded,
    .earlyPresets = {},
    .presets = {},
    .stillPicture = {},
};

}  // namespace

void sceneApu11000410() { runSceneStep(SceneId::sceneApu11000410, kStrikerCases); }
void sceneApu13000520() { runStruck(0); }
void sceneMouth13000520() { runStruck(1); }
void sceneArui13000410() { runStruck(2); }
void sceneArui11000520() { runSceneStep(SceneId::sceneArui11000520, kRobotCases); }

}  // namespace kesu
