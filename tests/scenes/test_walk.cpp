// The walk to a target: the worked example, the aim variants, the pace counts of short
// walks, the walks that take no paces, and the figure erased after every pace; the options of
// the request against the worked walks of the scene families, walkPoint and the course walks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "scene_test_support.h"
#include "scenes/scene_step.h"
#include "platform/timing.h"
#include "scenes/walk.h"

namespace kesu::scene_test {
namespace {

struct Pace {
  int x, y, i, leg;
  friend bool operator==(const Pace&, const Pace&) = default;
};

class WalkToTarget : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    g_blackboard.stepLength = 20;
    g_blackboard.walkStride = 20;
  }
  // Runs a walk and records every pace once (the mover is called twice per pace).
  WalkResult walk(const WalkRequest& q) {
    paces.clear();
    int calls = 0;
    const WalkResult r = walkToTarget(q, [&](int x, int y, int i, int leg) {
      if (calls++ % 2 == 0) paces.push_back({x, y, i, leg});
    });
    EXPECT_EQ(calls, 2 * static_cast<int>(paces.size()));
    return r;
  }
  std::vector<Pace> paces;
};

TEST_F(WalkToTarget, StandardAimWorkedExample) {
  WalkRequest q;
  q.startX = 1000, q.startY = 700, q.targetX = 160, q.targetY = 700;
  const WalkResult r = walk(q);
  EXPECT_EQ(r.stepTotal, 37);
  EXPECT_NEAR(r.slope, 0.0263, 0.0001);
  EXPECT_EQ(r.dirX, -1);
  EXPECT_EQ(r.dirY, 0);
  ASSERT_EQ(paces.size(), 19u);
  EXPECT_EQ(paces.front(), (Pace{960, 700, 9, 1}));
  EXPECT_EQ(paces[8], (Pace{1000 - 40 * 9, 700, 17, 1}));
  EXPECT_EQ(paces[9], (Pace{1000 - 40 * 10, 700, 18, 2}));
  EXPECT_EQ(paces.back(), (Pace{240, 700, 9, 2}));
  EXPECT_EQ(g_blackboard.walkStepsDone, 19);
  EXPECT_EQ(g_blackboard.walkStepTotal, 37);
  EXPECT_EQ(g_blackboard.walkDirX, -1);
}

TEST_F(WalkToTarget, AimVariantsAndSets) {
  struct Case {
    WalkAim aim;
    WalkSense sense;
    WalkSet set;
    int sx, sy, tx, ty;
    int n;
    int lastX, lastY;
  };
  // The numbers follow from the aim table: dx, dy -> slope, dist / (20 sqrt(1 + slope)).
  const Case cases[] = {
      {WalkAim::Short, WalkSense::Toward, WalkSet::Figure, 1000, 700, 600, 700, 17, 1000 - 40 * 9, 700},
      {WalkAim::Long, WalkSense::Toward, WalkSet::CarriedThing, 1000, 700, 160, 700, 34, 1000 - 40 * 19, 700},
      {WalkAim::Exact, WalkSense::Toward, WalkSet::Receiver, 100, 100, 500, 400, 18, 100 + 40 * 11, 100 + 330},
      // The back walk subtracts: toward -x becomes away to +x.
      {WalkAim::Back, WalkSense::Back, WalkSet::Figure, 1000, 700, 600, 700, 71, 1000 + 40 * 37, 700},
  };
  for (const Case& c : cases) {
    g_blackboard.reset();
    g_blackboard.stepLength = 20;
    g_blackboard.walkStride = 20;
    WalkRequest q;
    q.startX = c.sx, q.startY = c.sy, q.targetX = c.tx, q.targetY = c.ty;
    q.aim = c.aim, q.sense = c.sense, q.set = c.set;
    const WalkResult r = walk(q);
    EXPECT_EQ(r.stepTotal, c.n) << static_cast<int>(c.aim);
    ASSERT_FALSE(paces.empty());
    EXPECT_EQ(paces.back().x, c.lastX) << static_cast<int>(c.aim);
    EXPECT_EQ(paces.back().y, c.lastY) << static_cast<int>(c.aim);
    const std::int32_t total = c.set == WalkSet::Receiver ? g_blackboard.receiverWalkStepTotal : g_blackboard.walkStepTotal;
    EXPECT_EQ(total, c.n);
  }
  EXPECT_EQ(g_blackboard.receiverWalkDirX, 0);  // the last case wrote the figure set only
}

TEST_F(WalkToTarget, StepTotalsInSinglePrecision) {
  struct Case {
    int dx, dy;
    int n;
  };
  // Directions where the quotient of distance and step unit lies so close below a whole number
  // that double precision would give one step less.
  const Case cases[] = {
      {911, 23, 45},    {911, -23, 45},    {-911, 23, 45},    {-911, -23, 45},
      {1383, 508, 63},  {1383, -508, 63},  {-1383, 508, 63},  {-1383, -508, 63},
      {-760, -20, 37},  // the worked example, for comparison
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dx " << c.dx << ", dy " << c.dy);
    WalkRequest q;
    q.startX = 1500, q.startY = 950, q.targetX = 1500 + c.dx, q.targetY = 950 + c.dy, q.aim = WalkAim::Exact;
    const WalkResult r = walk(q);
    EXPECT_EQ(r.stepTotal, c.n);
    EXPECT_EQ(g_blackboard.walkStepTotal, c.n);
    EXPECT_EQ(static_cast<int>(paces.size()), 2 * (c.n / 2 - c.n / 4) + 1);
  }
}

TEST_F(WalkToTarget, ShortWalksMakeOneThreeOrFivePaces) {
  struct Case {
    int tx;
    std::size_t paces;
  };
  // Exact aim along x: n = |dx| / 20.
  for (const Case c : {Case{515, 1}, Case{530, 1}, Case{540, 3}, Case{610, 3}, Case{620, 5}}) {
    WalkRequest q;
    q.startX = 500, q.startY = 700, q.targetX = c.tx, q.targetY = 700, q.aim = WalkAim::Exact;
    walk(q);
    EXPECT_EQ(paces.size(), c.paces) << c.tx;
  }
  WalkRequest q;
  q.startX = 500, q.startY = 700, q.targetX = 515, q.targetY = 700, q.aim = WalkAim::Exact;
  walk(q);
  EXPECT_EQ(paces.front(), (Pace{540, 700, 0, 2}));  // n of 0: one pace, in leg 2 at i = 0
}

TEST_F(WalkToTarget, WalksWithoutAWayTakeNoPaces) {
  g_blackboard.walkStepsDone = 7;
  WalkRequest same;  // exact aim to the start itself: zero distance
  same.startX = 300, same.startY = 700, same.targetX = 300, same.targetY = 700, same.aim = WalkAim::Exact;
  EXPECT_FALSE(walk(same).walked);
  EXPECT_TRUE(paces.empty());
  EXPECT_EQ(g_blackboard.walkStepsDone, 0);

  WalkRequest vertical = same;  // dx = 0, dy = 100: the slope has no finite value
  vertical.targetY = 800;
  const WalkResult r = walk(vertical);
  EXPECT_FALSE(r.walked);
  EXPECT_TRUE(paces.empty());
  EXPECT_EQ(r.dirY, 1);
  EXPECT_EQ(g_blackboard.walkStepTotal, 0);

  g_blackboard.stepLength = 0;  // a walk before any scene set the step length
  WalkRequest noStep;
  noStep.startX = 1000, noStep.startY = 700, noStep.targetX = 160, noStep.targetY = 700;
  EXPECT_FALSE(walk(noStep).walked);
  EXPECT_TRUE(paces.empty());
}

TEST_F(WalkToTarget, WalkingFigureLeavesNothingOnTheScreenAndWaitsThroughPace) {
  const DcHandle dc = sceneWindowDc();
  const auto before = snapshot();
  WalkRequest q;
  q.startX = 1000, q.startY = 700, q.targetX = 160, q.targetY = 700, q.wait = 6000000;
  const auto paceBefore = paceRecord();
  const WalkResult r = walkToTarget(q, [&](int x, int y, int i, int leg) {
    drawStickFigure(WindowHandle::Null, dc, Pen{}, kSceneRop, walkingPose(x, y, i, leg));
  });
  EXPECT_EQ(differingPixels(before, snapshot()), 0u);
  EXPECT_EQ(paceRecord().calls - paceBefore.calls, static_cast<std::uint64_t>(r.paces));
  EXPECT_EQ(paceRecord().lastCount, 6000000u);
}

// --- the options of the request, walkPoint and the course walks ---

WalkRequest request(int sx, int sy, int tx, int ty) {
  WalkRequest q;
  q.startX = sx, q.startY = sy, q.targetX = tx, q.targetY = ty;
  return q;
}

struct WalkCase {
  const char* name;
  WalkRequest q;
  int walkStride;     // the blackboard's walkStride before the walk
  int pacesDoneBefore;
  int n;
  int drawn;          // paces drawn
  Pace first, last;   // first and last drawn pace (unused when none is drawn)
  int dirX, dirY;
  int pacesDoneAfter;
};

TEST_F(WalkToTarget, WorkedWalksOfTheFamilies) {
  WalkRequest slanted = request(1000, 700, 300, 400);
  WalkRequest sprite = request(1000, 700, 1500, 900);
  // A private stride: the mirrored walk of the clause-2 carrier toward its fallback point.
  WalkRequest privateStride = request(1000, 700, 600, 700);
  privateStride.aim = WalkAim::Back, privateStride.stride = 20;
  // The stride of stepLength, walkStride left as it is.
  WalkRequest stepStride = request(1000, 700, 160, 700);
  stepStride.stride = 20;
  // The carried apple: aims from the carrier (1000, 700), moves from the put-down point
  // (500, 700), back sense, paces done kept.
  WalkRequest carryFallback = request(500, 700, 600, 700);
  carryFallback.aimOrigin = WalkPoint{1000, 700}, carryFallback.sense = WalkSense::Back;
  carryFallback.set = WalkSet::CarriedThing;
  // From the put-down point toward the third object, paces done not kept.
  WalkRequest carryOn = request(500, 700, 800, 700);
  carryOn.aimOrigin = WalkPoint{500, 700}, carryOn.set = WalkSet::CarriedThing, carryOn.recordPacesDone = false;
  WalkRequest carryBack = request(500, 700, 600, 700);
  carryBack.sense = WalkSense::Back, carryBack.set = WalkSet::CarriedThing;
  // Both y at 0: the direction of the previous walk (+1, set below) is kept.
  WalkRequest level0 = request(1000, 0, 500, 0);
  level0.keepDirectionAtZero = true;
  WalkRequest level700 = request(1000, 700, 500, 700);  // equal but not 0: direction 0
  level700.keepDirectionAtZero = true;
  // A zero step (stepLength 0 is set below for this case) keeps the paces done.
  WalkRequest noStep = request(1000, 700, 160, 700);
  noStep.keepPacesDoneOnNoWalk = true;
  WalkRequest nowhere = request(300, 700, 300, 700);
  nowhere.aim = WalkAim::Exact, nowhere.keepPacesDoneOnNoWalk = true;
  // dx = 0: one pace counted, none drawn.
  WalkRequest vertical = request(1000, 700, 920, 500);
  vertical.verticalAimOnePace = true;

  const WalkCase cases[] = {
      {"slanted", slanted, 20, 0, 28, 15, {960, 679, 7, 1}, {400, 390, 7, 2}, -1, -1, 15},
      {"sprite", sprite, 20, 0, 26, 15, {1040, 712, 6, 1}, {1600, 886, 6, 2}, 1, 1, 15},
      {"private stride", privateStride, 7, 0, 71, 37, {960, 700, 17, 1}, {-480, 700, 17, 2}, -1, 0, 37},
      {"stride of stepLength", stepStride, 0, 0, 37, 19, {960, 700, 9, 1}, {240, 700, 9, 2}, -1, 0, 19},
      {"carry, aim origin apart", carryFallback, 20, 0, 15, 9, {540, 700, 3, 1}, {860, 700, 3, 2}, -1, 0, 9},
      {"carry on", carryOn, 20, 4, 18, 11, {540, 700, 4, 1}, {940, 700, 4, 2}, 1, 0, 4},
      {"carry back", carryBack, 20, 0, 8, 5, {460, 700, 2, 1}, {300, 700, 2, 2}, 1, 0, 5},
      {"both y 0", level0, 20, 0, 20, 11, {960, 1, 5, 1}, {560, 20, 5, 2}, -1, 1, 11},
      {"both y 700", level700, 20, 0, 20, 11, {960, 700, 5, 1}, {560, 700, 5, 2}, -1, 0, 11},
      {"no step", noStep, 20, 7, 0, 0, {}, {}, -1, 0, 7},
      {"nowhere", nowhere, 20, 7, 0, 0, {}, {}, 0, 0, 7},
      {"vertical", vertical, 20, 7, 0, 0, {}, {}, -1, -1, 1},
  };
  for (const WalkCase& c : cases) {
    g_blackboard.reset();
    g_blackboard.stepLength = std::string(c.name) == "no step" ? 0 : 20;
    g_blackboard.walkStride = c.walkStride;
    g_blackboard.walkStepsDone = c.pacesDoneBefore;
    g_blackboard.walkDirY = 1;  // the previous walk's
    const WalkResult r = walk(c.q);
    EXPECT_EQ(r.stepTotal, c.n) << c.name;
    ASSERT_EQ(static_cast<int>(paces.size()), c.drawn) << c.name;
    if (c.drawn > 0) {
      EXPECT_EQ(paces.front(), c.first) << c.name;
      EXPECT_EQ(paces.back(), c.last) << c.name;
      // walkPoint gives the pace's point: the scenes draw their end pose there.
      const WalkPoint end = walkPoint(c.q, r, r.paces);
      EXPECT_EQ(end, (WalkPoint{c.last.x, c.last.y})) << c.name;
    }
    EXPECT_EQ(r.dirX, c.dirX) << c.name;
    EXPECT_EQ(r.dirY, c.dirY) << c.name;
    EXPECT_EQ(g_blackboard.walkStepsDone, c.pacesDoneAfter) << c.name;
    EXPECT_EQ(g_blackboard.walkStride, c.walkStride) << c.name;  // never written by the walk
    const bool carried = c.q.set == WalkSet::CarriedThing;
    EXPECT_EQ(carried ? g_blackboard.carryDirX : g_blackboard.walkDirX, c.dirX) << c.name;
    EXPECT_EQ(g_blackboard.walkStepTotal, c.n) << c.name;
    EXPECT_TRUE(std::isfinite(carried ? g_blackboard.carrySlope : g_blackboard.walkSlope)) << c.name;
  }
}

TEST_F(WalkToTarget, VerticalAimCountsOneUndrawnPaceAtTheStartRow) {
  WalkRequest q = request(1000, 700, 920, 500);
  q.verticalAimOnePace = true;
  const WalkResult r = walk(q);
  EXPECT_TRUE(r.walked);
  EXPECT_EQ(r.paces, 1);
  EXPECT_TRUE(paces.empty());
  EXPECT_EQ(g_blackboard.walkSlope, 0.0f);
  EXPECT_EQ(walkPoint(q, r, 1), (WalkPoint{960, 700}));
  // Without the variant a vertical aim takes the no-walk path.
  q.verticalAimOnePace = false;
  g_blackboard.walkStepsDone = 7;
  EXPECT_EQ(walk(q).paces, 0);
  EXPECT_EQ(g_blackboard.walkStepsDone, 0);
}

TEST_F(WalkToTarget, ArrivalFromTheLastWalk) {
  walk(request(1000, 700, 160, 700));
  EXPECT_EQ(arrivalX(1000, 20), 240);
  EXPECT_EQ(arrivalX(800, 10), 800 - 20 * 19);
}

struct CoursePassRecord {
  int i, count, leg;
  friend bool operator==(const CoursePassRecord&, const CoursePassRecord&) = default;
};

TEST(WalkCourse, RangesEmptyRangeAndOutOnly) {
  std::vector<CoursePassRecord> seen;
  const CoursePass record = [&](int i, int count, int leg) { seen.push_back({i, count, leg}); };
  // The stroll of 37 rounds: out over 8 ... 25, back over 26 ... 8.
  EXPECT_EQ(walkCourse(8, 26, record), 37);
  ASSERT_EQ(seen.size(), 37u);
  EXPECT_EQ(seen[0], (CoursePassRecord{8, 1, 1}));
  EXPECT_EQ(seen[17], (CoursePassRecord{25, 18, 1}));
  EXPECT_EQ(seen[18], (CoursePassRecord{26, 19, 2}));
  EXPECT_EQ(seen[36], (CoursePassRecord{8, 37, 2}));

  struct Case {
    int first, last;
    bool outOnly;
    std::vector<CoursePassRecord> passes;
  };
  const Case cases[] = {
      {9, 8, false, {}},                    // first > last: nothing
      {8, 8, false, {{8, 1, 2}}},           // one back pass
      {8, 8, true, {}},
      {8, 11, true, {{8, 1, 1}, {9, 2, 1}, {10, 3, 1}}},  // the drop: out only
      {-2, -1, false, {{-2, 1, 1}, {-1, 2, 2}, {-2, 3, 2}}},
  };
  for (const Case& c : cases) {
    seen.clear();
    EXPECT_EQ(walkCourse(c.first, c.last, record, c.outOnly), static_cast<int>(c.passes.size()));
    EXPECT_EQ(seen, c.passes) << c.first << ".." << c.last;
  }
}

}  // namespace
}  // namespace kesu::scene_test
