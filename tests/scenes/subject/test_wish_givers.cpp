// The givers of the wish sentences (他 700 and 400, 你 600) as rows of the giving template: the
// walk and the stoop, the walker at the subject's place, the call's hand points, guard D, the
// closing places, the wider mouth and the clock left alone at code 7.
#include <gtest/gtest.h>

#include "platform/screen.h"
#include "subject_test_support.h"

namespace kesu::scene_test {
namespace {

class WishGivers : public SubjectSceneTest {
 protected:
  void SetUp() override {
    SubjectSceneTest::SetUp();
    g_blackboard.objectX = 160, g_blackboard.objectY = 700;
    g_blackboard.object2X = 1200, g_blackboard.object2Y = 700;
  }
};

TEST_F(WishGivers, WalkStoopAndReach) {
  script(g_scripts.subjectScript, {0, 1, 2, 3});
  for (int k = 0; k < 3; ++k) sceneHe00100700();
  const SceneBlackboard& b = g_blackboard;
  EXPECT_EQ(b.walkStepTotal, 37);
  EXPECT_EQ((HandPoint{b.walkerX, b.walkerY}), (HandPoint{240, 700}));
  EXPECT_EQ(budget(SceneId::sceneHe00100700), 17);
  EXPECT_EQ(g_scripts.subjectCursor, 3);
  EXPECT_TRUE(holdsOnly({profile(SubjectPose::Stoop, 240, 700)}));
  EXPECT_EQ(readScreenPixel(228, 690), kMagenta);
  // Code 3 without the object's turn reaches where the walker stands.
  sceneHe00100700();
  EXPECT_EQ((HandPoint{b.leftHandX, b.leftHandY}), (HandPoint{213, 724}));
  EXPECT_EQ((HandPoint{b.rightHandX, b.rightHandY}), (HandPoint{276, 676}));
  // 你 600 puts its walker at its own place at every call.
  g_scripts.subjectCursor = 3;
  clearScreen(0);
  sceneYou00100600();
  EXPECT_TRUE(holdsOnly({profile(SubjectPose::StoopReach, 1000, 700)}));
  EXPECT_EQ((HandPoint{b.leftHandX, b.leftHandY}), (HandPoint{973, 724}));
  EXPECT_EQ((HandPoint{b.rightHandX, b.rightHandY}), (HandPoint{1036, 676}));
}

TEST_F(WishGivers, CallHandPointsAndGuardD) {
  script(g_scripts.subjectScript, {61, 63});
  g_blackboard.stepSync = 1;
  sceneYou00100600();
  const SceneBlackboard& b = g_blackboard;
  EXPECT_EQ((HandPoint{b.leftHandX, b.leftHandY}), (HandPoint{-7, 674}));
  EXPECT_EQ((HandPoint{b.rightHandX, b.rightHandY}), (HandPoint{78, 733}));
  EXPECT_EQ((HandPoint{b.targetHandX[0], b.targetHandY[0]}), (HandPoint{832, 674}));
  EXPECT_EQ((HandPoint{b.heldObjectX[0], b.heldObjectY[0]}), (HandPoint{918, 733}));
  EXPECT_EQ((HandPoint{b.heldObjectX[1], b.heldObjectY[1]}), (HandPoint{838, 733}));
  // 63: guard D keeps the partner's flag and publishes nothing.
  g_blackboard.partnerReady = 1;
  g_blackboard.fruitReady = 1;
  g_blackboard.leftHandX = -1;
  sceneYou00100600();
  EXPECT_EQ(b.partnerReady, 1);
  EXPECT_EQ(b.fruitReady, 0);
  EXPECT_EQ(b.leftHandX, -1);
  // 30 is not 你 600's.
  g_scripts.subjectScript.store(2, 30);
  g_blackboard.stepSync = 1;
  sceneYou00100600();
  EXPECT_EQ(g_scripts.subjectCursor, 2);
  EXPECT_EQ(b.stepSync, 1);
}

TEST_F(WishGivers, TheWishWidensTheMouthOfTheCall) {
  g_scripts.wishFlag = 1;
  script(g_scripts.subjectScript, {62, 64});
  g_blackboard.receiverReady = 1;
  sceneYou00100600();
  const FaceFactors wish{1, 1.41f};
  EXPECT_TRUE(holdsOnly({{subjectPose(SubjectPose::OfferOut, 1000, 700, wish)}}));
  g_blackboard.partnerReady = 1;
  sceneYou00100600();
  EXPECT_TRUE(holdsOnly({{subjectPose(SubjectPose::OfferLow, 1000, 700, wish)}}));
  // 12 at its own place, 14 calls over with the plain mouth.
  clearScreen(0);
  script(g_scripts.subjectScript, {12, 14});
  g_scripts.subjectCursor = 0;
  g_blackboard.stepSync = 1;
  sceneYou00100600();
  g_blackboard.stepSync = 1;
  sceneYou00100600();
  EXPECT_TRUE(holdsOnly({profile(SubjectPose::OfferLow, 1000, 700)}));
}

TEST_F(WishGivers, ClosingPlacesOf400) {
  write(kSubjectFile, "500,650,");
  script(g_scripts.subjectScript, {31, 33});
  g_blackboard.stepSync = 1;
  sceneHe00100400();
  sceneHe00100400();
  EXPECT_TRUE(holdsOnly({profile(SubjectPose::OfferOut, 500, 700), profile(SubjectPose::OfferOut, 260, 700)}));
  // The still picture of 他 400 stands at (300, 700).
  clearScreen(0);
  g_blackboard.answerStillMode = 1;
  sceneHe00100400();
  EXPECT_TRUE(holdsOnly({profile(SubjectPose::OfferOut, 300, 700)}));
  EXPECT_EQ(g_scripts.subjectCursor, 2);
}

TEST_F(WishGivers, NoClockAtTheBlink) {
  g_scripts.subjectScript.store(0, 7);
  g_lexicon.countActions = 1;
  g_lexicon.timeActions = 1;
  g_blackboard.actionLastClock = -5;
  g_blackboard.objectSyncFloat = 3;
  g_blackboard.stepSync = 1;
  sceneHe00100700();
  EXPECT_EQ(g_blackboard.actionLastClock, -5);
  EXPECT_EQ(g_blackboard.actionCount, 1);
  EXPECT_EQ(g_blackboard.objectSyncFloat, 3.0f) << "the float is the first givers' alone";
  EXPECT_EQ(g_blackboard.stepSync, 0);
}

}  // namespace
}  // namespace kesu::scene_test
