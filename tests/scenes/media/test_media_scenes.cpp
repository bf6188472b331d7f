// The media, menu and song scenes: the member table (traces, labels, handled codes, budgets),
// direct opening, numbered menus, songs, the picture wall and the mural.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/main_window.h"
#include "common/settings.h"
#include "common/speech.h"
#include "driver/start_up.h"
#include "platform/opengl.h"
#include "platform/process.h"
#include "platform/timing.h"
#include "platform/window.h"
#include "scenes/blackboard.h"
#include "scenes/media/media_entries.h"
#include "scenes/media/media_scenes.h"
#include "scenes/pose_signature.h"
#include "state/lexicon_state.h"
#include "state/sentence_state.h"
#include "tests/scenes/scene_test_support.h"

namespace kesu::scene_test {
namespace {

using Scene = void (*)();

// Fixture for the media scenes: each test starts with empty main-window input and zero subject and
// object points on file. Process launches are recorded in g_processSink instead of being run, and
// the console member collects everything the scenes print.
class MediaScenes : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    g_mainInput.reset();
    write(kObjectFile, "0,0,");
    write(kSubjectFile, "0,0,");
    // With recording on, shell opens and speech calls land in g_processSink.shell and .speech,
    // which opened() and the song tests read back.
    g_processSink.recording = true;
  }
  void TearDown() override {
    // Clears typed main-window input again, so text posted in one test cannot reach a later menu
    // wait.
    g_mainInput.reset();
    SceneTest::TearDown();
  }
  // Writes the codes into consecutive slots from slot 0 and touches no other slot, so a shorter
  // list written over a longer one leaves the old tail in place.
  static void script(ActionScript& s, std::initializer_list<std::int32_t> codes) {
    int i = 0;
    for (std::int32_t c : codes) s.store(i++, c);
  }
  // Returns a reference so a test can both read a scene's remaining budget and set it, e.g. to 0
  // for the spent-budget cases.
  static std::int32_t& budget(SceneId id) { return g_blackboard.budgets[static_cast<std::size_t>(id)]; }
  // Mirrors y within kScreenHeight before reading, so y = 0 maps to row kScreenHeight - 1; the
  // wall and mural checks pass top-down screen coordinates through it.
  static Colour glPixel(int x, int y) { return readScreenPixel(x, kScreenHeight - 1 - y); }
  // The host names handed to the desktop's opener so far.
  static std::vector<std::string> opened() {
    std::vector<std::string> out;
    // Slot 1 of each recorded argument vector is the host path that was handed over.
    for (const auto& argv : g_processSink.shell) out.push_back(argv.at(1));
    return out;
  }
  static std::string host(const char* systemPath) { return hostPath(systemPath); }
  // Dark pixels in a screen rectangle.
  static int darkPixels(int left, int top, int right, int bottom) {
    int n = 0;
    // Masks off the top byte so only the colour channels count. A fully black strip from (30, 60)
    // to (600, 80) yields 570 x 20 = 11400, the value the tests use for "nothing drawn".
    for (std::uint32_t p : snapshot(left, top, right, bottom)) n += (p & 0xFFFFFFu) == 0u;
    return n;
  }
  // A solid picture (24-bit BMP; the decoder reads it by its content, whatever its name).
  void writeSolidPicture(const std::string& name, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // Four 24-bit pixels make a 12-byte row, already a multiple of four, so no row padding is
    // needed; the file is 54 header bytes plus 4 rows of 12, i.e. 102 bytes.
    const int w = 4, h = 4, row = 12, size = 54 + row * h;
    std::string bmp(static_cast<std::size_t>(size), '\0');
    // Stores a value little-endian, as the BMP header fields require.
    auto put32 = [&](int at, std::uint32_t v) {
      for (int i = 0; i < 4; ++i) bmp[static_cast<std::size_t>(at + i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    // Header fields at their BMP offsets: signature, file size, pixel-data offset 54, a 40-byte
    // info header, width, height, one plane and 24 bits per pixel; every other header byte stays
    // zero.
    bmp[0] = 'B', bmp[1] = 'M';
    put32(2, static_cast<std::uint32_t>(size));
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    put32(22, h);
    bmp[26] = 1;
    bmp[28] = 24;
    // Pixels are stored blue, green, red; with every pixel the same colour, the row order does not
    // matter.
    for (int i = 0; i < w * h; ++i) {
      bmp[static_cast<std::size_t>(54 + i * 3)] = static_cast<char>(b);
      bmp[static_cast<std::size_t>(55 + i * 3)] = static_cast<char>(g);
      bmp[static_cast<std::size_t>(56 + i * 3)] = static_cast<char>(r);
    }
    write(name, bmp);
  }
  ConsoleCapture console;
};

// The trace start that most object members print; used where a test checks only the prefix and not
// the whole trace.
const std::string kStandardPrefix = "=====posXb========";

// Sizes are UTF-8 byte counts; speechScriptLine adds 38 bytes to either song, taking 56 to 94 and
// 64 to 102.
TEST(MediaTexts, ByteCountsOfTheFixedTexts) {
  EXPECT_EQ(kMenuPrompt.size(), 43u);
  EXPECT_EQ(kMusicNotice.size(), 64u);
  EXPECT_EQ(kPictureNotice.size(), 64u);
  EXPECT_EQ(kOpenFailedTrace.size(), 23u);
  EXPECT_EQ(kDuckSongText.size(), 56u);
  EXPECT_EQ(kMountainSongText.size(), 64u);
  EXPECT_EQ(speechScriptLine(kDuckSongText).size(), 94u);
  EXPECT_EQ(speechScriptLine(kMountainSongText).size(), 102u);
}

// Every member with a code it does not handle: the frame's trace, then the label; nothing moves.
TEST_F(MediaScenes, MemberTraceAndLabelOnAnUnhandledCode) {
  // A tracePrefix of "" passes the prefix check trivially, because rfind of an empty string at 0
  // returns 0; those members are instead held to printing exactly their label.
  const struct {
    Scene scene;
    SceneId id;
    const char* tracePrefix;  // "" for none
    const char* label;
  } members[] = {
      {sceneWall00500000, SceneId::sceneWall00500000, "=====posYb===000=====", ""},
      {sceneMusic00100000, SceneId::sceneMusic00100000, "", ""},
      {sceneMural00300000, SceneId::sceneMural00300000, "=====posXb= =======", "壁-----画----"},
      {sceneDuckSong00300000, SceneId::sceneDuckSong00300000, "=====posXb========", ""},
      {sceneMountainSong00300000, SceneId::sceneMountainSong00300000, "=====posXb========", "大山歌-------大山歌----"},
      {sceneMusic00300000, SceneId::sceneMusic00300000, "=====posXb========", "视频------视频-----视频----"},
      {sceneGame00300000, SceneId::sceneGame00300000, "=====posXb========", "游戏------游戏-----游戏----"},
      {sceneVideo00300000, SceneId::sceneVideo00300000, "=====posXb========", "视频------视频-----视频----"},
      {sceneVideoFile00300000, SceneId::sceneVideoFile00300000, "=====posXb========",
       "视频文件------视频文件-----视频文件----"},
      {sceneFile00300000, SceneId::sceneFile00300000, "=====posXb========", "文件------文件-----文件----"},
      {scenePicture00300000, SceneId::scenePicture00300000, "=====posXb========", "图片------图片-----图片----"},
  };
  for (const auto& m : members) {
    SCOPED_TRACE(static_cast<int>(m.id));
    g_scripts.reset();
    // Writing -5 into slot 0 of all three scripts means every member meets an unhandled code,
    // whichever script it reads.
    for (ActionScript* s : {&g_scripts.objectScript, &g_scripts.subjectScript, &g_scripts.adverbialScript})
      script(*s, {-5});
    // Discards earlier output, so out holds this member's text alone.
    console.take();
    m.scene();
    const std::string out = console.take();
    EXPECT_EQ(out.rfind(m.tracePrefix, 0), 0u) << out;
    if (std::strlen(m.tracePrefix) == 0) {
      EXPECT_EQ(out, std::string(m.label));
    }
    // With an empty label the suffix is empty, and this check always passes.
    EXPECT_EQ(out.substr(out.size() - std::strlen(m.label)), m.label);
    EXPECT_EQ(out.find('\n'), std::string::npos);
    // An unhandled code moves no cursor and, as the next check shows, spends nothing of the budget
    // of 20.
    EXPECT_EQ(g_scripts.objectCursor + g_scripts.subjectCursor + g_scripts.adverbialCursor, 0);
    EXPECT_EQ(budget(m.id), 20);
  }
  EXPECT_TRUE(opened().empty());
}

// Which codes move the cursor: file and picture ignore 35 and 36, music subject 39 and 40.
TEST_F(MediaScenes, HandledCodesAndIndependentBudgets) {
  // Budgets are not reset between cases, so only the cursor is checked here; handled codes spend
  // budget along the way.
  const struct {
    Scene scene;
    std::int32_t code;
    bool handled;
  } cases[] = {
      {sceneFile00300000, 35, false},      {sceneFile00300000, 36, false},      {sceneFile00300000, 37, true},
      {scenePicture00300000, 36, false},   {scenePicture00300000, 39, true},    {sceneVideoFile00300000, 35, true},
      {sceneVideoFile00300000, 45, false}, {sceneVideoFile00300000, 50, false}, {sceneMusic00300000, 53, true},
      {sceneGame00300000, 42, true},       {sceneGame00300000, 50, false},      {sceneDuckSong00300000, 30, true},
      {sceneDuckSong00300000, 39, false},  {sceneMural00300000, 57, false},     {sceneMural00300000, 59, true},
      {sceneMural00300000, -1, false},     {sceneVideo00300000, -51, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // Only the object cursor is rewound; the new code overwrites slot 0 and is read at once.
    g_scripts.objectCursor = 0;
    script(g_scripts.objectScript, {c.code});
    c.scene();
    EXPECT_EQ(g_scripts.objectCursor, c.handled ? 1 : 0);
  }
  const struct {
    std::int32_t code;
    bool handled;
  } subjectCases[] = {{39, false}, {40, false}, {-3, false}, {9, true}, {10, true}};
  for (const auto& c : subjectCases) {
    g_scripts.subjectCursor = 0;
    script(g_scripts.subjectScript, {c.code});
    sceneMusic00100000();
    EXPECT_EQ(g_scripts.subjectCursor, c.handled ? 1 : 0) << c.code;
  }
  // The two handled subject codes, 9 and 10, each spent one of the music subject's 20: 20 - 2 =
  // 18. The mountain song was never called and keeps 20, so budgets are kept per scene.
  EXPECT_EQ(budget(SceneId::sceneMusic00100000), 18);
  EXPECT_EQ(budget(SceneId::sceneMountainSong00300000), 20);
  // A spent budget: the code only moves the cursor.
  budget(SceneId::sceneVideoFile00300000) = 0;
  g_scripts.objectCursor = 0;
  script(g_scripts.objectScript, {40});
  sceneVideoFile00300000();
  EXPECT_EQ(g_scripts.objectCursor, 1);
  EXPECT_TRUE(opened().empty());
}

TEST_F(MediaScenes, FramePointSpeechSyncAndShorterTexts) {
  write(kObjectFile, "1200,650,");
  // The value that must reappear as text in the speech sync file.
  g_run.i036 = 12;
  // This member does not handle 45, so the cursor stays at 0, yet the frame still reads the object
  // point and writes the sync file.
  script(g_scripts.objectScript, {45});
  sceneVideoFile00300000();
  EXPECT_EQ(g_blackboard.objectX, 1200);
  EXPECT_EQ(g_blackboard.objectY, 650);
  EXPECT_EQ(read(kSpeechSyncFile), "12");
  const std::string out = console.take();
  EXPECT_EQ(out.rfind(kStandardPrefix, 0), 0u);
  const std::string label = "视频文件------视频文件-----视频文件----";
  EXPECT_EQ(out.substr(out.size() - label.size()), label);
  EXPECT_EQ(g_scripts.objectCursor, 0);
  // A longer point file followed by a shorter one: the second read must give 5, 6, with nothing of
  // the earlier text mixed in.
  write(kObjectFile, "1200,650,300,400,");
  sceneVideoFile00300000();
  write(kObjectFile, "5,6,");
  sceneVideoFile00300000();
  EXPECT_EQ(g_blackboard.objectX, 5);
  EXPECT_EQ(g_blackboard.objectY, 6);
}

TEST_F(MediaScenes, MusicSubjectOpensTheMusicAndMinimisesItsWindow) {
  // 0 opens the file and shows the notice, 33 opens it again but prints the failure trace instead
  // of the notice, and 9 only spends budget.
  script(g_scripts.subjectScript, {0, 33, 9});
  const auto before = snapshot(30, 60, 600, 80);
  sceneMusic00100000();
  // More than 100 changed pixels in the strip at (30, 60) means the notice was drawn.
  EXPECT_GT(differingPixels(snapshot(30, 60, 600, 80), before), 100u) << "the notice at (30, 60)";
  EXPECT_TRUE(isWindowMinimized(g_blackboard.sceneWindow));
  EXPECT_EQ(opened(), std::vector<std::string>{host("d:\\Kalimba.Mp3")});
  EXPECT_EQ(console.take(), "");

  clearScreen(0);
  sceneMusic00100000();  // 33: the trace, no notice
  EXPECT_EQ(console.take(), "===打开文件失败！999===");
  // The whole 570 x 20 strip stays dark, so 33 drew no notice.
  EXPECT_EQ(darkPixels(30, 60, 600, 80), 570 * 20);
  EXPECT_EQ(opened().size(), 2u);
  EXPECT_TRUE(isWindowMinimized(g_blackboard.sceneWindow));

  sceneMusic00100000();  // 9: budget only
  EXPECT_EQ(opened().size(), 2u);
  // Three handled codes so far, one budget unit each: 20 - 3 = 17.
  EXPECT_EQ(budget(SceneId::sceneMusic00100000), 17);
  EXPECT_EQ(g_scripts.subjectCursor, 3);

  // Budget spent: code 0 draws, opens and minimises nothing.
  budget(SceneId::sceneMusic00100000) = 0;
  // Rewound to code 0 with no budget left: the cursor still moves, but nothing is opened.
  g_scripts.subjectCursor = 0;
  sceneMusic00100000();
  EXPECT_FALSE(isWindowMinimized(g_blackboard.sceneWindow));
  EXPECT_EQ(opened().size(), 2u);
  EXPECT_EQ(g_scripts.subjectCursor, 1);
}

TEST_F(MediaScenes, CodeFortyPerMember) {
  const struct {
    Scene scene;
    const char* opens;  // nullptr: nothing
  } cases[] = {
      {sceneMusic00300000, "d:\\Wildlife.WMV"},     {sceneGame00300000, "d:\\Wildlife.WMV"},
      {sceneVideo00300000, "d:\\Wildlife.WMV"},     {sceneVideoFile00300000, "d:\\Wildlife.WMV"},
      {sceneFile00300000, nullptr},                 {scenePicture00300000, "d:\\林遥.jpg"},
  };
  for (const auto& c : cases) {
    g_processSink.shell.clear();
    g_scripts.objectCursor = 0;
    // stepSync is cleared for each case, so a 1 seen afterwards comes from this member's code 40.
    g_blackboard.stepSync = 0;
    script(g_scripts.objectScript, {40});
    clearScreen(0);
    // Pacing total taken before the call; only the picture member adds to it.
    const std::uint64_t paced = paceRecord().totalCount;
    c.scene();
    EXPECT_EQ(g_scripts.objectCursor, 1);
    if (c.opens == nullptr) {
      EXPECT_TRUE(opened().empty());
      EXPECT_EQ(g_blackboard.stepSync, 0) << "the file's 40 only spends budget";
      // Only the file member reaches this check, so its budget is 20 - 1.
      EXPECT_EQ(budget(SceneId::sceneFile00300000), 19);
      continue;
    }
    EXPECT_EQ(opened(), std::vector<std::string>{host(c.opens)});
    EXPECT_EQ(g_blackboard.stepSync, 1);
    const bool picture = c.scene == scenePicture00300000;
    // Only the picture member paces and draws its notice; the video members open at once and do
    // neither.
    EXPECT_EQ(paceRecord().totalCount - paced, picture ? 8000000u : 0u);
    EXPECT_EQ(darkPixels(30, 60, 600, 80) < 570 * 20, picture) << "the picture notice";
  }
}

TEST(NumberedMenus, TheTypedTextChoosesTheEntry) {
  const struct {
    const NumberedMenu* menu;
    const char* typed;
    const char* opens;  // nullptr: nothing
  } cases[] = {
      {&kFileMenu, "3", "d:\\朔弥.doc"},
      {&kFileMenu, " 2x", "d:\\规则.txt"},
      {&kFileMenu, "12", nullptr},
      {&kFileMenu, "1 3", "d:\\简介.txt"},
      {&kFileMenu, "", nullptr},
      {&kFileMenu, "99999999999", nullptr},
      {&kFileMenu, "-1", nullptr},
      {&kVideoMenu, "2", "d:\\wildlife.WMV"},
      {&kVideoMenu, "1", "d:\\QlDownload\\C哩C哩广场舞 高清(480P).QLV"},
      {&kGameMenu, "1", "d:\\kesu00cd - 副本0\\x64\\Release\\kesu00cd.exe"},
      {&kGameMenu, "2", nullptr},
      {&kMusicMenu, "1", "d:\\Kalimba.Mp3"},
      {&kMusicMenu, "3", nullptr},
      {&kPictureMenu, "1", "d:\\林遥.jpg"},
      {&kPictureMenu, "2", "d:\\88.png.jpg"},
  };
  // The cases fix the parsing rules. A leading space and trailing non-digits are ignored (" 2x"
  // gives entry 2), and the first number wins ("1 3" gives entry 1). An out-of-range, empty,
  // negative or overflowing number chooses nothing.
  for (const auto& c : cases) {
    const std::string* path = chosenMenuEntry(*c.menu, c.typed);
    if (c.opens == nullptr) {
      EXPECT_EQ(path, nullptr) << c.typed;
    } else {
      ASSERT_NE(path, nullptr) << c.typed;
      EXPECT_EQ(*path, c.opens);
    }
  }
  const struct {
    const NumberedMenu* menu;
    std::size_t bytes;
  } lines[] = {{&kMusicMenu, 42}, {&kGameMenu, 57}, {&kVideoMenu, 43}, {&kFileMenu, 36}, {&kPictureMenu, 39}};
  // Byte counts of the menu lines; the file line's 36 bytes are drawn again in
  // MenuDrawingFollowUpAndASecondMenu.
  for (const auto& l : lines) EXPECT_EQ(l.menu->line.size(), l.bytes);
}

// Characters posted to the main window before the step; the menu's wait takes them, then
// (no presentation) the main window is closed as a user would.
TEST_F(MediaScenes, NumberedMenusOpenTheTypedEntry) {
  const struct {
    Scene scene;
    std::int32_t code;
    const char* typed;
    const char* opens;  // nullptr: nothing
  } cases[] = {
      {sceneFile00300000, 50, "12\b3", "d:\\简介.txt"},
      {sceneVideo00300000, 50, "2", "d:\\wildlife.WMV"},
      {sceneGame00300000, 41, "1", "d:\\kesu00cd - 副本0\\x64\\Release\\kesu00cd.exe"},
      {sceneMusic00300000, 52, "", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each case gets fresh windows and an empty message queue, so characters from an earlier case
    // cannot be read.
    resetPlatform();
    g_processSink.recording = true;
    g_mainInput.reset();
    setUpWindows();
    // Characters are queued as character messages for the main window before the scene runs; the
    // menu's wait reads them.
    for (const char* p = c.typed; *p != '\0'; ++p)
      postMessage(mainWindow(), kMsgChar, static_cast<unsigned char>(*p));
    g_scripts.objectCursor = 0;
    script(g_scripts.objectScript, {c.code});
    c.scene();
    // The menu's wait also took the quit message that closing the main window produced.
    EXPECT_TRUE(quitTaken());
    EXPECT_EQ(g_scripts.objectCursor, 1);
    if (c.opens == nullptr) {
      EXPECT_TRUE(opened().empty());
    } else {
      EXPECT_EQ(opened(), std::vector<std::string>{host(c.opens)});
    }
  }
}

TEST_F(MediaScenes, MenuDrawingFollowUpAndASecondMenu) {
  setUpWindows();
  // With text already typed, the menu reads it at once instead of waiting for messages.
  std::strcpy(g_typedInput, "3");  // typed before: no repaint of the main window over the menu
  // 50 shows the menu and opens the chosen entry; 51 is the follow-up.
  script(g_scripts.objectScript, {50, 51});
  clearScreen(0);
  sceneFile00300000();
  EXPECT_EQ(opened(), std::vector<std::string>{host("d:\\朔弥.doc")});
  EXPECT_EQ(g_blackboard.stepSync, 1);
  // The prompt and the line in black on their white cells.
  EXPECT_GT(darkPixels(30, 160, 400, 180), 100);
  const auto drawn = snapshot(0, 100, 800, 200);
  // The file line is its own 36 bytes: drawn alone over the same place, it changes nothing.
  textOut(g_shared.sceneDc, 30, 130, "文件目录：1.简介    2.规则   3.朔弥 ");
  EXPECT_EQ(snapshot(0, 100, 800, 200), drawn);

  // The follow-up: budget and cursor, nothing drawn or opened.
  clearScreen(0);
  sceneFile00300000();
  // Every pixel of the 800 x 100 band is dark (80000 pixels), so the follow-up drew nothing.
  EXPECT_EQ(darkPixels(0, 100, 800, 200), 800 * 100);
  // 50 and 51 each spent one unit: 20 - 2 = 18.
  EXPECT_EQ(budget(SceneId::sceneFile00300000), 18);
  EXPECT_EQ(g_scripts.objectCursor, 2);

  // A second menu in the same run reads the same text at once; the final wait ends at once.
  g_scripts.objectCursor = 0;
  sceneFile00300000();
  EXPECT_EQ(opened().size(), 2u);
  EXPECT_EQ(opened().back(), host("d:\\朔弥.doc"));
  // 0 means the final message pump found its quit at once.
  EXPECT_EQ(pumpUntilQuit(), 0);
}

TEST_F(MediaScenes, VideoMenuResetsTheViewAtBothCodes) {
  setUpWindows();
  script(g_scripts.objectScript, {50, 51});
  // Each of the two codes, 50 and 51, leaves a 1200 x 700 viewport.
  for (int i = 0; i < 2; ++i) {
    sceneVideo00300000();
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 1200);
    EXPECT_EQ(viewport[3], 700);
  }
  // A fresh set-up gives a new context, so this shows the file menu leaving that context's
  // viewport at the full screen width.
  setUpWindows();
  g_scripts.objectCursor = 0;
  sceneFile00300000();  // the other menus keep the fresh context's viewport
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], kScreenWidth);
}

TEST_F(MediaScenes, SongsPrepareThenSpeak) {
  for (Scene scene : {sceneDuckSong00300000, sceneMountainSong00300000}) {
    // Each song runs alone under its own id; the checks below are the same for both.
    const bool mountain = scene == sceneMountainSong00300000;
    const SceneId id = mountain ? SceneId::sceneMountainSong00300000 : SceneId::sceneDuckSong00300000;
    g_processSink.speech.clear();
    g_scripts.objectCursor = 0;
    // 37 prepares, 38 speaks, and 0 is neither handled nor spent: budgets 19, 18, 18 and cursors
    // 1, 2, 2.
    script(g_scripts.objectScript, {37, 38, 0});
    const std::int32_t budgets[] = {19, 18, 18};
    const std::int32_t cursors[] = {1, 2, 2};
    for (int i = 0; i < 3; ++i) {
      console.take();
      scene();
      EXPECT_EQ(budget(id), budgets[i]);
      EXPECT_EQ(g_scripts.objectCursor, cursors[i]);
      const std::string out = console.take();
      if (mountain) {
        // The mountain song's 23-byte label ends the output of every call.
        EXPECT_EQ(out.substr(out.size() - 23), "大山歌-------大山歌----");
      }
    }
    // One speech call per song, and the script file used for it is gone afterwards.
    ASSERT_EQ(g_processSink.speech.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(hostPath(g_settings.paths.speechScript)));
    const std::string& spoken = g_processSink.speech[0].back();
    EXPECT_NE(spoken.find(mountain ? utf8(u8"涛涛") : utf8(u8"清波")), std::string::npos) << spoken;
  }
  // Running the mountain song left the duck song's budget at 18.
  EXPECT_EQ(budget(SceneId::sceneDuckSong00300000), 18) << "independent budgets";
}

TEST_F(MediaScenes, SongCodesSyncAndPose) {
  // 34 sets the whole-body pose and the sync, 35 and 36 leave both as they are, and 31 clears the
  // sync.
  script(g_scripts.objectScript, {34, 35, 36, 31});
  sceneDuckSong00300000();
  EXPECT_TRUE(poseSignatureMatches(PoseRequest::WholeBodyRoutine));
  EXPECT_EQ(g_blackboard.stepSync, 1);
  sceneDuckSong00300000();
  sceneDuckSong00300000();
  EXPECT_TRUE(poseSignatureMatches(PoseRequest::WholeBodyRoutine)) << "songs never clear it";
  sceneDuckSong00300000();  // 31 clears the sync
  EXPECT_EQ(g_blackboard.stepSync, 0);
  EXPECT_EQ(g_scripts.objectCursor, 4);
  // None of these codes speaks.
  EXPECT_TRUE(g_processSink.speech.empty());
}

TEST_F(MediaScenes, WallWithoutItsPictureDrawsThreeBareWalls) {
  // 84 draws the walls and 80 is not handled; numeralValue 3 gives the three walls of the test
  // name.
  script(g_scripts.adverbialScript, {84, 80});
  g_lexicon.numeralValue = 3;
  console.take();
  const std::uint64_t paced = paceRecord().totalCount;
  sceneWall00500000();
  const std::string out = console.take();
  EXPECT_EQ(out.rfind("=====posYb===000=====", 0), 0u);
  // With no picture file, the trace ends in 60 'x'.
  EXPECT_EQ(out.substr(out.find("x")), std::string(60, 'x'));
  EXPECT_EQ(g_blackboard.pictureTexture, 0);
  EXPECT_EQ(g_blackboard.secondTexture, 0);
  // One 84 turns the picture by 10.5.
  EXPECT_FLOAT_EQ(g_blackboard.pictureAngle, 10.5f);
  EXPECT_EQ(paceRecord().totalCount - paced, 1680000000u);
  EXPECT_EQ(g_blackboard.stepLength, 20);
  EXPECT_EQ(g_blackboard.stepSync, 1);
  EXPECT_EQ(g_blackboard.glPartnerDone, 1);
  // 80 stalls: nothing moves.
  sceneWall00500000();
  sceneWall00500000();
  EXPECT_EQ(g_scripts.adverbialCursor, 1);
  EXPECT_EQ(budget(SceneId::sceneWall00500000), 19);
}

TEST_F(MediaScenes, WallShowsItsPictureAndItsFlags) {
  writeSolidPicture("0.JPG", 255, 0, 0);
  // 85 alone, with the solid red picture on file: red must appear at (530, 522).
  script(g_scripts.adverbialScript, {85});
  sceneWall00500000();
  EXPECT_EQ(glPixel(530, 522), rgb(255, 0, 0));
  EXPECT_NE(g_blackboard.pictureTexture, 0);
  EXPECT_NE(g_blackboard.secondTexture, g_blackboard.pictureTexture);

  // The flags are raised only when both are down.
  const struct {
    std::int32_t partner, sync, partnerAfter, syncAfter;
  } flags[] = {{0, 0, 1, 1}, {1, 0, 1, 0}, {0, 1, 0, 1}};
  for (const auto& f : flags) {
    g_scripts.adverbialCursor = 0;
    g_blackboard.glPartnerDone = f.partner;
    g_blackboard.stepSync = f.sync;
    sceneWall00500000();
    EXPECT_EQ(g_blackboard.glPartnerDone, f.partnerAfter);
    EXPECT_EQ(g_blackboard.stepSync, f.syncAfter);
  }
  // Four 85s (one above and three in the loop) each turned by 10.5: 4 x 10.5 = 42.
  EXPECT_FLOAT_EQ(g_blackboard.pictureAngle, 42.0f);
}

// The decoded pictures are kept between loads, but a changed file is decoded afresh.
TEST_F(MediaScenes, WallShowsTheFileAsItIsNow) {
  writeSolidPicture("0.JPG", 255, 0, 0);
  // 84 shows red; the file is then rewritten green and 85 must show green, so a changed file is
  // decoded again. 86, with the file gone, falls back to 60 'x' and no texture.
  script(g_scripts.adverbialScript, {84, 85, 86});
  sceneWall00500000();
  EXPECT_EQ(glPixel(530, 522), rgb(255, 0, 0));
  writeSolidPicture("0.JPG", 0, 255, 0);
  sceneWall00500000();
  EXPECT_EQ(glPixel(530, 522), rgb(0, 255, 0));
  std::filesystem::remove(path("0.JPG"));
  console.take();
  sceneWall00500000();
  const std::string out = console.take();
  EXPECT_EQ(out.substr(out.find('x')), std::string(60, 'x'));
  EXPECT_EQ(g_blackboard.pictureTexture, 0);
}

TEST_F(MediaScenes, WallBeforeItsVerbLeavesEightyFourUnplayed) {
  g_lexicon.numeralValue = 2;
  // Slot 0 still holds 0 at this point.
  sceneWall00500000();  // the script still holds 0: the numeral is cleared, the cursor moves
  EXPECT_EQ(g_lexicon.numeralValue, 0);
  // The codes are written from slot 0, but the cursor is already at 1, so 84 is never read: the
  // calls see 85, 86, 87 and whatever slot 4 holds.
  script(g_scripts.adverbialScript, {84, 85, 86, 87});
  for (int i = 0; i < 4; ++i) sceneWall00500000();
  // 85 and 86 turn by 10.5 each, giving 21; 87 moves the cursor without turning.
  EXPECT_FLOAT_EQ(g_blackboard.pictureAngle, 21.0f) << "85 and 86 only";
  EXPECT_EQ(g_scripts.adverbialCursor, 5);
  // Five handled calls, one unit each: 20 - 5 = 15.
  EXPECT_EQ(budget(SceneId::sceneWall00500000), 15);
  // Far past the script's end: read as a code the wall does not handle.
  g_scripts.adverbialCursor = 200;
  sceneWall00500000();
  EXPECT_EQ(g_scripts.adverbialCursor, 200);
}

TEST_F(MediaScenes, MuralShowsThreePicturesAndGoesOn) {
  writeSolidPicture("0.JPG", 0, 0, 255);
  // 50 raises the sync, 51 shows the walls and registers the idle function, and 57 is not handled.
  script(g_scripts.objectScript, {50, 51, 57});
  console.take();
  sceneMural00300000();
  EXPECT_EQ(g_blackboard.stepSync, 1);
  EXPECT_FLOAT_EQ(g_blackboard.pictureAngle, 0.0f);
  EXPECT_EQ(registeredGlIdleCallback(), nullptr);
  const std::uint64_t paced = paceRecord().totalCount;
  sceneMural00300000();  // the idle function is registered and the run goes on
  EXPECT_NE(registeredGlIdleCallback(), nullptr);
  EXPECT_FLOAT_EQ(g_blackboard.pictureAngle, 10.5f);
  EXPECT_EQ(paceRecord().totalCount - paced, 3480000000u);
  EXPECT_EQ(glPixel(530, 522), rgb(0, 0, 255)) << "the last wall is d:\\0.JPG";
  EXPECT_NE(g_blackboard.pictureTexture, 0);
  EXPECT_EQ(g_blackboard.secondTexture, 0) << "d:\\88.JPG is missing";
  const std::string out = console.take();
  EXPECT_NE(out.find(std::string(45, 'x')), std::string::npos) << "three missing pictures";
  // 57 is not handled, so the cursor stays at 2.
  EXPECT_EQ(g_scripts.objectCursor, 2);
  sceneMural00300000();  // 57 stalls
  sceneMural00300000();
  EXPECT_EQ(g_scripts.objectCursor, 2);
  const std::string stalled = console.take();
  EXPECT_EQ(stalled.substr(stalled.size() - 13), "壁-----画----");
  // 50 and 51 spent two units, leaving 18; the two stalled calls spent nothing.
  EXPECT_EQ(budget(SceneId::sceneMural00300000), 18);
}

TEST_F(MediaScenes, MuralHandTraceAndClearingCodes) {
  // 58 prints the hand trace and sets the sync, 33 clears it, and 0 is handled too: three calls,
  // cursor 3 and budget 20 - 3 = 17.
  script(g_scripts.objectScript, {58, 33, 0});
  g_blackboard.stepSync = 0;
  console.take();
  sceneMural00300000();
  const std::string out = console.take();
  EXPECT_NE(out.find("=====pX0 xx=====0=====pX0 xx=====0=====pX0 xx=====0=====-----=====壁-----画----"),
            std::string::npos)
      << out;
  EXPECT_EQ(g_blackboard.stepSync, 1);
  sceneMural00300000();
  EXPECT_EQ(g_blackboard.stepSync, 0);
  sceneMural00300000();
  EXPECT_EQ(g_scripts.objectCursor, 3);
  EXPECT_EQ(budget(SceneId::sceneMural00300000), 17);
}

}  // namespace
}  // namespace kesu::scene_test
