// The object scenes of the 3-D share: the disc as object and as complement, the stick, the
// mouth, both arms, the somersault and the dance. Each is played as the word dispatch plays
// it, one step per call, and judged by its flags, budget, cursor, signature, spin angle,
// console prints and the pixels of its last picture.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/console.h"
#include "scenes/pose_signature.h"
#include "scenes/three_d/disc_scenes.h"
#include "scenes/three_d/origin_trace.h"
#include "scenes/three_d/three_d_entries.h"
#include "three_d_test_support.h"

namespace kesu::scene_test {
namespace {

// The closing line the disc scenes print after their trace on every call; each expected console
// text below is some trace followed by one of these three lines.
const std::string kDiscEnd = "圆盘------圆盘----";
const std::string kStickEnd = "棍子-----棍子----";
const std::string kDanceEnd = "舞蹈------舞蹈----";

// Each scene here plays one code per call from a shared script board, spends one unit of its
// budget for each code it handles, and leaves its results on the global blackboard, which the
// tests read back.
class ObjectScenes : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Every test starts from an object file holding two zeros; the object disc reads it and ends
    // up at the default point (160, 700).
    write(kObjectFile, "0,0,");
  }
  // Codes go to positions 0, 1, 2 and so on. A scene's cursor starts at 0 and moves one position
  // for each code the scene handles, so successive calls play the list in order.
  static void script(ActionScript& s, std::initializer_list<std::int32_t> codes) {
    int i = 0;
    for (std::int32_t c : codes) s.store(i++, c);
  }
  // Returns a reference so a test can both check and preset a scene's budget. After a reset the
  // budget is 20, and each handled code takes one: one code leaves 19, four codes leave 16.
  static std::int32_t& budget(SceneId id) { return g_blackboard.budgets[static_cast<std::size_t>(id)]; }
  // The screen pixel at GL window coordinates of the full-screen scene window.
  static Colour glPixel(int x, int y) { return readScreenPixel(x, kScreenHeight - 1 - y); }
  // Whether every pixel of the 1200 x 700 viewport is the clear colour.
  static bool viewportClear() {
    constexpr std::uint32_t kClearRgb = 0x0080FF00u;  // the clear colour as the snapshot holds it (0x00RRGGBB)
    // The viewport is the bottom 700 rows of the screen. Snapshot rows count from the top, so the
    // region starts at kScreenHeight - 700.
    for (std::uint32_t p : snapshot(0, kScreenHeight - 700, 1200, kScreenHeight))
      if (p != kClearRgb) return false;
    return true;
  }
  // Prints from the blackboard as the scene left it, so the expected text follows values the scene
  // changed. Its own capture keeps this print apart from the test's console.
  static std::string spacedTrace() {
    ConsoleCapture c;
    printOriginTrace(OriginTrace::Spaced);
    return c.take();
  }
};

// No fixture resets the global blackboard for a plain TEST, so this test resets it itself, both
// before and after.
TEST(OriginTraces, EveryStylePrintsItsLabelsAndValuesWithoutLineEnds) {
  g_blackboard.reset();
  SceneBlackboard& b = g_blackboard;
  // 1234567 comes out as 1.23457e+06, with six significant digits, and -2 comes out with no
  // decimal point. The Wall style prints only posYb.
  b.posX0 = 1.5, b.posY0 = -2, b.posZ0 = 1234567;
  b.posXb = -0.836585, b.posYb = 0.246502, b.posZb = -1;
  const struct {
    OriginTrace style;
    const char* text;
  } cases[] = {
      {OriginTrace::Subject, "------posX0--------1.5------posY0---------2------posZ0--------1.23457e+06"},
      {OriginTrace::Standard, "=====posXb========-0.836585=====posYb========0.246502=====posZb========-1"},
      {OriginTrace::Spaced, "=====posXb= =======-0.836585=====posYb= =======0.246502=====posZb= =======-1"},
      {OriginTrace::Wall, "=====posYb===000=====0.246502"},
  };
  for (const auto& c : cases) {
    // A fresh capture for each style, so one case's print never runs into the next.
    ConsoleCapture console;
    printOriginTrace(c.style);
    EXPECT_EQ(console.bytes(), c.text);
  }
  g_blackboard.reset();
}

// --- the disc ---

TEST_F(ObjectScenes, ObjectDiscSpinsAtTheObjectPoint) {
  script(g_scripts.objectScript, {65, 66});
  ConsoleCapture console;
  // One call plays only the first code, 65; 66 waits for the next call.
  sceneDisc00300000();
  EXPECT_EQ(g_blackboard.objectX, 160);  // the default point of a file of zeros
  EXPECT_EQ(g_blackboard.objectY, 700);
  EXPECT_EQ(console.bytes(), spacedTrace() + kDiscEnd);
  // Each spin adds 1500 to the angle, so four calls reach 6000.
  EXPECT_EQ(g_blackboard.modelSpinAngle, 1500.0f);
  EXPECT_EQ(g_scripts.objectCursor, 1);
  EXPECT_EQ(budget(SceneId::sceneDisc00300000), 19);
  // A handled disc code raises the step flag.
  EXPECT_EQ(g_blackboard.stepSync, 1);
  // The disc of radius 0.6 at the unprojected point of (160, 700): its top rim colour (0.6, 1, 0.6).
  EXPECT_EQ(readScreenPixel(148, 1322), rgb(153, 255, 153));
}

// 站在 with 圆盘 as object: one spin at the object point, three in the hand (white, radius 1.6).
TEST_F(ObjectScenes, StandingOnTheDiscSpinsFourTimes) {
  script(g_scripts.objectScript, {65, 66, 67, 68});
  // A hand disc sits at hand + (0.3 - 2.5, -1, -6): (2.5, 0, 1) gives (0.3, -1, -5), a little
  // right of the centre column 600.
  g_blackboard.paperManHandX = 2.5f, g_blackboard.paperManHandY = 0, g_blackboard.paperManHandZ = 1;  // disc at (0.3, -1, -5)
  for (int i = 0; i < 4; ++i) sceneDisc00300000();
  EXPECT_EQ(g_blackboard.modelSpinAngle, 6000.0f);
  EXPECT_EQ(budget(SceneId::sceneDisc00300000), 16);
  EXPECT_EQ(g_scripts.objectCursor, 4);
  EXPECT_EQ(glPixel(636, 200), rgb(255, 255, 255));
  EXPECT_EQ(glPixel(636, 300), kGlClearColour);
}

TEST_F(ObjectScenes, DiscCodesWithTheBudgetSpentOrOutsideTheTable) {
  struct Case {
    std::function<void()> scene;
    SceneId id;
    // Member pointers let one table drive both scenes, each with its own script and cursor.
    ActionScript ScriptBoard::*script;
    std::int32_t ScriptBoard::*cursor;
    std::int32_t code;
    bool handled;
  };
  const Case cases[] = {
      {sceneDisc00300000, SceneId::sceneDisc00300000, &ScriptBoard::objectScript, &ScriptBoard::objectCursor, 65, true},
      {sceneDisc00300000, SceneId::sceneDisc00300000, &ScriptBoard::objectScript, &ScriptBoard::objectCursor, 68, true},
      {sceneDisc00300000, SceneId::sceneDisc00300000, &ScriptBoard::objectScript, &ScriptBoard::objectCursor, 88, false},
      {sceneDisc00300000, SceneId::sceneDisc00300000, &ScriptBoard::objectScript, &ScriptBoard::objectCursor, 0, false},
      {sceneDisc00600000, SceneId::sceneDisc00600000, &ScriptBoard::complementScript, &ScriptBoard::complementCursor, 89, true},
      {sceneDisc00600000, SceneId::sceneDisc00600000, &ScriptBoard::complementScript, &ScriptBoard::complementCursor, 95, true},
      {sceneDisc00600000, SceneId::sceneDisc00600000, &ScriptBoard::complementScript, &ScriptBoard::complementCursor, 80, false},
      {sceneDisc00600000, SceneId::sceneDisc00600000, &ScriptBoard::complementScript, &ScriptBoard::complementCursor, 96, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    g_blackboard.reset();
    g_scripts.reset();
    (g_scripts.*c.script).store(0, c.code);
    g_blackboard.posX0 = 5;
    // Handled codes get a spent budget and foreign codes a full one. The checks then show that
    // neither case spends anything, spins, raises the flag or moves the figure, yet both still
    // print the trace and the closing line.
    budget(c.id) = c.handled ? 0 : 20;
    ConsoleCapture console;
    c.scene();
    // The cursor passes a handled code even with no budget left, and stays on a code outside the
    // scene's table.
    EXPECT_EQ(g_scripts.*c.cursor, c.handled ? 1 : 0);
    EXPECT_EQ(budget(c.id), c.handled ? 0 : 20);
    EXPECT_EQ(g_blackboard.modelSpinAngle, 0.0f);
    EXPECT_EQ(g_blackboard.stepSync, 0);
    EXPECT_EQ(g_blackboard.posX0, 5.0);
    EXPECT_EQ(console.bytes(), spacedTrace() + kDiscEnd);
  }
}

TEST_F(ObjectScenes, DiscCodes30To32LowerTheStepFlag) {
  // Each of 30, 31 and 32 is handled, so three calls take the budget from 20 to 17.
  script(g_scripts.objectScript, {30, 31, 32});
  for (int i = 0; i < 3; ++i) {
    g_blackboard.stepSync = 1;
    sceneDisc00300000();
    EXPECT_EQ(g_blackboard.stepSync, 0);
  }
  EXPECT_EQ(g_scripts.objectCursor, 3);
  EXPECT_EQ(budget(SceneId::sceneDisc00300000), 17);
}

TEST_F(ObjectScenes, ComplementDiscUnprojectsTheStaleObjectPointAndKeepsItsCursor) {
  g_blackboard.objectX = 600;
  g_blackboard.objectY = 300;
  // The complement works from objectX and objectY as they already stand on the blackboard. This
  // file holds other numbers, yet objectX stays 600.
  write(kObjectFile, "900,100,");  // never read by the complement
  script(g_scripts.complementScript, {90, 91});
  sceneDisc00600000();
  EXPECT_EQ(g_blackboard.objectX, 600);
  EXPECT_EQ(g_blackboard.objectWinX, 600.0f);
  // objectWinY is 1858 minus objectY, here 1558.
  EXPECT_EQ(g_blackboard.objectWinY, 1858.0f - 300.0f);
  EXPECT_FALSE(fs::exists(path(kSpeechSyncFile)));
  // 90 draws the disc far off the view: the whole viewport is the clear colour.
  EXPECT_TRUE(viewportClear());
  EXPECT_EQ(g_blackboard.stepSync, 1);

  // Resetting the sentence cursors leaves complementCursor at 1, so the next call plays 91.
  g_scripts.resetSentenceCursors();
  EXPECT_EQ(g_scripts.complementCursor, 1);
  // 91 at the figure point, figure position 0: (-1.7, -1.5, -10), radius 1.6, white.
  sceneDisc00600000();
  EXPECT_EQ(g_scripts.complementCursor, 2);
  EXPECT_EQ(glPixel(472, 237), rgb(255, 255, 255));
  EXPECT_EQ(glPixel(1100, 650), kGlClearColour);
  // Complement codes never touch the spin angle.
  EXPECT_EQ(g_blackboard.modelSpinAngle, 0.0f);
}

TEST_F(ObjectScenes, ComplementDiscHandshakeWithThePaperTubeMan) {
  struct Case {
    std::int32_t discDone, sync;
    std::int32_t expectDone, expectSync;
  } const cases[] = {{0, 0, 1, 1}, {1, 0, 1, 0}, {0, 1, 0, 1}, {1, 1, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.discDone << c.sync);
    g_scripts.reset();
    g_scripts.complementScript.store(0, 94);
    g_blackboard.discPartnerDone = c.discDone;
    g_blackboard.stepSync = c.sync;
    // The figure point is pos0 + (-1.7, -1.5, -10), so (1.7, 0.5, 5) puts it at (0, -1, -5).
    g_blackboard.posX0 = 1.7, g_blackboard.posY0 = 0.5, g_blackboard.posZ0 = 5;  // the figure point (0, -1, -5)
    sceneDisc00600000();
    EXPECT_EQ(g_blackboard.discPartnerDone, c.expectDone);
    EXPECT_EQ(g_blackboard.stepSync, c.expectSync);
    EXPECT_EQ(g_blackboard.posX0, 1.7);  // 94 keeps the figure position
  }
  // Only the last case's picture stays on screen: the white disc of radius 1.6 at (0, -1, -5),
  // around the centre column.
  EXPECT_EQ(glPixel(600, 200), rgb(255, 255, 255));
  EXPECT_EQ(glPixel(600, 300), kGlClearColour);
}

TEST_F(ObjectScenes, ComplementDisc93ZeroesTheFigurePosition) {
  g_scripts.complementScript.store(0, 93);
  // After 93 the disc goes to the figure point of a zero position, (-1.7, -1.5, -10). That is why
  // the pixel matches the one 91 leaves.
  g_blackboard.posX0 = 3, g_blackboard.posY0 = 4, g_blackboard.posZ0 = 5;
  sceneDisc00600000();
  EXPECT_EQ(g_blackboard.posX0, 0.0);
  EXPECT_EQ(g_blackboard.posY0, 0.0);
  EXPECT_EQ(g_blackboard.posZ0, 0.0);
  EXPECT_EQ(glPixel(472, 237), rgb(255, 255, 255));
}

TEST(DiscPlaces, CentresAndScales) {
  g_blackboard.reset();
  SceneBlackboard& b = g_blackboard;
  // Object discs sit at posXb + 0.3 with scale 0.6; the other places use scale 1.6. The hand
  // values here repeat the +0.3 - 2.5, -1, -6 offsets on (1, 2, 3).
  b.posXb = 1, b.posYb = 2, b.posZb = 3;
  b.paperManHandX = 1, b.paperManHandY = 2, b.paperManHandZ = 3;
  const struct {
    DiscPlace place;
    DiscCentre centre;
  } cases[] = {
      {DiscPlace::Object, {1.3f, 2, 3, 0.6f}},
      {DiscPlace::Hand, {1 + 0.3f - 2.5f, 1, -3, 1.6f}},
      {DiscPlace::Figure, {-1.7f, -1.5f, -10, 1.6f}},
      {DiscPlace::Far, {8.3f, 8.5f, 0, 1.6f}},
  };
  for (const auto& c : cases) {
    const DiscCentre d = discCentre(c.place);
    EXPECT_EQ(d.x, c.centre.x);
    EXPECT_EQ(d.y, c.centre.y);
    EXPECT_EQ(d.z, c.centre.z);
    EXPECT_EQ(d.scale, c.centre.scale);
  }
  g_blackboard.reset();
}

// --- the stick ---

TEST_F(ObjectScenes, StickStandsAtTheObjectPointThenTurnsInTheHand) {
  script(g_scripts.objectScript, {57, 58, 59, 60});
  g_blackboard.paperManHandX = 0, g_blackboard.paperManHandY = 0, g_blackboard.paperManHandZ = -5;
  // Codes 59 and 60 each add 300 to the spin angle: 90, then 390, then 690.
  g_blackboard.modelSpinAngle = 90;  // the last of the ten frames of 59 then stands upright
  ConsoleCapture console;
  sceneStick00300000();
  EXPECT_EQ(console.take(), spacedTrace() + kStickEnd);
  EXPECT_EQ(g_blackboard.stepSync, 1);
  g_blackboard.stepSync = 0;
  sceneStick00300000();
  // After its trace, 58 prints the hand's x, y and z (0, 0, -5). It leaves the spin angle alone.
  EXPECT_EQ(console.take(), spacedTrace() + "=====pX0 xx=====0=====pX0 xx=====0=====pX0 xx=====-5=====-----=====" + kStickEnd);
  EXPECT_EQ(g_blackboard.stepSync, 1);
  EXPECT_EQ(g_blackboard.modelSpinAngle, 90.0f);

  g_blackboard.stepSync = 0;
  sceneStick00300000();
  EXPECT_EQ(g_blackboard.modelSpinAngle, 390.0f);
  EXPECT_EQ(g_blackboard.stepSync, 1);
  // After 59, the blue stick stands upright at the centre, only a few pixels wide.
  EXPECT_EQ(glPixel(600, 480), rgb(0, 0, 255));
  EXPECT_EQ(glPixel(610, 480), kGlClearColour);
  sceneStick00300000();
  EXPECT_EQ(g_blackboard.modelSpinAngle, 690.0f);
  EXPECT_EQ(g_scripts.objectCursor, 4);
  EXPECT_EQ(budget(SceneId::sceneStick00300000), 16);
}

TEST_F(ObjectScenes, StickFlagSignatureAndBudgetCodes) {
  // Unlike the disc, the stick handles code 0: it lowers the flag and moves the cursor, as 31
  // does.
  script(g_scripts.objectScript, {0, 31, 34, 30});
  g_blackboard.stepSync = 1;
  sceneStick00300000();
  EXPECT_EQ(g_blackboard.stepSync, 0);
  g_blackboard.stepSync = 1;
  sceneStick00300000();
  EXPECT_EQ(g_blackboard.stepSync, 0);
  sceneStick00300000();
  EXPECT_TRUE(poseSignatureMatches(PoseRequest::WholeBodyRoutine));
  EXPECT_EQ(g_blackboard.stepSync, 1);
  ConsoleCapture console;
  sceneStick00300000();  // 30 is not the stick's: the cursor stays
  sceneStick00300000();
  EXPECT_EQ(g_scripts.objectCursor, 3);
  // A code outside the stick's table still prints the trace and the closing line on every call.
  EXPECT_EQ(console.bytes(), spacedTrace() + kStickEnd + spacedTrace() + kStickEnd);

  // With the budget spent, 34 writes nothing and leaves the flag; the cursor moves on.
  g_scripts.reset();
  // Clearing the pose means the signature check sees only what 34 writes.
  g_blackboard.pose = PoseSignature{};
  g_blackboard.stepSync = 0;
  budget(SceneId::sceneStick00300000) = 0;
  g_scripts.objectScript.store(0, 34);
  sceneStick00300000();
  EXPECT_FALSE(poseSignatureMatches(PoseRequest::WholeBodyRoutine));
  EXPECT_EQ(g_blackboard.stepSync, 0);
  EXPECT_EQ(g_scripts.objectCursor, 1);
}

// --- the mouth, both arms, the somersault and the dance ---

struct MarkerCase {
  const char* name;
  void (*scene)();
  SceneId id;
  std::vector<std::int32_t> codes;
  // Each vector holds one entry per code, in the order of codes.
  std::vector<int> syncAfter;        // the step flag after each code (it is 1 before each, or 0 where marked 'lowered')
  std::vector<int> signatureAfter;   // 1 full-body signature set, 0 all cleared, -1 untouched
  std::vector<bool> glSetUp;         // whether the code set up the 1200 x 700 viewport
  std::string trace;                 // printed after the read-back: "standard", "spaced" or ""
  std::string closing;
};

TEST_F(ObjectScenes, MarkerScenesPlayTheirCodes) {
  const MarkerCase cases[] = {
      {"mouth", sceneMouth00300000, SceneId::sceneMouth00300000, {84, 85, 86, 87, 51},
       {1, 1, 1, 1, 1}, {-1, -1, -1, -1, -1}, {true, true, true, false, false}, "", ""},
      {"both arms", sceneBothArms00300000, SceneId::sceneBothArms00300000, {80, 81, 82, 83, 51},
       {1, 1, 1, 1, 1}, {-1, -1, -1, -1, -1}, {true, true, true, false, false}, "standard", ""},
      {"somersault", sceneSomersault00300000, SceneId::sceneSomersault00300000, {31, 32, 33, 30, 34},
       {1, 1, 1, 1, 1}, {1, 1, 0, 0, 0}, {false, false, false, false, false}, "spaced", ""},
      {"dance", sceneDance00300000, SceneId::sceneDance00300000, {34, 35, 36, 30, 33},
       {1, 1, 1, 0, 0}, {1, 1, 0, 0, 0}, {false, false, false, false, false}, "", kDanceEnd},
  };
  for (const MarkerCase& c : cases) {
    SCOPED_TRACE(c.name);
    g_blackboard.reset();
    g_scripts.reset();
    g_blackboard.pose = PoseSignature{};
    for (std::size_t i = 0; i < c.codes.size(); ++i) g_scripts.objectScript.store(static_cast<int>(i), c.codes[i]);
    for (std::size_t i = 0; i < c.codes.size(); ++i) {
      SCOPED_TRACE(c.codes[i]);
      // The flag is preset to the opposite of the expected value, so every code must itself raise
      // or lower it for the check to pass.
      g_blackboard.stepSync = c.syncAfter[i] == 0 ? 1 : 0;
      g_blackboard.glViewport = {};
      ConsoleCapture console;
      c.scene();
      EXPECT_EQ(g_blackboard.stepSync, c.syncAfter[i]);
      if (c.signatureAfter[i] == 1) { EXPECT_TRUE(poseSignatureMatches(PoseRequest::WholeBodyRoutine)); }
      if (c.signatureAfter[i] == 0) { EXPECT_EQ(g_blackboard.pose.active + g_blackboard.pose.kind + g_blackboard.pose.codes[19], 0); }
      if (c.signatureAfter[i] == -1) { EXPECT_EQ(g_blackboard.pose.kind, 0); }
      GLint viewport[4] = {};
      // With no current context the viewport stays all zeros, and the code counts as not having
      // set one up.
      if (currentGlContext() != GlContextHandle::Null) glGetIntegerv(GL_VIEWPORT, viewport);
      EXPECT_EQ(viewport[2] == 1200, c.glSetUp[i]);
      std::string trace;
      if (c.trace == "standard") {
        ConsoleCapture t;
        printOriginTrace(OriginTrace::Standard);
        trace = t.take();
      } else if (c.trace == "spaced") {
        trace = spacedTrace();
      }
      EXPECT_EQ(console.bytes(), trace + c.closing);
    }
    // All five codes are handled: the cursor reaches 5 and the budget drops from 20 to 15.
    EXPECT_EQ(g_scripts.objectCursor, 5);
    EXPECT_EQ(budget(c.id), 15);
  }
}

TEST_F(ObjectScenes, MarkerScenesLeaveOtherCodesAndSpentBudgetsAlone) {
  const struct {
    void (*scene)();
    SceneId id;
    std::int32_t foreign, own;
  } cases[] = {
      {sceneMouth00300000, SceneId::sceneMouth00300000, 80, 84},
      {sceneMouth00300000, SceneId::sceneMouth00300000, 50, 51},
      {sceneBothArms00300000, SceneId::sceneBothArms00300000, 84, 80},
      {sceneSomersault00300000, SceneId::sceneSomersault00300000, 35, 31},
      {sceneDance00300000, SceneId::sceneDance00300000, 37, 34},
      {sceneDance00300000, SceneId::sceneDance00300000, 29, 36},
  };
  for (const auto& c : cases) {
    // First a foreign code with a full budget: nothing moves. Then the scene's own code with a
    // spent budget: the cursor moves on, but the flag and the pose stay untouched.
    SCOPED_TRACE(c.foreign);
    g_blackboard.reset();
    g_scripts.reset();
    g_scripts.objectScript.store(0, c.foreign);
    c.scene();
    EXPECT_EQ(g_scripts.objectCursor, 0);
    EXPECT_EQ(budget(c.id), 20);
    EXPECT_EQ(g_blackboard.stepSync, 0);

    g_scripts.objectScript.store(0, c.own);
    budget(c.id) = 0;
    c.scene();
    EXPECT_EQ(g_scripts.objectCursor, 1);
    EXPECT_EQ(g_blackboard.stepSync, 0);
    EXPECT_EQ(g_blackboard.pose.kind, 0);
  }
}

TEST_F(ObjectScenes, SomersaultUnprojectsAndDanceDoesNot) {
  // 99 belongs to neither table. It tests whether each scene unprojects the object point even for
  // a code it does not play.
  g_scripts.objectScript.store(0, 99);
  g_blackboard.posXb = 7;
  sceneDance00300000();
  EXPECT_EQ(g_blackboard.posXb, 7.0);
  sceneSomersault00300000();
  EXPECT_NE(g_blackboard.posXb, 7.0);
  // 160 is the x of the default object point that the zero object file gives.
  EXPECT_EQ(g_blackboard.objectWinX, 160.0f);
}

}  // namespace
}  // namespace kesu::scene_test
