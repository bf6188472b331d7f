#include "scenes/media/media_scenes.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <vector>

#include "common/console.h"
#include "common/gbk.h"
#include "common/main_window.h"
#include "common/shared_objects.h"
#include "common/speech.h"
#include "platform/gdi.h"
#include "platform/opengl.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/window.h"
#include "scenes/blackboard.h"
#include "scenes/gl_scene.h"
#include "scenes/gl_shapes.h"
#include "scenes/media/media_entries.h"
#include "scenes/pose_signature.h"
#include "scenes/scene_numeric.h"
#include "scenes/scene_step.h"
#include "scenes/three_d/origin_trace.h"
#include "state/lexicon_state.h"

namespace kesu {

const std::string_view kMenuPrompt = "请在开始的输入框中输人目录数字后：关闭窗口 ";
const std::string_view kMusicNotice = "音乐即将播放，听音乐，关闭该窗口后，可看到已经打开音乐播放窗口  ";
const std::string_view kPictureNotice = "图片即将播放，看图片，关闭该窗口后，可看到已经打开图片播放窗口  ";
const std::string_view kOpenFailedTrace = "===打开文件失败！999===";
const std::string_view kDuckSongText = "鸭，鸭，鸭，展翅向天歌；无论蓝天多宽广；总愿双掌戏清波。";
const std::string_view kMountainSongText = "山离天三尺三，披云衣映灿烂霞光；唤龙王呼风唤雨，育大地川河涛涛。";

void openWithShell(std::string_view systemPath) { shellOpen(systemPath); }

// --- the menus ---

const MenuEntry kMusicEntries[] = {{1, &PathTable::musicFile}};
const MenuEntry kGameEntries[] = {{1, &PathTable::siblingProgram}};
const MenuEntry kVideoEntries[] = {{1, &PathTable::danceVideoFile}, {2, &PathTable::menuVideoFile}};
const MenuEntry kFileEntries[] = {
    {1, &PathTable::introduction}, {2, &PathTable::rulesFile}, {3, &PathTable::documentFile}};
const MenuEntry kPictureEntries[] = {{1, &PathTable::pictureFile}, {2, &PathTable::secondPictureFile}};

extern const NumberedMenu kMusicMenu{52, 53, "菜单目录：1.Kalimba    2.------   3.------", false, kMusicEntries};
extern const NumberedMenu kGameMenu{41, 42, "游戏目录：1.键盘控制机器人    2.尺规法三等分角   3.------", false,
                             kGameEntries};
extern const NumberedMenu kVideoMenu{50, 51, "菜单目录：1.广场舞    2.wilelife   3.------", true, kVideoEntries};
// Drawn as its own bytes: the line is shorter than the count the menu was once drawn with.
extern const NumberedMenu kFileMenu{50, 51, "文件目录：1.简介    2.规则   3.朔弥 ", false, kFileEntries};
extern const NumberedMenu kPictureMenu{50, 51, "图片目录：1.林遥    2.88.png   3.------", false, kPictureEntries};


namespace {

// --- the members ---

// What a handled code does (while the budget lasts).
enum class MediaAct : std::uint8_t {
  BudgetOnly,    // nothing beyond the budget
  ClearSync,     // step flag := 0
  Sync,          // step flag := 1 when 0
  SetUpSync,     // 1200 x 700 view and GL defaults, then the step flag
  PoseRoutine,   // the step flag, then the whole-body pose request
  Song,          // as SetUpSync, then the song spoken
  OpenVideo,     // as SetUpSync, then the video file opened
  PictureOpen,   // as SetUpSync, the picture notice, a pause, then the picture opened
  MusicNotice,   // music as subject: the notice, the music opened, the window minimised
  MusicTrace,    // the same with the failure trace in place of the notice
  ZeroNumeral,   // the numeral := 0
  PictureWall,   // three walls of "d:\0.JPG"
  MenuCode,      // the member's numbered menu
  MenuFollowUp,  // the menu's follow-up code
  MuralSync,     // step flag := 1 (unconditionally)
  MuralShow,     // the mural's three pictures
  MuralSetUp,    // step flag := 1, the view set up
  HandTrace,     // as MuralSetUp, then the paper-tube man's hand on the console
};

struct MediaCode {
  std::int32_t first, last;
  MediaAct act;
};

enum class TraceStyle : std::uint8_t { None, Standard, Spaced, Wall };

struct MediaMember {
  SceneId id;
  TraceStyle trace;
  std::string_view label;  // printed at the end of every call (empty: none)
  std::vector<MediaCode> codes;
  const NumberedMenu* menu;
  std::string_view song;
};

// The codes the object media scenes share: 35, 36 sync; 37-39 the view; 40 their opening.
#define KESU_MEDIA_COMMON(open40) \
  {35, 36, MediaAct::Sync}, {37, 39, MediaAct::SetUpSync}, { 40, 40, open40 }

const MediaMember kWall{SceneId::sceneWall00500000, TraceStyle::Wall, "",
                        {{0, 0, MediaAct::ZeroNumeral},
                         {1, 1, MediaAct::BudgetOnly},
                         {26, 26, MediaAct::BudgetOnly},
                         {84, 86, MediaAct::PictureWall},
                         {87, 87, MediaAct::BudgetOnly}},
                        nullptr, {}};
const MediaMember kMusicSubject{SceneId::sceneMusic00100000, TraceStyle::None, "",
                                {{0, 0, MediaAct::MusicNotice},
                                 {9, 10, MediaAct::BudgetOnly},
                                 {33, 33, MediaAct::MusicTrace}},
                                nullptr, {}};
const MediaMember kMural{SceneId::sceneMural00300000, TraceStyle::Spaced, "壁-----画----",
                         {{0, 0, MediaAct::ClearSync},
                          {33, 33, MediaAct::ClearSync},
                          {50, 50, MediaAct::MuralSync},
                          {51, 51, MediaAct::MuralShow},
                          {58, 58, MediaAct::HandTrace},
                          {59, 60, MediaAct::MuralSetUp}},
                         nullptr, {}};
const std::vector<MediaCode> kSongCodes = {{30, 33, MediaAct::ClearSync},
                                                     {34, 34, MediaAct::PoseRoutine},
                                                     {35, 36, MediaAct::Sync},
                                                     {37, 37, MediaAct::SetUpSync},
                                                     {38, 38, MediaAct::Song}};
const MediaMember kDuckSong{SceneId::sceneDuckSong00300000, TraceStyle::Standard, "", kSongCodes, nullptr,
                            kDuckSongText};
const MediaMember kMountainSong{SceneId::sceneMountainSong00300000, TraceStyle::Standard,
                                "大山歌-------大山歌----", kSongCodes, nullptr, kMountainSongText};
const MediaMember kMusicObject{SceneId::sceneMusic00300000, TraceStyle::Standard, "视频------视频-----视频----",
                               {KESU_MEDIA_COMMON(MediaAct::OpenVideo),
                                {52, 52, MediaAct::MenuCode},
                                {53, 53, MediaAct::MenuFollowUp}},
                               &kMusicMenu, {}};
const MediaMember kGame{SceneId::sceneGame00300000, TraceStyle::Standard, "游戏------游戏-----游戏----",
                        {KESU_MEDIA_COMMON(MediaAct::OpenVideo),
                         {41, 41, MediaAct::MenuCode},
                         {42, 42, MediaAct::MenuFollowUp}},
                        &kGameMenu, {}};
const MediaMember kVideo{SceneId::sceneVideo00300000, TraceStyle::Standard, "视频------视频-----视频----",
                         {KESU_MEDIA_COMMON(MediaAct::OpenVideo),
                          {50, 50, MediaAct::MenuCode},
                          {51, 51, MediaAct::MenuFollowUp}},
                         &kVideoMenu, {}};
const MediaMember kVideoFile{SceneId::sceneVideoFile00300000, TraceStyle::Standard,
                             "视频文件------视频文件-----视频文件----",
                             {KESU_MEDIA_COMMON(MediaAct::OpenVideo)}, nullptr, {}};
const MediaMember kFile{SceneId::sceneFile00300000, TraceStyle::Standard, "文件------文件-----文件----",
                        {{37, 39, MediaAct::SetUpSync},
                         {40, 40, MediaAct::BudgetOnly},
                         {50, 50, MediaAct::MenuCode},
                         {51, 51, MediaAct::MenuFollowUp}},
                        &kFileMenu, {}};
const MediaMember kPicture{SceneId::scenePicture00300000, TraceStyle::Standard, "图片------图片-----图片----",
                           {{37, 39, MediaAct::SetUpSync},
                            {40, 40, MediaAct::PictureOpen},
                            {50, 50, MediaAct::MenuCode},
                            {51, 51, MediaAct::MenuFollowUp}},
                           &kPictureMenu, {}};

#undef KESU_MEDIA_COMMON

std::optional<MediaAct> findAct(const MediaMember& member, std::int32_t code) {
  for (const MediaCode& c : member.codes)
    if (code >= c.first && code <= c.last) return c.act;
  return std::nullopt;
}

const std::string& settingsPath(std::string PathTable::*path) { return g_settings.paths.*path; }

// Pauses of the pictures on show: an empty counting loop per count.
void pauseFor(std::initializer_list<std::uint64_t> counts) {
  for (std::uint64_t count : counts) pace(count);
}

// Loads a picture onto the wall and shows it in this call's context.
void showWallPicture(const SceneCall& call, const std::string& picture) {
  SceneBlackboard& b = g_blackboard;
  b.pictureTexture = loadTexture(picture);
  drawTexturedWall(call.window(), g_shared.sceneDc, call.glContext(), b.pictureTexture, b.secondTexture,
                   b.pictureAngle);
}

// The set-up of a picture step: the view, depth test and texturing, the second picture.
void beginPictures(const std::string& secondPicture) {
  setUpGlFrame();
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_TEXTURE_2D);
  g_blackboard.secondTexture = loadTexture(secondPicture);
}

void playPictureWall(const SceneCall& call) {
  SceneBlackboard& b = g_blackboard;
  if (b.glPartnerDone == 0 && b.stepSync == 0) b.glPartnerDone = b.stepSync = 1;
  const std::string& picture = g_settings.paths.wallPicture;
  beginPictures(picture);
  for (std::uint64_t pause : {80000000ull, 800000000ull, 800000000ull}) {
    showWallPicture(call, picture);
    pace(pause);
  }
  b.pictureAngle += 10.5f;
}

// The idle callback in the form the toolkit registers.
void idleRotatePicture() { onIdleRotatePicture(); }

void playMuralShow(const SceneCall& call) {
  const PathTable& paths = g_settings.paths;
  beginPictures(paths.muralPicture88);
  showWallPicture(call, paths.muralPictureLinYao);
  pauseFor({80000000ull});
  showWallPicture(call, paths.muralPicture88);
  pauseFor({800000000ull});
  showWallPicture(call, paths.wallPicture);
  pauseFor({800000000ull, 800000000ull, 1000000000ull});
  g_blackboard.pictureAngle += 10.5f;
  // Recorded only: the toolkit's event loop, the one thing that would call it, never runs.
  registerGlIdleCallback(&idleRotatePicture);
}

void playMusicSubject(const SceneCall& call, bool notice) {
  if (notice) {
    textOut(call.dc(), 30, 60, kMusicNotice);
  } else {
    consoleWrite(kOpenFailedTrace);
  }
  openWithShell(g_settings.paths.musicFile);
  invalidateWindow(call.window(), true);
  updateWindow(call.window());
  minimizeWindow(call.window());
}

void playMenuCode(const NumberedMenu& menu, bool show) {
  if (menu.glReset) setUpGlFrame();
  raiseStepSync();
  if (show) runNumberedMenu(menu);
}

void playMedia(const MediaMember& member, SceneCall& call, MediaAct act) {
  SceneBlackboard& b = g_blackboard;
  switch (act) {
    case MediaAct::BudgetOnly: break;
    case MediaAct::ClearSync: b.stepSync = 0; break;
    case MediaAct::Sync: raiseStepSync(); break;
    case MediaAct::SetUpSync:
      setUpGlFrame();
      raiseStepSync();
      break;
    case MediaAct::PoseRoutine:
      raiseStepSync();
      writePoseSignature(PoseRequest::WholeBodyRoutine);
      break;
    case MediaAct::Song:
      setUpGlFrame();
      raiseStepSync();
      speakText(member.song, false);
      break;
    case MediaAct::OpenVideo:
      setUpGlFrame();
      raiseStepSync();
      openWithShell(g_settings.paths.videoFile);
      break;
    case MediaAct::PictureOpen:
      setUpGlFrame();
      raiseStepSync();
      textOut(call.dc(), 30, 60, kPictureNotice);
      pace(8000000);
      openWithShell(g_settings.paths.pictureFile);
      break;
    case MediaAct::MusicNotice: playMusicSubject(call, true); break;
    case MediaAct::MusicTrace: playMusicSubject(call, false); break;
    case MediaAct::ZeroNumeral: g_lexicon.numeralValue = 0; break;
    case MediaAct::PictureWall: playPictureWall(call); break;
    case MediaAct::MenuCode: playMenuCode(*member.menu, true); break;
    case MediaAct::MenuFollowUp: playMenuCode(*member.menu, false); break;
    case MediaAct::MuralSync: b.stepSync = 1; break;
    case MediaAct::MuralShow:
      b.stepSync = 1;
      playMuralShow(call);
      break;
    case MediaAct::MuralSetUp:
      b.stepSync = 1;
      setUpGlFrame();
      break;
    case MediaAct::HandTrace:
      b.stepSync = 1;
      setUpGlFrame();
      printHandPoint();
      break;
  }
}

void printTrace(TraceStyle style) {
  switch (style) {
    case TraceStyle::None: break;
    case TraceStyle::Standard: printOriginTrace(OriginTrace::Standard); break;
    case TraceStyle::Spaced: printOriginTrace(OriginTrace::Spaced); break;
    case TraceStyle::Wall: printOriginTrace(OriginTrace::Wall); break;
  }
}

// One call of a media scene: the frame (with the wall's presets and the member's trace),
// the code at the cursor, then the trailing label whatever happened.
void runMediaScene(const MediaMember& member) {
  const SceneCases cases = {
      .handles = [&member](std::int32_t code) { return findAct(member, code).has_value(); },
      .act = [&member](SceneCall& call) { playMedia(member, call, *findAct(member, call.code())); },
      .budgetRule = BudgetRule::Guarded,
      .earlyPresets =
          [&member](SceneCall&) {
            if (member.trace != TraceStyle::Wall) return;
            SceneBlackboard& b = g_blackboard;
            b.stepLength = 20;
            b.walkerX = b.subjectX;
            b.walkerY = b.subjectY;
          },
      .presets = [&member](SceneCall&) { printTrace(member.trace); },
      .stillPicture = {},
  };
  runSceneStep(member.id, cases);
  if (!member.label.empty()) consoleWrite(member.label);
}

}  // namespace

std::string menuNotice(const NumberedMenu& menu) {
  // The catalogue's words, one space between them.
  std::string words;
  for (std::size_t i = 0; i < menu.line.size(); ++i) {
    const char c = menu.line[i];
    if (isGbkLead(static_cast<unsigned char>(c)) && i + 1 < menu.line.size()) {
      words += c;
      words += menu.line[++i];
    } else if (c != ' ') {
      words += c;
    } else if (!words.empty() && words.back() != ' ') {
      words += ' ';
    }
  }
  while (!words.empty() && words.back() == ' ') words.pop_back();
  return gbkToUtf8("kesu: menu — " + words + " — type the number into the window, then close it\n");
}

void runNumberedMenu(const NumberedMenu& menu) {
  const DcHandle dc = g_shared.sceneDc;
  for (int pass = 0; pass < 8000; ++pass) {
    textOut(dc, 30, 160, kMenuPrompt);
    textOut(dc, 30, 130, menu.line);
  }
  // Scaled to the desktop, the drawn menu is a few pixels tall, and it is gone after the
  // first key: the person at the window reads on stderr what it offers and what to do.
  if (presentationOpen()) std::fputs(menuNotice(menu).c_str(), stderr);
  // Until the main window is closed; once it has been, the remembered quit ends this at once.
  Message message;
  while (getMessage(message)) {
    translateMessage(message);
    dispatchMessage(message);
  }
  if (const std::string* path = chosenMenuEntry(menu, g_typedInput)) openWithShell(*path);
}

const std::string* chosenMenuEntry(const NumberedMenu& menu, const char* typed) {
  const std::int32_t choice = parseIntSaturating(typed);
  for (const MenuEntry& entry : menu.entries)
    if (entry.number == choice) return &settingsPath(entry.path);
  return nullptr;
}

void sceneWall00500000() { runMediaScene(kWall); }
void sceneMusic00100000() { runMediaScene(kMusicSubject); }
void sceneMural00300000() { runMediaScene(kMural); }
void sceneDuckSong00300000() { runMediaScene(kDuckSong); }
void sceneMountainSong00300000() { runMediaScene(kMountainSong); }
void sceneMusic00300000() { runMediaScene(kMusicObject); }
void sceneGame00300000() { runMediaScene(kGame); }
void sceneVideo00300000() { runMediaScene(kVideo); }
void sceneVideoFile00300000() { runMediaScene(kVideoFile); }
void sceneFile00300000() { runMediaScene(kFile); }
void scenePicture00300000() { runMediaScene(kPicture); }

}  // namespace kesu
