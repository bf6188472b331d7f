// The walk to a target: the worked example, the aim variants, the pace counts of short
// walks, the walks that take no paces, and the figure erased after every pace.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kesu::scene_test
