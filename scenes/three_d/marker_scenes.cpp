// The object scenes of the 3-D share that draw nothing: the mouth (嘴), both arms (双臂), the
// somersault (筋斗) and the dance (舞蹈). Their steps only tell the subject scene that the
// object has acted (the step flag), set up the OpenGL state of their window, or publish and
// withdraw the full-body pose signature for the body-action scene. One step routine plays
// them all from a table of members, each with its own table of codes.
#include <span>

#include "common/console.h"
#include "scenes/blackboard.h"
#include "scenes/gl_scene.h"
#include "scenes/pose_signature.h"
#include "scenes/scene_step.h"
#include "scenes/three_d/origin_trace.h"
#include "scenes/three_d/three_d_entries.h"

namespace kesu {
namespace {

enum class Mark : std::uint8_t {
  Lower,      // the step flag := 0
  Sync,       // the step flag := 1 when it is 0
  SyncGl,     // sync, then the viewport and GL state of the window
  SyncWrite,  // sync, then the full-body signature
  SyncClear,  // sync, then all 22 fields of the signature := 0
};

struct MarkRow {
  std::int32_t code;
  Mark mark;
};

enum class Trace : std::uint8_t { None, Standard, Spaced };

struct MarkerMember {
  SceneId id;
  Trace trace;              // printed after the read-back of the object point
  const char* closing;      // printed when the call ends, whatever the code; null: nothing
  std::span<const MarkRow> rows;
};

constexpr MarkRow kMouthRows[] = {
    {51, Mark::Sync}, {84, Mark::SyncGl}, {85, Mark::SyncGl}, {86, Mark::SyncGl}, {87, Mark::Sync},
};
constexpr MarkRow kBothArmsRows[] = {
    {51, Mark::Sync}, {80, Mark::SyncGl}, {81, Mark::SyncGl}, {82, Mark::SyncGl}, {83, Mark::Sync},
};
constexpr MarkRow kSomersaultRows[] = {
    {30, Mark::Sync}, {31, Mark::SyncWrite}, {32, Mark::Sync}, {33, Mark::SyncClear}, {34, Mark::Sync},
};
constexpr MarkRow kDanceRows[] = {
    {30, Mark::Lower},     {31, Mark::Lower}, {32, Mark::Lower},     {33, Mark::Lower},
    {34, Mark::SyncWrite}, {35, Mark::Sync},  {36, Mark::SyncClear},
};

const MarkerMember kMouth{SceneId::sceneMouth00300000, Trace::None, nullptr, kMouthRows};
const MarkerMember kBothArms{SceneId::sceneBothArms00300000, Trace::Standard, nullptr, kBothArmsRows};
const MarkerMember kSomersault{SceneId::sceneSomersault00300000, Trace::Spaced, nullptr, kSomersaultRows};
const MarkerMember kDance{SceneId::sceneDance00300000, Trace::None, "舞蹈------舞蹈----", kDanceRows};

const MarkRow* findRow(const MarkerMember& member, std::int32_t code) {
  for (const MarkRow& row : member.rows)
    if (row.code == code) return &row;
  return nullptr;
}

void playMark(Mark mark) {
  if (mark == Mark::Lower) {
    g_blackboard.stepSync = 0;
    return;
  }
  raiseStepSync();
  switch (mark) {
    case Mark::SyncGl:
      setUpGlFrame();
      break;
    case Mark::SyncWrite: writePoseSignature(PoseRequest::WholeBodyRoutine); break;
    case Mark::SyncClear: clearPoseSignature(20); break;
    default: break;
  }
}

void runMarkerScene(const MarkerMember& member) {
  const SceneCases cases = {
      .handles = [&member](std::int32_t code) { return findRow(member, code) != nullptr; },
      .act = [&member](SceneCall& call) { playMark(findRow(member, call.code())->mark); },
      .budgetRule = BudgetRule::Guarded,
      .earlyPresets = {},
      .presets =
          [&member](SceneCall&) {
            if (member.trace == Trace::Standard) printOriginTrace(OriginTrace::Standard);
            if (member.trace == Trace::Spaced) printOriginTrace(OriginTrace::Spaced);
          },
      .stillPicture = {},
  };
  runSceneStep(member.id, cases);
  if (member.closing != nullptr) consoleWrite(member.closing);
}

}  // namespace

void sceneMouth00300000() { runMarkerScene(kMouth); }
void sceneBothArms00300000() { runMarkerScene(kBothArms); }
void sceneSomersault00300000() { runMarkerScene(kSomersault); }
void sceneDance00300000() { runMarkerScene(kDance); }

}  // namespace kesu
