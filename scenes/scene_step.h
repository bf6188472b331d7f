// The scene step: what every call of a scene handler does. There is no scene loop, timer or
// thread; a scene handler performs one step per call and returns:
//
//   1. opens a fresh full-screen scene window ("RenderWindow", "Quelbo", 3280 x 1858 at
//      (0, 0), caption stripped) and takes its drawing context as the scene context;
//   2. makes its pen (red 10 px, blue 10 px, green 3 px, or none);
//   3. reads its position file, parses it and takes its position pair (or its default when
//      the file gives (0, 0)), and rewrites the speech-sync file;
//   4. in the OpenGL scenes makes a rendering context current and reads its point back;
//   5. lets the scene set its presets, tests the still switch (a still picture instead of a
//      step while the switch is on);
//   6. plays at most one step code of its script: a code the scene has a case for acts while
//      the scene's budget lasts (taking 1 from it) and then moves the cursor on by 1; a code
//      without a case returns at once and leaves the cursor on it;
//   7. marks the end of the step (a frame for --frames).
//
// Everything a scene draws uses the XOR raster operation, so drawing the same picture twice
// restores what was under it; the last picture of a step stays on screen, under the window
// of the next step.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>

#include "platform/gdi.h"
#include "platform/opengl.h"
#include "scenes/scene_settings.h"

namespace kesu {

// The raster operation of every drawing call of a scene step.
inline constexpr int kSceneRop = kRopXorPen;

// One call of a scene handler, as the scene's hooks see it.
class SceneCall {
 public:
  explicit SceneCall(SceneId id);

  SceneId id() const { return id_; }
  const SceneSettings& settings() const { return settings_; }
  WindowHandle window() const { return window_; }
  DcHandle dc() const;
  const Pen& pen() const;
  GlContextHandle glContext() const { return glContext_; }
  std::int32_t code() const { return code_; }

  // The scene's budget (a local 20 for the scenes whose budget is renewed at every call).
  std::int32_t& budget();
  // Takes 1 from the budget when it is above 0 and says whether it did (the acting guard of
  // the scenes that manage the budget themselves).
  bool takeBudget();

  // Cursor moves of the step, applied when the step's case has run: by default the
  // scene's own cursor moves on by 1.
  void holdCursor();                                      // the scene's cursor stays
  void advanceInstead(std::int32_t ScriptBoard::*cursor);  // another cursor moves instead
  void advanceAlso(std::int32_t ScriptBoard::*cursor);     // a further cursor moves too

 private:
  friend struct SceneStepRunner;
  SceneId id_;
  const SceneSettings& settings_;
  WindowHandle window_ = WindowHandle::Null;
  GlContextHandle glContext_ = GlContextHandle::Null;
  std::int32_t code_ = 0;
  std::int32_t renewedBudget_ = 20;
  bool holdCursor_ = false;
  std::int32_t ScriptBoard::*mainCursor_ = nullptr;
  std::int32_t ScriptBoard::*extraCursors_[2] = {nullptr, nullptr};
};

// How the frame guards a case with the budget: Guarded runs the case only while the budget
// is above 0 and then takes 1 from it; SceneManaged runs it always and leaves the budget to
// the case (SceneCall::takeBudget).
enum class BudgetRule { Guarded, SceneManaged };

// What a scene supplies to the frame.
struct SceneCases {
  // The codes the scene has a case for.
  std::function<bool(std::int32_t code)> handles;
  // The case of call.code(). Scenes without a script get one call with code 0.
  std::function<void(SceneCall& call)> act;
  BudgetRule budgetRule = BudgetRule::Guarded;
  // Presets that need no file, right after the pen (for example a walker's start point).
  std::function<void(SceneCall& call)> earlyPresets;
  // Presets after the files and the OpenGL block, before the still test (walk step sizes,
  // forced points, cursor choices).
  std::function<void(SceneCall& call)> presets;
  // The still picture drawn when the still switch is exactly 1. Without one, the subject-
  // answer scenes draw the tick mark at (300, 700) and the others nothing.
  std::function<void(SceneCall& call)> stillPicture;
};

// Runs one scene step of `id` with the scene's cases.
void runSceneStep(SceneId id, const SceneCases& cases);

// A scene family is one table of members (each with its `id`) and one function that makes a
// member's cases. The cases of member `index`, made for the whole table once, on first use
// (the cases keep references to their member, so the table must be static).
template <const auto& Members, auto CasesOf>
const SceneCases& memberCases(std::size_t index) {
  static const auto cases = [] {
    std::array<SceneCases, std::size(Members)> c;
    for (std::size_t i = 0; i < c.size(); ++i) c[i] = CasesOf(Members[i]);
    return c;
  }();
  return cases[index];
}

// Runs one scene step of member `index` of a scene family's table.
template <const auto& Members, auto CasesOf>
void runMemberStep(std::size_t index) {
  runSceneStep(Members[index].id, memberCases<Members, CasesOf>(index));
}

// --- the stages of the step, for scenes whose frame needs them one by one ---

// Registers the scene window class (ignoring that it exists already), creates the window,
// strips its caption, shows and updates it and makes its context the scene context.
WindowHandle openSceneWindow();
// Makes the pen of the kind the scene pen (None leaves the scene pen as it is).
void makeScenePen(ScenePenKind kind);
// Reads and parses the scene's position file and stores its pair (steps of the frame that
// need the file).
void takeScenePosition(const SceneSettings& settings);

// --- counters and captions on screen ---

// When the action-count switch is on, counts one acted phase.
void countActionPhase();
// Counts once more and shows the count with drawActionCountLabel at (x, y).
void showActionCount(int x = 50, int y = 500);
// When the timing switch is on, takes the clock as the start of the timed action.
void startActionClock();
// When the timing switch is on, takes the clock as the last stamp of the action and shows the
// time since the start at (x, y).
void showElapsedTime(int x = 50, int y = 550);
// When the timing switch is on, takes the clock as the last stamp of the action.
void stampActionClock();
// When the want flag is 1, draws the caption "想" at (x, y).
void showWantCaption(int x = 300, int y = 700);

}  // namespace kesu
