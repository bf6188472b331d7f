// The settings table: every fixed path and number of the system, and the run options.
// Paths are kept as the system names them (GBK, with drive "d:" and backslashes);
// hostPath() turns one into a file name on this machine.
#pragma once

#include <string>
#include <string_view>

#include "platform/run_options.h"  // RunOptions, SpeechMode
#include "platform/screen.h"       // the screen and console sizes

namespace kesu {

struct PathTable {
  // Hand-over with the front end.
  std::string replySignal = "d:\\应答信号.txt";
  std::string annotation = "d:\\标注0.txt";
  std::string parameters = "d:\\标注参数0.txt";
  // Scene files.
  std::string objectPosition = "d:\\图形宾位置.txt";
  std::string subjectPosition = "d:\\图形主位置.txt";
  std::string speechSync = "d:\\语音同步.txt";
  std::string introduction = "d:\\简介.txt";  // shown by the introduction scene and the file menu
  // Media, documents and the sibling program, handed to the desktop's opener (never read).
  std::string musicFile = "d:\\Kalimba.Mp3";
  std::string videoFile = "d:\\Wildlife.WMV";
  std::string menuVideoFile = "d:\\wildlife.WMV";
  std::string danceVideoFile = "d:\\QlDownload\\C哩C哩广场舞 高清(480P).QLV";
  std::string rulesFile = "d:\\规则.txt";
  std::string documentFile = "d:\\朔弥.doc";
  std::string pictureFile = "d:\\林遥.jpg";
  std::string secondPictureFile = "d:\\88.png.jpg";
  std::string siblingProgram = "d:\\kesu00cd - 副本0\\x64\\Release\\kesu00cd.exe";
  // Pictures shown as textures on the picture wall and the mural.
  std::string wallPicture = "d:\\0.JPG";
  std::string muralPicture88 = "d:\\88.JPG";
  std::string muralPictureLinYao = "d:\\林遥.JPG";
  // Sentence libraries, the knowledge file and their record counters (working directory).
  std::string baBeiLibrary = "把被句库.txt";
  std::string subjectlessLibrary = "无主句库.txt";
  std::string knowledgeFile = "kesu00k.txt";
  std::string baBeiCounter = "data_00.txt";
  std::string subjectlessCounter = "data0_0.txt";
  std::string knowledgeCounter = "data00.txt";
  // Speech script (working directory).
  std::string speechScript = "voice.vbs";
};

struct NumberTable {
  // The sizes of the platform's screen and console surface (defined there, once).
  int screenWidth = kScreenWidth;
  int screenHeight = kScreenHeight;
  int consoleWidth = kConsoleSurfaceWidth;
  int consoleHeight = kConsoleSurfaceHeight;
  int annotationReadLimit = 1000;  // bytes read of the annotation file
  int parameterReadLimit = 200;    // bytes read of the parameter file
  int signalReadLimit = 100;       // bytes read of the signal file
  int positionReadLimit = 1000;    // bytes read of a position file
  int positionParseLimit = 199;    // bytes of a position text that are parsed
};

// The run options the platform layer reads (headless, speed, speech, framesDir) come from
// RunOptions; g_settings hands them to the layer when the program starts.
struct Settings : RunOptions {
  PathTable paths;
  NumberTable numbers;
  // Run options of the program itself.
  std::string driveD = "./d";   // directory that stands for drive d:
  bool exitWhenDone = false;    // after the last sentence, act as if the main window closed
};

extern Settings g_settings;

enum class CommandLineResult { Run, Help, Error };

// Parses the run options into `settings` (starting from KESU_DRIVE_D for the drive).
// On Error, `message` says what is wrong; on Help it holds the help text.
CommandLineResult parseCommandLine(int argc, const char* const* argv, Settings& settings, std::string& message);

// The text `kesu --help` prints (UTF-8).
std::string usageText();

// Turns a system path (GBK; "d:\..." or relative to the working directory) into a UTF-8 file
// name on this machine. Backslashes become '/'. When the exact name does not exist but a
// name differing only in letter case does, that one is returned (Windows names are
// case-blind).
std::string hostPath(std::string_view systemPath, const Settings& settings = g_settings);

}  // namespace kesu
