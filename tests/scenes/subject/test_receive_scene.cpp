// The receiving and eating scenes of 她: the eat frames, the poses on the turns of the fruit
// and object scenes, the cursors of the eating steps, the want caption and the marks.
#include <gtest/gtest.h>

#include <array>

#include "platform/screen.h"
#include "scenes/stick_poses.h"
#include "subject_test_support.h"

namespace kesu::scene_test {
namespace {

// A subject file of "0,0," makes 她 stand at the default place (160, 700) in every test here.
class ReceiveScene : public SubjectSceneTest {
 protected:
  void SetUp() override {
    SubjectSceneTest::SetUp();
    write(kSubjectFile, "0,0,");  // the default place (160, 700)
  }
};

// Code 15 of the main-clause 她 on the object's turn fills the eat frames from her place: frame 0
// at (160 − 16, 700 − 103) and frame 1 at (160 + 4, 700 − 66). It clears stepSync and draws the
// hand-to-mouth front figure in the red pen.
TEST_F(ReceiveScene, MainClauseSheStartsEatingOnTheObjectsTurn) {
  g_scripts.subjectScript.store(0, 15);
  g_blackboard.stepSync = 1;
  sceneShe00100500();
  const SceneBlackboard& b = g_blackboard;
  EXPECT_EQ((HandPoint{b.eatFrameX[0], b.eatFrameY[0]}), (HandPoint{144, 597}));
  EXPECT_EQ((HandPoint{b.eatFrameX[1], b.eatFrameY[1]}), (HandPoint{164, 634}));
  EXPECT_EQ(b.eatFrameWidth, (std::array<std::int32_t, 3>{6, 3, 2}));
  EXPECT_EQ(b.eatFrameAngle, (std::array<std::int32_t, 3>{0, 0, 0}));
  EXPECT_EQ(b.eatFrameStalkAngle, (std::array<std::int32_t, 3>{1, 0, 0}));
  EXPECT_EQ(b.stepSync, 0);
  EXPECT_TRUE(holdsOnly({front(poseAt(kPoseFrontHandToMouth, 160, 700))}));
  // The trunk in the red 10-px scene pen, (160, 700)-(160, 600).
  EXPECT_EQ(readScreenPixel(160, 650), kRed);
  EXPECT_EQ(readScreenPixel(164, 690), kRed);
  EXPECT_EQ(readScreenPixel(170, 650), 0u);
  EXPECT_EQ(g_scripts.subjectCursor, 1);
}

// From (10, 50), the same fractional offsets give (−5, −52) and (14, −15). Results below zero are
// cut toward zero, not rounded down; rounding down would give (−6, −53) and (14, −16).
TEST_F(ReceiveScene, EatFramesTruncateTowardZero) {
  write(kSubjectFile, "10,50,");
  g_scripts.subjectScript.store(0, 15);
  g_blackboard.stepSync = 1;
  sceneShe00100500();
  const SceneBlackboard& b = g_blackboard;
  EXPECT_EQ((HandPoint{b.eatFrameX[0], b.eatFrameY[0]}), (HandPoint{-5, -52}));
  EXPECT_EQ((HandPoint{b.eatFrameX[1], b.eatFrameY[1]}), (HandPoint{14, -15}));
}

// Each call of the embedded 她 clears eatFrameDrawn, which the fruit scene sets again. Four eating
// codes move only the embedded cursor and spend 4 from the budget of 20, which leaves 16.
TEST_F(ReceiveScene, EmbeddedSheEatsInTurnWithTheFruit) {
  // A fruit scene that draws its phase (eatFrameDrawn := 1) and an object scene that moves the
  // object cursor on, after every call of 她.
  script(g_scripts.embeddedSubjectScript, {15, 16, 17, 18});
  g_blackboard.eatFrameDrawn = 1;
  for (int k = 0; k < 4; ++k) {
    sceneShe00100000();
    EXPECT_EQ(g_blackboard.eatFrameDrawn, 0);
    EXPECT_EQ(g_scripts.embeddedSubjectCursor, k + 1);
    EXPECT_EQ(g_scripts.objectCursor, k) << "the eating steps leave the object cursor";
    g_blackboard.eatFrameDrawn = 1;
    ++g_scripts.objectCursor;
  }
  EXPECT_EQ((HandPoint{g_blackboard.eatFrameX[0], g_blackboard.eatFrameY[0]}), (HandPoint{144, 597}));
  // Each pose is drawn once over the last: the two chewing poses cancel.
  EXPECT_TRUE(holdsOnly({front(poseAt(kPoseFrontHandToMouth, 160, 700)), front(poseAt(kPoseFrontHandLowered, 160, 700))}));
  EXPECT_EQ(budget(SceneId::sceneShe00100000), 16);
}

// Embedded codes 2, 11, 14 and 19, when handled, move the object cursor. Codes 15 and 17 move the
// embedded cursor. Main-clause codes move the subject cursor. A code the member does not handle
// leaves the budget at 20 and all three cursors at 0.
TEST_F(ReceiveScene, StepsByMemberCodeAndFlags) {
  // flags: receiverReady, eatFrameDrawn, stepSync
  using Flags = std::array<int, 3>;
  struct Case {
    const char* name;
    void (*scene)();
    SceneId id;
    int code;
    Flags in;
    int budget;
    Flags out;
    int budgetOut;
    std::array<int, 3> cursors;  // subject, object, embedded subject
  };
  const SceneId she = SceneId::sceneShe00100000, she5 = SceneId::sceneShe00100500;
  const Case cases[] = {
      {"embedded: 0 not handled", sceneShe00100000, she, 0, {0, 0, 0}, 20, {0, 0, 0}, 20, {0, 0, 0}},
      {"embedded: 3 not handled", sceneShe00100000, she, 3, {0, 1, 1}, 20, {0, 1, 1}, 20, {0, 0, 0}},
      {"embedded: 30 not handled", sceneShe00100000, she, 30, {0, 0, 1}, 20, {0, 0, 1}, 20, {0, 0, 0}},
      {"embedded: 2 idle", sceneShe00100000, she, 2, {0, 0, 0}, 20, {0, 0, 0}, 19, {0, 1, 0}},
      {"embedded: 11 receiver already ready", sceneShe00100000, she, 11, {1, 0, 0}, 20, {1, 0, 0}, 19, {0, 1, 0}},
      {"embedded: 14 signals", sceneShe00100000, she, 14, {0, 0, 1}, 20, {1, 0, 1}, 19, {0, 1, 0}},
      {"embedded: 15 without the fruit", sceneShe00100000, she, 15, {0, 0, 0}, 20, {0, 0, 0}, 19, {0, 0, 1}},
      {"embedded: 15 budget spent", sceneShe00100000, she, 15, {0, 1, 0}, 0, {0, 1, 0}, 0, {0, 0, 1}},
      {"embedded: 17 on the object's turn", sceneShe00100000, she, 17, {0, 1, 1}, 20, {0, 1, 1}, 19, {0, 0, 1}},
      {"embedded: 19", sceneShe00100000, she, 19, {0, 1, 1}, 20, {0, 0, 1}, 19, {0, 1, 0}},
      {"main: 0 idle", sceneShe00100500, she5, 0, {0, 0, 1}, 20, {0, 0, 1}, 19, {1, 0, 0}},
      {"main: 14 on the turn", sceneShe00100500, she5, 14, {0, 0, 1}, 20, {0, 0, 0}, 19, {1, 0, 0}},
      {"main: 17 without the turn", sceneShe00100500, she5, 17, {0, 1, 0}, 20, {0, 1, 0}, 19, {1, 0, 0}},
      {"main: 20", sceneShe00100500, she5, 20, {0, 0, 1}, 20, {0, 0, 0}, 19, {1, 0, 0}},
      {"main: 32 idle", sceneShe00100500, she5, 32, {0, 0, 1}, 20, {0, 0, 1}, 19, {1, 0, 0}},
      {"main: 35 not handled", sceneShe00100500, she5, 35, {0, 0, 1}, 20, {0, 0, 1}, 20, {0, 0, 0}},
      {"main: 5 not handled", sceneShe00100500, she5, 5, {0, 0, 1}, 20, {0, 0, 1}, 20, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SceneBlackboard& b = g_blackboard;
    clearScreen(0);
    g_scripts.subjectScript.store(0, c.code);
    g_scripts.embeddedSubjectScript.store(0, c.code);
    // All three cursors start at 0 in each case, so the case's cursor triple shows which one the
    // code moved.
    g_scripts.subjectCursor = g_scripts.objectCursor = g_scripts.embeddedSubjectCursor = 0;
    b.receiverReady = c.in[0], b.eatFrameDrawn = c.in[1], b.stepSync = c.in[2];
    // With the −1 value the test can check that no case here, including 15 without the fruit or
    // with the budget spent, computes eat frames.
    b.eatFrameX[0] = -1;
    budget(c.id) = c.budget;
    c.scene();
    EXPECT_EQ((Flags{b.receiverReady, b.eatFrameDrawn, b.stepSync}), c.out) << c.name;
    EXPECT_EQ(budget(c.id), c.budgetOut) << c.name;
    EXPECT_EQ((std::array<int, 3>{g_scripts.subjectCursor, g_scripts.objectCursor, g_scripts.embeddedSubjectCursor}),
              c.cursors)
        << c.name;
    EXPECT_EQ(b.eatFrameX[0], -1) << c.name;
    // None of these cases leaves a figure behind: each either draws nothing or erases what it
    // draws.
    EXPECT_TRUE(holdsOnly({})) << c.name;
  }
}

// Code 11 flashes the upright figure by drawing it and then erasing it, and code 12 sets
// receiverReady just as code 11 does. The test clears the flag after each call, as the giver
// would.
TEST_F(ReceiveScene, ReceivingPoses) {
  // 11 flashes the upright figure, 12 and 13 each draw the cupped hands once.
  script(g_scripts.embeddedSubjectScript, {11, 12, 13});
  for (int k = 0; k < 2; ++k) {
    sceneShe00100000();
    EXPECT_EQ(g_blackboard.receiverReady, 1);
    g_blackboard.receiverReady = 0;  // the giver takes it
  }
  EXPECT_TRUE(holdsOnly({front(poseAt(kPoseFrontReceive, 160, 700))}));
  sceneShe00100000();
  // Code 13 draws the cupped hands again over code 12's, so the XOR leaves the box black.
  EXPECT_TRUE(holdsOnly({}));
}

// Code 11 with wantFlag shows the 想 caption near (400, 600) but no figure, since stepSync is 0.
// Code 30 draws a bent stick at (500, 700) whatever stepSync holds, and code 34 draws a yellow
// dotted bar at (100, 500).
TEST_F(ReceiveScene, WantCaptionAndMarksOfTheMainClauseShe) {
  script(g_scripts.subjectScript, {11, 30, 34});
  g_scripts.wantFlag = 1;
  sceneShe00100500();
  EXPECT_EQ(g_blackboard.stepSync, 0);
  const auto withCaption = snapshot(380, 560, 480, 660);
  EXPECT_NE(differingPixels(withCaption, std::vector<std::uint32_t>(withCaption.size(), 0)), 0u) << "想 at (400, 600)";
  EXPECT_TRUE(holdsOnly({}, 0, 300, 380, 900)) << "no figure without the object's turn";
  clearScreen(0);
  sceneShe00100500();  // the bent stick at (500, 700), whatever stepSync holds
  EXPECT_NE(readScreenPixel(500, 699), 0u);
  sceneShe00100500();  // the dotted bar at (100, 500)
  EXPECT_EQ(readScreenPixel(100, 490), kYellow);
  // With the budget spent code 11 shows no caption.
  clearScreen(0);
  g_scripts.subjectCursor = 0;
  // With the budget spent, code 11 moves the cursor on but draws no caption.
  budget(SceneId::sceneShe00100500) = 0;
  sceneShe00100500();
  EXPECT_EQ(g_scripts.subjectCursor, 1);
  const auto none = snapshot(380, 560, 480, 660);
  EXPECT_EQ(differingPixels(none, std::vector<std::uint32_t>(none.size(), 0)), 0u);
}

}  // namespace
}  // namespace kesu::scene_test
