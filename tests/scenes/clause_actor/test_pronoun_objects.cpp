// The pronoun object scenes: the clause-2 giver row of the give template, the receive scenes,
// the recipient and clause-1 partners, the drinker and the object-position figures, and their
// handshakes in dispatch order.
#include <gtest/gtest.h>

#include <cmath>

#include "clause_actor_test_support.h"
#include "scenes/glyphs.h"
#include "scenes/labels.h"
#include "state/lexicon_state.h"

namespace kesu::scene_test {
namespace {

// Returns a reference into the blackboard's budget array, indexed by the scene id's numeric value,
// so a test can both read a scene's remaining budget and overwrite it, as the spent-budget cases
// do by writing 0.
std::int32_t& budgetOf(SceneId id) { return g_blackboard.budgets[static_cast<std::size_t>(id)]; }

// Fixture for the scene tests, built on ClauseActorTest; it adds a script loader that also rewinds
// a chosen cursor, and a way to draw and undraw the apple glyph.
class PronounObjects : public ClauseActorTest {
 protected:
  // Writes `codes` into `s` from index 0 and sets `cursor` to 0.
  static void scriptFrom0(ActionScript ScriptBoard::*s, std::int32_t ScriptBoard::*cursor,
                          std::initializer_list<int> codes) {
    // The cursor need not share the script's name: the receiver tests load embeddedSubjectScript
    // but rewind objectCursor, the cursor those scenes advance, so the first call reads index 0.
    g_scripts.*cursor = 0;
    script(s, codes);
  }
  // The apple glyph as the scenes draw it, XOR (to take it off the screen in a comparison).
  void apple(float width, int x, int y, float body, float stalk) {
    // Drawing the same apple twice restores the screen, so the tests draw it before showsExactly
    // to lift a fruit out of the comparison and draw it again afterwards to put it back.
    const DcHandle dc = sceneWindowDc();
    drawApple(WindowHandle::Null, dc, g_blackboard.scenePen, kSceneRop, width, x, y, body, stalk);
  }
};

// --- the clause-2 giver ---

// The clause-2 giver's own notation of the hand points: anchor, sign and the three angles of
// the arm's strokes.
std::pair<int, int> giverNotation(double ax, double ay, double s, double t1, double t2, double t3, double extraY) {
  // cos(-1.57) is about 0.0008, so the shoulder term adds about 0.08 to x; worked for anchor (0,
  // 0), sign 1 and angles 2.0, 1.57, 1.68, the strokes give about -18.8, so x is about -26.7.
  const double x = ax + 100 * std::cos(-1.57) + s * (40 * std::cos(t1) + 40 * std::cos(t2) + 20 * std::cos(t3)) -
                   (8 + 10 * std::cos(-1.57));
  // sin(-1.57) is about -1, so y gains about -100 + 28 from the fixed terms; for the same example
  // the strokes add about 96.25, giving y about 24.25, and extraY (6 for the right hand) moves the
  // point further down.
  const double y = ay + 100 * std::sin(-1.57) + s * (40 * std::sin(t1) + 40 * std::sin(t2) + 20 * std::sin(t3)) +
                   (18 - 10 * std::sin(-1.57)) + extraY;
  // std::trunc rounds toward zero, so -26.7 becomes -26, not -27; the negative anchor (-37, 5) in
  // the test depends on this.
  return {static_cast<int>(std::trunc(x)), static_cast<int>(std::trunc(y))};
}

// Sign -1 with negated angles keeps each stroke's y and mirrors its x, which is how one formula
// serves both arms. The loop covers zero and negative anchors so that truncation toward zero is
// exercised.
TEST(ClauseTwoGiverHands, BothNotationsAgree) {
  for (const auto& [ax, ay] : {std::pair{1000, 700}, {0, 0}, {320, 700}, {-37, 5}, {261, 699}}) {
    SCOPED_TRACE(std::to_string(ax) + "," + std::to_string(ay));
    // The hand fields live on a global blackboard, so each anchor starts from a reset state rather
    // than from the previous anchor's hands.
    g_blackboard.reset();
    placeLeftHand(ax, ay, 0.1 * 20, 1.57, 0.11);
    placeRightHand(ax, ay, 3.43, 2.0, 2.6);
    EXPECT_EQ(std::pair(g_blackboard.leftHandX, g_blackboard.leftHandY), giverNotation(ax, ay, 1, 0.1 * 20, 1.57, 1.68, 0));
    EXPECT_EQ(std::pair(g_blackboard.rightHandX, g_blackboard.rightHandY), giverNotation(ax, ay, -1, -3.43, -2, -1.03, 6));
    placeLeftHand(ax, ay, 0.1 * 15, 1.4, 0.11);
    placeRightHand(ax, ay, 2.43, 2.0, 2.0);
    EXPECT_EQ(std::pair(g_blackboard.leftHandX, g_blackboard.leftHandY), giverNotation(ax, ay, 1, 0.1 * 15, 1.4, 1.68, 0));
    EXPECT_EQ(std::pair(g_blackboard.rightHandX, g_blackboard.rightHandY), giverNotation(ax, ay, -1, -2.43, -2, -0.43, 6));
    placeStandingHands(ax, ay);
    EXPECT_EQ(std::pair(g_blackboard.leftHandX, g_blackboard.leftHandY), giverNotation(ax, ay, -1, -0.3, -1, -0.03, 0));
    EXPECT_EQ(std::pair(g_blackboard.rightHandX, g_blackboard.rightHandY), giverNotation(ax, ay, 1, 1.53, 1.4, 1.68, 6));
  }
  // This is a plain TEST, not a fixture test, so the global blackboard is reset by hand before
  // later tests see it.
  g_blackboard.reset();
}

TEST_F(PronounObjects, ClauseTwoGiverFallsBackAndCarriesFromThePutDownPoint) {
  // Code 1 then code 2: the first call picks the fallback target and draws one walking pose at x
  // 640, and the second records the put-down point.
  scriptFrom0(&ScriptBoard::clause2SubjectScript, &ScriptBoard::clause2SubjectCursor, {1, 2});
  sceneMe11000020();
  EXPECT_EQ(g_blackboard.fallbackTargetX, 600);
  EXPECT_TRUE(showsExactly({{walkingPose(0, 0, 0, 2), 640, 700}}));
  sceneMe11000020();
  EXPECT_EQ(g_blackboard.putDownX, 640);
  EXPECT_EQ(g_blackboard.putDownY, 0);

  // Code 10 walks from the put-down point; subjectX comes from walkerX.
  clearScreen(0);
  scriptFrom0(&ScriptBoard::clause2SubjectScript, &ScriptBoard::clause2SubjectCursor, {10});
  // The walk of code 10 starts at the put-down point (1000, 700) and heads toward object 2 at
  // (400, 700). stepSync must be 1 for the step to run.
  g_blackboard.putDownX = 1000;
  g_blackboard.putDownY = 700;
  g_blackboard.object2X = 400;
  g_blackboard.object2Y = 700;
  g_blackboard.walkerX = 800;
  g_blackboard.stepSync = 1;
  sceneMe11000020();
  const SceneBlackboard& b = g_blackboard;
  // The walk is counted as 25 steps in total, and the subject lands at x 280 while keeping y 700.
  EXPECT_EQ(b.walkStepTotal, 25);
  EXPECT_EQ(b.subjectX, 280);
  EXPECT_EQ(b.subjectY, 700);
  EXPECT_EQ(std::tuple(b.leftHandX, b.leftHandY, b.rightHandX, b.rightHandY), std::tuple(232, 674, 318, 733));
  // Slot 1 of the held-object arrays follows the right hand, so the carried thing is drawn where
  // that hand is.
  EXPECT_EQ(std::tuple(b.heldObjectX[1], b.heldObjectY[1]), std::tuple(318, 733));
  // Each walking frame is erased after it is drawn, so the screen ends black even though the hands
  // and subject moved.
  EXPECT_TRUE(screenBlack());
}

TEST_F(PronounObjects, ClauseTwoGiverStillPictureAndWalkAway) {
  // In still mode the scene draws only the offer pose at (300, 700) and sets its own budget to 20,
  // without reading a script code.
  g_blackboard.answerStillMode = 1;
  sceneMe11000020();
  EXPECT_TRUE(showsExactly({{kPoseOfferOut, 300, 700}}));
  EXPECT_EQ(budgetOf(SceneId::sceneMe11000020), 20);
  g_blackboard.answerStillMode = 0;
  clearScreen(0);
  scriptFrom0(&ScriptBoard::clause2SubjectScript, &ScriptBoard::clause2SubjectCursor, {17});
  // Code 17 clears both handshake flags before walking away; the test checks this by asserting
  // that their sum is 0.
  g_blackboard.stepSync = g_blackboard.receiverReady = 1;
  sceneMe11000020();
  EXPECT_EQ(g_blackboard.stepSync + g_blackboard.receiverReady, 0);
  EXPECT_TRUE(showsExactly({{walkingPose(0, 0, 0, 2), 2480, 700}}));
}

// --- the receivers ---

using Entry = void (*)();
// One receiving scene: a name for trace output, the entry point the tests call, and the id used to
// look up its budget.
struct Receiver {
  const char* name;
  Entry entry;
  SceneId id;
};
const Receiver kShe000{"sceneShe00310000", sceneShe00310000, SceneId::sceneShe00310000};
const Receiver kShe001{"sceneShe00310001", sceneShe00310001, SceneId::sceneShe00310001};
const Receiver kShe400{"sceneShe00310400", sceneShe00310400, SceneId::sceneShe00310400};
const Receiver kShe500{"sceneShe00310500", sceneShe00310500, SceneId::sceneShe00310500};
const Receiver kShe600{"sceneShe00310600", sceneShe00310600, SceneId::sceneShe00310600};
const Receiver kMe000{"sceneMe00310000", sceneMe00310000, SceneId::sceneMe00310000};

// Each row gives the scene, one code, the receiverReady and stepSync values going in, whether
// anything stays on screen, and the two flags coming out.
TEST_F(PronounObjects, ReceiverReadyRule) {
  struct Row {
    Receiver r;
    int code, ready, sync;
    bool draws;
    int readyAfter, syncAfter;
  };
  const Row rows[] = {
      {kShe000, 12, 0, 0, true, 1, 0},  {kShe000, 12, 1, 0, false, 1, 0}, {kShe500, 13, 0, 1, true, 1, 1},
      {kShe600, 62, 0, 0, true, 1, 0},  {kMe000, 12, 1, 0, true, 1, 1},   {kMe000, 12, 0, 1, true, 1, 1},
      {kMe000, 13, 1, 1, false, 1, 1},  {kMe000, 62, 0, 0, false, 1, 1},  {kShe500, 64, 0, 0, false, 1, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.r.name) + " code " + std::to_string(row.code));
    clearScreen(0);
    g_blackboard.reset();
    scriptFrom0(&ScriptBoard::embeddedSubjectScript, &ScriptBoard::objectCursor, {row.code});
    g_blackboard.receiverReady = row.ready;
    g_blackboard.stepSync = row.sync;
    row.r.entry();
    EXPECT_EQ(screenBlack(), !row.draws);
    EXPECT_EQ(g_blackboard.receiverReady, row.readyAfter);
    EXPECT_EQ(g_blackboard.stepSync, row.syncAfter);
    // Every row advances objectCursor by exactly one, and each scene's budget ends at 19 after
    // this single call.
    EXPECT_EQ(g_scripts.objectCursor, 1);
    EXPECT_EQ(budgetOf(row.r.id), 19);
  }
}

TEST_F(PronounObjects, ReceiverFiguresPerCode) {
  // She stands at (360, 600); the receiving codes find the flag taken, the eating codes the
  // fruit drawn.
  struct Step {
    int code;
    std::vector<StickPose> after;
  };
  // The first four codes are receiving codes and leave nothing on screen except code 12's pose.
  // Codes 15 to 18 are the eating sequence: hand to mouth, bite, then hand lowered twice.
  const Step steps[] = {{11, {}},
                        {12, {kPoseFrontReceive}},
                        {13, {}},
                        {14, {}},
                        {15, {kPoseFrontHandToMouth}},
                        {16, {kPoseFrontBite}},
                        {17, {kPoseFrontHandLowered}},
                        {18, {kPoseFrontHandLowered}}};
  scriptFrom0(&ScriptBoard::embeddedSubjectScript, &ScriptBoard::objectCursor, {11, 12, 13, 14});
  // The eating codes are written from index 4, so the eating steps and the receiving steps share
  // one script array.
  script(&ScriptBoard::embeddedSubjectScript, {15, 16, 17, 18}, 4);
  for (const Step& s : steps) {
    SCOPED_TRACE("after code " + std::to_string(s.code));
    // Both flags are set again before every step, so each code meets a free handshake and a fruit
    // already drawn, whatever the previous step changed.
    g_blackboard.receiverReady = 0;
    g_blackboard.eatFrameDrawn = 1;
    if (s.code >= 15) g_scripts.objectCursor = 4 + (s.code - 15);  // the eat codes move the other cursor
    sceneShe00310000();
    std::vector<Figure> figures;
    for (const StickPose& p : s.after) figures.push_back({p, 360, 600, true});
    if (s.code >= 16) apple(3, 344, 497, 0, 0);  // the fruit at the mouth stays from code 16 on
    EXPECT_TRUE(showsExactly(figures));
    if (s.code >= 16) apple(3, 344, 497, 0, 0);
    // The eating codes take their turn by clearing eatFrameDrawn; the receiving codes instead
    // raise receiverReady.
    if (s.code >= 15) {
      EXPECT_EQ(g_blackboard.eatFrameDrawn, 0);
    } else {
      EXPECT_EQ(g_blackboard.receiverReady, 1);
    }
  }
  // The four eating codes advanced embeddedSubjectCursor from 0 to 4, while objectCursor was
  // placed by hand for each of them.
  EXPECT_EQ(g_scripts.embeddedSubjectCursor, 4);
  // The two frame points sit at (-16, -103) and (+4, -66) from where she stands at (360, 600); the
  // same offsets reappear in the walking tests.
  EXPECT_EQ(std::tuple(g_blackboard.eatFrameX[0], g_blackboard.eatFrameY[0], g_blackboard.eatFrameX[1],
                       g_blackboard.eatFrameY[1]),
            std::tuple(344, 497, 364, 534));
  // The three recorded widths shrink from 6 to 3 to 2 as the bites go on; only the first frame
  // keeps a stalk angle of 1.
  EXPECT_EQ(g_blackboard.eatFrameWidth, (std::array<std::int32_t, 3>{6, 3, 2}));
  EXPECT_EQ(g_blackboard.eatFrameStalkAngle, (std::array<std::int32_t, 3>{1, 0, 0}));

  // Code 17 waits for stepSync 0; the come-here 我 does not.
  clearScreen(0);
  g_blackboard.eatFrameDrawn = g_blackboard.stepSync = 1;
  // Index 6 holds code 17. With stepSync 1 it neither draws nor clears eatFrameDrawn, so the fruit
  // scene keeps its turn.
  g_scripts.objectCursor = 6;
  sceneShe00310000();
  EXPECT_TRUE(screenBlack());
  EXPECT_EQ(g_blackboard.eatFrameDrawn, 1);
}

TEST_F(PronounObjects, ReceiverCursorsOfTheEatCodes) {
  struct Row {
    Receiver r;
    int objectCursor, embeddedCursor;
  };
  // After code 15, She000 and She400 advance only embeddedSubjectCursor, She600 and 我 advance only
  // objectCursor, and She500 moves neither.
  for (const Row& row : {Row{kShe000, 0, 1}, Row{kShe400, 0, 1}, Row{kShe500, 0, 0}, Row{kShe600, 1, 0}, Row{kMe000, 1, 0}}) {
    SCOPED_TRACE(row.r.name);
    g_scripts.reset();
    scriptFrom0(&ScriptBoard::embeddedSubjectScript, &ScriptBoard::objectCursor, {15});
    row.r.entry();
    EXPECT_EQ(g_scripts.objectCursor, row.objectCursor);
    EXPECT_EQ(g_scripts.embeddedSubjectCursor, row.embeddedCursor);
  }
  // With the budget spent the clause-2 come-here 她 still holds code 15; the others move on.
  budgetOf(SceneId::sceneShe00310500) = 0;
  budgetOf(SceneId::sceneShe00310600) = 0;
  g_scripts.reset();
  scriptFrom0(&ScriptBoard::embeddedSubjectScript, &ScriptBoard::objectCursor, {15});
  sceneShe00310500();
  EXPECT_EQ(g_scripts.objectCursor, 0);
  sceneShe00310600();
  EXPECT_EQ(g_scripts.objectCursor, 1);
  // Unhandled codes stop every receiver: 0 and 3 for all, 2 and 19 for 我, 30 for most.
  g_scripts.reset();
  // Codes 0, 3 and 30 leave objectCursor at 0 for She000, so the scene repeats the same code on
  // its next call.
  for (int code : {0, 3, 30}) {
    scriptFrom0(&ScriptBoard::embeddedSubjectScript, &ScriptBoard::objectCursor, {code});
    sceneShe00310000();
    EXPECT_EQ(g_scripts.objectCursor, 0) << code;
  }
  for (int code : {2, 19}) {
    scriptFrom0(&ScriptBoard::embeddedSubjectScript, &ScriptBoard::objectCursor, {code});
    sceneMe00310000();
    EXPECT_EQ(g_scripts.objectCursor, 0) << code;
  }
  // A cursor of 250 lies past the loaded codes; the scene reads nothing and does not move the
  // cursor.
  g_scripts.objectCursor = 250;  // a cursor past the script reads nothing
  sceneShe00310600();
  EXPECT_EQ(g_scripts.objectCursor, 250);
}

TEST_F(PronounObjects, SecondOccurrenceWalksToTheThing) {
  // Numbers 2 and 3 of the object file, (360, 600), are where she starts, and object 3 at (760,
  // 600) is the thing she walks to.
  write(kObjectFile, "0,0,360,600,");
  g_blackboard.stepLength = 20;
  g_blackboard.object3X = 760;
  g_blackboard.object3Y = 600;
  g_blackboard.eatFrameDrawn = 1;
  scriptFrom0(&ScriptBoard::embeddedSubjectScript, &ScriptBoard::objectCursor, {15});
  sceneShe00310001();
  // Walking 400 px with a step length of 20 is counted as 23 steps, and object2 takes the thing's
  // position.
  EXPECT_EQ(g_blackboard.receiverWalkStepTotal, 23);
  EXPECT_EQ(g_blackboard.object2X, 760);
  EXPECT_EQ(g_blackboard.object2Y, 600);
  // The frame points are the same offsets as in the standing case, now taken from x 760: 744 is
  // 760 - 16 and 764 is 760 + 4.
  EXPECT_EQ(std::tuple(g_blackboard.eatFrameX[0], g_blackboard.eatFrameY[0], g_blackboard.eatFrameX[1],
                       g_blackboard.eatFrameY[1]),
            std::tuple(744, 497, 764, 534));
  EXPECT_TRUE(screenBlack()) << "the walker erased itself and no pose is drawn";
  EXPECT_EQ(g_scripts.embeddedSubjectCursor, 1);
  // Before any figure scene has set the step length, nothing is walked, but she still stands
  // at the thing.
  g_blackboard.stepLength = 0;
  // Rewinding objectCursor replays code 15. The stale total of 7 shows that a step length of 0
  // resets the count instead of leaving it unchanged.
  g_scripts.objectCursor = 0;
  g_blackboard.receiverWalkStepTotal = 7;
  sceneShe00310001();
  EXPECT_EQ(g_blackboard.receiverWalkStepTotal, 0);
  EXPECT_EQ(g_blackboard.object2X, 760);
}

TEST_F(PronounObjects, ComeOverWalkAndFirstBite) {
  struct Row {
    Receiver r;
    int targetX, targetY, stepLength;
    int eatX, eatY;     // the eating point
    int frame0X, frame0Y;
    int objectY;        // the person's y after the call
  };
  // She starts at (160, 700) from the object file. She500 keeps walking past the target (to x 680,
  // or to y -350 going up), while She600 and 我 eat at the target. With step length 0 only She500
  // stays put, and a (0, 0) target means eating where she stands.
  const Row rows[] = {
      {kShe500, 560, 700, 20, 680, 700, 664, 597, 700},
      {kShe600, 560, 700, 20, 560, 700, 544, 597, 700},
      {kMe000, 560, 700, 20, 560, 700, 544, 597, 700},
      {kShe500, 160, 300, 20, 160, -350, 144, -452, -350},  // straight up, well past the target
      {kShe500, 560, 700, 0, 160, 700, 144, 597, 700},     // no step length: she stays
      {kShe600, 560, 700, 0, 560, 700, 544, 597, 700},     // ... and eats at the target
      {kShe600, 0, 0, 20, 160, 700, 144, 597, 700},        // no target: eats where she stands
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.r.name) + " to " + std::to_string(row.targetX) + "," + std::to_string(row.targetY) +
                 " step " + std::to_string(row.stepLength));
    clearScreen(0);
    g_blackboard.reset();
    write(kObjectFile, "160,700,");
    scriptFrom0(&ScriptBoard::embeddedSubjectScript, &ScriptBoard::objectCursor, {15});
    g_blackboard.object2X = row.targetX;
    g_blackboard.object2Y = row.targetY;
    g_blackboard.stepLength = row.stepLength;
    g_blackboard.eatFrameDrawn = 1;
    row.r.entry();
    EXPECT_EQ(g_blackboard.eatFrameX[0], row.frame0X);
    EXPECT_EQ(g_blackboard.eatFrameY[0], row.frame0Y);
    // The second frame is always 20 to the right of the first in x; the first frame's y is 103
    // above the eating point at y 700 but 102 above it at y -350.
    EXPECT_EQ(g_blackboard.eatFrameX[1], row.frame0X + 20);
    EXPECT_EQ(g_blackboard.eatFrameDrawn, 0);
    std::vector<Figure> figures;
    // 我 also draws the receiving pose and the outstretched arm at the eating point, ahead of the
    // shared hand-to-mouth pose.
    if (row.r.id == SceneId::sceneMe00310000) {
      figures.push_back({kPoseFrontReceive, row.eatX, row.eatY, true});
      figures.push_back({outstretchedArmPose, row.eatX, row.eatY, true});
    }
    figures.push_back({kPoseFrontHandToMouth, row.eatX, row.eatY, true});
    EXPECT_TRUE(showsExactly(figures));
    // She500 moves the person's own position (objectX/objectY); the other two record where the
    // thing was received.
    if (row.r.id == SceneId::sceneShe00310500) {
      EXPECT_EQ(g_blackboard.objectX, row.eatX);
      EXPECT_EQ(g_blackboard.objectY, row.objectY);
    } else {
      EXPECT_EQ(g_blackboard.receivedObjectX, row.eatX);
      EXPECT_EQ(g_blackboard.receivedObjectY, row.eatY);
    }
  }
  // The paces done: written by the two 她 of the come-here pair only.
  g_blackboard.reset();
  g_blackboard.object2X = 560;
  g_blackboard.object2Y = 700;
  g_blackboard.stepLength = 20;
  g_blackboard.walkStepsDone = 99;
  scriptFrom0(&ScriptBoard::embeddedSubjectScript, &ScriptBoard::objectCursor, {15});
  sceneMe00310000();
  // 我 leaves the sentinel 99 in place, while She600 writes 13 for the same 400 px walk at step
  // length 20.
  EXPECT_EQ(g_blackboard.walkStepsDone, 99);
  scriptFrom0(&ScriptBoard::embeddedSubjectScript, &ScriptBoard::objectCursor, {15});
  sceneShe00310600();
  EXPECT_EQ(g_blackboard.walkStepsDone, 13);
}

TEST_F(PronounObjects, ClosingMarkBesideTheFruit) {
  // The bar's position is read from fruitLeftX/Y: with the fruit's left edge at (200, 640) the bar
  // lands 100 px to its right.
  g_blackboard.fruitLeftX = 200;
  g_blackboard.fruitLeftY = 640;
  g_blackboard.eatFrameDrawn = 1;
  scriptFrom0(&ScriptBoard::embeddedSubjectScript, &ScriptBoard::objectCursor, {30});
  sceneShe00310400();
  EXPECT_EQ(g_blackboard.eatFrameDrawn, 0);
  EXPECT_EQ(pixel(300, 620), 0x00FFFF00u) << "a yellow bar at (300, 640)";
  EXPECT_EQ(g_scripts.objectCursor, 1);
}

// --- the partners ---

TEST_F(PronounObjects, RecipientPartners) {
  // The second 她 stands at numbers 2 and 3 of the object file.
  write(kObjectFile, "0,0,820,640,");
  // Code 12 from objectScript draws her standing and receiving at the object-file position, clears
  // stepSync and advances recipientCursor.
  scriptFrom0(&ScriptBoard::objectScript, &ScriptBoard::recipientCursor, {12});
  g_blackboard.stepSync = 1;
  sceneShe00300001();
  EXPECT_EQ(std::tuple(g_blackboard.object2X, g_blackboard.object2Y), std::tuple(820, 640));
  EXPECT_TRUE(showsExactly({{kPoseFrontStand, 820, 640, true}, {kPoseFrontReceive, 820, 640, true}}));
  EXPECT_EQ(g_blackboard.stepSync, 0);
  EXPECT_EQ(g_scripts.recipientCursor, 1);

  // Step 11 with the flag up copies nothing.
  clearScreen(0);
  // These hand and receivedObject values act as markers: the first call must leave receivedObjectX
  // at 1, and the second must copy the left hand (5, 6) into it.
  g_blackboard.leftHandX = 5;
  g_blackboard.leftHandY = 6;
  g_blackboard.receivedObjectX = 1;
  g_blackboard.partnerReady = 1;
  // Code 11 is loaded twice so the second call, after the flag drops, still finds code 11. The
  // first call holds its cursor because partnerReady is up.
  scriptFrom0(&ScriptBoard::recipientScript, &ScriptBoard::recipientCursor, {11, 11});
  sceneShe00300000();
  EXPECT_EQ(g_blackboard.receivedObjectX, 1);
  EXPECT_TRUE(screenBlack());
  g_blackboard.partnerReady = 0;
  g_blackboard.walkerX = 3;
  sceneShe00300000();
  EXPECT_EQ(std::tuple(g_blackboard.receivedObjectX, g_blackboard.receivedObjectY), std::tuple(5, 6));
  EXPECT_EQ(g_blackboard.partnerReady, 1);
  // The walker is set to (1000, 700) on this path, overwriting the marker value 3.
  EXPECT_EQ(std::tuple(g_blackboard.walkerX, g_blackboard.walkerY), std::tuple(1000, 700));
  EXPECT_TRUE(showsExactly({{kPoseFrontStand, 160, 700, true}}));

  // The end code stalls her; the walker is set all the same.
  scriptFrom0(&ScriptBoard::recipientScript, &ScriptBoard::recipientCursor, {30});
  g_blackboard.walkerX = 3;
  sceneShe00300000();
  // Code 30 leaves recipientCursor at 0, so the scene repeats it, yet walkerX is still set to
  // 1000.
  EXPECT_EQ(g_scripts.recipientCursor, 0);
  EXPECT_EQ(g_blackboard.walkerX, 1000);
  // The question form marks beside the giver's right hand.
  clearScreen(0);
  g_blackboard.partnerReady = 0;
  g_blackboard.rightHandX = 400;
  g_blackboard.rightHandY = 500;
  sceneShe00300500();
  EXPECT_EQ(g_scripts.recipientCursor, 1);
  EXPECT_EQ(g_blackboard.partnerReady, 1);
  // The mark sits 100 px right of and 10 px above the giver's right hand at (400, 500).
  EXPECT_EQ(pixel(500, 490), 0x00FFFF00u) << "the dotted bar";
}

TEST_F(PronounObjects, ClauseOnePartnerReceives) {
  struct Row {
    int code, sync, ready, redrawMode;
    std::vector<StickPose> after;
    int syncAfter;
  };
  // Each row gives a code, stepSync and receiverReady going in, the redraw mode, the poses left on
  // screen at (1000, 700), and stepSync coming out.
  const Row rows[] = {
      {11, 0, 0, 1, {}, 0},                               // flashes, ready
      {11, 1, 0, 1, {}, 0},                               // flashes, the rule, ready
      {11, 1, 1, 1, {}, 1},                               // nothing
      {12, 0, 0, 1, {}, 0},                               // drawn twice
      {12, 0, 1, 1, {kPoseFrontReceive}, 0},                  // stays
      {12, 1, 0, 1, {kPoseFrontReceive}, 1},                  // stays
      {12, 0, 1, 0, {kPoseFrontReceive}, 1},                  // redraw mode 0 raises the flag
      {14, 0, 1, 0, {}, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("code " + std::to_string(r.code) + " sync " + std::to_string(r.sync) + " ready " +
                 std::to_string(r.ready) + " mode " + std::to_string(r.redrawMode));
    clearScreen(0);
    g_blackboard.reset();
    scriptFrom0(&ScriptBoard::clause1SubjectScript, &ScriptBoard::clause1SubjectCursor, {r.code});
    g_blackboard.stepSync = r.sync;
    g_blackboard.receiverReady = r.ready;
    g_blackboard.partnerRedrawMode = r.redrawMode;
    sceneShe11000010();
    std::vector<Figure> figures;
    for (const StickPose& p : r.after) figures.push_back({p, 1000, 700, true});
    EXPECT_TRUE(showsExactly(figures));
    EXPECT_EQ(g_blackboard.stepSync, r.syncAfter);
    // Code 14 is the only code here whose receiverReady result is not checked; every other row
    // ends with the flag at 1.
    if (r.code != 14) {
      EXPECT_EQ(g_blackboard.receiverReady, 1);
    }
    EXPECT_EQ(g_scripts.clause1SubjectCursor, 1);
  }
  // Code 16: the apple at a fixed place, cyan body 10 px wide, yellow stalk; the biting pose.
  clearScreen(0);
  g_blackboard.reset();
  scriptFrom0(&ScriptBoard::clause1SubjectScript, &ScriptBoard::clause1SubjectCursor, {16});
  sceneShe11000010();
  // Code 16 ignores the blackboard and draws the apple at the fixed point (220, 338), as the pixel
  // probes around x 225 show; drawing it again removes it before the pose check.
  EXPECT_EQ(pixel(225, 338), 0x0000FFFFu);
  EXPECT_EQ(pixel(225, 333), 0x0000FFFFu);
  EXPECT_EQ(pixel(225, 344), 0u);
  EXPECT_EQ(pixel(233, 320), 0x00FFFF00u);
  apple(2, 220, 338, 0, 0);
  EXPECT_TRUE(showsExactly({{kPoseFrontBite, 1000, 700, true}}));
}

// --- the drinker ---

TEST_F(PronounObjects, DrinkerFlashesAndHoldsItsCursor) {
  g_blackboard.rightHandX = 296;
  g_blackboard.rightHandY = 676;
  // Codes 1, 3 and 4. The right hand is preset so that code 3 can be checked to leave it at (296,
  // 676).
  scriptFrom0(&ScriptBoard::itSubjectScript, &ScriptBoard::subjectCursor, {1, 3, 4});
  sceneIt00310000();
  // Only the labels stay: take them away and the screen is black.
  const std::vector<std::uint32_t> afterFlash = snapshot(0, 0, 1400, 1000);
  clearScreen(0);
  {
    const DcHandle dc = sceneWindowDc();
    // Redrawing the three count labels at x 500 onto a black screen reproduces the captured
    // picture exactly, which shows the flash left nothing else behind.
    for (int y : {150, 200, 250}) drawActionCountLabel(WindowHandle::Null, dc, g_blackboard.scenePen, 0, 500, y);
  }
  EXPECT_EQ(differingPixels(afterFlash, snapshot(0, 0, 1400, 1000)), 0u);
  EXPECT_EQ(std::tuple(g_blackboard.walkerX, g_blackboard.walkerY), std::tuple(1000, 700));
  EXPECT_EQ(std::tuple(g_blackboard.objectX, g_blackboard.objectY), std::tuple(300, 400));

  sceneIt00310000();  // code 3
  EXPECT_EQ(std::tuple(g_blackboard.leftHandX, g_blackboard.leftHandY, g_blackboard.rightHandX, g_blackboard.rightHandY),
            std::tuple(233, 724, 296, 676));
  for (int i = 0; i < 3; ++i) sceneIt00310000();  // code 4 again and again
  // The cursor stays at index 2, so code 4 repeats on every call. Five calls in all leave the
  // budget at 15, one less per call than the 19 a single call leaves elsewhere.
  EXPECT_EQ(g_scripts.subjectCursor, 2);
  EXPECT_EQ(budgetOf(SceneId::sceneIt00310000), 15);

  scriptFrom0(&ScriptBoard::itSubjectScript, &ScriptBoard::subjectCursor, {5, 5});
  // Code 5 moves the hands only when stepSync is 1. The unsynced call keeps its cursor, so the
  // second code 5 is not consumed yet.
  sceneIt00310000();  // without sync: no hand moves
  EXPECT_EQ(g_blackboard.leftHandX, 233);
  g_blackboard.stepSync = 1;
  sceneIt00310000();
  EXPECT_EQ(std::tuple(g_blackboard.leftHandX, g_blackboard.leftHandY, g_blackboard.rightHandX, g_blackboard.rightHandY),
            std::tuple(252, 727, 280, 704));
}

// --- the object-position figures ---

TEST_F(PronounObjects, ObjectFigureWalksAndHands) {
  write(kObjectFile, "0,0,");
  g_lexicon.countActions = 1;
  // 他 (0031 0000) walks from the walker point 800 to the left and leaves nothing.
  scriptFrom0(&ScriptBoard::embeddedSubjectScript, &ScriptBoard::objectCursor, {17, 11, 13});
  // Code 17 walks from x 800, erases itself, and adds one to actionCount because countActions is
  // 1.
  sceneHe00310000();
  EXPECT_TRUE(screenBlack());
  EXPECT_EQ(g_blackboard.actionCount, 1);
  EXPECT_EQ(std::tuple(g_blackboard.walkerX, g_blackboard.walkerY), std::tuple(800, 700));
  sceneHe00310000();  // 11: both hands at the default point (260, 700)
  EXPECT_EQ(std::tuple(g_blackboard.leftHandX, g_blackboard.leftHandY, g_blackboard.rightHandX, g_blackboard.rightHandY),
            std::tuple(233, 724, 296, 676));
  EXPECT_EQ(g_blackboard.receiverReady, 1);
  EXPECT_TRUE(showsExactly({{kPoseStoop, 260, 700}, {kPoseStoopReach, 260, 700}}));
  // Clearing receiverReady plays the giver's part, which lets code 13 go ahead and move the hands.
  g_blackboard.receiverReady = 0;  // the giver took the flag
  sceneHe00310000();                 // 13
  EXPECT_EQ(std::tuple(g_blackboard.leftHandX, g_blackboard.leftHandY, g_blackboard.rightHandX, g_blackboard.rightHandY),
            std::tuple(252, 727, 280, 704));

  // 他 (0031 0700): code 17 leaves exactly one apple at the right hand; code 11 none, uncounted.
  clearScreen(0);
  g_blackboard.actionCount = 0;
  g_blackboard.rightHandX = 296;
  g_blackboard.rightHandY = 676;
  scriptFrom0(&ScriptBoard::embeddedSubjectScript, &ScriptBoard::objectCursor, {11, 17});
  // Code 11 draws and counts nothing; code 17 counts one action and leaves an apple at the right
  // hand (296, 676).
  sceneHe00310700();
  EXPECT_TRUE(screenBlack());
  EXPECT_EQ(g_blackboard.actionCount, 0);
  sceneHe00310700();
  EXPECT_EQ(g_blackboard.actionCount, 1);
  EXPECT_EQ(pixel(301, 676), 0x0000FFFFu) << "the cyan body";
  EXPECT_EQ(pixel(304, 653), 0x00FFFF00u) << "the yellow stalk";
  // Undrawing one apple at the right hand leaves the screen black, which proves exactly one apple
  // was drawn.
  apple(6, 296, 676, 0, 1.57f);
  EXPECT_TRUE(screenBlack());
}

TEST_F(PronounObjects, ObjectFigureLabelsWithTheBudgetSpent) {
  g_lexicon.countActions = 1;
  budgetOf(SceneId::sceneHe00310000) = 0;
  // Four calls with the budget at 0 count two actions and stop at index 3, where code 25 holds the
  // cursor.
  scriptFrom0(&ScriptBoard::embeddedSubjectScript, &ScriptBoard::objectCursor, {15, 19, 18, 25});
  for (int i = 0; i < 4; ++i) sceneHe00310000();
  EXPECT_EQ(g_blackboard.actionCount, 2);
  EXPECT_EQ(g_scripts.objectCursor, 3) << "code 25 halts the full member";
}

// --- handshakes in dispatch order ---

TEST_F(PronounObjects, GiverAndSecondReceiverTakeTurns) {
  // The receiver stands at (820, 640) from numbers 2 and 3 of the object file; the giver's codes
  // 11 to 14 and the receiver's codes 11 to 14 are read through separate cursors.
  write(kObjectFile, "0,0,820,640,");
  scriptFrom0(&ScriptBoard::clause2SubjectScript, &ScriptBoard::clause2SubjectCursor, {11, 12, 13, 14});
  scriptFrom0(&ScriptBoard::embeddedSubjectScript, &ScriptBoard::objectCursor, {11, 12, 13, 14});
  // One round is a single giver call followed by two receiver calls, the subject slot and then the
  // object slot, both reading the same objectCursor, so the receiver consumes two codes per round.
  const auto round = [] {
    sceneMe11000020();   // subject slot
    sceneShe00310001();  // subject slot
    sceneShe00310001();  // object slot
  };
  // Round 1: the giver's 11 passes; the receiver's 11 flashes and raises, its 12 passes.
  sceneMe11000020();
  EXPECT_TRUE(screenBlack());
  EXPECT_EQ(g_blackboard.objectSync, 0);
  sceneShe00310001();
  EXPECT_TRUE(screenBlack());
  EXPECT_EQ(g_blackboard.receiverReady, 1);
  sceneShe00310001();
  EXPECT_TRUE(screenBlack());
  EXPECT_EQ(g_scripts.objectCursor, 2);
  // Round 2: the giver offers; the receiver's 13 takes the receiving pose.
  sceneMe11000020();
  EXPECT_TRUE(showsExactly({{kPoseOfferOut, 1000, 700}}));
  // The giver's offer clears the receiverReady flag that the receiver's code 11 raised in round 1.
  EXPECT_EQ(g_blackboard.receiverReady, 0);
  sceneShe00310001();
  sceneShe00310001();
  EXPECT_TRUE(showsExactly({{kPoseOfferOut, 1000, 700}, {kPoseFrontReceive, 820, 640, true}}));
  // Round 3: the giver passes the thing to the receiver's place.
  g_blackboard.leftHandX = 0;
  round();
  // The giver's hands end near the receiver's place at (820, 640).
  EXPECT_EQ(std::tuple(g_blackboard.leftHandX, g_blackboard.leftHandY, g_blackboard.rightHandX, g_blackboard.rightHandY),
            std::tuple(732, 614, 818, 673));
  // Round 4: the giver's 14 finds no flag: only its marks, which erase themselves.
  round();
  EXPECT_TRUE(showsExactly({{kPoseOfferOut, 1000, 700}, {kPoseFrontReceive, 820, 640, true}}));
  // After four rounds the giver's cursor is at 4, one past its last code.
  EXPECT_EQ(g_scripts.clause2SubjectCursor, 4);
}

TEST_F(PronounObjects, EaterAndFruitTakeTurns) {
  scriptFrom0(&ScriptBoard::embeddedSubjectScript, &ScriptBoard::objectCursor, {15, 16, 17, 18});
  // Raises eatFrameDrawn only when it is down, playing the fruit scene's turn between eater calls.
  const auto fruit = [] {
    if (g_blackboard.eatFrameDrawn == 0) g_blackboard.eatFrameDrawn = 1;
  };
  // Round 1: no fruit drawn yet, so no first bite; the fruit then draws.
  sceneShe00310600();
  // With eatFrameDrawn 0 the first bite is not taken, so no eating frame is recorded yet.
  EXPECT_EQ(g_blackboard.eatFrameX[0], 0);
  fruit();
  for (int code = 16; code <= 18; ++code) {
    SCOPED_TRACE(code);
    EXPECT_EQ(g_blackboard.eatFrameDrawn, 1);
    sceneShe00310600();
    EXPECT_EQ(g_blackboard.eatFrameDrawn, 0) << "the eater took its turn";
    // Each eater call clears the flag and advances objectCursor by one: code 16 leaves it at 2,
    // and code 18 at 4.
    EXPECT_EQ(g_scripts.objectCursor, code - 14);
    fruit();
  }
  // Four eater calls in all leave the budget at 16.
  EXPECT_EQ(budgetOf(SceneId::sceneShe00310600), 16);
}

}  // namespace
}  // namespace kesu::scene_test
