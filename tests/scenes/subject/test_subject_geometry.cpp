// The giving figure's geometry: the pose table, the hand points of the arm chains (at a figure
// on the screen and truncated toward zero), the figure walk and its arrival place, the
// degenerate walk, the object-sync reset and the flag guards.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/scenes/scene_test_support.h"
#include "scenes/subject/subject_geometry.h"

namespace kesu::scene_test {
namespace {

// One row of the hand-point table: a label printed on failure, the point the chain function
// returned while the array was built, and the point it must equal.
struct ChainCase {
  const char* name;
  HandPoint point;
  HandPoint expected;
};

// Each row works from a hip at (1000, 700). The label gives the angles passed, and "+ 6" marks
// rows that pass a trailing 6. The two rows that differ only in the first angle (2.0 against 2.03)
// move the hand by one pixel in both x and y, from (973, 724) to (972, 723).
TEST(SubjectGeometry, HandPointsOfTheArmChains) {
  const ChainCase cases[] = {
      {"F(2.0, 1.57, 1.68)", forwardChain(1000, 700, 2.0, 1.57, kHoldHandAngle), {973, 724}},
      {"F(2.03, 1.57, 1.68)", forwardChain(1000, 700, 2.03, 1.57, kHoldHandAngle), {972, 723}},
      {"F(1.5, 1.57, 1.68)", forwardChain(1000, 700, 1.5, 1.57, kHoldHandAngle), {992, 727}},
      {"F(1.53, 1.57, 1.68)", forwardChain(1000, 700, 1.53, 1.57, kHoldHandAngle), {991, 727}},
      {"F(1.5, 1.4, 1.68)", forwardChain(1000, 700, 1.5, 1.4, kHoldHandAngle), {999, 727}},
      {"M(0.3, 1.0, 0.03)", mirroredChain(1000, 700, 0.3, 1.0, 0.03), {912, 674}},
      {"M(3.43, 2.0, 1.03) + 6", mirroredChain(1000, 700, 3.43, 2.0, 1.03, 6), {1036, 676}},
      {"M(2.43, 2.0, 0.43) + 6", mirroredChain(1000, 700, 2.43, 2.0, 2.0 - 1.57, 6), {1020, 704}},
      {"F(1.53, 1.4, 1.68) + 6", forwardChain(1000, 700, 1.53, 1.4, kHoldHandAngle, 6), {998, 733}},
      {"code 6 right: 1.03 in x, 2.33 in y", computeHandPoint(1000, 700, -1, -2.43, -2.0, -1.03, -2.33, 6), {1028, 711}},
      // The left hand of a standing figure 80 px right of x 0 truncates toward zero.
      {"standing left at x 80", standingFigureHandPoints(80, 700).left, {-7, 674}},
      {"standing right at x 80", standingFigureHandPoints(80, 700).right, {78, 733}},
      {"standing left at (360, 600)", standingFigureHandPoints(360, 600).left, {272, 574}},
      {"standing right at (360, 600)", standingFigureHandPoints(360, 600).right, {358, 633}},
  };
  // EXPECT rather than ASSERT, so every row is checked and each failure names its row.
  for (const ChainCase& c : cases) EXPECT_EQ(c.point, c.expected) << c.name;
}

std::array<float, 21> anglesOf(const StickPose& p) {
  return {p.trunkAngle, p.headAngle, p.faceAngle, p.eyeScale, p.mouthScale, p.rightUpperArmAngle,
          p.leftUpperArmAngle, p.rightForearmAngle, p.leftForearmAngle, p.rightHandAngle1, p.rightHandAngle2,
          p.leftHandAngle1, p.leftHandAngle2, p.rightThighAngle, p.leftThighAngle, p.rightShinAngle,
          p.leftShinAngle, p.rightFootAngle1, p.rightFootAngle2, p.leftFootAngle1, p.leftFootAngle2};
}

// Each pose is built at hip (300, 400) with 12 as the last argument. Nine of the 21 fields are the
// same in every pose, so each row gives only the 12 that vary.
TEST(SubjectGeometry, TheNinePoses) {
  // trunk, face 2, upper arm R, L, forearm R, L, hand R, hand L, thighs (swing 0.1 * 12 = 1.2)
  struct PoseRow {
    SubjectPose pose;
    // In the order of the comment above: trunk, mouth scale, right and left upper arm, right and
    // left forearm, two right hand angles, two left hand angles, right and left thigh.
    std::array<float, 12> v;
  };
  const float s = static_cast<float>(0.1 * 12);
  const PoseRow rows[] = {
      {SubjectPose::Walk1, {1.57f, 1, s, s, s, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f, s, s}},
      {SubjectPose::Walk2, {1.57f, 1, s, s, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f, s, s}},
      {SubjectPose::Stoop, {2.45f, 1, 2.03f, 3.43f, 1.4f, 2, 2, 1.21f, 2, 1.21f, 2.5f, 2.5f}},
      {SubjectPose::StoopReach, {2.45f, 1, 2.03f, 3.43f, 1.4f, 2, 0.11f, 0.005f, 2, 1.21f, 2.5f, 2.5f}},
      {SubjectPose::StoopGrasp, {2.45f, 1, 2.03f, 2.03f, 1.4f, 2, 0.11f, 0.005f, 2.6f, 3.9f, 2.5f, 2.5f}},
      {SubjectPose::UprightHold, {1.57f, 1, 2.03f, 3.43f, 1.4f, 2, 0.11f, 0.005f, 2.6f, 3.9f, 2.5f, 2.5f}},
      {SubjectPose::Stand, {1.57f, 1, 1.53f, 2.43f, 1.4f, 2, 0.11f, 0.005f, 2.6f, 3.9f, 2.5f, 2.5f}},
      {SubjectPose::OfferOut, {1.57f, 0.41f, 1.53f, 0.3f, 1.4f, 1, 0.11f, 0.005f, 1.6f, 0.9f, 2.5f, 2.5f}},
      {SubjectPose::OfferLow, {1.57f, 0.41f, 1.53f, 1.3f, 1.4f, 2, 0.11f, 0.005f, 2.6f, 3.9f, 2.5f, 2.5f}},
  };
  for (const PoseRow& r : rows) {
    const StickPose p = subjectPose(r.pose, 300, 400, 12);
    const auto a = anglesOf(p);
    // Head 1.13, face 0.75, eye scale 1, both shins 1.57 and the feet 1.57/0.78 are the same for
    // every pose in the table.
    const std::array<float, 21> expected = {r.v[0], 1.13f, 0.75f, 1, r.v[1], r.v[2], r.v[3], r.v[4], r.v[5],
                                            r.v[6], r.v[7], r.v[8], r.v[9], r.v[10], r.v[11], 1.57f, 1.57f,
                                            1.57f, 0.78f, 1.57f, 0.78f};
    // Exact float equality of all 21 fields; the pose's enum value is printed on failure.
    EXPECT_EQ(a, expected) << static_cast<int>(r.pose);
    EXPECT_EQ(p.hipX, 300);
    EXPECT_EQ(p.hipY, 400);
    EXPECT_EQ(p.widthScale, 0.5f);
  }
  // Face factors given by a scene replace the table's.
  const StickPose wide = subjectPose(SubjectPose::OfferOut, 0, 0, FaceFactors{2, 1.41f});
  EXPECT_EQ(wide.eyeScale, 2.0f);
  EXPECT_EQ(wide.mouthScale, 1.41f);
}

class SubjectWalk : public SceneTest {};

// Each case gives start, target, pace total, rounds drawn, direction signs, the first and last
// round's place, and the arrival x. In every case x moves 40 per round: 1000 − 19 × 40 = 240 for
// the first case and 1000 − 17 × 40 = 320 for the last. The arrival x equals the last round's x.
TEST_F(SubjectWalk, RoundsStepsAndArrival) {
  struct Case {
    int sx, sy, tx, ty;
    int n, rounds, dirX, dirY;
    WalkPoint first, last;  // the first and the last round's place
    int arrivalX;
  };
  const Case cases[] = {
      {1000, 700, 160, 700, 37, 19, -1, 0, {960, 700}, {240, 700}, 240},
      {1000, 700, 300, 400, 28, 15, -1, -1, {960, 679}, {400, 390}, 400},
      {1000, 700, 1000, 700, 3, 3, 0, 0, {1000, 700}, {1000, 700}, 1000},
      {1000, 700, 260, 700, 32, 17, -1, 0, {960, 700}, {320, 700}, 320},
  };
  for (const Case& c : cases) {
    g_blackboard.stepLength = 20;
    g_blackboard.subjectX = c.sx;
    g_blackboard.subjectY = c.sy;
    g_blackboard.objectY = c.ty;
    std::vector<WalkPoint> places;
    sceneWindowDc();
    // The band is captured before the walk so the comparison after it proves every drawn round was
    // erased again.
    const auto before = snapshot(0, 300, 1200, 900);
    WalkRequest q;
    // The request carries the same four coordinates as the walkFigure call, so walkPoint can
    // recompute any round's place from request and result.
    q.startX = c.sx, q.startY = c.sy, q.targetX = c.tx, q.targetY = c.ty;
    const WalkResult r = walkFigure(c.sx, c.sy, c.tx, c.ty, 20);
    EXPECT_EQ(snapshot(0, 300, 1200, 900), before) << "every round erases itself";
    EXPECT_EQ(r.stepTotal, c.n);
    EXPECT_EQ(g_blackboard.walkStepTotal, c.n);
    EXPECT_EQ(g_blackboard.walkStepsDone, c.rounds);
    EXPECT_EQ(g_blackboard.walkDirX, c.dirX);
    EXPECT_EQ(g_blackboard.walkDirY, c.dirY);
    // Round indices start at 1: index 1 is the first round and index `rounds` is the last.
    EXPECT_EQ(walkPoint(q, r, 1), c.first);
    EXPECT_EQ(walkPoint(q, r, c.rounds), c.last);
    // setArrivalPlace works from the blackboard state walkFigure left, so it must follow the walk.
    setArrivalPlace(20);
    EXPECT_EQ(g_blackboard.walkerX, c.arrivalX);
    EXPECT_EQ(g_blackboard.walkerY, c.ty);
  }
}

TEST_F(SubjectWalk, AimWithoutWidthTakesTheNoWalkPath) {
  // The target 80 px left of the start: dx = 0. No round, no paces, the arrival at the start.
  g_blackboard.stepLength = 20;
  // Preset to 7 so the test proves the no-walk path sets the count back to 0.
  g_blackboard.walkStepsDone = 7;
  g_blackboard.subjectX = 1000;
  g_blackboard.objectY = 700;
  sceneWindowDc();
  const auto before = snapshot(0, 300, 1200, 900);
  // Both walkFigure and walkMarks must take the same no-walk path and draw nothing.
  for (int pass = 0; pass < 2; ++pass) {
    const WalkResult r = pass == 0 ? walkFigure(1000, 700, 920, 600, 20) : walkMarks(1000, 700, 920, 600, 20, 0.5f, 0.2f);
    EXPECT_FALSE(r.walked);
    EXPECT_EQ(g_blackboard.walkStepsDone, 0);
    setArrivalPlace(20);
    EXPECT_EQ(g_blackboard.walkerX, 1000);
  }
  EXPECT_EQ(snapshot(0, 300, 1200, 900), before);
}

TEST(SubjectGeometry, ObjectSyncResetAndFlagGuards) {
  g_blackboard.reset();
  g_blackboard.objectSync = 5;
  g_blackboard.objectSyncFloat = 2.5f;
  g_blackboard.stepSync = 1;
  resetObjectSyncAndTurn();
  EXPECT_EQ(g_blackboard.objectSync, 0);
  EXPECT_EQ(g_blackboard.objectSyncFloat, 0.0f);
  EXPECT_EQ(g_blackboard.stepSync, 0);

  // flags in the order fruit, partner, receiver, stepSync
  struct Case {
    FlagGuard guard;
    std::array<int, 4> in;
    bool holds;
    std::array<int, 4> out;
  };
  const Case cases[] = {
      {FlagGuard::A, {1, 0, 0, 0}, false, {1, 0, 0, 0}},
      {FlagGuard::A, {1, 1, 0, 0}, true, {1, 0, 0, 0}},
      {FlagGuard::A, {0, 0, 1, 1}, true, {0, 0, 0, 0}},
      {FlagGuard::B, {1, 0, 0, 0}, false, {1, 0, 0, 0}},
      {FlagGuard::B, {0, 1, 0, 0}, false, {0, 1, 0, 0}},
      {FlagGuard::B, {1, 1, 0, 0}, true, {0, 0, 0, 0}},
      {FlagGuard::B, {1, 0, 1, 0}, true, {0, 0, 0, 0}},
      {FlagGuard::C, {1, 0, 0, 0}, true, {0, 0, 0, 0}},
      {FlagGuard::C, {0, 0, 0, 0}, false, {0, 0, 0, 0}},
      {FlagGuard::D, {0, 1, 0, 0}, false, {0, 1, 0, 0}},
      {FlagGuard::D, {1, 1, 0, 0}, true, {0, 1, 0, 0}},
      {FlagGuard::D, {0, 1, 0, 1}, true, {0, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    SceneBlackboard& b = g_blackboard;
    b.fruitReady = c.in[0], b.partnerReady = c.in[1], b.receiverReady = c.in[2], b.stepSync = c.in[3];
    // objectSync starts at 3 in every row: a guard that holds resets it to 0, one that fails
    // leaves 3.
    b.objectSync = 3;
    EXPECT_EQ(passGuard(c.guard), c.holds) << static_cast<int>(c.guard) << " " << c.in[0] << c.in[1] << c.in[2] << c.in[3];
    EXPECT_EQ((std::array<int, 4>{b.fruitReady, b.partnerReady, b.receiverReady, b.stepSync}), c.out);
    EXPECT_EQ(b.objectSync, c.holds ? 0 : 3);
  }
  // This TEST has no fixture, so the global blackboard is reset by hand to keep its flags out of
  // later tests.
  g_blackboard.reset();
}

}  // namespace
}  // namespace kesu::scene_test
