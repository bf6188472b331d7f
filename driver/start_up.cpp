#include "driver/start_up.h"

#include "common/console.h"
#include "common/main_window.h"
#include "common/settings.h"
#include "platform/window.h"
#include "state/sentence_state.h"

namespace kesu {

namespace {

// The class background: brush value 5, which the platform reads as system colour 4, the
// light grey of menus.
constexpr Colour kMainWindowBackground = 0x00F0F0F0u;

}  // namespace

void setUpWindows() {
  const NumberTable& numbers = g_settings.numbers;
  // The console goes to the top of the screen, 470 pixels left of its client area's right
  // edge, 800 x 30.
  WindowHandle console = consoleWindow();
  Rect client = clientRect(console);
  moveWindow(console, client.right - 470, 0, numbers.consoleWidth, numbers.consoleHeight, true);

  WindowClass mainClass;
  mainClass.name = "kesu_Class";
  mainClass.style = kClassStyleHRedraw | kClassStyleVRedraw;
  mainClass.procedure = mainWindowProc;
  mainClass.hasBackground = true;
  mainClass.background = kMainWindowBackground;
  if (!registerWindowClass(mainClass)) consolePrintf("RegisterClassEx error:%d\n", lastPlatformError());

  WindowHandle window = createWindow(kExStyleTopmost, "kesu_Class", "kesu_0", kStyleOverlappedWindow, 0, 20,
                                     numbers.screenWidth, numbers.screenHeight);
  if (window == WindowHandle::Null) {
    consolePrintf("CreateWindowEx error:%d\n", lastPlatformError());
    return;
  }
  setMainWindow(window);
  Rect rect = windowRect(window);
  moveWindow(window, 0, 20, rect.width(), rect.height() - 60, true);
  updateWindow(window);
  showWindow(window, ShowCommand::Show);
  setWindowTopmost(window, true);
}

int pumpUntilQuit() {
  if (g_settings.exitWhenDone) {
    // As if the user had closed the main window: its procedure posts the quit message.
    WindowHandle window = mainWindow();
    if (window == WindowHandle::Null || !destroyWindow(window)) postQuitMessage(0);
  }
  // Waits for each message instead of spinning; the quit message ends the loop.
  Message message;
  while (getMessage(message)) dispatchMessage(message);

  RunState& run = g_run;
  run.parameterChars.clear();
  run.parameterPath.clear();
  run.parameterFile.close();
  run.annotationPath.clear();
  run.annotationFile.close();
  run.signalPath.clear();
  run.signalFile.close();
  return 0;
}

}  // namespace kesu
