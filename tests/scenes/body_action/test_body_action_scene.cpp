// The body-action scene: the frame over codes 0-36, the pose anchor, the drawing lists of the
// pose codes against the poses drawn alone, a sentence in the real order, the walk and the
// arrival with its hand points, and the labels.
#include <vector>

#include "../scene_test_support.h"
#include "common/console.h"
#include "lexicon/tag_maps.h"
#include "platform/timing.h"
#include "scenes/articulated_figure.h"
#include "scenes/body_action/body_action_entries.h"
#include "scenes/body_action/body_action_state.h"
#include "scenes/object_nature/object_nature_entries.h"
#include "scenes/pose_signature.h"
#include "scenes/scene_step.h"
#include "state/collocation_state.h"
#include "state/lexicon_state.h"

namespace kesu::scene_test {
namespace {

// Each test starts with both position files holding the pair 0,0, so no position written by an
// earlier test reaches the scene.
class BodyActionScene : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    write(kSubjectFile, "0,0,");
    write(kObjectFile, "0,0,");
  }
  // Reads this scene's own slot of the blackboard budgets, indexed by its SceneId.
  static std::int32_t budget() { return g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneRuige00100000)]; }
  static const std::vector<PoseDraw>& draws() { return g_bodyActionScenes.draws; }
  // Counts drawing operations: a held draw counts once and an erased draw twice, because it is
  // drawn and then drawn again. For example, four draws of which one is erased give 5, the count
  // the code-29 left-leg case expects.
  static std::size_t drawings() {
    std::size_t n = 0;
    for (const PoseDraw& d : draws()) n += d.erased ? 2 : 1;
    return n;
  }
  // Plays one code.
  static void play(std::int32_t code) {
    // Rewinds the cursor and puts the code in slot 0 so each call plays exactly that code.
    // Clearing the draw list first means draws() afterwards holds only this call's list.
    g_scripts.subjectCursor = 0;
    g_scripts.subjectScript.store(0, code);
    g_bodyActionScenes.draws.clear();
    sceneRuige00100000();
  }
  // Whether the screen holds exactly the held pose of the last list (or nothing).
  ::testing::AssertionResult screenHoldsTheHeldPose() {
    // Takes the scene's picture first, then clears the screen and redraws only the last pose, if
    // it was not erased. Afterwards the screen holds that reference picture, not the scene's own
    // drawing.
    const std::vector<std::uint32_t> actual = snapshot();
    clearScreen(0);
    sceneWindowDc();
    if (!draws().empty() && !draws().back().erased)
      drawArticulatedFigure(g_blackboard.sceneWindow, g_shared.sceneDc, g_blackboard.scenePen, draws().back().pose);
    // Any nonzero count of differing pixels fails, and the count is reported.
    const std::size_t diff = differingPixels(actual, snapshot());
    if (diff == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << diff << " pixels differ";
  }
};

// Walks every code from 0 to 36 with a fresh budget of 20 and checks three things per code: one
// unit spent, the cursor moved to 1, and whether the action count grew.
TEST_F(BodyActionScene, TheFrameKeepsTheBooksOfEveryCode) {
  g_lexicon.countActions = 1;
  g_blackboard.stepLength = 20;
  int acted = 0;
  for (std::int32_t code = 0; code <= 36; ++code) {
    if (code == 1 || code == 7) continue;  // the walk and the labels have their own tests
    SCOPED_TRACE(code);
    // The budget is reset before each code so that every play must leave exactly 19.
    g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneRuige00100000)] = 20;
    const std::int32_t countBefore = g_blackboard.actionCount;
    {
      // The capture swallows the console output of the codes until the block closes.
      ConsoleCapture quiet;
      play(code);
    }
    EXPECT_EQ(budget(), 19);
    EXPECT_EQ(g_scripts.subjectCursor, 1);
    // The codes that add nothing to the count are 0, 8 to 20, 28 and 29; every other code in the
    // loop adds exactly one.
    const bool counts = !(code == 0 || (code >= 8 && code <= 20) || code == 28 || code == 29);
    EXPECT_EQ(g_blackboard.actionCount - countBefore, counts ? 1 : 0);
    ++acted;
  }
  // A spent budget: only 3, 23 and 27 still count; every code moves the cursor.
  g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneRuige00100000)] = 0;
  // With the budget at 0, codes 22 and 25 add nothing, yet the cursor still moves for all five
  // codes.
  for (std::int32_t code : {3, 23, 27, 22, 25}) {
    const std::int32_t before = g_blackboard.actionCount;
    play(code);
    EXPECT_EQ(g_blackboard.actionCount - before, code == 22 || code == 25 ? 0 : 1) << code;
    EXPECT_EQ(g_scripts.subjectCursor, 1);
  }
  // Code 37 is past the handled range, so the cursor stays at 0.
  play(37);
  EXPECT_EQ(g_scripts.subjectCursor, 0);
}

// With the walker at its reset position the anchor is 800,400. Setting only y to 500, while x
// stays 0, is enough to make the anchor follow the walker, so the default is not chosen by x
// alone.
TEST_F(BodyActionScene, ThePoseAnchorIsTheWalkerOrTheDefault) {
  play(22);
  EXPECT_EQ(draws().back().pose.n(kApAnchorX), 800);
  EXPECT_EQ(draws().back().pose.n(kApAnchorY), 400);
  EXPECT_TRUE(screenHoldsTheHeldPose());
  g_blackboard.walkerX = 0, g_blackboard.walkerY = 500;
  play(22);
  EXPECT_EQ(draws().back().pose.n(kApAnchorX), 0);
  EXPECT_EQ(draws().back().pose.n(kApAnchorY), 500);
}

// Each row gives a code, the pose request written before it, the expected drawing count, and
// whether the last draw stays on screen. A request that does not fit the code gives 0 drawings.
TEST_F(BodyActionScene, TheDrawingListsOfThePoseCodes) {
  struct Case {
    std::int32_t code;
    std::optional<PoseRequest> request;
    std::size_t drawings;
    bool leavesPose;
  };
  const Case cases[] = {
      {21, PoseRequest::RightHand, 16, false},       {21, PoseRequest::LeftHand, 16, false},
      {21, PoseRequest::BothHands, 16, false},       {21, PoseRequest::LeftHandSecond, 0, false},
      {25, PoseRequest::RightHandSecond, 9, true},   {25, PoseRequest::LeftHandSecond, 9, true},
      {25, PoseRequest::BothHandsSecond, 9, true},   {25, PoseRequest::RightHand, 0, false},
      {27, std::nullopt, 7, true},                   {29, PoseRequest::LeftLeg, 5, true},
      {29, PoseRequest::RightLeg, 5, true},          {29, std::nullopt, 0, false},
      {34, PoseRequest::Bow, 11, true},              {34, PoseRequest::WholeBodyRoutine, 0, false},
      {32, PoseRequest::WholeBodyRoutine, 23, true}, {32, PoseRequest::Bow, 0, false},
      {35, PoseRequest::WholeBodyRoutine, 37, true}, {35, std::nullopt, 4, false},
  };
  ConsoleCapture quiet;
  for (const Case& c : cases) {
    // The trace key is the code times 100 plus the request number, or 99 when there is no request;
    // for example, code 29 with no request shows 2999.
    SCOPED_TRACE(c.code * 100 + (c.request ? static_cast<int>(*c.request) : 99));
    // The pose is cleared first so that a request from the previous row cannot carry over.
    g_blackboard.pose = PoseSignature{};
    if (c.request) writePoseSignature(*c.request);
    g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneRuige00100000)] = 20;
    clearScreen(0);
    play(c.code);
    EXPECT_EQ(drawings(), c.drawings);
    EXPECT_EQ(!draws().empty() && !draws().back().erased, c.leavesPose);
    EXPECT_TRUE(screenHoldsTheHeldPose());
  }
  // The arm test alone (kind 20, codes 29-32, then a different code 5).
  writePoseSignature(PoseRequest::WholeBodyRoutine);
  // Changing the fifth code to 99 leaves 8 drawings for code 32, and 20 for code 35 when it
  // follows.
  g_blackboard.pose.codes[4] = 99;
  play(32);
  EXPECT_EQ(drawings(), 8u);
  play(35);
  EXPECT_EQ(drawings(), 20u);
}

TEST_F(BodyActionScene, TheValuesOfTheTellingPoses) {
  ConsoleCapture console;
  writePoseSignature(PoseRequest::RightHand);
  play(21);  // right forearm, no hold: 1.57, 0.57, -0.43, -1.43, then back
  // The values fall by 1.0 four times from 1.57, then retrace the same four values in reverse.
  const float down[] = {1.57f, 0.57f, -0.43f, -1.43f, -1.43f, -0.43f, 0.57f, 1.57f};
  ASSERT_EQ(draws().size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_FLOAT_EQ(draws()[i].pose.f(32), down[i]);
    EXPECT_EQ(draws()[i].hold, 0u);
  }
  writePoseSignature(PoseRequest::LeftLeg);
  // Discards the output of the first play, so the comparison below sees only the code-29 dumps.
  console.take();
  play(29);
  // The left leg moves the anchor to 784,409, away from the default 800,400; the right leg later
  // gives x 815.
  EXPECT_EQ(draws().back().pose.n(kApAnchorX), 784);
  EXPECT_EQ(draws().back().pose.n(kApAnchorY), 409);
  EXPECT_FLOAT_EQ(draws().back().pose.f(87), 0.153f);
  EXPECT_FLOAT_EQ(draws()[1].pose.f(89), 2.57f);
  // Five dumps, one per drawing.
  std::string expected;
  // Rebuilds the expected console text by planning each drawn pose and dumping it with 20, twice
  // for an erased draw, matching the double count in drawings().
  for (const PoseDraw& d : draws()) {
    ArticulatedPoints points;
    planArticulatedFigure(d.pose, &points);
    expected += articulatedDump(points, 20);
    if (d.erased) expected += articulatedDump(points, 20);
  }
  EXPECT_EQ(console.take(), expected);
  writePoseSignature(PoseRequest::RightLeg);
  play(29);
  EXPECT_EQ(draws().back().pose.n(kApAnchorX), 815);
  writePoseSignature(PoseRequest::WholeBodyRoutine);
  play(32);
  EXPECT_FLOAT_EQ(draws().back().pose.f(29), 1.58f);
  EXPECT_FLOAT_EQ(draws().back().pose.f(32), 1.6f);
  EXPECT_FLOAT_EQ(draws().back().pose.f(86), 2.0f);
  // Code 27 played after 32: its third drawing has 5.97 at index 32, and the held last one has
  // -0.43.
  play(27);
  EXPECT_FLOAT_EQ(draws()[2].pose.f(32), 5.97f);
  EXPECT_FLOAT_EQ(draws().back().pose.f(32), -0.43f);
}

TEST_F(BodyActionScene, RaisingTheLeftHandInTheRealOrder) {
  // Feeds the three tagged tokens through the dispatcher in sentence order. They must leave the
  // pose active with kind 1, codes 29 and 30, and stepSync raised, before the scene runs.
  for (auto [tag, token] : {std::pair{"n", "芮戈_ss00100000n"}, {"v", "举_ss00200000v"}, {"n", "左手_ss00300000n"}})
    dispatchWordByTag(tag, token);
  EXPECT_EQ(g_blackboard.pose.active, 1);
  EXPECT_EQ(g_blackboard.pose.kind, 1);
  EXPECT_EQ(g_blackboard.pose.codes[0], 29);
  EXPECT_EQ(g_blackboard.pose.codes[1], 30);
  EXPECT_EQ(g_blackboard.stepSync, 1);
  const PaceRecord before = paceRecord();
  sceneRuige00100000();  // round 1: the raise
  // The raising round makes exactly 4 calls to the pacing record.
  EXPECT_EQ(paceRecord().calls - before.calls, 4u);
  ASSERT_FALSE(draws().empty());
  EXPECT_EQ(draws().back().pose.n(kApAnchorX), 800);
  EXPECT_FLOAT_EQ(draws().back().pose.f(29), -1.43f);
  EXPECT_FLOAT_EQ(draws().back().pose.f(30), -1.43f);
  EXPECT_TRUE(screenHoldsTheHeldPose());
  setPoseLeftHand();
  sceneRuige00100000();  // round 2: the setter clears
  // After round 2, this second setter call leaves every pose field cleared.
  setPoseLeftHand();
  EXPECT_EQ(g_blackboard.pose.active, 0);
  EXPECT_EQ(g_blackboard.pose.kind, 0);
  EXPECT_EQ(g_blackboard.pose.codes[0], 0);
  EXPECT_EQ(g_blackboard.pose.codes[1], 0);
}

TEST_F(BodyActionScene, TheWalkTheArrivalAndTheHandPoints) {
  SceneBlackboard& b = g_blackboard;
  // The actor starts at 1000,700; slots 0 to 2 hold codes 1, 2 and 3.
  write(kSubjectFile, "1000,700,");
  b.stepLength = 20;
  for (std::int32_t code : {1, 2, 3}) g_scripts.subjectScript.store(code - 1, code);
  sceneRuige00100000();
  // Code 1 walks to the fallback x 600. Nine frames run from 960 to 640, each 40 px apart (twice
  // the step length 20): 960 - 8 × 40 = 640.
  EXPECT_EQ(b.walkStepTotal, 17);
  ASSERT_EQ(g_bodyActionScenes.walkFrames.size(), 9u);
  EXPECT_EQ(g_bodyActionScenes.walkFrames.front(), (WalkPoint{960, 700}));
  EXPECT_EQ(g_bodyActionScenes.walkFrames.back(), (WalkPoint{640, 700}));
  EXPECT_EQ(b.walkStepsDone, 9);
  EXPECT_EQ(b.fallbackTargetX, 600);
  // After the walk, the screen must hold only the closing walking figure at 640,700.
  const auto closing = [] {
    drawStickFigure(g_blackboard.sceneWindow, g_shared.sceneDc, g_blackboard.scenePen, kSceneRop, walkingPose(640, 700, 0, 2));
  };
  const std::vector<std::uint32_t> afterWalk = snapshot();
  clearScreen(0);
  sceneWindowDc();
  closing();
  EXPECT_EQ(differingPixels(afterWalk, snapshot()), 0u);
  // Code 2 places the walker at the last frame.
  sceneRuige00100000();
  EXPECT_EQ(b.walkerX, 640);
  EXPECT_EQ(b.walkerY, 700);
  sceneRuige00100000();
  // Code 3 places the hands at offsets -27,+24 and +36,-24 from the walker at 640,700.
  EXPECT_EQ(b.leftHandX, 613);
  EXPECT_EQ(b.leftHandY, 724);
  EXPECT_EQ(b.rightHandX, 676);
  EXPECT_EQ(b.rightHandY, 676);

  // To an object: no closing figure, nothing of the walk stays.
  clearScreen(0);
  g_scripts.subjectCursor = 0;
  // Setting an object point makes code 1 walk toward it. There are 11 frames ending at 560,741,
  // with no closing figure and an all-black screen.
  b.objectX = 500, b.objectY = 760;
  sceneRuige00100000();
  ASSERT_EQ(g_bodyActionScenes.walkFrames.size(), 11u);
  EXPECT_EQ(g_bodyActionScenes.walkFrames.back(), (WalkPoint{560, 741}));
  EXPECT_EQ(snapshot(), std::vector<std::uint32_t>(snapshot().size(), 0));

  // No step length (no scene has set one): no pace, and code 2 stands at the start.
  g_scripts.subjectCursor = 0;
  // With the step length at 0, code 1 makes no frames, and code 2 leaves the walker at the
  // starting x 1000.
  b.stepLength = 0;
  sceneRuige00100000();
  EXPECT_TRUE(g_bodyActionScenes.walkFrames.empty());
  EXPECT_EQ(b.walkStepsDone, 0);
  sceneRuige00100000();
  EXPECT_EQ(b.walkerX, 1000);
}

// The checked area is the 200 × 120 block from x 300 to 500 and y 600 to 720. It stays black until
// an action code is set and counting is on; then something is drawn and the count label reads one
// action.
TEST_F(BodyActionScene, TheTriangleAndTheLabelsOfCodeSeven) {
  g_scripts.subjectScript.store(0, 7);
  sceneRuige00100000();
  EXPECT_EQ(snapshot(300, 600, 500, 720), std::vector<std::uint32_t>(200 * 120, 0));
  g_collocationRun.mainObjectActionCode[0] = 103;
  g_lexicon.countActions = 1;
  g_scripts.subjectCursor = 0;
  sceneRuige00100000();
  EXPECT_NE(snapshot(300, 600, 500, 720), std::vector<std::uint32_t>(200 * 120, 0));
  EXPECT_EQ(g_blackboard.countLabelText, "动作次数=1 ");
}

}  // namespace
}  // namespace kesu::scene_test
