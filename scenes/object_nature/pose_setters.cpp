// The body-part nouns as object (左手, 右手, 双手, 左腿, 右腿, 腰): they draw nothing; on the steps
// of 摆, 举, 跨 and 弯 they write the pose signature that the body-action scene reads one round
// later, and clear it again on a later step. One step routine and a transition table (setter x
// code -> flag, signature action) serve the six.
#include <array>
#include <optional>
#include <string_view>

#include "common/console.h"
#include "scenes/blackboard.h"
#include "scenes/object_nature/object_nature_entries.h"
#include "scenes/pose_signature.h"
#include "scenes/scene_step.h"

namespace kesu {
namespace {

// What a step does to the signature: nothing, write a request, clear the first n code slots,
// or (the waist's 34) clear only while the turn flag is down.
enum class Action { None, Write, Clear, ClearWhenFlagDown };

struct SetterStep {
  std::int32_t first, last;  // the codes of the step
  bool sync;                 // stepSync := 1
  Action action = Action::None;
  PoseRequest request = PoseRequest::LeftHand;
  int clearSlots = 0;
};

struct PoseSetter {
  SceneId id;
  std::string_view trace;  // printed after every call; empty: none
  std::array<std::optional<SetterStep>, 12> steps;
};

constexpr SetterStep sync(std::int32_t first, std::int32_t last) { return {first, last, true}; }
constexpr SetterStep write(std::int32_t code, PoseRequest r) { return {code, code, true, Action::Write, r}; }
constexpr SetterStep clear(std::int32_t code, int n) { return {code, code, true, Action::Clear, {}, n}; }

const std::array<PoseSetter, 6> kSetters = {{
    {SceneId::setPoseLeftHand, "",
     {sync(0, 19), write(20, PoseRequest::LeftHand), sync(21, 22), clear(23, 1), write(24, PoseRequest::LeftHandSecond),
      sync(25, 25), clear(26, 2), sync(27, 29)}},
    {SceneId::setPoseRightHand, "",
     {write(20, PoseRequest::RightHand), sync(21, 22), clear(23, 1), write(24, PoseRequest::RightHandSecond),
      sync(25, 25), clear(26, 2), sync(27, 27), clear(28, 1)}},
    {SceneId::setPoseBothHands, "双手-------双手----",
     {write(20, PoseRequest::BothHands), sync(21, 23), write(24, PoseRequest::BothHandsSecond),
      SetterStep{25, 25, false}, clear(26, 4), sync(27, 27), clear(28, 2)}},
    {SceneId::setPoseLeftLeg, "",
     {write(20, PoseRequest::BothHands), sync(21, 23), write(24, PoseRequest::BothHandsSecond), sync(25, 27),
      write(28, PoseRequest::LeftLeg), sync(29, 29), clear(30, 3)}},
    {SceneId::setPoseRightLeg, "右腿---右腿-----右腿----",
     {write(20, PoseRequest::BothHands), sync(21, 23), write(24, PoseRequest::BothHandsSecond), sync(25, 27),
      write(28, PoseRequest::RightLeg), sync(29, 29), clear(30, 3)}},
    {SceneId::setPoseWaist, "",
     {write(33, PoseRequest::Bow), SetterStep{34, 34, false, Action::ClearWhenFlagDown, {}, 14}}},
}};

const SetterStep* stepOf(const PoseSetter& s, std::int32_t code) {
  for (const auto& step : s.steps)
    if (step && code >= step->first && code <= step->last) return &*step;
  return nullptr;
}

void act(const PoseSetter& s, std::int32_t code) {
  const SetterStep* step = stepOf(s, code);
  SceneBlackboard& b = g_blackboard;
  switch (step->action) {
    case Action::None: break;
    case Action::Write: writePoseSignature(step->request); break;
    case Action::Clear: clearPoseSignature(step->clearSlots); break;
    case Action::ClearWhenFlagDown:
      if (b.stepSync != 0) return;
      b.stepSync = 1;
      clearPoseSignature(step->clearSlots);
      return;
  }
  if (step->sync) b.stepSync = 1;
}

SceneCases casesOf(const PoseSetter& s) {
  return SceneCases{
      .handles = [&s](std::int32_t code) { return stepOf(s, code) != nullptr; },
      .act = [&s](SceneCall& call) { act(s, call.code()); },
      .budgetRule = BudgetRule::Guarded,
      .earlyPresets = {},
      .presets = [](SceneCall&) { g_blackboard.objectX = 500, g_blackboard.objectY = 760; },
      .stillPicture = {},
  };
}

void play(std::size_t setter) {
  const PoseSetter& s = kSetters[setter];
  runMemberStep<kSetters, casesOf>(setter);
  if (!s.trace.empty()) consoleWrite(s.trace);
}

}  // namespace

void setPoseLeftHand() { play(0); }
void setPoseRightHand() { play(1); }
void setPoseBothHands() { play(2); }
void setPoseLeftLeg() { play(3); }
void setPoseRightLeg() { play(4); }
void setPoseWaist() { play(5); }

}  // namespace kesu
