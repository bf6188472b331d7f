/*
 * Maps each pose request to a kind and a joint-code list, then writes, clears and compares the
 * blackboard signature against it. The lists are static arrays seen through spans, so a PoseForm
 * never owns storage. Kinds are shared (four requests use kind 1), so a match must compare the
 * codes as well as the kind.
 */
#include "scenes/pose_signature.h"

#include <algorithm>

#include "scenes/blackboard.h"

namespace kesu {
namespace {

constexpr std::int32_t kLeftHand[] = {30};
constexpr std::int32_t kRightHand[] = {32};
constexpr std::int32_t kLeftHandSecond[] = {29, 30};
constexpr std::int32_t kRightHandSecond[] = {31, 32};
constexpr std::int32_t kBothHands[] = {30, 32};
constexpr std::int32_t kBothHandsSecond[] = {29, 30, 31, 32};
constexpr std::int32_t kLeftLeg[] = {88, 89, 120};
constexpr std::int32_t kRightLeg[] = {84, 85, 120};
constexpr std::int32_t kBow[] = {29, 30, 31, 32, 33, 15, 16, 17, 18, 19, 20, 21, 22, 23};
constexpr std::int32_t kRoutine[] = {29, 30, 31, 32, 33, 15, 16, 17, 18, 19, 20, 21, 22, 23, 82, 84, 85, 86, 87, 89};

}  // namespace

// WholeBodyRoutine breaks out of the switch and uses the final return, so any value not listed
// also gets the routine form.
PoseForm poseForm(PoseRequest request) {
  switch (request) {
    case PoseRequest::LeftHand: return {1, kLeftHand};
    case PoseRequest::RightHand: return {1, kRightHand};
    case PoseRequest::LeftHandSecond: return {1, kLeftHandSecond};
    case PoseRequest::RightHandSecond: return {1, kRightHandSecond};
    case PoseRequest::BothHands: return {2, kBothHands};
    case PoseRequest::BothHandsSecond: return {4, kBothHandsSecond};
    case PoseRequest::LeftLeg: return {3, kLeftLeg};
    case PoseRequest::RightLeg: return {3, kRightLeg};
    case PoseRequest::Bow: return {14, kBow};
    case PoseRequest::WholeBodyRoutine: break;
  }
  return {20, kRoutine};
}

void writePoseSignature(PoseRequest request) {
  const PoseForm form = poseForm(request);
  PoseSignature& s = g_blackboard.pose;
  s.active = 1;
  s.kind = form.kind;
  // Only form.codes.size() slots are written: writing LeftHand after Bow sets the first slot and
  // leaves Bow's later codes in place.
  std::copy(form.codes.begin(), form.codes.end(), s.codes.begin());
}

void clearPoseSignature(int codeSlots) {
  PoseSignature& s = g_blackboard.pose;
  s.active = 0;
  s.kind = 0;
  // Clamping keeps the fill in range: a negative count clears no slots, and a count above the size
  // clears all of them.
  const int n = std::clamp(codeSlots, 0, static_cast<int>(s.codes.size()));
  std::fill(s.codes.begin(), s.codes.begin() + n, 0);
}

bool poseSignatureMatches(PoseRequest request) {
  const PoseForm form = poseForm(request);
  const PoseSignature& s = g_blackboard.pose;
  // std::equal compares only the form's length, so leftover slots past it do not affect the match.
  return s.active == 1 && s.kind == form.kind && std::equal(form.codes.begin(), form.codes.end(), s.codes.begin());
}

bool poseArmSwingRequested() {
  const PoseSignature& s = g_blackboard.pose;
  // Only the first four slots are checked, so any kind-20 signature starting 29, 30, 31, 32
  // passes, the routine form among them.
  return s.active == 1 && s.kind == 20 && s.codes[0] == 29 && s.codes[1] == 30 && s.codes[2] == 31 && s.codes[3] == 32;
}

}  // namespace kesu
