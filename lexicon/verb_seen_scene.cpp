// The scene of the nominal verb 所见 as main-clause subject ("所见_ss00100000vn"): a reduced scene
// step without position or speech-sync file that shows the label "所见---" at the step code 0 of
// the subject script and only spends its budget at the code 1.
#include "scenes/blackboard.h"
#include "scenes/labels.h"
#include "scenes/scene_entries.h"
#include "scenes/scene_step.h"

namespace kesu {

namespace {

const SceneCases kSeenCases = {
    .handles = [](std::int32_t code) { return code == 0 || code == 1; },
    .act =
        [](SceneCall& call) {
          if (call.code() == 0) drawBigWordLabel(call.window(), call.dc(), call.pen(), "所见---", 300, 700);
        },
    .budgetRule = BudgetRule::Guarded,
    .earlyPresets = {},
    .presets =
        [](SceneCall&) {
          SceneBlackboard& b = g_blackboard;
          b.subjectX = 1000;
          b.subjectY = 700;
          b.stepLength = 20;
          b.walkerX = b.subjectX;
          b.walkerY = b.subjectY;
        },
    .stillPicture = {},
};

}  // namespace

void sceneSeen00100000() { runSceneStep(SceneId::sceneSeen00100000, kSeenCases); }

}  // namespace kesu
