// The giving scenes of 他, 我 and 你: the walk and the stoop, the take run in turn with an
// object scene, the hand points, the carry walk, the give and call steps on their flags, the
// codes each member handles, the budget, the still pictures and the degenerate walk.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "platform/screen.h"
#include "scenes/subject/give_scene.h"
#include "subject_test_support.h"

namespace kesu::scene_test {
namespace {

// The subject file from SubjectSceneTest puts the subject at (1000, 700); this fixture adds an
// object figure far to its left at (160, 700) and a second object figure at (1200, 700), so walks
// run leftward and give points lie to the right.
class GiveScene : public SubjectSceneTest {
 protected:
  void SetUp() override {
    SubjectSceneTest::SetUp();
    // A walk stops 80 px to the right of the object figure, so from 1000 the walker ends at 160 +
    // 80 = 240, which is 760 px at 40 px a step, or 19 steps.
    g_blackboard.objectX = 160, g_blackboard.objectY = 700;
    g_blackboard.object2X = 1200, g_blackboard.object2Y = 700;
  }
};

// Code 1 walks 19 steps and leaves the screen black because each step's figure is drawn and then
// erased. Code 2 then draws the stoop once at the walk's end. Each handled code spends one from
// the budget of 20, so two codes leave 18.
TEST_F(GiveScene, WalkThenStoopLeavesOnlyTheStoopPose) {
  script(g_scripts.subjectScript, {1, 2});
  sceneHe00100000();
  EXPECT_EQ(g_blackboard.walkStepsDone, 19);
  EXPECT_TRUE(holdsOnly({})) << "the walk leaves nothing";
  sceneHe00100000();
  EXPECT_EQ(g_blackboard.walkerX, 240);
  EXPECT_EQ(g_blackboard.walkerY, 700);
  EXPECT_TRUE(holdsOnly({profile(SubjectPose::Stoop, 240, 700)}));
  // The magenta 10-px trunk from the hip (240, 700) to (162, 636).
  EXPECT_EQ(readScreenPixel(228, 690), kMagenta);
  EXPECT_EQ(readScreenPixel(180, 651), kMagenta);
  EXPECT_EQ(readScreenPixel(238, 698), kMagenta);
  EXPECT_EQ(readScreenPixel(165, 639), kMagenta);
  // The cursor moves on by one for each handled code.
  EXPECT_EQ(g_scripts.subjectCursor, 2);
  EXPECT_EQ(budget(SceneId::sceneHe00100000), 18);
}

// The test copies the dispatch order: the subject scene runs first, then stepSync is set to 1 as
// the object scene would set it. The XOR check then shows that each code's drawing replaces the
// one before, rather than piling up on it.
TEST_F(GiveScene, TakeRunInTurnWithTheObjectScene) {
  // Codes 0-8, an object scene setting stepSync after every call of the subject (dispatch
  // order); after each code the screen holds that code's figure alone.
  script(g_scripts.subjectScript, {0, 1, 2, 3, 4, 5, 6, 7, 8});
  // With countActions set, codes 1 to 7 each add one to actionCount. Codes 0 and 8 add nothing,
  // which gives the 7 checked below.
  g_lexicon.countActions = 1;
  // The pose left on screen after each code (none after 0, 1, 6 and 7).
  const std::optional<SubjectPose> after[] = {std::nullopt,      std::nullopt,      SubjectPose::Stoop,
                                              SubjectPose::StoopReach, SubjectPose::StoopGrasp, SubjectPose::UprightHold,
                                              std::nullopt,      std::nullopt,      SubjectPose::Stand};
  for (std::size_t code = 0; code < std::size(after); ++code) {
    sceneHe00100000();
    g_blackboard.stepSync = 1;  // the object scene acts
    // An empty list asks for a black box, meaning the code left no figure of its own.
    const bool only = after[code] ? holdsOnly({profile(*after[code], 240, 700)}) : holdsOnly({});
    EXPECT_TRUE(only) << "after code " << code;
    const SceneBlackboard& b = g_blackboard;
    // The reach and the hold put the hands at fixed offsets from the walker at 240: left 240 − 28
    // = 212, right 240 + 36 = 276 for code 3.
    if (code == 3) {
      EXPECT_EQ((HandPoint{b.leftHandX, b.leftHandY}), (HandPoint{212, 723}));
      EXPECT_EQ((HandPoint{b.rightHandX, b.rightHandY}), (HandPoint{276, 676}));
    }
    if (code == 5) {
      EXPECT_EQ((HandPoint{b.leftHandX, b.leftHandY}), (HandPoint{231, 727}));
      EXPECT_EQ((HandPoint{b.rightHandX, b.rightHandY}), (HandPoint{260, 704}));
    }
    if (code == 6) {
      EXPECT_EQ((HandPoint{b.leftHandX, b.leftHandY}), (HandPoint{238, 727}));
      EXPECT_EQ((HandPoint{b.rightHandX, b.rightHandY}), (HandPoint{268, 711}));
    }
  }
  // The put-down point is the place where the stoop stood, not the subject's starting place.
  EXPECT_EQ(g_blackboard.putDownX, 240);
  EXPECT_EQ(g_blackboard.putDownY, 700);
  EXPECT_EQ(g_blackboard.actionCount, 7);  // codes 1-7
  EXPECT_EQ(g_scripts.subjectCursor, 9);
  // Nine handled codes out of a budget of 20 leave 11.
  EXPECT_EQ(budget(SceneId::sceneHe00100000), 11);
}

// With stepSync never set, nothing on the screen is erased between codes. All four take poses stay
// on the screen together, so holdsOnly needs every one of them to cancel them.
TEST_F(GiveScene, WithoutTheObjectsTurnPosesPileUpAndNothingIsPublished) {
  // stepSync 0 throughout codes 2-9: codes 2-5 draw over each other, 3 and 4 still set their
  // hand points, 6-9 draw and publish nothing.
  script(g_scripts.subjectScript, {2, 3, 4, 5, 6, 7, 8, 9});
  // This sets up the state that a finished leftward walk of 19 steps leaves, so the poses land at
  // 1000 − 19 × 40 = 240 without code 1 running.
  g_blackboard.walkStepsDone = 19, g_blackboard.walkDirX = -1;
  // The −1 values show that codes 6 to 9 never write the put-down point or the carry range without
  // the object scene's turn.
  g_blackboard.putDownX = -1;
  g_blackboard.carryWalkFrom = -1;
  for (int k = 0; k < 8; ++k) sceneHe00100000();
  EXPECT_TRUE(holdsOnly({profile(SubjectPose::Stoop, 240, 700), profile(SubjectPose::StoopReach, 240, 700),
                         profile(SubjectPose::StoopGrasp, 240, 700), profile(SubjectPose::UprightHold, 240, 700)}));
  // Code 3 set this hand point even though stepSync was 0 (240 + 36).
  EXPECT_EQ(g_blackboard.rightHandX, 276);
  EXPECT_EQ(g_blackboard.putDownX, -1);
  EXPECT_EQ(g_blackboard.carryWalkFrom, -1);
}

// Each member's code 3 with the walker at (1000, 700): the right hand is always at 1000 + 36, but
// the left hand of 他 in its 00100000 form sits one pixel up and left of the others.
TEST_F(GiveScene, LeftHandOfTheReachByMember) {
  struct Case {
    void (*scene)();
    SceneId id;
    HandPoint left;
  };
  const Case cases[] = {
      {sceneHe00100000, SceneId::sceneHe00100000, {972, 723}},
      {sceneYou00100200, SceneId::sceneYou00100200, {973, 724}},
      {sceneMe00100000, SceneId::sceneMe00100000, {973, 724}},
      {sceneHe00100500, SceneId::sceneHe00100500, {973, 724}},
      {sceneYou00100000, SceneId::sceneYou00100000, {973, 724}},
  };
  for (const Case& c : cases) {
    g_scripts.subjectScript.store(0, 3);
    // The cursor and stepSync are reset for each member, because every member reads the same
    // subject script and the shared blackboard.
    g_scripts.subjectCursor = 0;
    g_blackboard.walkerX = 1000, g_blackboard.walkerY = 700;
    g_blackboard.stepSync = 0;
    c.scene();
    EXPECT_EQ((HandPoint{g_blackboard.leftHandX, g_blackboard.leftHandY}), c.left) << sceneSettings(c.id).name;
    EXPECT_EQ((HandPoint{g_blackboard.rightHandX, g_blackboard.rightHandY}), (HandPoint{1036, 676}));
  }
}

// Code 9 fixes the carry range from the walk total at that moment, here 8 to 37 with a stride of
// 20. Code 10 then walks the carry, moving 40 px a step, and publishes the hand points for the
// give.
TEST_F(GiveScene, CarryWalkAndItsHandPoints) {
  script(g_scripts.subjectScript, {9, 10});
  g_blackboard.walkerX = 1000, g_blackboard.walkerY = 700;
  g_blackboard.walkStepTotal = 37;
  g_blackboard.stepSync = 1;
  sceneHe00100000();
  EXPECT_EQ(g_blackboard.carryWalkFrom, 8);
  EXPECT_EQ(g_blackboard.carryWalkTo, 37);
  EXPECT_EQ(g_blackboard.carryWalkStride, 20.0f);
  // Code 9 draws nothing new, so the standing pose left from before is all the box holds.
  EXPECT_TRUE(holdsOnly({profile(SubjectPose::Stand, 1000, 700)})) << "code 9 without code 8 leaves the pose";
  g_blackboard.stepSync = 1;
  // A nonzero objectSync shows that code 10 clears it back to 0, along with stepSync.
  g_blackboard.objectSync = 4;
  sceneHe00100000();
  const SceneBlackboard& b = g_blackboard;
  // carryWalkTo still reads 37 after code 10 has changed walkStepTotal, so the range published at
  // code 9 is not recomputed.
  EXPECT_EQ(b.carryWalkTo, 37) << "published before the carry walk";
  EXPECT_NE(b.walkStepTotal, 37);
  EXPECT_EQ(b.objectSync, 0);
  EXPECT_EQ(b.stepSync, 0);
  EXPECT_EQ(b.subjectX, 1000 + 40 * b.walkStepsDone);
  EXPECT_EQ(b.subjectY, 700);
  // The hand points are offset from the starting point (1000, 700), not from the walked-to
  // subjectX: left at (+32, −26), right at (+118, +33). The target hand copies the left point, and
  // both held-object points copy the right one.
  EXPECT_EQ((HandPoint{b.leftHandX, b.leftHandY}), (HandPoint{1032, 674}));
  EXPECT_EQ((HandPoint{b.rightHandX, b.rightHandY}), (HandPoint{1118, 733}));
  EXPECT_EQ((HandPoint{b.targetHandX[0], b.targetHandY[0]}), (HandPoint{1032, 674}));
  EXPECT_EQ((HandPoint{b.heldObjectX[0], b.heldObjectY[0]}), (HandPoint{1118, 733}));
  EXPECT_EQ((HandPoint{b.heldObjectX[1], b.heldObjectY[1]}), (HandPoint{1118, 733}));
  EXPECT_TRUE(holdsOnly({profile(SubjectPose::Stand, 1000, 700)})) << "the carry walk leaves nothing";
}

// Flags in the order fruit, partner, receiver, stepSync.
using Flags = std::array<int, 4>;
// The order matches Case::in and Case::out so that one array compares all four flags.
Flags flags() {
  const SceneBlackboard& b = g_blackboard;
  return {b.fruitReady, b.partnerReady, b.receiverReady, b.stepSync};
}

// Each case stores one code at cursor 0. A handled code spends one from the budget and moves the
// cursor to 1, even when its flags stop it from acting. A code the member does not handle (15 for
// 他, negatives, 30 for 他 as question and for 你) changes nothing, not even the budget or the
// cursor.
TEST_F(GiveScene, StepsByMemberCodeAndFlags) {
  struct Case {
    const char* name;
    void (*scene)();
    SceneId id;
    int code;
    Flags in;
    int budget;
    Flags out;
    int budgetOut, cursorOut;
    bool handsAtSecondFigure = false;  // the hand points of a figure standing at (1200, 700)
  };
  const SceneId he = SceneId::sceneHe00100000, he5 = SceneId::sceneHe00100500, you = SceneId::sceneYou00100000,
                me = SceneId::sceneMe00100000;
  const Case cases[] = {
      {"11, no flag: spent", sceneHe00100000, he, 11, {0, 0, 0, 0}, 20, {0, 0, 0, 0}, 19, 1},
      {"11 on the partner keeps the fruit", sceneHe00100000, he, 11, {1, 1, 0, 0}, 20, {1, 0, 0, 0}, 19, 1},
      {"12, fruit alone: spent", sceneHe00100000, he, 12, {1, 0, 0, 0}, 20, {1, 0, 0, 0}, 19, 1},
      {"12, fruit and partner", sceneHe00100000, he, 12, {1, 1, 0, 0}, 20, {0, 0, 0, 0}, 19, 1},
      {"13, fruit alone", sceneHe00100000, he, 13, {1, 0, 0, 0}, 20, {0, 0, 0, 0}, 19, 1, true},
      {"63, receiver", sceneYou00100200, SceneId::sceneYou00100200, 63, {0, 0, 1, 0}, 20, {0, 0, 0, 0}, 19, 1, true},
      {"14, receiver", sceneHe00100000, he, 14, {0, 0, 1, 0}, 20, {0, 0, 0, 0}, 19, 1},
      {"14, fruit alone: spent", sceneHe00100000, he, 14, {1, 0, 0, 0}, 20, {1, 0, 0, 0}, 19, 1},
      {"11 with the budget spent", sceneHe00100000, he, 11, {0, 1, 0, 0}, 0, {0, 1, 0, 0}, 0, 1},
      {"15 is not the giver's", sceneHe00100000, he, 15, {0, 0, 0, 1}, 20, {0, 0, 0, 1}, 20, 0},
      {"negative code", sceneHe00100000, he, -3, {0, 0, 0, 1}, 20, {0, 0, 0, 1}, 20, 0},
      {"19", sceneHe00100000, he, 19, {0, 0, 0, 1}, 20, {0, 0, 0, 0}, 19, 1},
      {"30", sceneMe00100000, me, 30, {0, 0, 0, 1}, 20, {0, 0, 0, 0}, 19, 1},
      {"31 without the turn: spent", sceneHe00100000, he, 31, {0, 0, 0, 0}, 20, {0, 0, 0, 0}, 19, 1},
      {"他 as question: 30 not handled", sceneHe00100500, he5, 30, {0, 0, 0, 1}, 20, {0, 0, 0, 1}, 20, 0},
      {"他 as question: 61 not handled", sceneHe00100500, he5, 61, {0, 1, 0, 0}, 20, {0, 1, 0, 0}, 20, 0},
      {"他 as question: 20", sceneHe00100500, he5, 20, {0, 0, 0, 1}, 20, {0, 0, 0, 0}, 19, 1},
      {"你: 30 not handled", sceneYou00100000, you, 30, {0, 0, 0, 1}, 20, {0, 0, 0, 1}, 20, 0},
      {"你: 15 clears receiver and partner", sceneYou00100000, you, 15, {1, 1, 1, 1}, 20, {1, 0, 0, 0}, 19, 1},
      {"你: 16 keeps the partner", sceneYou00100000, you, 16, {0, 1, 1, 1}, 20, {0, 1, 0, 0}, 19, 1},
      {"你: 17 waits for the turn", sceneYou00100000, you, 17, {0, 0, 1, 0}, 20, {0, 0, 1, 0}, 19, 1},
      {"你: 18", sceneYou00100000, you, 18, {0, 0, 1, 1}, 20, {0, 0, 1, 0}, 19, 1},
  };
  for (const Case& c : cases) {
    SceneBlackboard& b = g_blackboard;
    g_scripts.subjectScript.store(0, c.code);
    g_scripts.subjectCursor = 0;
    b.fruitReady = c.in[0], b.partnerReady = c.in[1], b.receiverReady = c.in[2], b.stepSync = c.in[3];
    // The −1 values make untouched hand points visible. Only the cases marked handsAtSecondFigure
    // (codes 13 and 63) overwrite them.
    b.leftHandX = b.leftHandY = b.rightHandX = b.rightHandY = -1;
    // With the budget at 0 a handled code still moves the cursor, but its flags stay as they were,
    // as the "11 with the budget spent" case shows.
    budget(c.id) = c.budget;
    c.scene();
    EXPECT_EQ(flags(), c.out) << c.name;
    EXPECT_EQ(budget(c.id), c.budgetOut) << c.name;
    EXPECT_EQ(g_scripts.subjectCursor, c.cursorOut) << c.name;
    const HandPoint left{b.leftHandX, b.leftHandY}, right{b.rightHandX, b.rightHandY};
    const HandPoint untouched{-1, -1};
    // (1112, 674) and (1198, 733) are the hand points measured from the second object figure at
    // (1200, 700).
    EXPECT_EQ(left, c.handsAtSecondFigure ? (HandPoint{1112, 674}) : untouched) << c.name;
    EXPECT_EQ(right, c.handsAtSecondFigure ? (HandPoint{1198, 733}) : untouched) << c.name;
  }
}

// Code 12 needs receiverReady to draw the offering figure at 1200 + 80. Code 14 needs
// partnerReady, and then XORs that figure away and draws the lowered one in the same place.
TEST_F(GiveScene, GivingFiguresAtTheGiversPlaceAndAtTheSubject) {
  // 12 then 14 at G = (1280, 700): the standing figure turns into the arm-out figure.
  script(g_scripts.subjectScript, {12, 14});
  g_blackboard.receiverReady = 1;
  sceneHe00100000();
  EXPECT_TRUE(holdsOnly({profile(SubjectPose::OfferOut, 1280, 700)}));
  g_blackboard.partnerReady = 1;
  sceneHe00100000();
  EXPECT_TRUE(holdsOnly({profile(SubjectPose::OfferLow, 1280, 700)}));

  // 62 then 64 at the subject's place: the call marks leave nothing, the arm-out figure stays.
  clearScreen(0);
  // The cursor is rewound so that the new codes play from index 0 on a cleared screen.
  script(g_scripts.subjectScript, {62, 64});
  g_scripts.subjectCursor = 0;
  g_blackboard.stepSync = 1;
  sceneHe00100000();
  EXPECT_TRUE(holdsOnly({profile(SubjectPose::OfferOut, 1000, 700)}));
  g_blackboard.receiverReady = 1;
  sceneHe00100000();
  EXPECT_TRUE(holdsOnly({profile(SubjectPose::OfferLow, 1000, 700)}));
  // Code 64's marks make the same 19-step walk toward the object figure as code 1, and code 64
  // clears receiverReady once it has acted.
  EXPECT_EQ(g_blackboard.walkStepsDone, 19) << "the marks walk to the object figure";
  EXPECT_EQ(g_blackboard.receiverReady, 0);
}

// Without any flag, code 64 still walks its marks 19 steps and spends one from the budget, but it
// erases every mark it draws.
TEST_F(GiveScene, CallOverWithoutFlagsDrawsOnlyMarksThatVanish) {
  script(g_scripts.subjectScript, {64});
  sceneHe00100000();
  EXPECT_TRUE(holdsOnly({}));
  EXPECT_EQ(g_blackboard.walkStepsDone, 19);
  EXPECT_EQ(budget(SceneId::sceneHe00100000), 19);
}

// Code 19 draws the yellow figure four times with XOR, an even count, so the box ends black. It
// also clears stepSync. Code 31 then needs stepSync again to draw the offering figure at (260,
// 700).
TEST_F(GiveScene, MeBlinksTheYellowFigureAndClosesAtItsOwnPlace) {
  script(g_scripts.subjectScript, {19, 31});
  g_blackboard.stepSync = 1;
  sceneMe00100000();
  EXPECT_TRUE(holdsOnly({})) << "four yellow figures leave nothing";
  EXPECT_EQ(g_blackboard.stepSync, 0);
  EXPECT_EQ(g_scripts.subjectCursor, 1);
  g_blackboard.stepSync = 1;
  sceneMe00100000();
  EXPECT_TRUE(holdsOnly({profile(SubjectPose::OfferOut, 260, 700)}));
  EXPECT_EQ(g_blackboard.stepSync, 0);
}

// With the budget at 0 all three codes still move the cursor. Two of them add to actionCount, and
// the time stamp goes from −5 to a clock reading. Nothing is drawn, and stepSync is left as it
// was.
TEST_F(GiveScene, SpentBudgetStillCountsReachAndStampsTheBlink) {
  script(g_scripts.subjectScript, {3, 7, 5});
  budget(SceneId::sceneHe00100000) = 0;
  g_lexicon.countActions = 1;
  g_lexicon.timeActions = 1;
  g_blackboard.actionLastClock = -5;
  g_blackboard.stepSync = 1;
  for (int k = 0; k < 3; ++k) sceneHe00100000();
  EXPECT_EQ(g_blackboard.actionCount, 2);
  EXPECT_GE(g_blackboard.actionLastClock, 0);
  EXPECT_EQ(g_blackboard.stepSync, 1);
  EXPECT_EQ(g_scripts.subjectCursor, 3);
  EXPECT_TRUE(holdsOnly({}));
}

// The object figure at 920 makes the stop point 920 + 80 = 1000, the same as the start. The walk
// therefore has no steps and resets walkStepsDone from 7 to 0, and the stoop is drawn at the
// start.
TEST_F(GiveScene, WalkWithoutWidthStaysAtTheStart) {
  // The object figure 80 px left of the subject: no round; the stoop stands at the start.
  g_blackboard.objectX = 920;
  g_blackboard.walkStepsDone = 7;
  script(g_scripts.subjectScript, {1, 2});
  sceneHe00100000();
  EXPECT_EQ(g_blackboard.walkStepsDone, 0);
  sceneHe00100000();
  EXPECT_TRUE(holdsOnly({profile(SubjectPose::Stoop, 1000, 700)}));
  EXPECT_EQ(g_scripts.subjectCursor, 2);
  EXPECT_EQ(budget(SceneId::sceneHe00100000), 18);
}

// With answerStillMode set, each member draws one still picture in place of playing its code. The
// cursor stays at 0 and the budget stays at 20. 你 draws at (300, 700), and mode 2 draws nothing
// for it.
TEST_F(GiveScene, StillPictures) {
  struct Case {
    void (*scene)();
    SceneId id;
    int mode;
    std::vector<Figure> figures;
  };
  const Case cases[] = {
      {sceneHe00100000, SceneId::sceneHe00100000, 1, {profile(SubjectPose::OfferOut, 1000, 700)}},
      {sceneMe00100000, SceneId::sceneMe00100000, 1, {profile(SubjectPose::OfferOut, 1000, 700)}},
      {sceneYou00100200, SceneId::sceneYou00100200, 1, {profile(SubjectPose::OfferOut, 1000, 700)}},
      {sceneYou00100000, SceneId::sceneYou00100000, 1, {profile(SubjectPose::OfferOut, 300, 700)}},
      {sceneYou00100000, SceneId::sceneYou00100000, 2, {}},
  };
  // Only one code is stored. The cursor never moves, so no reset is needed between cases.
  g_scripts.subjectScript.store(0, 1);
  for (const Case& c : cases) {
    clearScreen(0);
    g_blackboard.answerStillMode = c.mode;
    c.scene();
    EXPECT_TRUE(c.figures.empty() ? holdsOnly({}) : holdsOnly({c.figures[0]})) << sceneSettings(c.id).name;
    EXPECT_EQ(g_scripts.subjectCursor, 0);
    EXPECT_EQ(budget(c.id), 20);
  }
}

// The first call ignores answerStillMode and plays code 0 (cursor 1, budget 19). The second call,
// with subjectAnswerMode set, writes "0" to the speech-sync file and draws the tick, but spends
// nothing and does not move the cursor.
TEST_F(GiveScene, QuestionSubjectAnswersWithATick) {
  // 他 as a question's subject ignores the answer-still switch and ticks on the subject-answer one.
  g_scripts.subjectScript.store(0, 0);
  g_blackboard.answerStillMode = 1;
  sceneHe00100500();
  EXPECT_EQ(g_scripts.subjectCursor, 1);
  g_blackboard.subjectAnswerMode = 1;
  clearScreen(0);
  sceneHe00100500();
  EXPECT_EQ(g_scripts.subjectCursor, 1);
  EXPECT_EQ(budget(SceneId::sceneHe00100500), 19);
  EXPECT_EQ(read(kSpeechSyncFile), "0");
  // The yellow 5-px tick: (300, 700)-(320, 670) and (300, 700)-(280, 680).
  EXPECT_EQ(readScreenPixel(310, 685), kYellow);
  EXPECT_EQ(readScreenPixel(290, 690), kYellow);
  EXPECT_EQ(readScreenPixel(330, 700), 0u);
  // Its stride is the step length: the walk and the arrival come out as the others'.
  EXPECT_EQ(g_blackboard.walkStride, 0);
  EXPECT_EQ(g_blackboard.stepLength, 20);
}

// This member walks with stepLength, so the preset walkStride of 7 survives. Its code 12 draws the
// offering figure at 1280 on top of the stoop that code 2 left.
TEST_F(GiveScene, QuestionSubjectWalksWithTheStepLength) {
  script(g_scripts.subjectScript, {1, 2, 12});
  g_blackboard.walkStride = 7;  // never read or written by this member
  sceneHe00100500();
  EXPECT_EQ(g_blackboard.walkStepsDone, 19);
  sceneHe00100500();
  EXPECT_EQ(g_blackboard.walkerX, 240);
  g_blackboard.receiverReady = 1;
  sceneHe00100500();
  EXPECT_TRUE(holdsOnly({profile(SubjectPose::Stoop, 240, 700), profile(SubjectPose::OfferOut, 1280, 700)}));
  EXPECT_EQ(g_blackboard.walkStride, 7);
}

TEST_F(GiveScene, ClauseStyleGiverAndReceiverInDispatchOrder) {
  // 你 (slot 0) gives, 她 (slot 1) receives: both play 11-14, 你 first in every round.
  script(g_scripts.subjectScript, {11, 12, 13, 14});
  // 她 plays the same codes from the embedded script, and its handled codes move objectCursor on,
  // so both cursors reach 4 after four rounds.
  script(g_scripts.embeddedSubjectScript, {11, 12, 13, 14});
  for (int round = 0; round < 4; ++round) {
    sceneYou00100000();
    // The subject file is swapped before each call: "0,0," gives 她 the default place, and
    // "1000,700," puts 你 back at 1000 for the next round.
    write(kSubjectFile, "0,0,");
    sceneShe00100000();
    write(kSubjectFile, "1000,700,");
  }
  // 你's standing figure of 12 turned into the arm-out figure of 14; 她's cupped hands of 12
  // and 13 cancel.
  EXPECT_TRUE(holdsOnly({profile(SubjectPose::OfferLow, 1000, 700)}, 0, 300, 1500, 900));
  EXPECT_EQ(g_blackboard.receiverReady, 1) << "her code 14 signals again";
  EXPECT_EQ((HandPoint{g_blackboard.leftHandX, g_blackboard.leftHandY}), (HandPoint{1112, 674}));
  EXPECT_EQ(g_scripts.subjectCursor, 4);
  EXPECT_EQ(g_scripts.objectCursor, 4);
}

}  // namespace
}  // namespace kesu::scene_test
