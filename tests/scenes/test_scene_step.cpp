// The scene step: windows, pens, position files and their defaults, the speech-sync file,
// budgets and cursors on handled and unhandled codes, still pictures, the OpenGL block and
// the frame written after every step.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <cmath>
#include <set>

#include "common/console.h"
#include "platform/window.h"
#include "scene_test_support.h"
#include "scenes/position_file.h"
#include "scenes/scene_settings.h"
#include "scenes/gl_scene.h"
#include "scenes/scene_step.h"

namespace kesu::scene_test {
namespace {

class SceneStep : public SceneTest {
 protected:
  // Cases that handle `codes` and count the acted calls.
  SceneCases counting(std::set<int> codes) {
    SceneCases c;
    c.handles = [codes](std::int32_t code) { return codes.count(code) != 0; };
    c.act = [this](SceneCall& call) { acted.push_back(call.code()); };
    return c;
  }
  std::vector<int> acted;
  ConsoleCapture quiet_;  // the steps without files report them; the tests look where it matters
};

TEST_F(SceneStep, SettingsCoverEverySceneOnce) {
  std::set<std::string> names;
  for (const SceneSettings& s : allSceneSettings()) {
    EXPECT_EQ(&sceneSettings(s.id), &s);
    EXPECT_TRUE(names.insert(s.name).second) << s.name;
    EXPECT_EQ(s.script == nullptr, s.cursor == nullptr) << s.name;
    EXPECT_EQ(g_blackboard.budgets[static_cast<std::size_t>(s.id)], initialBudget(s.budget)) << s.name;
  }
  EXPECT_EQ(names.size(), kSceneCount);
  EXPECT_EQ(g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneMoney13000410)], 12);
  EXPECT_EQ(sceneSettings(SceneId::sceneHe11000020).clause, 2);
  EXPECT_EQ(sceneSettings(SceneId::sceneShe00300001).script, &ScriptBoard::objectScript);
  EXPECT_EQ(sceneSettings(SceneId::sceneShe00300001).cursor, &ScriptBoard::recipientCursor);
}

TEST_F(SceneStep, EveryStepOpensACaptionlessFullScreenWindowAndMarksAFrame) {
  g_settings.framesDir = (dir_ / "frames").string();
  const std::size_t windowsBefore = windowCount();
  runSceneStep(SceneId::sceneHe00100500, counting({}));
  runSceneStep(SceneId::sceneHe00100500, counting({}));
  EXPECT_EQ(windowCount(), windowsBefore + 2);
  const WindowHandle w = g_blackboard.sceneWindow;
  EXPECT_EQ(windowTitle(w), "Quelbo");
  EXPECT_EQ(windowRect(w), (Rect{0, 0, 3280, 1858}));
  EXPECT_EQ(windowStyle(w) & kStyleCaption, 0u);
  EXPECT_NE(windowStyle(w) & kStyleThickFrame, 0u);
  EXPECT_EQ(windowExStyle(w) & (kExStyleDlgModalFrame | kExStyleWindowEdge), 0u);
  EXPECT_TRUE(isWindowVisible(w));
  EXPECT_EQ(dcWindow(g_shared.sceneDc), w);
  EXPECT_EQ(framesWritten(), 2);
  EXPECT_TRUE(fs::exists(dir_ / "frames"));
}

TEST_F(SceneStep, PensOfTheScenes) {
  runSceneStep(SceneId::sceneRuige00100000, counting({}));
  EXPECT_EQ(g_blackboard.scenePen, createPen(PenStyle::Solid, 3, 0x0000FF00));
  runSceneStep(SceneId::sceneMe00100000, counting({}));  // makes no pen: the green one stays
  EXPECT_EQ(g_blackboard.scenePen, createPen(PenStyle::Solid, 3, 0x0000FF00));
  runSceneStep(SceneId::sceneOrange00320000, counting({}));
  EXPECT_EQ(g_blackboard.scenePen, createPen(PenStyle::Solid, 10, 0x00FF0000));
  runSceneStep(SceneId::sceneHe00100500, counting({}));
  EXPECT_EQ(g_blackboard.scenePen, createPen(PenStyle::Solid, 10, 0x000000FF));
}

TEST_F(SceneStep, PositionFileAndDefaults) {
  // The subject file read by 他 (default (500, 700)), step after step.
  struct Case {
    const char* file;  // nullptr: no file
    int x, y;
    bool message;
  };
  const Case cases[] = {
      {nullptr, 500, 700, true},       // first step without a file: message, default
      {"0,0,", 500, 700, false},       // (0, 0) selects the default
      {"500,710", 500, 700, false},    // one comma: nothing parsed
      {"8,700,123", 8, 700, false},    // 123 is no value
      {"5,700,", 5, 700, false},
      {nullptr, 5, 700, true},         // missing again: the last text is parsed again
      {"0,500,", 0, 500, false},       // only one of the two is 0: no default
      {"99999,-70000,", 32767, -32767, false},  // coordinates are clamped
  };
  for (const Case& c : cases) {
    if (c.file)
      write(kSubjectFile, c.file);
    else
      fs::remove(path(kSubjectFile));
    ConsoleCapture capture;
    runSceneStep(SceneId::sceneHe00100500, counting({}));
    EXPECT_EQ(g_blackboard.subjectX, c.x) << (c.file ? c.file : "(none)");
    EXPECT_EQ(g_blackboard.subjectY, c.y) << (c.file ? c.file : "(none)");
    EXPECT_EQ(capture.bytes(), c.message ? "创建文件失败0！" : "") << (c.file ? c.file : "(none)");
  }
  EXPECT_EQ(g_blackboard.subjectPosition.values[2], 0);  // 123 of "8,700,123" had no comma after it
}

TEST_F(SceneStep, SecondAndThirdFiguresOfTheObjectFile) {
  write(kObjectFile, "300,400,");
  runSceneStep(SceneId::sceneShe00300001, counting({}));  // values 2 and 3, default (300, 400)
  EXPECT_EQ(g_blackboard.object2X, 300);
  EXPECT_EQ(g_blackboard.object2Y, 400);
  write(kObjectFile, "1,2,3,4,5,6,");
  runSceneStep(SceneId::sceneShe00300001, counting({}));
  EXPECT_EQ(g_blackboard.object2X, 3);
  EXPECT_EQ(g_blackboard.object2Y, 4);
  runSceneStep(SceneId::sceneApple00330002, counting({}));  // values 4 and 5 into the third pair
  EXPECT_EQ(g_blackboard.object3X, 5);
  EXPECT_EQ(g_blackboard.object3Y, 6);
  write(kObjectFile, "0,0,0,0,0,0,");
  runSceneStep(SceneId::sceneOrange00330000, counting({}));  // values 4 and 5 as they are, no default
  EXPECT_EQ(g_blackboard.objectX, 0);
  EXPECT_EQ(g_blackboard.objectY, 0);
  EXPECT_EQ(g_shared.subjectPositionText, "");  // the object file does not touch the subject set
}

TEST_F(SceneStep, SpeechSyncHoldsSentenceNumberPlusClause) {
  g_run.i036 = 2;
  write(kSpeechSyncFile, "old longer content");
  runSceneStep(SceneId::sceneHe11000020, counting({}));  // the clause-2 actor in the third sentence
  EXPECT_EQ(read(kSpeechSyncFile), "4");
  g_run.i036 = 12;
  runSceneStep(SceneId::sceneHe00100500, counting({}));
  EXPECT_EQ(read(kSpeechSyncFile), "12");

  // Scenes without files leave both alone.
  fs::remove(path(kSpeechSyncFile));
  runSceneStep(SceneId::sceneSeen00100000, counting({}));
  EXPECT_FALSE(fs::exists(path(kSpeechSyncFile)));

  // A speech-sync file that cannot be created: the message, and the step goes on.
  fs::create_directories(path(kSpeechSyncFile));
  write(kSubjectFile, "1000,700,");
  ConsoleCapture capture;
  g_scripts.subjectScript.store(0, 3);
  runSceneStep(SceneId::sceneHe00100500, counting({3}));
  EXPECT_EQ(capture.bytes(), "创建文件失败0！");
  EXPECT_EQ(acted, (std::vector<int>{3}));
}

TEST_F(SceneStep, SpeechSyncWriteThatFailsAfterTheOpenIsAFailure) {
  g_run.i036 = 2;
  // A file-size limit of 0 lets the open and its truncation succeed and fails the write.
  const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit none = saved;
  none.rlim_cur = 0;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
  ConsoleCapture capture;
  const bool written = writeSpeechSync(2);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, savedHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(capture.bytes(), "创建文件失败0！");
  EXPECT_TRUE(writeSpeechSync(2));
  EXPECT_EQ(read(kSpeechSyncFile), "4");
}

TEST_F(SceneStep, BudgetsAndCursorsOnHandledAndUnhandledCodes) {
  ActionScript& script = g_scripts.subjectScript;
  script.store(0, 3);
  script.store(1, 30);  // the end code: no case in this scene
  const SceneCases cases = counting({0, 1, 2, 3});
  std::int32_t& budget = g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneHe00100500)];

  runSceneStep(SceneId::sceneHe00100500, cases);
  EXPECT_EQ(acted, (std::vector<int>{3}));
  EXPECT_EQ(budget, 19);
  EXPECT_EQ(g_scripts.subjectCursor, 1);
  for (int i = 0; i < 3; ++i) runSceneStep(SceneId::sceneHe00100500, cases);  // stays on the end code
  EXPECT_EQ(acted.size(), 1u);
  EXPECT_EQ(budget, 19);
  EXPECT_EQ(g_scripts.subjectCursor, 1);

  // A spent budget: nothing acts, the cursor still moves on a handled code.
  script.store(1, 2);
  budget = 0;
  runSceneStep(SceneId::sceneHe00100500, cases);
  EXPECT_EQ(acted.size(), 1u);
  EXPECT_EQ(budget, 0);
  EXPECT_EQ(g_scripts.subjectCursor, 2);

  // A cursor outside the script reads a code no scene handles.
  g_scripts.subjectCursor = 250;
  runSceneStep(SceneId::sceneHe00100500, counting({0}));
  EXPECT_EQ(g_scripts.subjectCursor, 250);
  g_scripts.subjectCursor = -200;
  runSceneStep(SceneId::sceneHe00100500, counting({0}));
  EXPECT_EQ(g_scripts.subjectCursor, -200);
}

TEST_F(SceneStep, RenewedBudgetsNeverRunOutAndRunBudgetsDo) {
  const SceneCases cases = counting({0});
  for (int i = 0; i < 25; ++i) runSceneStep(SceneId::sceneMe00100600, cases);
  EXPECT_EQ(acted.size(), 25u);
  EXPECT_EQ(g_scripts.subjectCursor, 25);
  acted.clear();
  for (int i = 0; i < 15; ++i) runSceneStep(SceneId::sceneMoney13000410, cases);  // 12 for the money scenes
  EXPECT_EQ(acted.size(), 12u);
  EXPECT_EQ(g_scripts.clause1ObjectCursor, 15);
}

TEST_F(SceneStep, CasesChooseTheirCursorMovesAndTheirBudget) {
  SceneCases cases;
  cases.handles = [](std::int32_t) { return true; };
  cases.budgetRule = BudgetRule::SceneManaged;
  cases.act = [](SceneCall& call) {
    if (call.code() == 15) call.advanceInstead(&ScriptBoard::embeddedSubjectCursor);
    if (call.code() == 16) call.holdCursor();
    if (call.code() == 1) call.advanceAlso(&ScriptBoard::subjectCursor);
    if (call.code() == 1) call.takeBudget();
  };
  g_scripts.embeddedSubjectScript.store(0, 1);
  runSceneStep(SceneId::sceneShe00100000, cases);  // plays the embedded-subject script at the object cursor
  EXPECT_EQ(g_scripts.objectCursor, 1);
  EXPECT_EQ(g_scripts.subjectCursor, 1);
  EXPECT_EQ(g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneShe00100000)], 19);
  g_scripts.embeddedSubjectScript.store(1, 15);
  runSceneStep(SceneId::sceneShe00100000, cases);
  EXPECT_EQ(g_scripts.objectCursor, 1);
  EXPECT_EQ(g_scripts.embeddedSubjectCursor, 1);
  g_scripts.embeddedSubjectScript.store(1, 16);
  runSceneStep(SceneId::sceneShe00100000, cases);
  EXPECT_EQ(g_scripts.objectCursor, 1);
  EXPECT_EQ(g_scripts.embeddedSubjectCursor, 1);
  EXPECT_EQ(g_blackboard.budgets[static_cast<std::size_t>(SceneId::sceneShe00100000)], 19);
}

TEST_F(SceneStep, StillSwitchDrawsTheStillPictureInsteadOfAStep) {
  g_scripts.subjectScript.store(0, 0);
  SceneCases cases = counting({0});
  int stills = 0;
  cases.stillPicture = [&](SceneCall&) { ++stills; };
  cases.presets = [&](SceneCall&) { g_blackboard.stepLength = 20; };
  g_blackboard.answerStillMode = 1;
  runSceneStep(SceneId::sceneMe00100000, cases);
  EXPECT_EQ(stills, 1);
  EXPECT_TRUE(acted.empty());
  EXPECT_EQ(g_scripts.subjectCursor, 0);
  EXPECT_EQ(g_blackboard.stepLength, 20);  // the presets run before the test
  g_blackboard.answerStillMode = 2;  // another value: nothing drawn, no step
  runSceneStep(SceneId::sceneMe00100000, cases);
  EXPECT_EQ(stills, 1);
  EXPECT_TRUE(acted.empty());
  runSceneStep(SceneId::sceneHe00100500, counting({0}));  // a scene that tests the other switch plays
  EXPECT_EQ(acted.size(), 1u);

  // The subject-answer scenes draw the tick mark at (300, 700) by themselves.
  g_blackboard.subjectAnswerMode = 1;
  clearScreen(0);
  runSceneStep(SceneId::sceneHe00100500, counting({0}));
  EXPECT_EQ(acted.size(), 1u);
  EXPECT_EQ(readScreenPixel(310, 685), 0x0000FFFFu);  // on the tick's long stroke
  EXPECT_EQ(readScreenPixel(290, 690), 0x0000FFFFu);  // on its short stroke
}

TEST_F(SceneStep, SceneWithoutScriptActsAtEveryCall) {
  SceneCases cases = counting({});
  for (int i = 0; i < 3; ++i) runSceneStep(SceneId::sceneHowMany14000520, cases);
  EXPECT_EQ(acted, (std::vector<int>{0, 0, 0}));
}

TEST_F(SceneStep, CountsTimesAndCaptionFollowTheirSwitches) {
  openSceneWindow();
  countActionPhase();
  showActionCount();
  EXPECT_EQ(g_blackboard.actionCount, 0);
  g_lexicon.countActions = 1;
  g_lexicon.timeActions = 1;
  countActionPhase();
  showActionCount();
  EXPECT_EQ(g_blackboard.actionCount, 2);
  EXPECT_EQ(g_blackboard.countLabelText, "动作次数=2 ");
  startActionClock();
  showElapsedTime();
  EXPECT_EQ(g_blackboard.elapsedLabelText.rfind("过程时间=", 0), 0u);
  g_blackboard.wordLabelText.clear();
  showWantCaption();
  EXPECT_EQ(g_blackboard.wordLabelText, "");
  g_scripts.wantFlag = 1;
  showWantCaption();
  EXPECT_EQ(g_blackboard.wordLabelText, "想");
}

TEST_F(SceneStep, OpenGlSceneReadsBackItsPointAndShowsItsFrame) {
  write(kSubjectFile, "600,350,");
  SceneCases cases = counting({0});
  cases.act = [](SceneCall&) {
    resizeGlViewport(1200, 700);
    initGlState();
    drawSpinningSphere();
  };
  runSceneStep(SceneId::sceneBall00100300, cases);  // subject read-back
  EXPECT_NE(currentGlContext(), GlContextHandle::Null);
  EXPECT_EQ(g_blackboard.subjectWinX, 600.0f);
  EXPECT_EQ(g_blackboard.subjectWinY, 1858.0f - 350.0f);  // the fresh viewport is the window
  EXPECT_EQ(g_blackboard.subjectWinZ, 0.0f);              // a fresh depth buffer reads 0
  EXPECT_TRUE(std::isfinite(g_blackboard.posX0));
  EXPECT_EQ(g_blackboard.glViewport[2], 3280);
  // The frame: the clear colour (0.5, 1, 0) in the corner, the sphere above the viewport's centre.
  EXPECT_EQ(readScreenPixel(10, 1850), 0x0000FF80u);
  EXPECT_NE(readScreenPixel(600, 1358), 0x0000FF80u);
}

}  // namespace
}  // namespace kesu::scene_test
