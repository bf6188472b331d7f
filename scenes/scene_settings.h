// The settings of every scene handler: what its scene step reads and writes around the step
// code that the scene itself acts out. One row per scene; the scene families supply only
// their cases (scene_step.h).
#pragma once

#include <cstdint>
#include <span>

#include "scenes/scene_ids.h"
#include "state/script_board.h"

namespace kesu {

// The position file a scene reads: the subject file, the object file, or none (then the scene
// also writes no speech-sync file).
enum class PositionRole : std::uint8_t { None, Subject, Object };

// The coordinate pair that receives the scene's position.
enum class ScenePair : std::uint8_t { Subject, Clause2Subject, Clause3Subject, Object, Object2, Object3 };

// The pen a scene makes at every step (stored as the scene pen), or none (the pen of the
// previous step stays).
enum class ScenePenKind : std::uint8_t { Red10, Blue10, Green3, None };

// The OpenGL block of the OpenGL scenes: a context made current on the scene window, then
// the read-back and un-projection of the object's or the subject's point, none, or (for two
// scenes) the context made right after the pen, before the position read, without read-back.
enum class GlBlock : std::uint8_t { None, ObjectReadBack, SubjectReadBack, NoReadBack, EarlyContext };

// The still switch tested before the step: while it is not 0 the scene draws its still
// picture (when it is 1) instead of playing a step.
enum class StillSwitch : std::uint8_t { None, AnswerStill, SubjectAnswer, ObjectAnswer };

// The step budget: 20 acted steps for the whole run, 12 for the money scenes, 20 renewed at
// every call (never limited), or none (the scene plays no script).
enum class BudgetKind : std::uint8_t { Run20, Run12, Renewed20, None };

struct SceneSettings {
  SceneId id;
  const char* name;
  PositionRole file;
  ScenePair pair;
  int figure;  // values 2f and 2f + 1 of the file become the pair
  bool hasDefault;
  int defaultX, defaultY;  // the pair when the file gives (0, 0)
  int clause;              // k: the speech-sync file gets the sentence number + k
  ActionScript ScriptBoard::*script;  // null: the scene plays no script
  std::int32_t ScriptBoard::*cursor;
  BudgetKind budget;
  ScenePenKind pen;
  GlBlock gl;
  StillSwitch still;
  bool reportOpenFailure;  // print "创建文件失败0！" when the position file cannot be opened
};

const SceneSettings& sceneSettings(SceneId id);
std::span<const SceneSettings> allSceneSettings();

// The budget a scene holds at program start (20 or 12; 20 for the renewed and the unlimited).
std::int32_t initialBudget(BudgetKind kind);

}  // namespace kesu
