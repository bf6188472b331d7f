/*
 * Plays both disc scenes from one table of codes, where each row gives how a step opens, where the
 * disc stands, how many frames to draw and how long to wait. runDiscScene hands runSceneStep a
 * case set whose handles and act both look the code up with findDiscStep, so the member decides
 * which rows exist for it. playDiscStep sets the step flag by its opening, waits, draws the frames
 * that turn the shared modelSpinAngle, draws the tail frames, then waits again. discCentre reads
 * the blackboard at each draw, so a frame that first zeroes the subject origin draws the disc at
 * the moved point.
 */
#include "scenes/three_d/disc_scenes.h"

#include <span>

#include "common/console.h"
#include "platform/timing.h"
#include "scenes/blackboard.h"
#include "scenes/gl_scene.h"
#include "scenes/gl_shapes.h"
#include "scenes/scene_step.h"
#include "scenes/three_d/origin_trace.h"
#include "scenes/three_d/three_d_entries.h"

namespace kesu {
namespace {

// How a drawing step opens: the usual set-up that reports the object's action, or the
// handshake with the paper-tube man of the lying-down codes.
enum class Opening : std::uint8_t { None, Gl, Partner };

// One code of the disc scenes. A drawing code waits `before`, then draws `frames` frames
// (each: the figure position zeroed when asked, one disc, a wait, the spin angle turned
// on), then `tailFrames` more frames without waits, then waits `after`.
struct DiscStep {
  std::int32_t code;
  // Only a member with complement set finds this row, so the object disc does not handle codes
  // 88-95 at all.
  bool complementOnly;
  Opening opening;
  DiscPlace place;
  int frames;
  bool zeroFigure;  // every frame puts the subject origin at 0 first
  std::uint64_t before;
  std::uint64_t perFrame;
  float turnPerFrame;
  int tailFrames;
  std::uint64_t after;
};

// A spin code turns modelSpinAngle by 1000 × 1.5 = 1500 over its frames, and nothing here resets
// it, so the next code starts from the angle the last one left.
constexpr int kSpinFrames = 1000;
constexpr std::uint64_t kSpinFrameWait = 10000;
constexpr float kSpinTurn = 1.5f;
constexpr std::uint64_t kSpinEndWait = 80000000;

// Codes 30-32 only lower the step flag (Opening::None, no frames).
constexpr DiscStep kDiscSteps[] = {
    {30, false, Opening::None, DiscPlace::Object, 0, false, 0, 0, 0, 0, 0},
    {31, false, Opening::None, DiscPlace::Object, 0, false, 0, 0, 0, 0, 0},
    {32, false, Opening::None, DiscPlace::Object, 0, false, 0, 0, 0, 0, 0},
    {65, false, Opening::Gl, DiscPlace::Object, kSpinFrames, false, 0, kSpinFrameWait, kSpinTurn, 0, kSpinEndWait},
    {66, false, Opening::Gl, DiscPlace::Hand, kSpinFrames, false, 0, kSpinFrameWait, kSpinTurn, 0, kSpinEndWait},
    {67, false, Opening::Gl, DiscPlace::Hand, kSpinFrames, false, 0, kSpinFrameWait, kSpinTurn, 0, kSpinEndWait},
    {68, false, Opening::Gl, DiscPlace::Hand, kSpinFrames, false, 0, kSpinFrameWait, kSpinTurn, 0, kSpinEndWait},
    {88, true, Opening::Gl, DiscPlace::Hand, kSpinFrames, false, 0, kSpinFrameWait, kSpinTurn, 0, kSpinEndWait},
    {89, true, Opening::Gl, DiscPlace::Figure, 100, true, 0, 100000000, 0, 1, 100000000},
    {90, true, Opening::Gl, DiscPlace::Far, 1, false, 0, 800000000, 0, 0, 0},
    {91, true, Opening::Gl, DiscPlace::Figure, 1, false, 0, 800000000, 0, 0, 0},
    {92, true, Opening::Partner, DiscPlace::Figure, 90, true, 100000000, 10000, 0, 0, 0},
    {93, true, Opening::Partner, DiscPlace::Figure, 90, true, 0, 10000000, 0, 0, 0},
    {94, true, Opening::Partner, DiscPlace::Figure, 6, false, 0, 100000000, 0, 0, 0},
    {95, true, Opening::Partner, DiscPlace::Figure, 6, false, 0, 100000000, 0, 0, 0},
};

// The two disc scenes.
struct DiscMember {
  SceneId id;
  bool complement;  // plays the complement codes 88-95 as well
};

// Returns the first row that matches, or null. act dereferences the result without a check, so it
// relies on the same test that handles makes.
const DiscStep* findDiscStep(const DiscMember& member, std::int32_t code) {
  for (const DiscStep& s : kDiscSteps)
    if (s.code == code && (member.complement || !s.complementOnly)) return &s;
  return nullptr;
}

void drawDisc(const SceneCall& call, DiscPlace place) {
  const DiscCentre c = discCentre(place);
  drawTruncatedCone(call.window(), call.dc(), call.glContext(), g_blackboard.modelSpinAngle, c.x, c.y, c.z, 0, 1, 0,
                    c.scale, c.scale, c.scale, 0.001f, 0.0001f);
}

void playDiscStep(const SceneCall& call, const DiscStep& step) {
  SceneBlackboard& b = g_blackboard;
  switch (step.opening) {
    // Lowers the flag and returns at once, so codes 30-32 neither wait nor draw.
    case Opening::None:
      b.stepSync = 0;
      return;
    case Opening::Gl:
      setUpGlFrame();
      raiseStepSync();
      break;
    case Opening::Partner:
      // The flags are raised only when both are 0, so one partner code of a run takes the object's
      // turn; since discPartnerDone stays 1 afterwards, later partner codes only set up the frame.
      if (b.discPartnerDone == 0 && b.stepSync == 0) b.discPartnerDone = b.stepSync = 1;
      setUpGlFrame();
      break;
  }
  pace(step.before);
  // For code 89 this means 100 frames, each zeroing the subject origin and then waiting 100000000,
  // then one tail frame with no wait, then a last wait of 100000000.
  for (int frame = 0; frame < step.frames; ++frame) {
    if (step.zeroFigure) zeroSubjectOrigin();
    drawDisc(call, step.place);
    pace(step.perFrame);
    b.modelSpinAngle += step.turnPerFrame;
  }
  for (int frame = 0; frame < step.tailFrames; ++frame) drawDisc(call, step.place);
  pace(step.after);
}

void runDiscScene(const DiscMember& member) {
  const SceneCases cases = {
      .handles = [&member](std::int32_t code) { return findDiscStep(member, code) != nullptr; },
      .act = [&member](SceneCall& call) { playDiscStep(call, *findDiscStep(member, call.code())); },
      .budgetRule = BudgetRule::Guarded,
      .earlyPresets = {},
      .presets = [](SceneCall&) { printOriginTrace(OriginTrace::Spaced); },
      .stillPicture = {},
  };
  runSceneStep(member.id, cases);
  // Printed after runSceneStep returns, whatever the code was.
  consoleWrite("圆盘------圆盘----");
}

constexpr DiscMember kObjectDisc{SceneId::sceneDisc00300000, false};
constexpr DiscMember kComplementDisc{SceneId::sceneDisc00600000, true};

}  // namespace

DiscCentre discCentre(DiscPlace place) {
  const SceneBlackboard& b = g_blackboard;
  switch (place) {
    case DiscPlace::Object:
      // The sum is formed in double and then narrowed, while the hand place below is summed in
      // float.
      return {static_cast<float>(b.posXb + 0.3), static_cast<float>(b.posYb), static_cast<float>(b.posZb), 0.6f};
    case DiscPlace::Hand:
      return {b.paperManHandX + 0.3f - 2.5f, b.paperManHandY - 1.0f, b.paperManHandZ - 6.0f, 1.6f};
    case DiscPlace::Figure:
      return {static_cast<float>(b.posX0 + 0.3 - 2), static_cast<float>(b.posY0 - 1.5),
              static_cast<float>(b.posZ0 - 10), 1.6f};
    case DiscPlace::Far:
      break;
  }
  // Far has no case of its own and ends here at a fixed point.
  return {8.3f, 8.5f, 0.0f, 1.6f};
}

void sceneDisc00300000() { runDiscScene(kObjectDisc); }
void sceneDisc00600000() { runDiscScene(kComplementDisc); }

}  // namespace kesu
