// The clause carry and give templates: frame, budget and cursor, the walks of each member,
// hand points, the figures left by each phase, the hand-over and the handshake with the
// clause's object scene.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "clause_actor_test_support.h"
#include "state/lexicon_state.h"
#include "tests/test_case_names.h"

namespace kesu::scene_test {
namespace {

using Entry = void (*)();

// Binds a member scene's name, entry function and SceneId to pointers to its script and cursor on
// the script board. The clause-1 and clause-3 pairs of carry actor and giver share the same script
// and cursor.
struct MemberEntry {
  const char* name;
  Entry entry;
  SceneId id;
  ActionScript ScriptBoard::*script;
  std::int32_t ScriptBoard::*cursor;
};
const MemberEntry kHe30{"sceneHe11000030", sceneHe11000030, SceneId::sceneHe11000030, &ScriptBoard::clause3SubjectScript,
                        &ScriptBoard::clause3SubjectCursor};
const MemberEntry kHe10{"sceneHe11000010", sceneHe11000010, SceneId::sceneHe11000010, &ScriptBoard::clause1SubjectScript,
                        &ScriptBoard::clause1SubjectCursor};
const MemberEntry kHe20{"sceneHe11000020", sceneHe11000020, SceneId::sceneHe11000020, &ScriptBoard::clause2SubjectScript,
                        &ScriptBoard::clause2SubjectCursor};
const MemberEntry kMe10{"sceneMe11000010", sceneMe11000010, SceneId::sceneMe11000010, &ScriptBoard::clause1SubjectScript,
                        &ScriptBoard::clause1SubjectCursor};
const MemberEntry kMe30{"sceneMe11000030", sceneMe11000030, SceneId::sceneMe11000030, &ScriptBoard::clause3SubjectScript,
                        &ScriptBoard::clause3SubjectCursor};

class ClauseTemplates : public ClauseActorTest {
 protected:
  // Plays `codes` one call each from the start of the member's script.
  void play(const MemberEntry& m, std::initializer_list<int> codes) {
    // Writes through the pointer to member, so the same helper can drive any member's own cursor.
    g_scripts.*m.cursor = 0;
    script(m.script, codes);
    // Makes one entry call per code, so each call plays the next script slot.
    for (std::size_t i = 0; i < codes.size(); ++i) m.entry();
  }
};

// The 21 angles are read in a fixed field order and compared exactly, so each constant must equal
// its literal bit for bit; widthScale must be 0.5 in all seven poses.
TEST(ClauseActorPoses, EveryAngleOfTheSevenNamedPoses) {
  struct Row {
    const char* name;
    StickPose pose;
    float a[21];
  };
  const Row rows[] = {
      {"kPoseStand", kPoseStand, {1.57f, 1.13f, 0.75f, 1, 1, 1.53f, 2.43f, 1.4f, 2, 0.11f, 0.005f, 2.6f, 3.9f, 2.5f, 2.5f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f}},
      {"kPoseStoopGrasp", kPoseStoopGrasp, {2.45f, 1.13f, 0.75f, 1, 1, 2.03f, 2.03f, 1.4f, 2, 0.11f, 0.005f, 2.6f, 3.9f, 2.5f, 2.5f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f}},
      {"kPoseStoopReach", kPoseStoopReach, {2.45f, 1.13f, 0.75f, 1, 1, 2.03f, 3.43f, 1.4f, 2, 0.11f, 0.005f, 2, 1.21f, 2.5f, 2.5f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f}},
      {"kPoseUprightHold", kPoseUprightHold, {1.57f, 1.13f, 0.75f, 1, 1, 2.03f, 3.43f, 1.4f, 2, 0.11f, 0.005f, 2.6f, 3.9f, 2.5f, 2.5f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f}},
      {"kPoseOfferLow", kPoseOfferLow, {1.57f, 1.13f, 0.75f, 1, 0.41f, 1.53f, 1.3f, 1.4f, 2, 0.11f, 0.005f, 2.6f, 3.9f, 2.5f, 2.5f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f}},
      {"kPoseStoop", kPoseStoop, {2.45f, 1.13f, 0.75f, 1, 1, 2.03f, 3.43f, 1.4f, 2, 2, 1.21f, 2, 1.21f, 2.5f, 2.5f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f}},
      {"kPoseOfferOut", kPoseOfferOut, {1.57f, 1.13f, 0.75f, 1, 0.41f, 1.53f, 0.3f, 1.4f, 1, 0.11f, 0.005f, 1.6f, 0.9f, 2.5f, 2.5f, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const StickPose& p = r.pose;
    const float got[21] = {p.trunkAngle, p.headAngle, p.faceAngle, p.eyeScale, p.mouthScale, p.rightUpperArmAngle,
                           p.leftUpperArmAngle, p.rightForearmAngle, p.leftForearmAngle, p.rightHandAngle1,
                           p.rightHandAngle2, p.leftHandAngle1, p.leftHandAngle2, p.rightThighAngle, p.leftThighAngle,
                           p.rightShinAngle, p.leftShinAngle, p.rightFootAngle1, p.rightFootAngle2, p.leftFootAngle1,
                           p.leftFootAngle2};
    for (int i = 0; i < 21; ++i) EXPECT_EQ(got[i], r.a[i]) << "angle " << i;
    EXPECT_EQ(p.widthScale, 0.5f);
  }
}

// With the subject file at 0,0 each member publishes its default point: 800,700 for kHe30 and
// 1000,700 for the others. Once the file holds 640,480, that point is taken instead.
TEST_F(ClauseTemplates, FramePositionSpeechSyncAndStride) {
  struct Row {
    MemberEntry m;
    int x, y;
    const char* sync;
  };
  const Row rows[] = {{kHe30, 800, 700, "3"}, {kHe10, 1000, 700, "1"}, {kHe20, 1000, 700, "2"},
                      {kMe10, 1000, 700, "1"}, {kMe30, 1000, 700, "3"}};
  // The pairs line up with the rows by index, so the two arrays must stay in the same order.
  const BoardPair pairs[] = {kClause3SubjectPair, kSubjectPair, kClause2SubjectPair, kSubjectPair, kClause3SubjectPair};
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].m.name);
    g_blackboard.walkStride = 1;
    g_blackboard.stepLength = 0;
    subjectAt(0, 0);
    rows[i].m.entry();
    EXPECT_EQ(pairs[i].bx(), rows[i].x);
    EXPECT_EQ(pairs[i].by(), rows[i].y);
    EXPECT_EQ(read(kSpeechSyncFile), rows[i].sync);
    EXPECT_EQ(g_blackboard.stepLength, 20);
    // Every member sets the step length to 20, but only kHe20 leaves walkStride at the 1 written
    // before.
    EXPECT_EQ(g_blackboard.walkStride, rows[i].m.id == SceneId::sceneHe11000020 ? 1 : 20);
    subjectAt(640, 480);
    rows[i].m.entry();
    EXPECT_EQ(pairs[i].bx(), 640);
    EXPECT_EQ(pairs[i].by(), 480);
  }
}

TEST_F(ClauseTemplates, BudgetAndCursor) {
  // An unhandled code (the end code 30) stalls the actor: no budget, no move.
  script(kHe30.script, {30});
  kHe30.entry();
  kHe30.entry();
  EXPECT_EQ(g_scripts.clause3SubjectCursor, 0);
  EXPECT_EQ(budget(SceneId::sceneHe11000030), 20);
  // A cursor past the script reads nothing the scene handles.
  g_scripts.clause1SubjectCursor = 200;
  kHe10.entry();
  EXPECT_EQ(g_scripts.clause1SubjectCursor, 200);
  EXPECT_EQ(budget(SceneId::sceneHe11000010), 20);

  // Label, nothing, walk away: three phases spent.
  play(kHe30, {0, 16, 17});
  // Three codes spend three units from 20, and the cursor ends at 3.
  EXPECT_EQ(budget(SceneId::sceneHe11000030), 17);
  EXPECT_EQ(g_scripts.clause3SubjectCursor, 3);
}

TEST_F(ClauseTemplates, SpentBudgetStillCountsAndLabels) {
  g_lexicon.countActions = 1;
  g_lexicon.timeActions = 1;
  budget(SceneId::sceneHe11000010) = 0;
  // Code 23 counts and draws both labels.
  script(kHe10.script, {23, 18, 3, 9});
  kHe10.entry();
  EXPECT_EQ(g_blackboard.actionCount, 1);
  EXPECT_EQ(g_blackboard.countLabelText.substr(0, 8), "动作次数");
  EXPECT_FALSE(screenBlack());
  clearScreen(0);
  // Code 18 nothing at all; code 3 counts without drawing; code 9 draws nothing.
  for (int i = 0; i < 3; ++i) kHe10.entry();
  EXPECT_EQ(g_blackboard.actionCount, 2);
  EXPECT_TRUE(screenBlack());
  // The cursor moves on every call even though the budget stays at 0.
  EXPECT_EQ(g_scripts.clause1SubjectCursor, 4);
  EXPECT_EQ(budget(SceneId::sceneHe11000010), 0);

  // The give template's code 7 stamps the clock with the budget spent.
  budget(SceneId::sceneMe11000030) = 0;
  // The value -5 only marks that code 7 wrote the clock.
  g_blackboard.actionLastClock = -5;
  play(kMe30, {7});
  EXPECT_NE(g_blackboard.actionLastClock, -5);
  // Code 7 of the give template also adds one to the count, giving three in all.
  EXPECT_EQ(g_blackboard.actionCount, 3);
}

TEST_F(ClauseTemplates, StillPictureKeepsTheGiveCursors) {
  // In still mode, the first code-0 call draws the offer pose at 300,700 and the second erases it,
  // while both give cursors stay at 0.
  g_blackboard.answerStillMode = 1;
  script(kMe10.script, {0, 0});
  kMe10.entry();
  EXPECT_TRUE(showsExactly({{kPoseOfferOut, 300, 700}}));
  kMe10.entry();  // the still picture toggles
  EXPECT_TRUE(screenBlack());
  EXPECT_EQ(g_scripts.clause1SubjectCursor, 0);
  kMe30.entry();
  EXPECT_EQ(g_scripts.clause3SubjectCursor, 0);
  // The carry members step as usual.
  play(kHe10, {0});
  EXPECT_EQ(g_scripts.clause1SubjectCursor, 1);
}

TEST_F(ClauseTemplates, RelationLabels) {
  g_lexicon.clause3Mark = "▲";
  g_lexicon.clause3MarkLevel = 1;
  g_lexicon.clause3MarkClause = 3;
  g_lexicon.clause2Mark = "||";
  g_lexicon.clause2MarkLevel = 2;
  g_lexicon.clause2MarkClause = 2;
  play(kHe30, {0});
  // The label is built from the level, the fixed text, the clause number, the mark and a trailing
  // space.
  EXPECT_EQ(g_blackboard.levelLabelText, "1层级3▲ ");
  g_blackboard.levelLabelText.clear();
  play(kHe20, {0});
  EXPECT_EQ(g_blackboard.levelLabelText, "2层级2|| ");
  // No mark: nothing drawn, the phase spent all the same.
  g_lexicon.clause2MarkClause = 0;
  g_blackboard.levelLabelText.clear();
  clearScreen(0);
  play(kHe10, {0});
  EXPECT_TRUE(g_blackboard.levelLabelText.empty());
  EXPECT_TRUE(screenBlack());
  EXPECT_EQ(budget(SceneId::sceneHe11000010), 19);
}

// One row per walk of a member: the set-up, the code, and what the walk leaves.
struct WalkRow {
  const char* what;
  MemberEntry m;
  int subjectX, subjectY;  // the actor pair (the file)
  BoardPair target;
  int targetX, targetY;
  BoardPair standPoint;    // where the carry walk starts (code 10)
  int code;
  int stepTotal, pacesDone, dirX, dirY;
  bool endPose;
  int endX, endY;          // the end pose, or the stand point the phase publishes
};

// A row prints as what it checks (in test lists and failures), not as its bytes.
void PrintTo(const WalkRow& row, std::ostream* os) { *os << row.what; }

// Runs the walk rows as a parameterized suite on top of the template fixture.
class ClauseWalks : public ClauseTemplates, public ::testing::WithParamInterface<WalkRow> {};

TEST_P(ClauseWalks, StepTotalPacesDirectionsAndEndPose) {
  const WalkRow& r = GetParam();
  subjectAt(r.subjectX, r.subjectY);
  // A default BoardPair has a null x pointer and means no target is written.
  if (r.target.x != nullptr) {
    r.target.bx() = r.targetX;
    r.target.by() = r.targetY;
  }
  // The carry walk of code 10 needs its stand point at the actor, a step total of 25 and stepSync
  // raised before the call.
  if (r.code == 10) {
    r.standPoint.bx() = r.subjectX;
    r.standPoint.by() = r.subjectY;
    g_blackboard.walkStepTotal = 25;
    g_blackboard.stepSync = 1;
  }
  play(r.m, {r.code});
  EXPECT_EQ(g_blackboard.walkStepTotal, r.stepTotal);
  EXPECT_EQ(g_blackboard.walkStepsDone, r.pacesDone);
  EXPECT_EQ(g_blackboard.walkDirX, r.dirX);
  EXPECT_EQ(g_blackboard.walkDirY, r.dirY);
  // The slope must stay finite in every row, including those that do not walk.
  EXPECT_TRUE(std::isfinite(g_blackboard.walkSlope));
  if (r.endPose) {
    EXPECT_TRUE(showsExactly({{walkingPose(0, 0, 0, 2), r.endX, r.endY}}));
  } else {
    // When no end pose is expected, each pace must have erased itself, leaving the screen black.
    EXPECT_TRUE(screenBlack()) << "every pace erased itself";
  }
}

// The end x values follow from 40 px per pace. The mirrored walk away goes 800 + 33 × 40 = 2120,
// the k 2 walk away 1000 + 9 × 40 = 1360, and the fallback approach 1000 - 9 × 40 = 640.
const WalkRow kWalkRows[] = {
    {"approach to a placed object", kHe10, 1000, 700, kObjectPair, 400, 700, {}, 1, 25, 13, -1, 0, false, 0, 0},
    {"clause-1 carry actor falls back, k 2", kHe10, 1000, 700, kObjectPair, 0, 0, {}, 1, 17, 9, -1, 0, true, 640, 700},
    {"clause-1 giver falls back, k 4", kMe10, 1000, 700, kObjectPair, 0, 0, {}, 1, 15, 9, -1, 0, true, 640, 700},
    {"clause-3 giver falls back, k 4", kMe30, 1000, 700, kObject3Pair, 0, 0, {}, 1, 15, 9, -1, 0, true, 640, 700},
    {"clause-3 carry actor has no fallback", kHe30, 800, 700, kObject3Pair, 0, 0, {}, 2, 36, 19, -1, -1, false, 0, 0},
    {"clause-1 fallback with zero aim: no walk", kHe10, 640, 700, kObjectPair, 0, 0, {}, 1, 0, 0, -1, 0, true, 640, 700},
    {"placed target 80 px left: no walk", kMe10, 1000, 700, kObjectPair, 920, 720, {}, 1, 0, 0, -1, 1, false, 0, 0},
    {"walk away, mirrored", kHe30, 800, 700, kObject3Pair, 0, 0, {}, 17, 62, 33, -1, 0, true, 2120, 700},
    {"walk away, k 2", kHe10, 1000, 700, kObjectPair, 0, 0, {}, 17, 17, 9, -1, 0, true, 1360, 700},
    {"walk away from a placed object", kHe10, 1000, 700, kObjectPair, 500, 700, {}, 17, 20, 11, -1, 0, true, 1440, 700},
    {"walk away, up and left", kHe30, 800, 700, kObject3Pair, 600, 650, {}, 17, 5, 3, -1, -1, true, 920, 770},
    {"walk away from above", kHe20, 1000, 600, kObject2Pair, 0, 0, {}, 17, 71, 37, -1, 1, true, 2480, -83},
    {"giver walks away, mirrored", kMe30, 1000, 700, kObject3Pair, 0, 0, {}, 17, 71, 37, -1, 0, true, 2480, 700},
    {"walk away with zero aim", kHe10, 640, 700, kObjectPair, 0, 0, {}, 17, 0, 0, -1, 0, true, 640, 700},
    {"carry falls back, away", kHe30, 1000, 700, {}, 0, 0, kClause3WalkerPair, 10, 15, 9, -1, 0, false, 0, 0},
    {"carry toward a placed target", kHe10, 1000, 700, kObject2Pair, 600, 760, kWalkerPair, 10, 15, 9, -1, 1, false, 0, 0},
};
// Instance names come from test_names::rowName, and failures print each row by its description
// through PrintTo.
INSTANTIATE_TEST_SUITE_P(Rows, ClauseWalks, ::testing::ValuesIn(kWalkRows), test_names::rowName<WalkRow>);

TEST_F(ClauseTemplates, ArrivalAndPutDownPoints) {
  // Approach then arrival: the stand point is the last pace's x and the object's y.
  g_blackboard.objectX = 400;
  g_blackboard.objectY = 700;
  subjectAt(1000, 700);
  play(kHe10, {1, 2});
  // The approach takes 13 paces from 1000 and ends at x 480 on the object's y 700.
  EXPECT_EQ(g_blackboard.walkerX, 480);
  EXPECT_EQ(g_blackboard.walkerY, 700);
  // Pixel fact: the walk leaves nothing, the arrival exactly kPoseStoop, its trunk magenta.
  EXPECT_TRUE(showsExactly({{kPoseStoop, 480, 700}}));
  // This pixel is the trunk of the stoop figure, and it must be magenta.
  EXPECT_EQ(pixel(472, 694), 0x00FF00FFu);

  // The clause-2 carry actor falls back with mirrored offsets and publishes its put-down
  // point from its own stride, whatever walkStride holds.
  clearScreen(0);
  // walkStride is set to 1 to show that kHe20 takes its put-down point from its own stride and
  // leaves the field untouched.
  g_blackboard.walkStride = 1;
  play(kHe20, {1, 2});
  EXPECT_EQ(g_blackboard.walkStepTotal, 71);
  EXPECT_EQ(g_blackboard.putDownX, -480);
  EXPECT_EQ(g_blackboard.putDownY, 0);
  EXPECT_EQ(g_blackboard.walkStride, 1);

  // The clause-1 carry actor falling back from x 640 does not walk: it stands where it is.
  subjectAt(640, 700);
  // With both object coordinates at 0, no walk happens; the walker keeps x 640 and takes the
  // object's y, 0.
  g_blackboard.objectX = g_blackboard.objectY = 0;
  play(kHe10, {1, 2});
  EXPECT_EQ(g_blackboard.walkerX, 640);
  EXPECT_EQ(g_blackboard.walkerY, 0);
}

TEST_F(ClauseTemplates, FirstWalkCallLeavesTheScreenUnchanged) {
  g_blackboard.objectX = 400;
  g_blackboard.objectY = 700;
  script(kHe10.script, {1, 2});
  // The first call (code 1) leaves the screen black; only the arrival of code 2 leaves the stoop
  // figure at 480,700.
  kHe10.entry();
  EXPECT_TRUE(screenBlack());
  kHe10.entry();
  EXPECT_TRUE(showsExactly({{kPoseStoop, 480, 700}}));
}

// The same placements are run at several anchors, because the offsets are not constant: code 3
// gives a left hand 27 px left of x 1000 but 26 px left of x 0.
TEST(ClauseActorHands, HandPointTable) {
  struct Row {
    const char* what;
    std::function<void()> place;
    int lx, ly, rx, ry;
  };
  const Row rows[] = {
      {"code 3 at (1000,700)", [] { placeLeftHand(1000, 700, 0.1 * 20, 1.57, 0.11); placeRightHand(1000, 700, 3.43, 2.0, 2.6); }, 973, 724, 1036, 676},
      {"code 5 at (1000,700)", [] { placeLeftHand(1000, 700, 0.1 * 15, 1.57, 0.11); placeRightHand(1000, 700, 2.43, 2.0, 2.0); }, 992, 727, 1020, 704},
      {"code 6 at (1000,700)", [] { placeLeftHand(1000, 700, 0.1 * 15, 1.4, 0.11); placeRightHand(1000, 700, 2.43, 2.0, 2.6, 3.9); }, 999, 727, 1028, 711},
      {"code 3 at (0,0)", [] { placeLeftHand(0, 0, 0.1 * 20, 1.57, 0.11); placeRightHand(0, 0, 3.43, 2.0, 2.6); }, -26, 24, 36, -23},
      {"code 6 at (0,0)", [] { placeLeftHand(0, 0, 0.1 * 15, 1.4, 0.11); placeRightHand(0, 0, 2.43, 2.0, 2.6, 3.9); }, 0, 27, 28, 11},
      {"code 11 at x 10", [] { placeLeftHand(10, 700, 0.1 * 20, 1.57, 0.11); placeRightHand(10, 700, 3.43, 2.0, 2.6); }, -16, 724, 46, 676},
      {"offer hands at (1000,700)", [] { placeStandingHands(1000, 700); }, 912, 674, 998, 733},
      {"offer hands at (0,0)", [] { placeStandingHands(0, 0); }, -87, -25, -1, 33},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // The blackboard is reset before each row and after the loop, so no hand point reaches another
    // row or test.
    g_blackboard.reset();
    r.place();
    EXPECT_EQ(g_blackboard.leftHandX, r.lx);
    EXPECT_EQ(g_blackboard.leftHandY, r.ly);
    EXPECT_EQ(g_blackboard.rightHandX, r.rx);
    EXPECT_EQ(g_blackboard.rightHandY, r.ry);
  }
  g_blackboard.reset();
}

TEST_F(ClauseTemplates, PickUpInPlaceHandsAndFigures) {
  // Code 11 leaves the XOR of its two poses; code 13 publishes the fixed right hand (280,704).
  play(kHe30, {11});
  // Code 11 at 800,700 gives hands 800 - 27 = 773 and 800 + 36 = 836.
  EXPECT_EQ(g_blackboard.leftHandX, 773);
  EXPECT_EQ(g_blackboard.rightHandX, 836);
  EXPECT_TRUE(showsExactly({{kPoseStoop, 800, 700}, {kPoseStoopReach, 800, 700}}));
  clearScreen(0);
  // The value 7 shows that code 13 clears objectSync to 0.
  g_blackboard.objectSync = 7;
  play(kHe30, {13});
  EXPECT_EQ(g_blackboard.leftHandX, 792);
  EXPECT_EQ(g_blackboard.leftHandY, 727);
  EXPECT_EQ(g_blackboard.rightHandX, 280);
  EXPECT_EQ(g_blackboard.rightHandY, 704);
  EXPECT_EQ(g_blackboard.objectSync, 0);
  EXPECT_TRUE(showsExactly({{kPoseUprightHold, 800, 700}}));
  clearScreen(0);
  // Code 14 keeps the upright hold figure and the fixed right-hand x of 280.
  play(kHe30, {14});
  EXPECT_TRUE(showsExactly({{kPoseUprightHold, 800, 700}}));
  EXPECT_EQ(g_blackboard.rightHandX, 280);
}

TEST_F(ClauseTemplates, GiveCarryWalkPublishesEndPointAndOfferHands) {
  g_blackboard.walkerX = 1000;
  g_blackboard.walkerY = 700;
  g_blackboard.object2X = 400;
  g_blackboard.object2Y = 700;
  g_blackboard.walkStepTotal = 15;
  g_blackboard.stepSync = 1;
  // The walk starts at frame 8 and runs to the old total, 15; the total becomes 25, and the actor
  // ends at 480,700. The offer hands sit as placeStandingHands places them for x 320: left 320 -
  // 88 = 232, right 320 - 2 = 318.
  play(kMe10, {10});
  const SceneBlackboard& b = g_blackboard;
  EXPECT_EQ(b.carryWalkFrom, 8);
  EXPECT_EQ(b.carryWalkTo, 15);
  EXPECT_EQ(b.carryWalkStride, 20.0f);
  EXPECT_EQ(b.walkStepTotal, 25);
  EXPECT_EQ(b.subjectX, 480);
  EXPECT_EQ(b.subjectY, 700);
  EXPECT_EQ(b.leftHandX, 232);
  EXPECT_EQ(b.leftHandY, 674);
  EXPECT_EQ(b.rightHandX, 318);
  EXPECT_EQ(b.rightHandY, 733);
  EXPECT_EQ(b.targetHandX[0], 232);
  EXPECT_EQ(b.targetHandY[0], 674);
  EXPECT_EQ(b.heldObjectX[0], 318);
  EXPECT_EQ(b.heldObjectX[1], 318);
  EXPECT_EQ(b.heldObjectY[0], 733);
  EXPECT_EQ(b.heldObjectY[1], 733);
  // The walk lowers stepSync, so the second play below runs without sync.
  EXPECT_EQ(b.stepSync, 0);
  // Without sync the phase is spent and nothing moves.
  g_blackboard.walkStepTotal = 3;
  play(kMe10, {10});
  EXPECT_EQ(b.carryWalkTo, 15);
  EXPECT_EQ(b.walkStepTotal, 3);
  // Two phases are spent (20 to 18), yet the second moves nothing.
  EXPECT_EQ(budget(SceneId::sceneMe11000010), 18);
}

// The figure left at the stand point after each phase, sync raised before every call (or
// never), against the figures drawn alone.
struct PhaseRow {
  const char* what;
  MemberEntry m;
  bool sync;
  std::vector<std::vector<StickPose>> after;  // after codes 2, 3, ..., 9
};

TEST_F(ClauseTemplates, FiguresLeftPerPhase) {
  const PhaseRow rows[] = {
      {"clause-1 carry actor under sync", kHe10, true,
       {{kPoseStoop}, {kPoseStoopReach}, {kPoseStoopGrasp}, {kPoseUprightHold}, {}, {}, {kPoseStand}, {}}},
      {"clause-1 carry actor without sync", kHe10, false,
       {{kPoseStoop},
        {kPoseStoop, kPoseStoopReach},
        {kPoseStoop, kPoseStoopReach, kPoseStoopGrasp},
        {kPoseStoop, kPoseStoopReach, kPoseStoopGrasp, kPoseUprightHold},
        {kPoseStoop, kPoseStoopReach, kPoseStoopGrasp, kPoseUprightHold},
        {kPoseStoop, kPoseStoopReach, kPoseStoopGrasp, kPoseUprightHold},
        {kPoseStoop, kPoseStoopReach, kPoseStoopGrasp, kPoseUprightHold},
        {kPoseStoop, kPoseStoopReach, kPoseStoopGrasp, kPoseUprightHold, kPoseStand}}},
      {"clause-1 giver under sync", kMe10, true,
       {{kPoseStoop}, {kPoseStoopReach}, {kPoseStoopGrasp}, {kPoseUprightHold}, {}, {}, {kPoseStand}, {}}},
      {"clause-3 giver without sync", kMe30, false,
       {{kPoseStoop},
        {kPoseStoop, kPoseStoopReach},
        {kPoseStoop, kPoseStoopReach, kPoseStoopGrasp},
        {kPoseStoop, kPoseStoopReach, kPoseStoopGrasp, kPoseUprightHold},
        {kPoseStoop, kPoseStoopReach, kPoseStoopGrasp, kPoseUprightHold},
        {kPoseStoop, kPoseStoopReach, kPoseStoopGrasp, kPoseUprightHold},
        {kPoseStoop, kPoseStoopReach, kPoseStoopGrasp, kPoseUprightHold},
        {kPoseStoop, kPoseStoopReach, kPoseStoopGrasp, kPoseUprightHold}}},
  };
  for (const PhaseRow& r : rows) {
    SCOPED_TRACE(r.what);
    clearScreen(0);
    g_blackboard.reset();
    g_scripts.reset();
    subjectAt(1000, 700);
    script(r.m.script, {2, 3, 4, 5, 6, 7, 8, 9});
    // No walk yet: the stand point is the actor's own x and the object's y (both objects at 700).
    g_blackboard.objectY = g_blackboard.object3Y = 700;
    const int sx = 1000, sy = 700;
    for (std::size_t i = 0; i < r.after.size(); ++i) {
      SCOPED_TRACE("after code " + std::to_string(i + 2));
      // Sync is set or cleared before each call, and objectSync is set to 5 so that any clearing
      // by a phase shows.
      g_blackboard.stepSync = r.sync ? 1 : 0;
      g_blackboard.objectSync = 5;
      r.m.entry();
      std::vector<Figure> figures;
      for (const StickPose& p : r.after[i]) figures.push_back({p, sx, sy});
      EXPECT_TRUE(showsExactly(figures));
      // Under sync, each of codes 3 to 8 lowers stepSync.
      if (i + 2 >= 3 && i + 2 <= 8 && r.sync) { EXPECT_EQ(g_blackboard.stepSync, 0); }
    }
    if (r.sync) {
      // Set to 5 before every call: only the giver's code 9 resets it last.
      EXPECT_EQ(g_blackboard.objectSync, r.m.id == SceneId::sceneMe11000010 ? 0 : 5);
      if (r.m.id == SceneId::sceneMe11000010) {
        EXPECT_EQ(g_blackboard.putDownX, sx);
        EXPECT_EQ(g_blackboard.carryWalkFrom, 8);
      } else {
        EXPECT_EQ(g_blackboard.stepSync, 1) << "code 9 of the carry scene leaves the flag";
      }
    } else {
      EXPECT_EQ(g_blackboard.objectSync, 5);
      EXPECT_EQ(g_blackboard.carryWalkFrom, 0);
    }
  }
}

// The values 1 and 2 only show that code 3 overwrites the stand point. It becomes 800 - 7 × 40 =
// 520 for seven paces leftward, on the clause-3 object's y 650.
TEST_F(ClauseTemplates, ClauseThreeCarryActorRestoresItsStandPoint) {
  subjectAt(800, 700);
  g_blackboard.walkStride = 20;
  g_blackboard.walkStepsDone = 7;
  g_blackboard.walkDirX = -1;
  g_blackboard.object3Y = 650;
  g_blackboard.clause3WalkerX = 1;
  g_blackboard.clause3WalkerY = 2;
  g_blackboard.stepSync = 1;
  play(kHe30, {3});
  EXPECT_EQ(g_blackboard.clause3WalkerX, 520);
  EXPECT_EQ(g_blackboard.clause3WalkerY, 650);
  // No figure stood there: the grasp and reach poses both remain.
  EXPECT_TRUE(showsExactly({{kPoseStoop, 520, 650}, {kPoseStoopReach, 520, 650}}));
}

TEST_F(ClauseTemplates, ClauseThreeCarryActorKeepsItsRaisedFigure) {
  // The arrival figure stands at the stand point before code 3 (the clause-3 carry actor's own
  // walk leaves none); sync before every phase.
  const std::vector<std::vector<StickPose>> after = {
      {kPoseStoopReach}, {kPoseStoopGrasp}, {kPoseUprightHold}, {kPoseUprightHold},
      {kPoseUprightHold}, {kPoseUprightHold, kPoseStand}, {kPoseUprightHold}};
  g_blackboard.object3Y = 700;
  // The stoop figure is drawn first, as the arrival left it, since this actor's own walk leaves
  // none.
  drawFigures({{kPoseStoop, 800, 700}});
  script(kHe30.script, {3, 4, 5, 6, 7, 8, 9});
  for (std::size_t i = 0; i < after.size(); ++i) {
    SCOPED_TRACE("after code " + std::to_string(i + 3));
    g_blackboard.stepSync = 1;
    kHe30.entry();
    std::vector<Figure> figures;
    for (const StickPose& p : after[i]) figures.push_back({p, 800, 700});
    EXPECT_TRUE(showsExactly(figures));
  }
  // The final hands lie at -1,+27 and +28,+11 from 800,700, the offsets of the code-6 row of the
  // hand table.
  EXPECT_EQ(std::tuple(g_blackboard.leftHandX, g_blackboard.leftHandY, g_blackboard.rightHandX, g_blackboard.rightHandY),
            std::tuple(799, 727, 828, 711));
}

// The hand-over steps: which flags make a step act and what it lowers; the calling codes play
// the same.
struct HandOverRow {
  int code;
  int fruit, partner, receiver, sync;  // before
  bool acts;
  int fruitAfter, partnerAfter, receiverAfter, syncAfter;
};

TEST_F(ClauseTemplates, HandOverTruthTable) {
  const HandOverRow rows[] = {
      {11, 0, 0, 0, 0, false, 0, 0, 0, 0}, {12, 0, 0, 0, 0, false, 0, 0, 0, 0},
      {13, 0, 0, 0, 0, false, 0, 0, 0, 0}, {14, 0, 0, 0, 0, false, 0, 0, 0, 0},
      {11, 1, 0, 0, 0, false, 1, 0, 0, 0}, {12, 1, 0, 0, 0, false, 1, 0, 0, 0},
      {13, 1, 0, 0, 0, true, 0, 0, 0, 0},  {14, 1, 0, 0, 0, false, 1, 0, 0, 0},
      {11, 0, 1, 0, 0, true, 0, 0, 0, 0},  {12, 0, 1, 0, 0, false, 0, 1, 0, 0},
      {13, 0, 1, 0, 0, true, 0, 0, 0, 0},  {14, 0, 1, 0, 0, true, 0, 0, 0, 0},
      {12, 1, 1, 0, 0, true, 0, 0, 0, 0},  {11, 1, 1, 1, 1, true, 1, 0, 0, 0},
      {12, 0, 0, 1, 0, true, 0, 0, 0, 0},  {14, 1, 0, 0, 1, true, 1, 0, 0, 0},
      {13, 0, 0, 0, 1, true, 0, 0, 0, 0},  {11, 0, 0, 2, 0, false, 0, 0, 2, 0},
  };
  // Codes 61 to 64 must behave exactly like 11 to 14.
  for (int offset : {0, 50}) {
    for (const HandOverRow& r : rows) {
      SCOPED_TRACE("code " + std::to_string(r.code + offset) + " flags " + std::to_string(r.fruit) +
                   std::to_string(r.partner) + std::to_string(r.receiver) + std::to_string(r.sync));
      clearScreen(0);
      g_blackboard.reset();
      g_scripts.reset();
      subjectAt(1000, 700);
      g_blackboard.object3X = 1000;  // hand-over place and mark target
      g_blackboard.object3Y = 700;
      // The value 5 shows that code 13 writes the left hand only when it acts.
      g_blackboard.leftHandX = 5;
      // objectSync set to 5 ends at 0 exactly when the step acts.
      g_blackboard.objectSync = 5;
      SceneBlackboard& b = g_blackboard;
      b.fruitReady = r.fruit;
      b.partnerReady = r.partner;
      b.receiverReady = r.receiver;
      b.stepSync = r.sync;
      play(kMe30, {r.code + offset});
      EXPECT_EQ(b.fruitReady, r.fruitAfter);
      EXPECT_EQ(b.partnerReady, r.partnerAfter);
      EXPECT_EQ(b.receiverReady, r.receiverAfter);
      EXPECT_EQ(b.stepSync, r.syncAfter);
      EXPECT_EQ(b.objectSync, r.acts ? 0 : 5);
      // Whether it acts or not, each step spends one unit and moves the cursor.
      EXPECT_EQ(budget(SceneId::sceneMe11000030), 19);
      EXPECT_EQ(g_scripts.clause3SubjectCursor, 1);
      // The switch uses the code without the offset, so the same screen checks hold for both sets
      // of codes.
      switch (r.code) {
        case 11: EXPECT_TRUE(screenBlack()); break;
        case 12: EXPECT_TRUE(showsExactly(r.acts ? std::vector<Figure>{{kPoseOfferOut, 1000, 700}} : std::vector<Figure>{})); break;
        case 13:
          EXPECT_TRUE(screenBlack());
          EXPECT_EQ(b.leftHandX, r.acts ? 912 : 5);
          if (r.acts) { EXPECT_EQ(b.rightHandY, 733); }
          break;
        case 14:
          // The marks erase themselves; the lowered arm stays over the offer pose.
          EXPECT_TRUE(showsExactly(r.acts ? std::vector<Figure>{{kPoseOfferOut, 1000, 700}, {kPoseOfferLow, 1000, 700}}
                                          : std::vector<Figure>{}));
          // Code 14 leaves a total of 3 steps with all 3 done, whether or not it acted.
          EXPECT_EQ(b.walkStepTotal, 3);
          EXPECT_EQ(b.walkStepsDone, 3);
          break;
      }
    }
  }
}

TEST_F(ClauseTemplates, MarksTowardTheObjectFigure) {
  subjectAt(1000, 700);
  g_blackboard.objectX = 160;
  g_blackboard.objectY = 700;
  // Marks toward an object at x 160 from 1000 run 37 steps, with 19 done leftward, and erase
  // themselves.
  play(kMe10, {14});
  EXPECT_EQ(g_blackboard.walkStepTotal, 37);
  EXPECT_EQ(g_blackboard.walkStepsDone, 19);
  EXPECT_EQ(g_blackboard.walkDirX, -1);
  EXPECT_TRUE(screenBlack());
}

TEST_F(ClauseTemplates, GiveWaitingCodes) {
  SceneBlackboard& b = g_blackboard;
  // Code 15 without sync clears nothing.
  b.receiverReady = 1;
  play(kMe10, {15});
  EXPECT_EQ(b.receiverReady, 1);
  EXPECT_EQ(budget(SceneId::sceneMe11000010), 19);
  b.stepSync = b.partnerReady = 1;
  play(kMe10, {15});
  // With sync raised, code 15 clears the receiver flag, the partner flag and sync together.
  EXPECT_EQ(b.receiverReady + b.partnerReady + b.stepSync, 0);
  // Code 17: the clause-1 giver waits, the clause-3 giver clears and walks away.
  b.stepSync = b.receiverReady = b.partnerReady = b.fruitReady = 1;
  play(kMe10, {17});
  EXPECT_EQ(b.stepSync + b.receiverReady, 0);
  EXPECT_EQ(b.partnerReady + b.fruitReady, 2);
  EXPECT_TRUE(screenBlack());
  b.stepSync = b.receiverReady = 1;
  b.actionCount = 0;
  g_lexicon.countActions = 1;
  // The clause-3 giver's code 17 walks away 37 paces, to 1000 + 37 × 40 = 2480, and adds nothing
  // to the count.
  play(kMe30, {17});
  EXPECT_EQ(b.stepSync + b.receiverReady, 0);
  EXPECT_EQ(b.walkStepsDone, 37);
  EXPECT_EQ(b.actionCount, 0);
  EXPECT_TRUE(showsExactly({{walkingPose(0, 0, 0, 2), 2480, 700}}));
  b.stepSync = 1;
  play(kMe30, {18});
  EXPECT_EQ(b.stepSync, 0);
}

// A stand-in for the clause-3 apple scene: it raises stepSync when it finds it lowered.
void clause3AppleStub() {
  if (g_blackboard.stepSync == 0) g_blackboard.stepSync = 1;
}

// Plays codes 0 to 10 with the stub run after each actor call. From round 1 on, every phase starts
// under sync and, except the carry actor's code 9, lowers it.
TEST_F(ClauseTemplates, HandshakeWithTheClauseObjectSceneInDispatchOrder) {
  struct Row {
    MemberEntry m;
    int approachTotal;
  };
  for (const Row& r : {Row{kHe30, 15}, Row{kMe30, 25}}) {
    SCOPED_TRACE(r.m.name);
    clearScreen(0);
    g_blackboard.reset();
    g_scripts.reset();
    g_blackboard.object3X = 400;
    g_blackboard.object3Y = 700;
    script(r.m.script, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    for (int round = 0; round <= 10; ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      if (round > 0) { EXPECT_EQ(g_blackboard.stepSync, 1) << "the actor's phase runs under sync"; }
      r.m.entry();
      const bool carryCode9 = round == 9 && r.m.id == SceneId::sceneHe11000030;
      if (round > 0 && !carryCode9) { EXPECT_EQ(g_blackboard.stepSync, 0); }
      // At round 9 the approach total is 15 for the carry actor and 25 for the giver.
      if (round == 9) { EXPECT_EQ(g_blackboard.walkStepTotal, r.approachTotal); }
      clause3AppleStub();
    }
    // Eleven rounds spend eleven units from 20 and leave the shared clause-3 cursor at 11.
    EXPECT_EQ(budget(r.m.id), 20 - 11);
    EXPECT_EQ(g_blackboard.carryWalkFrom, 8);
    EXPECT_EQ(g_blackboard.carryWalkTo, r.approachTotal);
    EXPECT_EQ(g_blackboard.carryWalkStride, 20.0f);
    EXPECT_EQ(g_scripts.clause3SubjectCursor, 11);
  }
}

}  // namespace
}  // namespace kesu::scene_test
