// The thinking subjects (他 100 and 300, 我 400 and 600, 爷爷, 父亲) and the still thought picture:
// the frame's forced point and kinship key match, the horizontal walk, the take run in turn with
// an object scene, the carry set-up and walk, the closing marks, the labels and the give steps.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/screen.h"
#include "platform/timing.h"
#include "scenes/glyphs.h"
#include "scenes/stick_poses.h"
#include "scenes/subject/subject_state.h"
#include "state/sentence_state.h"
#include "subject_test_support.h"

namespace kesu::scene_test {
namespace {

class ThinkScene : public SubjectSceneTest {
 protected:
  // Every ThinkScene test starts with the object at (160, 700).
  void SetUp() override {
    SubjectSceneTest::SetUp();
    g_blackboard.objectX = 160, g_blackboard.objectY = 700;
  }
  // A figure of a thinking member with plain faces (both flags 0).
  static Figure plain(SubjectPose pose, int x, int y) { return profile(pose, x, y); }
};

// The file "200,300," is parsed by 他 300 into subjectPosition, yet its figure is still put at
// (1000, 700). 父亲 with the unhandled code 30 draws only its frame, with the walker at 1000. 我 400
// takes the parsed place: x 200, walker y 300.
TEST_F(ThinkScene, ForcedPointAfterTheParse) {
  write(kSubjectFile, "200,300,");
  g_scripts.subjectScript.store(0, 30);  // not handled by 父亲: the frame alone
  sceneHe00100300();
  EXPECT_EQ(g_blackboard.subjectX, 1000);
  EXPECT_EQ(g_blackboard.subjectY, 700);
  EXPECT_EQ(g_blackboard.subjectPosition.values[0], 200);
  EXPECT_EQ(g_blackboard.subjectPosition.values[1], 300);
  sceneFather00100500();
  EXPECT_EQ(g_blackboard.walkerX, 1000);
  sceneMe00100400();
  EXPECT_EQ(g_blackboard.subjectX, 200);
  EXPECT_EQ(g_blackboard.walkerY, 300);
}

TEST_F(ThinkScene, KinshipKeyChoosesTheCursor) {
  // The kinship key placed in a token slot decides which cursor chooses the code that acts.
  const std::string key = "爷爷_ss00100500rr";
  struct Case {
    const char* name;
    int slot;  // -1: in no slot
    int and0, also0;
    int cursor0, clause10, clause20;
    bool still;
    int played;  // the index whose code (19) acts, -1 none
    int cursor, clause1, clause2, andOut, alsoOut;
  };
  // Example for "slot 1": the clause-1 cursor 3 picks index 3, whose code 19 acts. Then the
  // clause-1 and subject cursors both become 4, andConjunction is set to 1 and alsoStepClause2 is
  // cleared. In still mode the clause-1 cursor 3 is only copied into the subject cursor and
  // nothing acts.
  const Case cases[] = {
      {"slot 1", 1, 0, 1, 5, 3, 0, false, 3, 4, 4, 0, 1, 0},
      {"slot 2", 2, 1, 0, 5, 0, 2, false, 2, 3, 0, 3, 0, 1},
      {"slot 0", 0, 1, 1, 5, 3, 2, false, 5, 6, 3, 2, 0, 0},
      {"no slot, 和 before", -1, 1, 0, 5, 3, 2, false, 5, 6, 4, 2, 1, 0},
      {"still mode copies", 1, 0, 0, 5, 3, 0, true, -1, 3, 3, 0, 1, 0},
      {"cancelled clause cursor", 1, 0, 0, 5, kCancelledCursor, 0, false, -1, kCancelledCursor, kCancelledCursor, 0, 1,
       0},
  };
  for (const Case& c : cases) {
    g_sentence.subjectToken = {};
    if (c.slot >= 0) g_sentence.subjectToken[static_cast<std::size_t>(c.slot)] = key;
    g_lexicon.andConjunction = c.and0;
    g_blackboard.alsoStepClause2 = c.also0;
    g_blackboard.subjectAnswerMode = c.still ? 1 : 0;
    g_scripts.subjectCursor = c.cursor0;
    g_scripts.clause1SubjectCursor = c.clause10;
    g_scripts.clause2SubjectCursor = c.clause20;
    // All eight entries hold the unhandled code 15, so only the index given code 19 can act. It is
    // seen by stepSync dropping to 0 and the budget falling from 20 to 19.
    for (int i = 0; i < 8; ++i) g_scripts.subjectScript.store(i, 15);  // unhandled
    if (c.played >= 0) g_scripts.subjectScript.store(c.played, 19);
    g_blackboard.stepSync = 1;
    budget(SceneId::sceneGrandpa00100500) = 20;
    sceneGrandpa00100500();
    EXPECT_EQ(g_blackboard.stepSync, c.played >= 0 ? 0 : 1) << c.name;
    EXPECT_EQ(budget(SceneId::sceneGrandpa00100500), c.played >= 0 ? 19 : 20) << c.name;
    EXPECT_EQ(g_scripts.subjectCursor, c.cursor) << c.name;
    EXPECT_EQ(g_scripts.clause1SubjectCursor, c.clause1) << c.name;
    EXPECT_EQ(g_scripts.clause2SubjectCursor, c.clause2) << c.name;
    EXPECT_EQ(g_lexicon.andConjunction, c.andOut) << c.name;
    EXPECT_EQ(g_blackboard.alsoStepClause2, c.alsoOut) << c.name;
  }
}

// Twenty-one calls, one more than the budget of 20, each act and clear stepSync, and the budget
// still reads 20 at the end, so each call renews it.
TEST_F(ThinkScene, RenewedBudgetActsInEveryCall) {
  for (int call = 1; call <= 21; ++call) {
    g_scripts.subjectScript.store(0, 20);
    g_scripts.subjectCursor = 0;
    g_blackboard.stepSync = 1;
    sceneMe00100600();
    EXPECT_EQ(g_blackboard.stepSync, 0) << "call " << call;
  }
  EXPECT_EQ(budget(SceneId::sceneMe00100600), 20);
}

// legHalf is recomputed by thinkWalk from the subject's place. walkStepsDone is preset to 99 so
// the cases expecting 0 frames prove no walk touched it. With the object to the right (1500
// against 1000), legHalf is negative and no frame runs.
TEST_F(ThinkScene, TheWalkAlongX) {
  struct Case {
    void (*scene)();
    const char* file;
    int objectX;
    int legHalf, frames;
  };
  const Case cases[] = {
      {sceneHe00100300, "1000,700,", 160, 21, 27},  // forced to (1000, 700)
      {sceneHe00100100, "0,0,", 160, 2, 0},          // default (260, 700)
      {sceneMe00100400, "490,700,", 160, 8, 1},
      {sceneMe00100400, "1000,700,", 1500, -12, 0},
  };
  for (const Case& c : cases) {
    clearScreen(0);
    write(kSubjectFile, c.file);
    g_blackboard.objectX = c.objectX;
    g_blackboard.walkStepsDone = 99;
    g_scripts.subjectScript.store(0, 1);
    g_scripts.subjectCursor = 0;
    c.scene();
    EXPECT_EQ(thinkWalk(g_blackboard.subjectX, c.objectX, 20).legHalf, c.legHalf) << c.file;
    EXPECT_EQ(g_blackboard.walkStepsDone, c.frames == 0 ? 99 : c.frames) << c.file;
    // The whole band is empty again, so every walk frame drawn was erased.
    EXPECT_TRUE(holdsOnly({}, 0, 300, 1500, 900)) << "nothing of the walk stays";
  }
}

TEST_F(ThinkScene, ArrivalAfterTheLongWalk) {
  // 他 300 walks 27 paces from (1000, 700) toward x 160 and stoops at -80, off the window.
  script(g_scripts.subjectScript, {1, 2});
  sceneHe00100300();
  sceneHe00100300();
  EXPECT_EQ(g_blackboard.subjectX, -80);
  EXPECT_TRUE(holdsOnly({plain(SubjectPose::Stoop, -80, 700)}, 0, 300, 1500, 900));
}

// Codes 0 to 8 run one per call, with stepSync set after each to give the object its turn. With
// the object at 600, code 1 walks 5 frames: 1000 − 5 × 40 = 800, where the figure then stays.
TEST_F(ThinkScene, TakeRunInTurnWithTheObjectScene) {
  write(kSubjectFile, "1000,700,");
  g_blackboard.objectX = 600;
  script(g_scripts.subjectScript, {0, 1, 2, 3, 4, 5, 6, 7, 8});
  const Figure after[9] = {
      {}, {}, plain(SubjectPose::Stoop, 800, 700), plain(SubjectPose::StoopReach, 800, 700),
      plain(SubjectPose::StoopGrasp, 800, 700), plain(SubjectPose::UprightHold, 800, 700), {}, {},
      plain(SubjectPose::Stand, 800, 700)};
  const bool drawn[9] = {false, false, true, true, true, true, false, false, true};
  for (int code = 0; code < 9; ++code) {
    sceneMe00100400();
    g_blackboard.stepSync = 1;  // the object scene acts
    EXPECT_TRUE(drawn[code] ? holdsOnly({after[code]}) : holdsOnly({})) << "after code " << code;
    const SceneBlackboard& b = g_blackboard;
    if (code == 1) { EXPECT_EQ(b.walkStepsDone, 5); }
    // Going from UprightHold (code 5) to Stand (code 6) moves both hands by a few pixels.
    if (code == 5) {
      EXPECT_EQ((HandPoint{b.leftHandX, b.leftHandY}), (HandPoint{792, 727}));
      EXPECT_EQ((HandPoint{b.rightHandX, b.rightHandY}), (HandPoint{820, 704}));
    }
    if (code == 6) {
      EXPECT_EQ((HandPoint{b.leftHandX, b.leftHandY}), (HandPoint{799, 727}));
      EXPECT_EQ((HandPoint{b.rightHandX, b.rightHandY}), (HandPoint{828, 711}));
    }
  }
  EXPECT_EQ(g_blackboard.subjectX, 800);
}

TEST_F(ThinkScene, FaceFactorsByMember) {
  // faceWidthFlag and wishFlag 1: 他 and 父亲 widen both face strokes, 我 and 爷爷 only the mouth.
  g_blackboard.faceWidthFlag = 1;
  g_scripts.wishFlag = 1;
  struct Case {
    void (*scene)();
    float eye;
  };
  // Each member runs code 2, the stoop, with both face flags set. The expected figure takes its
  // eye factor from the case and a mouth factor of 2.
  for (const Case& c : {Case{sceneHe00100100, 2}, Case{sceneMe00100400, 1}, Case{sceneGrandpa00100500, 1},
                        Case{sceneFather00100500, 2}}) {
    clearScreen(0);
    g_scripts.subjectScript.store(0, 2);
    g_scripts.subjectCursor = 0;
    g_blackboard.walkStepsDone = 0;
    c.scene();
    const SceneBlackboard& b = g_blackboard;
    EXPECT_TRUE(holdsOnly({{subjectPose(SubjectPose::Stoop, b.subjectX, b.subjectY, FaceFactors{c.eye, 2})}}));
  }
  // Only the last call's pause is recorded, so this value comes from 父亲.
  EXPECT_EQ(paceRecord().lastCount, 1000000u) << "the kinship stoop pauses";
}

// Code 9 only sets up the carry: from 8 to 16 with stride −20, objectX moved to 160, stepSync
// cleared and nothing drawn. Code 10 then walks, taking walkStepsDone from 5 to 17, and leaves the
// figure raised at x 120.
TEST_F(ThinkScene, CarrySetUpAndCarryWalk) {
  script(g_scripts.subjectScript, {9, 10});
  g_blackboard.walkStepsDone = 5;
  g_blackboard.stepSync = 1;
  g_blackboard.objectX = 600;
  sceneMe00100400();
  const SceneBlackboard& b = g_blackboard;
  EXPECT_EQ(b.carryWalkFrom, 8);
  EXPECT_EQ(b.carryWalkTo, 16);
  EXPECT_EQ(b.carryWalkStride, -20.0f);
  EXPECT_EQ(b.subjectX, 800);
  EXPECT_EQ(b.objectX, 160);
  EXPECT_EQ(b.stepSync, 0);
  EXPECT_EQ(b.walkStepsDone, 5);
  EXPECT_TRUE(holdsOnly({}));
  g_blackboard.stepSync = 1;
  sceneMe00100400();
  EXPECT_EQ(b.walkStepsDone, 17);
  EXPECT_EQ(b.subjectX, 800);
  EXPECT_EQ(b.objectX, 160);
  EXPECT_TRUE(holdsOnly({profile(SubjectPose::HoldRaised, 120, 700)}));
}

TEST_F(ThinkScene, ClosingMarksBesideTheFruit) {
  g_blackboard.fruitLeftX = 973, g_blackboard.fruitLeftY = 724;
  // 他 100: five question marks, one stays at (1073, 724).
  g_scripts.subjectScript.store(0, 30);
  g_blackboard.stepSync = 1;
  sceneHe00100100();
  EXPECT_EQ(g_blackboard.stepSync, 0);
  // Drawing the same stick again at the remaining mark leaves the region empty, which shows
  // exactly one mark stayed at (1073, 724).
  drawBentStick(WindowHandle::Null, g_shared.sceneDc, g_blackboard.scenePen, kSceneRop, 0.5f, 1073, 724, 1.57f, 0.78f);
  EXPECT_TRUE(holdsOnly({}, 900, 600, 1200, 800));
  // 他 300: four bars, a pause of 6,000,000, one bar.
  clearScreen(0);
  g_scripts.subjectCursor = 0;
  g_blackboard.stepSync = 1;
  sceneHe00100300();
  EXPECT_EQ(paceRecord().lastCount, 6000000u);
  EXPECT_EQ(readScreenPixel(1073, 710), kYellow);
  // Redrawing the bar at its place clears it, the same check as for 他 100's marks.
  drawDottedBar(WindowHandle::Null, g_shared.sceneDc, g_blackboard.scenePen, kSceneRop, 0.5f, 1073, 724);
  EXPECT_TRUE(holdsOnly({}, 900, 600, 1200, 800));
  // Without the object's turn nothing is drawn; 33 of 他 300 needs no turn.
  clearScreen(0);
  // Code 31 waits for the object's turn, which is not given here, and 33 draws without one. Two
  // calls move the cursor from 1 to 3 and leave only the raised figure.
  g_scripts.subjectScript.store(1, 31);
  g_scripts.subjectScript.store(2, 33);
  g_scripts.subjectCursor = 1;
  sceneHe00100300();
  sceneHe00100300();
  EXPECT_TRUE(holdsOnly({profile(SubjectPose::HoldRaised, 1000, 700)}));
  EXPECT_EQ(g_scripts.subjectCursor, 3);
}

TEST_F(ThinkScene, LabelsOfTheEndOfTheAction) {
  g_scripts.subjectScript.store(0, 7);
  // With the budget already 0, code 7 still counts the action, writes both labels and advances the
  // cursor.
  budget(SceneId::sceneMe00100400) = 0;
  g_lexicon.countActions = 1;
  g_lexicon.timeActions = 1;
  sceneMe00100400();
  EXPECT_EQ(g_blackboard.actionCount, 1);
  const auto count = snapshot(40, 490, 200, 540);
  // Any non-black pixel in each strip shows its label was drawn.
  EXPECT_NE(differingPixels(count, std::vector<std::uint32_t>(count.size(), 0)), 0u) << "the count label at (50, 500)";
  const auto time = snapshot(40, 545, 200, 590);
  EXPECT_NE(differingPixels(time, std::vector<std::uint32_t>(time.size(), 0)), 0u) << "the time label at (50, 550)";
  EXPECT_EQ(g_scripts.subjectCursor, 1);
}

TEST_F(ThinkScene, GivingHandsAndFigures) {
  struct Case {
    void (*scene)();
    HandPoint left, right;
    int heldX1;
    HandPoint target;
  };
  // Each held object's second point lies 80 px right of the right hand (1078 → 1158, 238 → 318). 我
  // 600 takes 他's left hand but 我 400's right hand and target.
  const Case cases[] = {
      {sceneMe00100400, {992, 674}, {1078, 733}, 1158, {992, 674}},
      {sceneHe00100100, {152, 674}, {238, 733}, 318, {152, 674}},
      {sceneMe00100600, {152, 674}, {1078, 733}, 1158, {992, 674}},
  };
  for (const Case& c : cases) {
    g_scripts.subjectScript.store(0, 11);
    g_scripts.subjectCursor = 0;
    g_blackboard.partnerReady = 1;
    g_blackboard.fruitReady = 1;
    c.scene();
    const SceneBlackboard& b = g_blackboard;
    EXPECT_EQ((HandPoint{b.leftHandX, b.leftHandY}), c.left);
    EXPECT_EQ((HandPoint{b.rightHandX, b.rightHandY}), c.right);
    EXPECT_EQ((HandPoint{b.targetHandX[0], b.targetHandY[0]}), c.target);
    EXPECT_EQ((HandPoint{b.heldObjectX[0], b.heldObjectY[0]}), c.right);
    EXPECT_EQ((HandPoint{b.heldObjectX[1], b.heldObjectY[1]}), (HandPoint{c.heldX1, c.right.y}));
    EXPECT_EQ(b.partnerReady, 0);
    EXPECT_EQ(b.fruitReady, 1) << "code 11 keeps the fruit's flag";
  }
  // 12 on the receiver, 14 on the object's turn: only the giving figure at x + 160 stays.
  clearScreen(0);
  script(g_scripts.subjectScript, {12, 13, 14});
  g_scripts.subjectCursor = 0;
  g_blackboard.receiverReady = 1;
  sceneMe00100400();
  // Code 13 passes guard D, which keeps the partner's flag, as the guard table in the geometry
  // tests shows.
  g_blackboard.partnerReady = 1;  // 13 (guard D) leaves the partner's flag
  sceneMe00100400();
  EXPECT_EQ(g_blackboard.partnerReady, 1);
  g_blackboard.stepSync = 1;
  sceneMe00100400();
  EXPECT_TRUE(holdsOnly({profile(SubjectPose::OfferLow, 1160, 700)}));
  EXPECT_EQ(readScreenPixel(1160, 690), kMagenta);
  EXPECT_EQ(readScreenPixel(1160, 610), kMagenta);
}

TEST_F(ThinkScene, LevelLimbsAndEndSteps) {
  // On 父亲, codes 18 and 19 leave CarryStride1 at 1120 and clear stepSync.
  script(g_scripts.subjectScript, {18, 19});
  g_blackboard.stepSync = 1;
  sceneFather00100500();
  EXPECT_TRUE(holdsOnly({profile(SubjectPose::CarryStride1, 1120, 700)}));
  EXPECT_EQ(g_blackboard.stepSync, 0);
  // 18 is not 他's; 19 of 他 ticks on the object's turn.
  clearScreen(0);
  g_scripts.subjectCursor = 0;
  // 他 does not handle 18, so its cursor stays at 0.
  sceneHe00100100();
  EXPECT_EQ(g_scripts.subjectCursor, 0);
  g_scripts.subjectCursor = 1;
  g_blackboard.stepSync = 1;
  sceneHe00100100();
  EXPECT_EQ(readScreenPixel(310, 685), kYellow);
}

// The first call draws the figure and its caption, the second erases the figure but keeps the
// caption. With both face flags set, the figure's eye and mouth scales are both 2, and it no
// longer matches the plain figure.
TEST_F(ThinkScene, StillThoughtPicture) {
  write(kSubjectFile, "0,0,");
  g_scripts.wantFlag = 1;
  sceneMe00100700();
  const Figure figure = front(standingFrontPose(260, 700));
  EXPECT_TRUE(holdsOnly({figure}, 0, 500, 290, 900)) << "the figure at (260, 700), left of the caption";
  const auto caption = snapshot(300, 700, 340, 740);
  sceneMe00100700();
  EXPECT_TRUE(holdsOnly({}, 0, 500, 290, 900)) << "the second call erases the figure";
  EXPECT_EQ(snapshot(300, 700, 340, 740), caption) << "the caption stays";
  // Both factors 2: the -x eye and the mouth in 12-px pens.
  clearScreen(0);
  g_scripts.wantFlag = 0;
  g_blackboard.faceWidthFlag = 1;
  g_scripts.wishFlag = 1;
  sceneMe00100700();
  StickPose wide = standingFrontPose(260, 700);
  wide.eyeScale = 2;
  wide.mouthScale = 2;
  EXPECT_TRUE(holdsOnly({front(wide)}));
  EXPECT_FALSE(holdsOnly({figure}));
}

}  // namespace
}  // namespace kesu::scene_test
