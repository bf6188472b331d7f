// The pose signature: the request through which words ask the body-action scene for a body
// action. Writers (the verb 鞠躬, the body-part and routine nouns) store a kind and a list of
// joint codes on the blackboard; the body-action scene compares it at its pose steps and
// moves the joints it names; a writer clears it again. A joint code is a position of the
// ArticulatedPose. Reading does not consume a request.
#pragma once

#include <cstdint>
#include <span>

namespace kesu {

enum class PoseRequest {
  LeftHand,         // kind 1: 30
  RightHand,        // kind 1: 32
  LeftHandSecond,   // kind 1: 29, 30
  RightHandSecond,  // kind 1: 31, 32
  BothHands,        // kind 2: 30, 32
  BothHandsSecond,  // kind 4: 29, 30, 31, 32
  LeftLeg,          // kind 3: 88, 89, 120 (the figure's right thigh and shin)
  RightLeg,         // kind 3: 84, 85, 120 (the figure's left thigh and shin)
  Bow,              // kind 14: 29-33, 15-23
  WholeBodyRoutine, // kind 20: 29-33, 15-23, 82, 84, 85, 86, 87, 89
};

struct PoseForm {
  std::int32_t kind;
  std::span<const std::int32_t> codes;
};

PoseForm poseForm(PoseRequest request);

// Writes a request: active := 1, the kind, code slots 1 to n; later slots are not touched.
void writePoseSignature(PoseRequest request);
// Clears: active, kind and code slots 1 to `codeSlots` := 0 (20 clears all 22 values).
void clearPoseSignature(int codeSlots);
// Whether the blackboard holds exactly this request: active 1, the kind, slots 1 to n.
bool poseSignatureMatches(PoseRequest request);
// The arm-swing test of the routine steps: active, kind 20, code slots 1 to 4 holding 29 to 32.
bool poseArmSwingRequested();

}  // namespace kesu
