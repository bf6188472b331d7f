// The fetch scenes: a figure walks from its role position to the object of its clause, bends
// over it, reaches, grasps, straightens up with the thing and puts it down (codes 0-8, one
// table for every member), publishing its standing point and hand points for the object scene
// that draws the thing in its hands. Each member adds codes of its own:
//   阿朴 as clause-1 subject   strolls off to the right (17) and idles or counts;
//   阿朴 as clause-2 subject   walks away from its object (17);
//   阿朴 as main-clause subject carries the thing to the second target (9, 10) and closes (30-34);
//   芮戈 as main-clause subject of a question: the same fetch and carry, calls and beckons a
//                              figure over (62, 64), a bare hand-over (11), closing figures;
//   the sprite as subject      (yellow) gives (11-14), stands, ticks and marks the sentence's
//                              numeral, preposition and 很多 words (33).
#include <array>
#include <string>
#include <string_view>

#include "common/shared_objects.h"
#include "scenes/figures/figure_mechanics.h"
#include "scenes/figures/figures_entries.h"
#include "scenes/glyphs.h"
#include "scenes/labels.h"
#include "scenes/scene_step.h"
#include "scenes/stick_poses.h"
#include "state/sentence_state.h"

namespace kesu {
namespace {

// What a member sets before its step: the stride alone (20), the step and the stride (20 each),
// or (sprite) the walker preset (1000, 700) and neither unit.
enum class StepPreset { StrideOnly, StepAndStride, WalkerPreset };

struct FetchMember {
  SceneId id;
  BoardPair role, object, standing;
  StepPreset preset;
  FigureDrawer drawer;
  double reachUpperArm, liftUpperArm;  // the left upper arm of code 3 and of codes 5 and 6
  bool publishPutDown;      // code 8 stores the standing point as the put-down point
  bool (*ownHandles)(int code);
  void (*ownAct)(const FetchMember& m, SceneCall& call, bool acting);
};

void drawAt(const FetchMember& m, const StickPose& pose, const BoardPair& p) {
  drawFigure(m.drawer, pose, p.getX(), p.getY());
}

// The member's figure in the take steps: it stands at its standing pair, put back at every
// turn where the walk from its role position ended, at the object's height.
TakeFigure takeFigure(const FetchMember& m) {
  return {.place = m.standing,
          .arrive = [&m] { placeWalker(m.role.getX(), m.object.getY(), m.standing); },
          .drawer = m.drawer,
          .face = std::nullopt,
          .reachUpperArm = m.reachUpperArm,
          .liftUpperArm = m.liftUpperArm,
          .keepSyncFloat = false,
          .liftsOnTurnOnly = false,
          .recordsPutDown = m.publishPutDown};
}

// Codes 0-8 of every fetch member.
void fetchCode(const FetchMember& m, int code, bool acting) {
  const BoardPair& w = m.standing;
  switch (code) {
    case 1:
      if (!acting) break;
      takeStepSync();
      countActionPhase();
      startActionClock();
      walkFigureTo({.startX = m.role.getX(), .startY = m.role.getY(), .targetX = m.object.getX(),
                    .targetY = m.object.getY(), .drawer = m.drawer});
      break;
    case 2:
      if (!acting) break;
      takeStepSync();
      placeWalker(m.role.getX(), m.object.getY(), w);
      drawAt(m, kPoseStoop, w);
      countActionPhase();
      break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
      if (acting) playTakeStep(code, takeFigure(m));
      // Reaching counts, and the blink counts and stamps the clock, also with the budget spent.
      if (code == 3 || code == 7) countActionPhase();
      if (code == 7) stampActionClock();
      break;
    default: break;  // 0: nothing
  }
}

SceneCases fetchCases(const FetchMember& m) {
  return {
      .handles = [&m](std::int32_t code) { return (code >= 0 && code <= 8) || m.ownHandles(code); },
      .act =
          [&m](SceneCall& call) {
            const bool acting = call.takeBudget();
            if (call.code() <= 8) fetchCode(m, call.code(), acting);
            else m.ownAct(m, call, acting);
          },
      .budgetRule = BudgetRule::SceneManaged,
      .earlyPresets = {},
      .presets =
          [&m](SceneCall&) {
            SceneBlackboard& b = g_blackboard;
            switch (m.preset) {
              case StepPreset::StrideOnly: b.walkStride = 20; break;
              case StepPreset::StepAndStride: b.stepLength = 20, b.walkStride = b.stepLength; break;
              case StepPreset::WalkerPreset: b.walkerX = 1000, b.walkerY = 700; break;
            }
          },
      .stillPicture = {},
  };
}

// --- 阿朴 as the subject of clause 1 or 2 ---

bool clauseHandles(int code) { return (code >= 9 && code <= 10) || (code >= 16 && code <= 19) || (code >= 23 && code <= 25); }

void clauseOwn(const FetchMember& m, SceneCall& call, bool acting) {
  if (!acting) return;
  SceneBlackboard& b = g_blackboard;
  switch (call.code()) {
    case 16:
    case 19: countActionPhase(); break;
    case 18:
      if (b.stepSync == 0) handEraseOn();
      countActionPhase();
      break;
    case 17:
      countActionPhase();
      startActionClock();
      if (m.id == SceneId::sceneApu11000010) {
        // The stroll: 37 frames 20 px apart to the right at y 700; the last pose stays.
        walkFigureCourse({.startX = b.walkerX, .stepX = b.walkStride, .y = 700, .drawer = m.drawer});
        const int x = b.walkerX + 37 * b.walkStride;
        drawFigure(m.drawer, walkingPose(x, 700, 0, 2), x, 700);
      } else if (b.object2X != 0 || b.object2Y != 0) {
        // Walking away from the clause's object, the last pose staying.
        walkFigureTo({.startX = m.role.getX(), .startY = m.role.getY(), .targetX = b.object2X, .targetY = b.object2Y,
                      .sense = WalkSense::Back, .drawer = m.drawer, .finalPose = true});
      } else {
        b.fallbackTargetX = 600;
        b.fallbackTargetY = 700;
        walkFigureTo({.startX = m.role.getX(), .startY = m.role.getY(), .targetX = 600, .targetY = 700,
                      .aim = WalkAim::Back, .sense = WalkSense::Back, .drawer = m.drawer, .finalPose = true});
      }
      break;
    default: break;  // 9, 10, 23-25: budget only
  }
}

// --- 阿朴 (and 芮戈) as the main-clause subject: carry and closing codes ---

// Codes 9, 10, 19 and 20 of the main-clause person fetch (shared with the calling scene).
void mainCarryCode(const FetchMember& m, int code) {
  SceneBlackboard& b = g_blackboard;
  switch (code) {
    case 9: handOffCarry(takeFigure(m), b.walkStride); break;
    case 10: {
      // The givers' carryToSecondFigure (person_figure.h) but for the walk: the figure walk
      // keeps its own literal variants (a direction at 0 kept, a vertical aim counted), and the
      // arrival goes to the member's role pair.
      if (b.stepSync != 1) break;
      publishCarryWalk(b.walkStride);
      resetObjectSync();
      b.stepSync = 0;
      walkFigureTo({.startX = b.walkerX, .startY = b.walkerY, .targetX = b.object2X, .targetY = b.object2Y,
                    .drawer = m.drawer});
      placeWalker(b.walkerX, b.object2Y, m.role);
      // The hands at the second target, anchored 4 strides before it.
      placeStandingHands(b.object2X - 4 * b.walkStride, b.object2Y, /*alsoHandOverPoints=*/true);
      break;
    }
    case 19:
    case 20: takeStepSync(); break;
    default: break;
  }
}

bool mainHandles(int code) { return code == 9 || code == 10 || code == 19 || code == 20 || (code >= 30 && code <= 34); }

void mainOwn(const FetchMember& m, SceneCall& call, bool acting) {
  if (!acting) return;
  const int code = call.code();
  switch (code) {
    case 30:
    case 31:
    case 32: drawFigure(m.drawer, kPoseStand, 260, 700); break;
    case 33: drawFigure(FigureDrawer::InPen, kPoseFrontStand, 100, 500); break;
    case 34: drawShortDottedBar(call.window(), call.dc(), call.pen(), kSceneRop, 1.5f, 160, 500); break;
    default: mainCarryCode(m, code); break;
  }
}

// --- 芮戈: calling a figure over ---

bool callingHandles(int code) {
  return code == 9 || code == 10 || code == 11 || code == 19 || code == 20 || (code >= 30 && code <= 33) ||
         (code >= 61 && code <= 64);
}

void callingOwn(const FetchMember& m, SceneCall& call, bool acting) {
  if (!acting) return;
  SceneBlackboard& b = g_blackboard;
  const int code = call.code();
  const int callX = b.subjectX - 740, callY = b.subjectY;
  switch (code) {
    case 11:
      if (b.partnerReady == 1 || b.receiverReady == 1 || b.stepSync == 1) takeHandOver();
      break;
    case 30: b.stepSync = 0; break;
    case 31:
    case 32:
      if (b.stepSync == 1) {
        drawFigure(m.drawer, kPoseOfferOut, callX, callY);
        b.stepSync = 0;
      }
      break;
    case 33: drawFigure(m.drawer, kPoseOfferOut, callX, callY); break;
    case 62:
      if ((b.fruitReady == 1 && b.partnerReady == 1) || b.receiverReady == 1 || b.stepSync == 1) {
        b.fruitReady = 0;
        takeHandOver();
        drawFigure(m.drawer, kPoseOfferOut, b.subjectX, b.subjectY);
      }
      break;
    case 64: {
      // Marks travel from the caller toward the figure called; none stays.
      const WalkRequest q = figureWalkRequest(
          {.startX = b.subjectX, .startY = b.subjectY, .targetX = b.objectX, .targetY = b.objectY});
      b.walkStride = 20;
      walkToTarget(q, [&](int x, int y, int, int leg) {
        drawShortDottedBar(call.window(), call.dc(), call.pen(), kSceneRop, leg == 1 ? 0.5f : 0.2f, x, y);
      });
      if (b.partnerReady == 1 || b.receiverReady == 1 || b.stepSync == 1) {
        takeHandOver();
        drawFigure(m.drawer, kPoseOfferOut, b.subjectX, b.subjectY);
        for (int k = 0; k < 3; ++k) drawFigure(m.drawer, kPoseOfferLow, b.subjectX, b.subjectY);
      }
      break;
    }
    case 61:
    case 63: break;  // the first and third entries of the calling block: budget only
    default: mainCarryCode(m, code); break;
  }
}

// --- the sprite as subject ---

bool spriteHandles(int code) { return (code >= 9 && code <= 14) || (code >= 27 && code <= 33); }

bool tagIs(std::string_view annotation, std::string_view tag) {
  const std::optional<std::string> t = extractAnnotationTag(annotation);
  return t && *t == tag;
}

// The marks of the generic predicate: apples for a numeral or measure word, a tick for a
// preposition before a locative word (with the count 99 before a pronoun), four ticks for 很多.
void spriteWordMarks(SceneCall& call) {
  const SentenceAnalysis& s = g_sentence;
  const WindowHandle w = call.window();
  const DcHandle dc = call.dc();
  const Pen& pen = call.pen();
  if (tagIs(s.attributeAnnotation[0], "m") || tagIs(s.attributeAnnotation[1], "q"))
    for (int i = 0; i < 3; ++i) drawApple(w, dc, pen, kSceneRop, 6, 450 + 5 * i, 700, 0, 1.57f);
  if (tagIs(s.adverbialAnnotation[0], "p") && tagIs(s.adverbialAnnotation[1], "f")) {
    drawTickMark(w, dc, pen, kSceneRop, 0.48f, 480, 700);
  } else if (tagIs(s.adverbialAnnotation[0], "p") && tagIs(s.adverbialAnnotation[1], "r")) {
    drawTickMark(w, dc, pen, kSceneRop, 0.48f, 480, 700);
    drawActionCountLabel(w, dc, pen, 99, 480, 730);
  }
  if (s.complementToken[0] == "很_ss00600000d" && s.complementToken[1] == "多_ss00600000ad")
    for (int x : {480, 500, 540, 560}) drawTickMark(w, dc, pen, kSceneRop, 0.48f, x, 700);
}

void spriteOwn(const FetchMember& m, SceneCall& call, bool acting) {
  if (!acting) return;
  SceneBlackboard& b = g_blackboard;
  switch (call.code()) {
    case 11:
      b.receiverReady = 0;
      drawAt(m, kPoseStand, m.role);
      break;
    case 12:
      if (b.receiverReady == 1) {
        drawAt(m, kPoseStand, m.role);
        b.receiverReady = 0;
      }
      break;
    case 13:
    case 14:
      if (b.receiverReady == 1) b.receiverReady = 0;
      break;
    case 27:
    case 30:
    case 31:
    case 32: drawAt(m, kPoseStand, m.role); break;
    case 28: drawFigure(m.drawer, kPoseStand, b.subjectX + 30, b.subjectY); break;
    case 29: drawTickMark(call.window(), call.dc(), call.pen(), kSceneRop, 0.5f, 380, 700); break;
    case 33:
      spriteWordMarks(call);
      drawAt(m, kPoseStand, m.role);
      break;
    default: break;  // 9, 10
  }
}


const FetchMember kFetchMembers[] = {
    {SceneId::sceneApu11000010, kSubjectPair, kObjectPair, kWalkerPair, StepPreset::StrideOnly, FigureDrawer::Profile,
     2.0, 1.5, false, clauseHandles, clauseOwn},
    {SceneId::sceneApu11000020, kClause2SubjectPair, kObject2Pair, kPutDownPair, StepPreset::StrideOnly,
     FigureDrawer::Profile, 2.0, 1.5, false, clauseHandles, clauseOwn},
    {SceneId::sceneApu00100000, kSubjectPair, kObjectPair, kWalkerPair, StepPreset::StepAndStride,
     FigureDrawer::Profile, 2.0, 1.5, true, mainHandles, mainOwn},
    {SceneId::sceneRuige00100500, kSubjectPair, kObjectPair, kWalkerPair, StepPreset::StepAndStride,
     FigureDrawer::Profile, 2.0, 1.5, true, callingHandles, callingOwn},
    {SceneId::sceneSprite00100000, kSubjectPair, kObjectPair, kWalkerPair, StepPreset::WalkerPreset,
     FigureDrawer::Yellow, 2.03, 1.53, true, spriteHandles,
     spriteOwn},
};

void runFetchMember(int index) { runMemberStep<kFetchMembers, fetchCases>(static_cast<std::size_t>(index)); }

}  // namespace

std::optional<std::string> extractAnnotationTag(std::string_view annotation) {
  annotation = annotation.substr(0, annotation.find('\0'));
  if (annotation.size() > 19) return std::nullopt;  // longer than the 20-byte work buffer holds
  std::string tag(annotation);
  for (std::size_t i = 0; i < tag.size() && i < 10; ++i) tag[i] = '0';
  std::erase(tag, '0');
  return tag;
}

void sceneApu11000010() { runFetchMember(0); }
void sceneApu11000020() { runFetchMember(1); }
void sceneApu00100000() { runFetchMember(2); }
void sceneRuige00100500() { runFetchMember(3); }
void sceneSprite00100000() { runFetchMember(4); }

}  // namespace kesu
