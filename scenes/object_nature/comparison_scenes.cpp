// The comparison scenes: an apple that grows and falls on a stone (苹果_ss00100400n,
// 苹果_ss00100500n, 苹果_ss00110500n against 石块_ss00300500n) and an elephant that walks into
// an ant nest (大象 against 蚁窝, plain and question). Subject and object publish their
// magnitudes and take turns through the turn flag: the subject acts on its comparison steps
// when it finds 0 and leaves 1, the object when it finds 1 and leaves 0. When the subject is the
// lighter (the apple) or the bigger (the elephant), the subject marks the object with a barred
// cross and leaves its verdict and reason text for the answers.
#include <array>
#include <string_view>

#include "common/shared_objects.h"
#include "platform/timing.h"
#include "scenes/blackboard.h"
#include "scenes/glyphs.h"
#include "scenes/labels.h"
#include "scenes/object_nature/fruit_steps.h"
#include "scenes/object_nature/nature_drawing.h"
#include "scenes/object_nature/object_nature_entries.h"
#include "scenes/object_nature/object_nature_state.h"
#include "scenes/scene_step.h"
#include "state/lexicon_state.h"
#include "state/sentence_state.h"

namespace kesu {
namespace {

// ---------------------------------------------------------------- the apple as subject

enum class AppleKind { Statement, Question, Clause };  // 00100400, 00100500, 00110500

struct AppleSubjectMember {
  SceneId id;
  AppleKind kind;
};

const std::array<AppleSubjectMember, 3> kAppleMembers = {{
    {SceneId::sceneApple00100400, AppleKind::Statement},
    {SceneId::sceneApple00100500, AppleKind::Question},
    {SceneId::sceneApple00110500, AppleKind::Clause},
}};

// The seasons of codes 2-7: a caption at (530, y), then the apple.
struct Season {
  std::string_view caption;
  int captionY;
  int appleX, appleY;
};
const std::array<Season, 6> kSeasons = {{
    {"生长", 460, 530, 500}, {"立夏", 470, 530, 500}, {"生长", 480, 530, 500},
    {"立秋", 490, 500, 500}, {"变红", 500, 510, 500}, {"成熟", 650, 520, 530},
}};

// The slide count H of a call: half the distance to the object in step lengths.
int slideCount() {
  const SceneBlackboard& b = g_blackboard;
  if (b.stepLength == 0) return 0;
  return ((b.subjectX - b.objectX) / b.stepLength) / 2;
}

bool appleHandles(AppleKind kind, std::int32_t code) {
  if ((code >= 23 && code <= 25) || (code >= 30 && code <= 34) || code == 0 || code == 1) return true;
  if (kind == AppleKind::Clause) return code == 2 || code == 15 || code == 16 || code == 18;
  return code >= 2 && code <= 7;
}

// The weighing of code 24: when the apple is both less dense and lighter than the object, the
// reason text, the verdicts and the barred cross at the object.
void weighAgainstObject(bool leavesLogicVerdict) {
  const ObjectNatureSceneState& s = g_objectNatureScenes;
  const SceneBlackboard& b = g_blackboard;
  if (!(s.subjectDensity < s.objectDensity && s.subjectMass < s.objectMass)) return;
  g_sentence.answerVerdict = 0;
  g_sentence.answerText = "主语密度小于宾语密度";
  drawBarredCrossAt(b.objectX + 80, b.objectY - 100);
  if (leavesLogicVerdict) g_sentence.logicVerdict = 1;
}

// The clause apple's walker: the subject point unless a clause-2 actor stands somewhere.
void chooseClauseWalker() {
  SceneBlackboard& b = g_blackboard;
  if (b.clause2SubjectX == 0 && b.clause2SubjectY == 0) b.walkerX = b.subjectX, b.walkerY = b.subjectY;
}

void actApple(AppleKind kind, SceneCall& call) {
  SceneBlackboard& b = g_blackboard;
  ObjectNatureSceneState& s = g_objectNatureScenes;
  const int h = slideCount();
  const std::int32_t code = call.code();
  if (code >= 2 && code <= 7 && kind != AppleKind::Clause) {
    const Season& season = kSeasons[static_cast<std::size_t>(code - 2)];
    drawBigWordLabel(call.window(), call.dc(), call.pen(), season.caption, 530, season.captionY);
    drawAppleAt(season.appleX, season.appleY);
    return;
  }
  switch (code) {
    case 0: g_lexicon.numeralValue = 0; break;
    case 1:
      if (kind == AppleKind::Clause) break;
      if (kind == AppleKind::Statement) drawBigWordLabel(call.window(), call.dc(), call.pen(), "开花结果", 530, 450);
      drawAppleAt(530, 500);
      break;
    case 15:
      chooseClauseWalker();
      drawAppleAt(b.walkerX, b.walkerY);
      break;
    case 16: {  // the drop: straight down, 40 px a frame
      chooseClauseWalker();
      drawAppleAt(b.walkerX, b.walkerY);
      startFrames();
      walkCourse(8, h, [&](int, int c, int) {
        playFrame(drawAppleAt, b.walkerX, b.walkerY + 2 * b.walkStride * c, 30000);
        pace(30000);
      }, true);
      break;
    }
    case 23:
      if (b.stepSync != 0) break;
      s.appleDensity = 10, s.subjectDensity = s.appleDensity;
      s.appleMass = 8, s.subjectMass = s.appleMass;
      b.stepSync = 1;
      drawAppleAt(b.subjectX, b.subjectY);
      break;
    case 24:
      if (b.stepSync != 0) break;
      weighAgainstObject(kind == AppleKind::Question);
      drawAppleAt(b.subjectX, b.subjectY);
      startFrames();
      if (kind == AppleKind::Question) {  // the fall along the line to the object
        WalkRequest q;
        q.startX = b.subjectX, q.startY = b.subjectY;
        q.targetX = b.objectX, q.targetY = b.objectY;
        q.aim = WalkAim::Exact;
        q.set = WalkSet::Figure;
        q.wait = 6000000;
        walkToTarget(q, framedMover(drawAppleAt));
      } else {  // a level slide, to the left (statement) or to the right (clause)
        const bool left = kind == AppleKind::Statement;
        walkCourse(8, h, [&](int, int c, int leg) {
          const int x = left ? b.walkerX - 2 * b.stepLength * c : b.walkerX + 2 * b.walkStride * c;
          playFrame(drawAppleAt, x, 700, left ? 0 : 3000);
          if (leg == 2) b.walkStepsDone = c;
        });
      }
      b.stepSync = 1;
      break;
    case 25:
      if (b.stepSync != 0) break;
      if (kind == AppleKind::Statement) drawAppleAt(b.objectX, b.objectY);
      else drawAppleAt(b.subjectX, b.subjectY);
      b.stepSync = 1;
      break;
    case 30: drawEndStick(); break;
    default: break;  // 2 and 18 of the clause apple, 31-34: budget and cursor only
  }
}

SceneCases appleCases(const AppleSubjectMember& m) {
  return SceneCases{
      .handles = [kind = m.kind](std::int32_t code) { return appleHandles(kind, code); },
      .act = [kind = m.kind](SceneCall& call) { actApple(kind, call); },
      .budgetRule = BudgetRule::Guarded,
      .earlyPresets =
          [kind = m.kind](SceneCall&) {
            if (kind != AppleKind::Clause) return;
            SceneBlackboard& b = g_blackboard;
            b.subjectX = 1000, b.subjectY = 700, b.stepLength = 20;
            b.walkerX = 1000, b.walkerY = 700;
          },
      .presets =
          [kind = m.kind](SceneCall&) {
            SceneBlackboard& b = g_blackboard;
            if (kind != AppleKind::Clause) {
              startWalkerAtSubject();
            }
            if (kind != AppleKind::Statement) b.walkStride = 20;
          },
      .stillPicture = {},
  };
}

// ---------------------------------------------------------------- the stone

void drawStoneAt(float width, int x, int y) {
  drawStone(g_blackboard.sceneWindow, g_shared.sceneDc, g_blackboard.scenePen, kSceneRop, width, x, y, 0.1f);
}

// The scatter: the wide piece runs left and the narrow piece up, 40 px a frame, 17 frames;
// then the three pieces that stay.
void scatterStone() {
  SceneBlackboard& b = g_blackboard;
  const auto wide = [](int x, int y) { drawStoneAt(7.5f, x, y); };
  const auto narrow = [](int x, int y) { drawStoneAt(2.5f, x, y); };
  drawStoneAt(10.5f, b.objectX, b.objectY);
  startFrames();
  walkCourse(8, 25, [&](int, int c, int) {
    pace(600);
    playFrame(wide, b.objectX - 40 * c, b.objectY, 600);
    pace(600);
    playFrame(narrow, b.objectX, b.objectY - 40 * c, 600);
    b.walkStepsDone = c;
  }, true);
  drawStoneAt(7.5f, 80, b.objectY);
  pace(600);
  drawStoneAt(2.5f, b.objectX, 600);
  pace(600);
  drawStoneAt(1.5f, b.objectX, 660);
}

void actStone(SceneCall& call) {
  SceneBlackboard& b = g_blackboard;
  ObjectNatureSceneState& s = g_objectNatureScenes;
  switch (call.code()) {
    case 0: g_lexicon.numeralValue = 0; break;
    case 23:
      if (b.stepSync != 1) break;
      s.stoneDensity = 50, s.objectDensity = s.stoneDensity;
      s.stoneMass = 24, s.objectMass = s.stoneMass;
      b.stepSync = 0;
      drawStoneAt(10.5f, b.objectX, b.objectY);
      break;
    case 24:
      if (b.stepSync == 1 && s.subjectDensity < s.objectDensity && s.subjectMass < s.objectMass) b.stepSync = 0;
      break;
    case 25:
      if (s.subjectDensity < s.objectDensity && b.stepSync == 1) {
        scatterStone();
        b.stepSync = 0;
      }
      break;
    case 30: drawEndStick(); break;
    default: break;  // 1, 29, 31-33
  }
}

const SceneCases kStoneCases = {
    .handles = [](std::int32_t c) { return c == 0 || c == 1 || (c >= 23 && c <= 25) || (c >= 29 && c <= 33); },
    .act = actStone,
    .budgetRule = BudgetRule::Guarded,
    .earlyPresets = [](SceneCall&) { placeTableRow(); },
    .presets = {},
    .stillPicture = {},
};

// ---------------------------------------------------------------- the elephant and the ant nest

bool walkIntoHandles(std::int32_t c) { return c == 0 || c == 1 || (c >= 26 && c <= 33); }

void actElephant(bool question, SceneCall& call) {
  SceneBlackboard& b = g_blackboard;
  ObjectNatureSceneState& s = g_objectNatureScenes;
  const std::int32_t code = call.code();
  if (code == 0) {
    g_lexicon.numeralValue = 0;
    return;
  }
  if (code < 26 || code > 28 || b.stepSync != 0) return;
  if (code == 26) {
    s.elephantVolume = 50, s.subjectVolume = s.elephantVolume;
    b.stepSync = 1;
    drawBranchingFigureAt(b.subjectX, b.subjectY);
  } else if (code == 27) {
    if (s.objectVolume < s.subjectVolume) {
      if (question) {
        g_sentence.answerVerdict = 0;
        g_sentence.answerText = "主语体积大于宾语体积";
      }
      drawBarredCrossAt(b.objectX + 40, b.objectY - 100);
      g_sentence.logicVerdict = question ? 1 : kVolumeVerdictMarker;
    }
    drawBranchingFigureAt(b.subjectX, b.subjectY);
    WalkRequest q;
    q.startX = b.subjectX, q.startY = b.subjectY;
    q.targetX = b.objectX, q.targetY = b.objectY;
    q.aim = WalkAim::Standard;
    q.set = WalkSet::Figure;
    q.stride = 20;  // the elephant's own stride, whatever walkStride holds
    startFrames();
    walkToTarget(q, framedMover(drawBranchingFigureAt));
    b.stepSync = 1;
  } else {
    drawBranchingFigureAt(b.objectX, b.objectY);
    b.stepSync = 1;
  }
}

void actAntNest(SceneCall& call) {
  SceneBlackboard& b = g_blackboard;
  ObjectNatureSceneState& s = g_objectNatureScenes;
  switch (call.code()) {
    case 0: g_lexicon.numeralValue = 0; break;
    case 26:
      if (b.stepSync != 1) break;
      s.antNestVolume = 9, s.objectVolume = s.antNestVolume;
      b.stepSync = 0;
      drawAntNest(call.window(), call.dc(), call.pen(), kSceneRop, 1.5f, b.objectX, b.objectY);
      break;
    case 27: case 28:
      if (b.stepSync == 1 && s.objectVolume < s.subjectVolume) b.stepSync = 0;
      break;
    default: break;
  }
}

SceneCases elephantCases(bool question) {
  return SceneCases{
      .handles = walkIntoHandles,
      .act = [question](SceneCall& call) { actElephant(question, call); },
      .budgetRule = BudgetRule::Guarded,
      .earlyPresets = {},
      .presets =
          [](SceneCall&) { startWalkerAtSubject(); },
      .stillPicture = {},
  };
}

const SceneCases kAntNestCases = {
    .handles = walkIntoHandles,
    .act = actAntNest,
    .budgetRule = BudgetRule::Guarded,
    .earlyPresets = {},
    .presets = [](SceneCall&) { placeTableRow(); },
    .stillPicture = {},
};

void playApple(std::size_t member) { runMemberStep<kAppleMembers, appleCases>(member); }

}  // namespace

void sceneApple00100400() { playApple(0); }
void sceneApple00100500() { playApple(1); }
void sceneApple00110500() { playApple(2); }
void sceneStone00300500() { runSceneStep(SceneId::sceneStone00300500, kStoneCases); }
void sceneElephant00100000() {
  static const SceneCases cases = elephantCases(false);
  runSceneStep(SceneId::sceneElephant00100000, cases);
}
void sceneElephant00100500() {
  static const SceneCases cases = elephantCases(true);
  runSceneStep(SceneId::sceneElephant00100500, cases);
}
void sceneAntNest00300000() { runSceneStep(SceneId::sceneAntNest00300000, kAntNestCases); }
void sceneAntNest00300500() { runSceneStep(SceneId::sceneAntNest00300500, kAntNestCases); }

}  // namespace kesu
