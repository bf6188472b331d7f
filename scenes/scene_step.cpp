/*
 * Runs one step of a scene handler. runSceneStep builds a SceneCall from the scene's settings row,
 * and SceneStepRunner takes it through window, pen, position file, OpenGL block, presets, still
 * test and script code, in that order. The scene's hooks in SceneCases run between these stages
 * and steer budget and cursor moves through SceneCall. All stages share state through g_blackboard
 * (window, pen, pairs, budgets), g_shared (the scene context) and g_scripts (scripts and cursors).
 * The free helpers below let scenes that build their own frame reuse single stages, along with
 * counters and captions drawn through the same shared window, context and pen.
 */
#include "scenes/scene_step.h"

#include "common/shared_objects.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/window.h"
#include "scenes/blackboard.h"
#include "scenes/gl_scene.h"
#include "scenes/glyphs.h"
#include "scenes/labels.h"
#include "scenes/position_file.h"
#include "scenes/scene_numeric.h"
#include "state/lexicon_state.h"

namespace kesu {
namespace {

constexpr const char* kSceneClass = "RenderWindow";
constexpr const char* kSceneTitle = "Quelbo";
constexpr std::uint32_t kCaptionMask = 0xFF3FFFFFu;      // clears the caption bits
constexpr std::uint32_t kFrameBits = 0x101u;             // dialog frame and window edge

void storePair(ScenePair pair, std::int32_t x, std::int32_t y) {
  SceneBlackboard& b = g_blackboard;
  switch (pair) {
    case ScenePair::Subject: b.subjectX = x, b.subjectY = y; break;
    case ScenePair::Clause2Subject: b.clause2SubjectX = x, b.clause2SubjectY = y; break;
    case ScenePair::Clause3Subject: b.clause3SubjectX = x, b.clause3SubjectY = y; break;
    case ScenePair::Object: b.objectX = x, b.objectY = y; break;
    case ScenePair::Object2: b.object2X = x, b.object2Y = y; break;
    case ScenePair::Object3: b.object3X = x, b.object3Y = y; break;
  }
}

// None gives 0, so a scene without a still switch always goes on to its script.
std::int32_t stillSwitchValue(StillSwitch still) {
  switch (still) {
    case StillSwitch::AnswerStill: return g_blackboard.answerStillMode;
    case StillSwitch::SubjectAnswer: return g_blackboard.subjectAnswerMode;
    case StillSwitch::ObjectAnswer: return g_blackboard.objectAnswerMode;
    case StillSwitch::None: break;
  }
  return 0;
}

// clockMs is 64-bit. A value above INT32_MAX is held there so the int32 clock stamps never wrap.
std::int32_t clockNow() {
  const std::int64_t now = clockMs();
  return now > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(now);
}

// Marks the end of the step however the step returns.
struct StepEndMark {
  ~StepEndMark() { markStepEnd(); }
};

}  // namespace

// mainCursor_ starts as the scene's own cursor, so advanceInstead only has to replace it before
// the runner moves it.
SceneCall::SceneCall(SceneId id) : id_(id), settings_(sceneSettings(id)), mainCursor_(settings_.cursor) {}

DcHandle SceneCall::dc() const { return g_shared.sceneDc; }

const Pen& SceneCall::pen() const { return g_blackboard.scenePen; }

// Renewed and script-less scenes use renewedBudget_, which each SceneCall starts at 20, so their
// budget is new at every call. All other scenes share one slot per SceneId that lasts across
// calls.
std::int32_t& SceneCall::budget() {
  if (settings_.budget == BudgetKind::Renewed20 || settings_.budget == BudgetKind::None) return renewedBudget_;
  return g_blackboard.budgets[static_cast<std::size_t>(id_)];
}

// With 1 left this returns true and leaves 0. Every later call returns false until the slot is
// raised again.
bool SceneCall::takeBudget() {
  std::int32_t& b = budget();
  if (b <= 0) return false;
  --b;
  return true;
}

void SceneCall::holdCursor() { holdCursor_ = true; }

void SceneCall::advanceInstead(std::int32_t ScriptBoard::*cursor) { mainCursor_ = cursor; }

// Takes the first empty slot, or does nothing when the cursor is already held, so no cursor moves
// twice in one step. At most two extra cursors fit.
void SceneCall::advanceAlso(std::int32_t ScriptBoard::*cursor) {
  for (auto& slot : extraCursors_) {
    if (slot == nullptr || slot == cursor) {
      slot = cursor;
      return;
    }
  }
}

struct SceneStepRunner {
  static void run(SceneCall& call, const SceneCases& cases) {
    const SceneSettings& s = call.settings();
    call.window_ = openSceneWindow();
    makeScenePen(s.pen);
    // Uses the context that openSceneWindow just stored, before any file is read.
    if (s.gl == GlBlock::EarlyContext) call.glContext_ = openSceneGlContext(g_shared.sceneDc);
    if (cases.earlyPresets) cases.earlyPresets(call);
    if (s.file != PositionRole::None) {
      takeScenePosition(s);
      writeSpeechSync(s.clause);
    }
    if (s.gl == GlBlock::ObjectReadBack || s.gl == GlBlock::SubjectReadBack || s.gl == GlBlock::NoReadBack) {
      // Replaces the scene context with a fresh one from the same window. The OpenGL context and
      // the read-back use this one.
      g_shared.sceneDc = getDc(call.window_);  // the window's context, taken once more
      call.glContext_ = openSceneGlContext(g_shared.sceneDc);
      if (s.gl != GlBlock::NoReadBack) readBackScenePoint(s.gl == GlBlock::SubjectReadBack);
    }
    if (cases.presets) cases.presets(call);

    // The still test comes after the presets, so presets run even on still steps. Any non-zero
    // value ends the step without reading the script; only 1 draws, and 2, for example, leaves the
    // window bare.
    const std::int32_t still = stillSwitchValue(s.still);
    if (still != 0) {
      if (still == 1) {
        if (cases.stillPicture) {
          cases.stillPicture(call);
        } else if (s.still == StillSwitch::SubjectAnswer && s.id != SceneId::scenePaperTubeMan00100000) {
          drawTickMark(call.window_, call.dc(), call.pen(), kSceneRop, 0.5f, 300, 700);
        }
      }
      return;
    }

    if (s.script == nullptr) {  // a scene without a script acts once per call
      call.code_ = 0;
      if (cases.act) cases.act(call);
      return;
    }
    // The cursor moves only at the end, so a code without a case is read again at the next call.
    call.code_ = readStep(g_scripts.*(s.script), g_scripts.*(s.cursor));
    if (!cases.handles || !cases.handles(call.code_)) return;
    if (cases.budgetRule == BudgetRule::SceneManaged) {
      if (cases.act) cases.act(call);
    } else if (call.budget() > 0) {
      if (cases.act) cases.act(call);
      --call.budget();
    }
    // holdCursor keeps only the main cursor in place; the extra cursors still move.
    if (!call.holdCursor_ && call.mainCursor_ != nullptr) ++(g_scripts.*(call.mainCursor_));
    for (auto extra : call.extraCursors_)
      if (extra != nullptr) ++(g_scripts.*extra);
  }
};

void runSceneStep(SceneId id, const SceneCases& cases) {
  // Built first so its destructor runs after run returns by any path, including the still and
  // no-case returns.
  StepEndMark mark;
  SceneCall call(id);
  SceneStepRunner::run(call, cases);
}

WindowHandle openSceneWindow() {
  WindowClass windowClass;
  windowClass.name = kSceneClass;
  windowClass.style = kClassStyleHRedraw | kClassStyleVRedraw;
  windowClass.procedure = nullptr;  // the default procedure
  windowClass.hasBackground = false;
  registerWindowClass(windowClass);  // fails once the class exists, which changes nothing
  const WindowHandle window =
      createWindow(0, kSceneClass, kSceneTitle, kStyleOverlappedWindow, 0, 0, kScreenWidth, kScreenHeight);
  setWindowStyle(window, windowStyle(window) & kCaptionMask);
  setWindowExStyle(window, windowExStyle(window) & ~kFrameBits);
  showWindow(window, ShowCommand::Show);
  updateWindow(window);
  // The counters and captions below draw through this window and context, so they always reach the
  // newest scene window.
  g_blackboard.sceneWindow = window;
  g_shared.sceneDc = getDc(window);
  return window;
}

void makeScenePen(ScenePenKind kind) {
  switch (kind) {
    // The low byte is red and the third byte blue, as in a GDI COLORREF.
    case ScenePenKind::Red10: g_blackboard.scenePen = createPen(PenStyle::Solid, 10, 0x000000FFu); break;
    case ScenePenKind::Blue10: g_blackboard.scenePen = createPen(PenStyle::Solid, 10, 0x00FF0000u); break;
    case ScenePenKind::Green3: g_blackboard.scenePen = createPen(PenStyle::Solid, 3, 0x0000FF00u); break;
    case ScenePenKind::None: break;
  }
}

void takeScenePosition(const SceneSettings& s) {
  readPositionFile(s.file, s.reportOpenFailure);
  parsePositionText(s.file);
  const auto& values = positionBuffers(s.file).values;
  // For example, figure 1 reads values[2] and values[3].
  const std::size_t first = static_cast<std::size_t>(2 * s.figure);
  std::int32_t x = values[first], y = values[first + 1];
  // The default applies only when both values are 0; (0, 5) is kept as it is.
  if (x == 0 && y == 0 && s.hasDefault) {
    x = s.defaultX;
    y = s.defaultY;
  }
  // Clamped to +-32,767 as the pair is stored: a far-off number in the file must not overflow
  // the walk and drawing arithmetic that adds offsets to the position.
  storePair(s.pair, clampCoordinate(x), clampCoordinate(y));
}

void countActionPhase() {
  if (g_lexicon.countActions != 0) ++g_blackboard.actionCount;
}

// This counts too, so a phase passed to both countActionPhase and showActionCount is counted
// twice.
void showActionCount(int x, int y) {
  if (g_lexicon.countActions == 0) return;
  ++g_blackboard.actionCount;
  drawActionCountLabel(g_blackboard.sceneWindow, g_shared.sceneDc, g_blackboard.scenePen,
                       g_blackboard.actionCount, x, y);
}

void startActionClock() {
  if (g_lexicon.timeActions != 0) g_blackboard.actionStartClock = clockNow();
}

// Shows the time since the last startActionClock; without one, whatever start was stored earlier
// is used.
void showElapsedTime(int x, int y) {
  if (g_lexicon.timeActions == 0) return;
  g_blackboard.actionLastClock = clockNow();
  drawElapsedTimeLabel(g_blackboard.sceneWindow, g_shared.sceneDc, g_blackboard.scenePen,
                       g_blackboard.actionStartClock, g_blackboard.actionLastClock, x, y);
}

void stampActionClock() {
  if (g_lexicon.timeActions != 0) g_blackboard.actionLastClock = clockNow();
}

void showWantCaption(int x, int y) {
  if (g_scripts.wantFlag == 1)
    drawBigWordLabel(g_blackboard.sceneWindow, g_shared.sceneDc, g_blackboard.scenePen, "想", x, y);
}

}  // namespace kesu
